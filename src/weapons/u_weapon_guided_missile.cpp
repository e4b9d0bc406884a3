// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_guided_missile.h"

#include "u_message_list.h"
#include "u_physics_particles.h"

FRACASSOR_WEAPON_UNIT(TWeaponGuidedMissile)

namespace {
constexpr double MissileSpeed = 750;
// Radians: 170 is 27 full turns and about 20.28 degrees, the step a press turns the missile by, fine
// enough to thread a passage and coarse enough to turn it round in nine presses.
constexpr double TurnPerKey = 170;
constexpr double Margin = 300;
}

TWeaponGuidedMissile::TWeaponGuidedMissile(TWeaponsContext* context) : TWeaponBasic(context)
{
    AcceptsInput = true;
    Projectile = Launch(ProjectileGuidedMissile, MissileSpeed);
    Trail = StartTrail(*Projectile);
    Trail->Direction = Projectile->Speed;
    Context->Focus = Projectile->Pos;
}

// On a map 2400 wide the missile is lost beyond X 2700 or before -300; the bottom edge is not
// tested here.
bool TWeaponGuidedMissile::OutOfBounds() const
{
    const TVector& pos = Projectile->Pos;
    return pos.Y < -Margin || pos.X < -Margin || pos.X > Context->Map->w + Margin;
}

bool TWeaponGuidedMissile::Step()
{
    TProjectile& p = *Projectile;
    if (Context->InputPending) {
        if (Context->InputKey == KeyRight) p.Speed = VectorRotate(p.Speed, TurnPerKey);
        if (Context->InputKey == KeyLeft) p.Speed = VectorRotate(p.Speed, -TurnPerKey);
    }
    // Taken after the turn, so camera and smoke already follow the new heading in this step.
    const TVector ahead = VectorNormalize(p.Speed);
    Context->Focus = VectorAdd(p.Pos, VectorScale(ahead, 200));
    Trail->Position = VectorAdd(p.Pos, VectorScale(ahead, -20));
    Trail->Direction = VectorScale(p.Speed, 0.1);
    const bool lost = OutOfBounds();
    bool finished = false;
    if (p.HitTerrain || p.HitVump || lost) {
        StopTrail(Trail);
        if (!p.LeftMap) SmokePuff(p);
        p.Dead = true;
        finished = true;
    }
    if (lost) Context->Messages->Add("You lost control !");
    return finished;
}
