// SPDX-License-Identifier: GPL-3.0-or-later
// The gun: a bullet that flies straight at 2500 pixels per second whatever the power, hurts every
// Vump it passes and digs a small hole where it meets the ground.
#pragma once
#include "u_weapon_basic.h"

class TWeaponGun : public TWeaponBasic {
public:
    explicit TWeaponGun(TWeaponsContext* context);
    bool Step() override;

    TProjectile* Projectile;
};
