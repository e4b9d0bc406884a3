// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_frame_pacer.h"

#include "u_ticks.h"

// Holds a loop to FramesPerSecond by sleeping until each deadline, and is started before the first
// Wait.
void TFramePacer::Start()
{
    LastEnd = Ticks();
    Base = LastEnd;
    Count = 0;
    LateFrames = 0;
}

void TFramePacer::Wait()
{
    ++Count;
    // Rounded up to whole milliseconds: frames 1, 2 and 3 fall due 17, 34 and 50 ms after Base.
    const uint32_t due = Base + (Count * 1000 + FramesPerSecond - 1) / FramesPerSecond;
    const uint32_t now = Ticks();
    if (static_cast<int32_t>(now - due) > 0) {
        ++LateFrames;
        Base = now;
        Count = 0;
    } else {
        SleepUntil(due);
    }
    const uint32_t end = Ticks();
    if (end - LastEnd > MaxFrameGapMs) DropGameTime(end - LastEnd - MaxFrameGapMs);
    LastEnd = end;
}
