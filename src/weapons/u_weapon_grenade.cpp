// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_grenade.h"

// Launches one projectile at the shot's power, then keeps the camera on it each step until it
// touches terrain under water or its fuse arms it.
FRACASSOR_WEAPON_UNIT(TWeaponGrenade)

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
        PlayBounce(*Projectile);
    }
    // Checked after the bounce, so a fuse that runs out on the very step of a contact still
    // explodes.
    if (!Projectile->Armed) return false;
    StandardExplosion(Projectile->Pos);
    Projectile->Dead = true;
    return true;
}
