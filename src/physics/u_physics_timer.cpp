// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_timer.h"

#include "u_ticks.h"

TTimer::TTimer(int32_t duration) : Duration(duration) { Restart(); }

void TTimer::Restart() { StartTicks = static_cast<int32_t>(Ticks()); }

void TTimer::StartIn(int32_t ms) { StartTicks = static_cast<int32_t>(Ticks() + static_cast<uint32_t>(ms)); }

int32_t TTimer::Remaining() const
{
    return Duration - static_cast<int32_t>(static_cast<int64_t>(Ticks()) - StartTicks);
}

bool TTimer::IsRunning() const { return static_cast<int64_t>(Ticks()) - StartTicks < Duration; }

void TTimer::SetDuration(int32_t ms) { Duration = ms; }
