// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_rising_tide.h"

// Moves the shared water level up and down by a step counter, with the camera held on the bottom
// middle of the map.
FRACASSOR_WEAPON_UNIT(TWeaponRisingTide)

namespace {
constexpr int32_t RiseSteps = 40;
constexpr int32_t EndStep = 60;
constexpr int32_t Rise = 5;
constexpr int32_t Fall = 10;
}

TWeaponRisingTide::TWeaponRisingTide(TWeaponsContext* context) : TWeaponBasic(context), SavedLevel(*context->WaterLevel)
{}

bool TWeaponRisingTide::Step()
{
    ++Ticks;
    Context->Focus = Vector(Context->Map->w / 2, Context->Map->h);
    int32_t& level = *Context->WaterLevel;
    // Ticks is already 1 on the first step, so steps 1 to 39 add 195 and steps 40 to 59 take off
    // 200; restoring SavedLevel makes up the difference of 5.
    if (Ticks < RiseSteps) {
        level += Rise;
        return false;
    }
    if (Ticks < EndStep) {
        level -= Fall;
        return false;
    }
    level = SavedLevel;
    return true;
}
