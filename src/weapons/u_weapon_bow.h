// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow: sticks where it touches the ground (painted into the landscape) or hurts the Vump it hits.
#pragma once
#include "u_weapon_basic.h"

class TWeaponBow : public TWeaponBasic {
public:
    explicit TWeaponBow(TWeaponsContext* context);
    bool Step() override;

    TProjectile* Projectile;
};
