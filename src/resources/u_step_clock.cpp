// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_step_clock.h"

#include "u_ticks.h"

#include <algorithm>

// Turns elapsed time into whole steps: Start preloads one step, Advance adds the capped gap and
// keeps the remainder, and Due previews that sum without changing it.
void TStepClock::Start(uint32_t now)
{
    Last = now;
    Pending = StepMs;
    LastGap = 0;
}

bool TStepClock::Due(uint32_t now) const { return Pending + std::min(now - Last, MaxFrameGapMs) >= StepMs; }

int32_t TStepClock::Advance(uint32_t now)
{
    LastGap = std::min(now - Last, MaxFrameGapMs);
    Last = now;
    Pending += LastGap;
    const auto steps = static_cast<int32_t>(Pending / StepMs);
    // With 30 ms pending, a 45 ms gap gives one step and leaves 25.
    Pending %= StepMs;
    return steps;
}
