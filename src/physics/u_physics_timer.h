// SPDX-License-Identifier: GPL-3.0-or-later
// A countdown on the match's game time (GameTicks(), which stands still while the match is paused and
// which tests drive through Ticks()): the turn clock of the physics driver and the pauses of the
// computer player.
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

    uint32_t StartTicks = 0;
    int32_t Duration = 0;

private:
    // Since the start; negative before a start set in the future.
    int32_t Elapsed() const;
};
