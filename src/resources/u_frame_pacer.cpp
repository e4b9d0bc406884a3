// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_frame_pacer.h"

#include "u_ticks.h"

#include <cmath>

void TFramePacer::Start()
{
    LastEnd = Ticks();
    Deadline = LastEnd;
    LateFrames = 0;
}

void TFramePacer::Wait()
{
    Deadline += FramePeriodMs;
    const uint32_t due = static_cast<uint32_t>(std::ceil(Deadline));
    const uint32_t now = Ticks();
    if (static_cast<int32_t>(now - due) > 0) {
        ++LateFrames;
        Deadline = now;
    } else {
        SleepUntil(due);
    }
    const uint32_t end = Ticks();
    if (end - LastEnd > MaxFrameGapMs) DropGameTime(end - LastEnd - MaxFrameGapMs);
    LastEnd = end;
}
