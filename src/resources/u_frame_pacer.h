// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of every screen's loop: frames are due every 1/60 s on a deadline of Ticks(), so the work
// of a frame does not lengthen it. A frame that ends past its deadline starts the next period from
// now, so late frames are not made up in a burst; a stall's real time beyond MaxFrameGapMs is dropped
// from game time. Under a driven clock the wait moves the clock, so a test runs the loop frame by frame.
#pragma once
#include <cstdint>

constexpr uint32_t FramesPerSecond = 60;

class TFramePacer {
public:
    // The first frame is due one period from now.
    void Start();
    void Wait();

    // Frames that ended past their deadline since Start.
    int32_t LateFrames = 0;

private:
    // Deadlines are counted in whole frames from a base, so that they do not drift.
    uint32_t Base = 0;
    uint32_t Count = 0;
    uint32_t LastEnd = 0;
};
