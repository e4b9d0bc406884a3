// SPDX-License-Identifier: GPL-3.0-or-later
// The dynamite: a stick dropped at the shooter's feet that bounces like a grenade; its fuse smokes
// from its 15th step and it blows up on its 50th. The shooter may walk away meanwhile.
#pragma once
#include "u_weapon_basic.h"

class TWeaponDynamite : public TWeaponBasic {
public:
    explicit TWeaponDynamite(TWeaponsContext* context);
    bool Step() override;

    TProjectile* Stick;
    TParticlesFountain* Fuse = nullptr;
};
