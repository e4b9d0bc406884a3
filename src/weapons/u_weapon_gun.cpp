// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_gun.h"

// Fires one bullet whose speed ignores the shot's power, follows it with the camera, and ends the
// shot once it meets ground or water or leaves the map.
FRACASSOR_WEAPON_UNIT(TWeaponGun)

namespace {
constexpr double BulletSpeed = 2500;
}

TWeaponGun::TWeaponGun(TWeaponsContext* context) : TWeaponBasic(context)
{
    Projectile = Launch(ProjectileGun, BulletSpeed);
    Context->Focus = Projectile->Pos;
}

bool TWeaponGun::Step()
{
    Context->Focus = Projectile->Pos;
    const TProjectile& p = *Projectile;
    // Both edges count as inside: a bullet at X = 0 flies on, one at -1 is finished.
    const bool inside = p.Pos.X >= 0 && p.Pos.X <= Context->Map->w;
    if (!p.HitTerrain && !p.InWater && !p.LeftMap && inside) return false;
    Projectile->Dead = true;
    return true;
}
