// SPDX-License-Identifier: GPL-3.0-or-later
// The rocket: flies under gravity and wind trailing smoke, explodes on terrain or on a Vump (the
// projectiles manager makes the blast), leaves a puff of smoke where it ended.
#pragma once
#include "u_weapon_basic.h"

class TWeaponBazooka : public TWeaponBasic {
public:
    explicit TWeaponBazooka(TWeaponsContext* context);
    bool Step() override;

    TProjectile* Projectile;
    TParticlesFountain* Trail;
};
