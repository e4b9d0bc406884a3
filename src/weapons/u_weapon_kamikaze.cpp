// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_kamikaze.h"

#include "u_physics_explosion.h"

// Done in a single step: one blast at the shot's target, with nothing launched or waited for.
FRACASSOR_WEAPON_UNIT(TWeaponKamikaze)

bool TWeaponKamikaze::Step()
{
    Context->Explosions->Explode(Context->Shot.Target, KamikazeBlast);
    return true;
}
