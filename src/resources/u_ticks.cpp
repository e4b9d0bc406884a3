// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ticks.h"

#include <SDL/SDL.h>

namespace {
bool Driven = false;
uint32_t DrivenNow = 0;
}

uint32_t Ticks() { return Driven ? DrivenNow : SDL_GetTicks(); }

void DriveTicks(uint32_t now)
{
    Driven = true;
    DrivenNow = now;
}

void AdvanceTicks(uint32_t ms) { DrivenNow += ms; }

void ReleaseTicks() { Driven = false; }

bool TicksDriven() { return Driven; }
