// SPDX-License-Identifier: GPL-3.0-or-later
// Armagedon: eighteen meteorites, one every 15 steps, from random points above the map, each with a
// smoke trail; the weapon ends on the step after the last one has gone. Slots are used from 1 to 18.
#pragma once
#include "u_weapon_basic.h"

#include <array>

class TWeaponArmagedon : public TWeaponBasic {
public:
    static constexpr int32_t Slots = 19;

    explicit TWeaponArmagedon(TWeaponsContext* context);
    bool Step() override;

    int32_t Ticks = 0;
    int32_t Launched = 1;  // index of the next meteorite
    int32_t FocusIndex = 1;
    std::array<TProjectile*, Slots + 1> Meteors{};
    std::array<TParticlesFountain*, Slots + 1> MeteorTrails{};

private:
    void LaunchMeteor();
    bool FollowMeteors();
    void MoveCamera();
};
