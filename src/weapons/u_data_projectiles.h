// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a weapon sends flying. A projectile's behaviour flags are fixed by its kind at creation;
// its event flags are written by the projectiles manager each step and read by the weapon that
// launched it, which marks it Dead when done with it (the manager frees it on its next step).
#pragma once
#include "u_data_objects.h"
#include "u_projectile_table.h"

#include <cstdint>
#include <string>
#include <vector>

// The picture of a kind is "projectiles-" + this name + ".png".
std::string ProjectileName(TProjectileKind kind);

class TProjectile : public TProjectileBody {
public:
    explicit TProjectile(TProjectileKind kind);

    void ResetAge();
    void Tick();  // the fuse: grenades, fragments and dynamite arm on their 50th step
    double DisplayAngle();
    bool HasStruck(TVumpId id) const;

    double Angle = 0;
    int32_t Age = 0;
    bool Armed = false;
    bool StopsOnContact = true;
    bool Bounces = false;
    bool SweepTest = true;
    bool HitsTerrain = true;
    bool HitsVumps = true;
    bool ChecksBounds = false;
    bool DrownsInWater = true;
    bool HitTerrain = false;
    bool HitVump = false;
    bool LeftMap = false;
    bool InWater = false;
    bool Dead = false;
    bool Rotates = true;
    bool Stuck = false;
    std::vector<TVumpId> Struck;  // the Vumps it has hurt, each at most once
};
