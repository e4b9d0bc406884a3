// SPDX-License-Identifier: GPL-3.0-or-later
// The millisecond clocks of the game. Ticks() is the real one: production reads SDL's tick counter;
// tests drive it by hand so that countdowns, the turn clock and the computer's pauses are
// reproducible. GameTicks() is the match's own time: the real clock less every moment the match stood
// still (held while paused, and a stall's time beyond the frame gap the pacer allows). Nothing holds or
// drops game time unless a screen asks, so a run that only drives Ticks() sees the same on both.
#pragma once
#include <cstdint>

uint32_t Ticks();
void DriveTicks(uint32_t now);   // from now on Ticks() and GameTicks() return the driven value
void AdvanceTicks(uint32_t ms);  // moves the driven clock forward
void ReleaseTicks();             // back to SDL's counter
bool TicksDriven();
// Waits until Ticks() reaches the moment; a driven clock is moved there at once.
void SleepUntil(uint32_t moment);

// The most game time that one frame may bring, however long it took (a debugger, a suspended laptop):
// the world never races to catch up afterwards.
constexpr uint32_t MaxFrameGapMs = 250;

uint32_t GameTicks();
// While held, game time stands still; released, it goes on from where it stood.
void HoldGameTime(bool hold);
bool GameTimeHeld();
// Game time skips these real milliseconds (time lost to a stall); nothing while held.
void DropGameTime(uint32_t ms);
