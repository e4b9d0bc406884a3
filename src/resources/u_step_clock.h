// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed steps on a millisecond clock that the owner reads (game time for a match, the real clock for
// the menus): one step per StepMs, the first at once, and how far the time has gone into the next
// step, for drawing between the last two. A gap longer than MaxFrameGapMs counts as that long.
#pragma once
#include <cstdint>

constexpr uint32_t StepMs = 50;

class TStepClock {
public:
    void Start(uint32_t now);
    // The steps due by now.
    int32_t Advance(uint32_t now);
    // Whether Advance would give a step now.
    bool Due(uint32_t now) const;
    // From 0 (the last step just fell due) to below 1.
    double Fraction() const { return static_cast<double>(Pending) / StepMs; }
    // The milliseconds that the last Advance covered.
    uint32_t Elapsed() const { return LastGap; }

private:
    uint32_t Last = 0;
    uint32_t Pending = StepMs;
    uint32_t LastGap = 0;
};
