// SPDX-License-Identifier: GPL-3.0-or-later
// The guided missile: flies straight at 750 pixels per second, free of gravity and wind, turned by
// the player's left and right arrows while it flies; lost when it strays 300 pixels off the map.
#pragma once
#include "u_weapon_basic.h"

class TWeaponGuidedMissile : public TWeaponBasic {
public:
    explicit TWeaponGuidedMissile(TWeaponsContext* context);
    bool Step() override;

    TProjectile* Projectile;
    TParticlesFountain* Trail;

private:
    bool OutOfBounds() const;
};
