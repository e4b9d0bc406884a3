// SPDX-License-Identifier: GPL-3.0-or-later
// The millisecond clock of the game. Production reads SDL's tick counter; tests drive it by hand so
// that countdowns, the turn clock and the computer's pauses are reproducible.
#pragma once
#include <cstdint>

uint32_t Ticks();
void DriveTicks(uint32_t now);   // from now on Ticks() returns the driven value
void AdvanceTicks(uint32_t ms);  // moves the driven clock forward
void ReleaseTicks();             // back to SDL's counter
bool TicksDriven();
