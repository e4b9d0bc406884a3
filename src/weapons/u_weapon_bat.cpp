// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_bat.h"

#include "u_physics_damage.h"

// Does its whole work in one step, pushing around a point 10 pixels below the shot's target.
FRACASSOR_WEAPON_UNIT(TWeaponBat)

bool TWeaponBat::Step()
{
    const TVector centre = VectorAdd(Context->Shot.Target, Vector(0, 10));
    Context->Damage->Push(centre, 100, 80, 2000, Context->Shot.Facing);
    Context->Focus = centre;
    return true;
}
