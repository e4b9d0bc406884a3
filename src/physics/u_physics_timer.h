// SPDX-License-Identifier: GPL-3.0-or-later
// A countdown on the real millisecond clock (Ticks(), which tests can drive): the turn clock of the physics driver
// and the pauses of the computer player.
#pragma once
#include <cstdint>

class TTimer {
public:
    explicit TTimer(int32_t duration);

    void Restart();
    // The full duration begins ms milliseconds from now.
    void StartIn(int32_t ms);
    // Negative once the time is up.
    int32_t Remaining() const;
    bool IsRunning() const;
    void SetDuration(int32_t ms);

    int32_t StartTicks = 0;
    int32_t Duration = 0;
};
