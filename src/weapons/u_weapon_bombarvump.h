// SPDX-License-Identifier: GPL-3.0-or-later
// The bomber: a plane crosses the map from the left edge at 20 pixels per step and drops three
// rockets once it is past 50 pixels before the target, then climbs away until they have all landed.
#pragma once
#include "u_weapon_basic.h"

#include <array>

class TWeaponBombarVump : public TWeaponBasic {
public:
    explicit TWeaponBombarVump(TWeaponsContext* context);
    bool Step() override;

    TProjectile* Plane;
    bool Dropped = false;
    std::array<TProjectile*, 3> Bombs{};

private:
    void DropBombs();
    bool FollowBombs();
};
