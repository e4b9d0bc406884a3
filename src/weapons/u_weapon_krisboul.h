// SPDX-License-Identifier: GPL-3.0-or-later
// The krisboul: a 300 x 120 block dropped from the top of the map over the target. From its first
// contact it sinks through the ground cutting its shape out for 21 steps, kills every Vump it touches,
// then freezes and is painted into the landscape.
#pragma once
#include "u_weapon_basic.h"

class TWeaponKrisboul : public TWeaponBasic {
public:
    explicit TWeaponKrisboul(TWeaponsContext* context);
    bool Step() override;

    TProjectile* Block;
    int32_t Crushes = 0;
    bool Done = false;
};
