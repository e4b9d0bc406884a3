// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_timer.h"

#include "u_ticks.h"

TTimer::TTimer(int32_t duration) : Duration(duration) { Restart(); }

void TTimer::Restart() { StartTicks = GameTicks(); }

void TTimer::StartIn(int32_t ms) { StartTicks = GameTicks() + static_cast<uint32_t>(ms); }

// Unsigned arithmetic: game time may lie anywhere on the 32-bit circle.
int32_t TTimer::Elapsed() const { return static_cast<int32_t>(GameTicks() - StartTicks); }

int32_t TTimer::Remaining() const { return Duration - Elapsed(); }

bool TTimer::IsRunning() const { return Elapsed() < Duration; }

// The start is kept, so a countdown under way is lengthened or cut at once.
void TTimer::SetDuration(int32_t ms) { Duration = ms; }
