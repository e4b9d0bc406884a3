// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ticks.h"

#include <SDL/SDL.h>

namespace {
bool Driven = false;
uint32_t DrivenNow = 0;
// Game time is Ticks() less Lost; while held it stays at HeldAt.
uint32_t Lost = 0;
bool Held = false;
uint32_t HeldAt = 0;
}

uint32_t Ticks() { return Driven ? DrivenNow : SDL_GetTicks(); }

// A driven clock starts a fresh time base: game time is the driven time again.
void DriveTicks(uint32_t now)
{
    Driven = true;
    DrivenNow = now;
    Lost = 0;
    Held = false;
}

void AdvanceTicks(uint32_t ms) { DrivenNow += ms; }

void ReleaseTicks() { Driven = false; }

bool TicksDriven() { return Driven; }

void SleepUntil(uint32_t moment)
{
    const int32_t left = static_cast<int32_t>(moment - Ticks());
    if (left <= 0) return;
    if (Driven)
        DrivenNow = moment;
    else
        SDL_Delay(static_cast<Uint32>(left));
}

uint32_t GameTicks() { return Held ? HeldAt : Ticks() - Lost; }

void HoldGameTime(bool hold)
{
    if (hold == Held) return;
    if (hold)
        HeldAt = GameTicks();
    else
        Lost = Ticks() - HeldAt;
    Held = hold;
}

bool GameTimeHeld() { return Held; }

void DropGameTime(uint32_t ms)
{
    if (!Held) Lost += ms;
}
