// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_bow.h"

// Shoots the arrow at construction with the shot's power, then keeps the camera on it until it
// hits.
FRACASSOR_WEAPON_UNIT(TWeaponBow)

TWeaponBow::TWeaponBow(TWeaponsContext* context) : TWeaponBasic(context)
{
    Projectile = Launch(ProjectileBow, Context->Shot.Power);
}

bool TWeaponBow::Step()
{
    Context->Focus = Projectile->Pos;
    if (!Projectile->HitTerrain && !Projectile->HitVump) return false;
    Projectile->Dead = true;
    return true;
}
