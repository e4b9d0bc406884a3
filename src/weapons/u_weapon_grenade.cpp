// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_grenade.h"

#include "u_sound.h"

namespace {
constexpr double BounceSoundSpeed = 100;
}

TWeaponGrenade::TWeaponGrenade(TWeaponsContext* context) : TWeaponBasic(context)
{
    Projectile = Launch(ProjectileGrenade, Context->Shot.Power);
}

bool TWeaponGrenade::Step()
{
    Context->Focus = Projectile->Pos;
    if (Projectile->HitTerrain) {
        if (Projectile->InWater) {
            Projectile->Dead = true;
            return true;
        }
        if (VectorLength(Projectile->Speed) > BounceSoundSpeed) Play(SoundBounce);
    }
    if (!Projectile->Armed) return false;
    StandardExplosion(Projectile->Pos);
    Projectile->Dead = true;
    return true;
}
