// SPDX-License-Identifier: GPL-3.0-or-later
// Bounds a call that may never return and cannot be interrupted: SDL's video-mode call waits inside
// Xlib, with no time limit, for the window to be mapped, and a window manager that is still starting may
// never map it. While a guard lives, a watcher thread waits for it; if the limit passes first, the
// program says why on standard output and ends with status 1, rather than hang with no window.
#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class TStallGuard {
public:
    TStallGuard(std::chrono::milliseconds limit, std::string stalled);
    TStallGuard(const TStallGuard&) = delete;
    TStallGuard& operator=(const TStallGuard&) = delete;
    // Returns at once: the watcher is woken, not waited out.
    ~TStallGuard();

private:
    std::mutex Lock;
    std::condition_variable Woken;
    bool Returned = false;
    std::thread Watcher;
};
