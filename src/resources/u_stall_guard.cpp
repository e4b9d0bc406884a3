// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_stall_guard.h"

#include "u_diag.h"

#include <cstdlib>
#include <utility>

TStallGuard::TStallGuard(std::chrono::milliseconds limit, std::string stalled)
    : Watcher([this, limit, stalled = std::move(stalled)] {
          std::unique_lock lock(Lock);
          if (Woken.wait_for(lock, limit, [this] { return Returned; })) return;
          DiagLine(stalled);
          // The stalled thread holds SDL and Xlib: nothing can be shut down in order.
          std::_Exit(EXIT_FAILURE);
      })
{}

TStallGuard::~TStallGuard()
{
    {
        std::lock_guard lock(Lock);
        Returned = true;
    }
    Woken.notify_one();
    Watcher.join();
}
