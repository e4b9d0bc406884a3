// SPDX-License-Identifier: GPL-3.0-or-later
// The rising tide: the sea climbs 5 pixels a step for 39 steps, sinks 10 a step for 20, and is then
// put back exactly where it was before the shot. Whatever it reaches meanwhile drowns.
#pragma once
#include "u_weapon_basic.h"

class TWeaponRisingTide : public TWeaponBasic {
public:
    explicit TWeaponRisingTide(TWeaponsContext* context);
    bool Step() override;

    int32_t SavedLevel;
    int32_t Ticks = 0;
};
