// SPDX-License-Identifier: GPL-3.0-or-later
// The grenade: bounces and ignores Vumps, explodes when its fuse has burnt down; drowned, it never does.
#pragma once
#include "u_weapon_basic.h"

class TWeaponGrenade : public TWeaponBasic {
public:
    explicit TWeaponGrenade(TWeaponsContext* context);
    bool Step() override;

    TProjectile* Projectile;
};
