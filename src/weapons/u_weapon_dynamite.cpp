// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_dynamite.h"

#include "u_physics_particles.h"

// Places the stick, lights its fuse and ends with the blast or in water. Armed is tested before
// water, so a stick that is both still explodes.
FRACASSOR_WEAPON_UNIT(TWeaponDynamite)

namespace {
constexpr int32_t FuseLightAge = 15;
}

TWeaponDynamite::TWeaponDynamite(TWeaponsContext* context) : TWeaponBasic(context)
{
    AllowsMove = true;
    Stick = NewProjectile(ProjectileDynamite);
    Stick->Pos = VectorAdd(Context->Shot.Target, Vector(0, 25));
    Context->Focus = Stick->Pos;
}

bool TWeaponDynamite::Step()
{
    if (Fuse) Fuse->Position = Stick->Pos;
    if (Stick->Armed) {
        StandardExplosion(Stick->Pos);
        Stick->Dead = true;
        if (Fuse) {
            Fuse->Emitting = false;
            // Removes the smoke at once with its particles, where Stop would let them fade out.
            Fuse->Killed = true;
        }
        return true;
    }
    if (Stick->InWater) {
        // A fuse already burning is left to its own lifetime.
        Stick->Dead = true;
        return true;
    }
    // Equality lights the fuse once. The fountain's default life of 100 steps outlasts the 35 left
    // before the blast, so the pointer stays valid.
    if (Stick->Age == FuseLightAge) {
        Fuse = NewFountain(FountainSmoke, Stick->Pos);
        Fuse->EmitCount = 1;
        Fuse->FramePeriod = 3;
        Fuse->Acceleration = Vector(0, -200);
        Fuse->Direction = Vector(100, 0);
        Fuse->Spread = 90;
        Fuse->SpeedJitter = 50;
    }
    return false;
}
