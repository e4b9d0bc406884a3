// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_bazooka.h"

#include "u_physics_particles.h"

// Launches the rocket on construction, then follows it with camera and smoke until the projectiles
// manager has flagged a hit, which this weapon sees on its next step.
FRACASSOR_WEAPON_UNIT(TWeaponBazooka)

TWeaponBazooka::TWeaponBazooka(TWeaponsContext* context) : TWeaponBasic(context)
{
    Projectile = Launch(ProjectileBazooka, Context->Shot.Power);
    Trail = StartTrail(*Projectile);
    Context->Focus = Projectile->Pos;
}

bool TWeaponBazooka::Step()
{
    Context->Focus = Projectile->Pos;
    Trail->Position = Projectile->Pos;
    // Smoke drifts backwards at a tenth of the speed: (400, -200) gives (-40, 20).
    Trail->Direction = VectorScale(Projectile->Speed, -0.1);
    if (!Projectile->HitTerrain && !Projectile->HitVump) return false;
    StopTrail(Trail);
    if (!Projectile->LeftMap) SmokePuff(*Projectile);
    Projectile->Dead = true;
    return true;
}
