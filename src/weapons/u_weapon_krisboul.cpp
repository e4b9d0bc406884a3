// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_krisboul.h"

#include "u_physics_damage.h"
#include "u_round.h"
#include "u_sound.h"

// Drops one block and steps it through its fall, its crushing of the ground and one last step that
// removes it.
FRACASSOR_WEAPON_UNIT(TWeaponKrisboul)

namespace {
constexpr int32_t LastCrush = 20;
}

TWeaponKrisboul::TWeaponKrisboul(TWeaponsContext* context) : TWeaponBasic(context)
{
    Block = NewProjectile(ProjectileKrisboul);
    // Half the width is taken off to centre the block: 300 wide over X = 1000, its left edge is at
    // 850.
    Block->Pos = Vector(Context->Shot.Target.X - Block->Width / 2, 0);
}

bool TWeaponKrisboul::Step()
{
    Context->Focus = Block->Pos;
    // Done was set on the step before, so the frozen block lives one step longer before it is
    // marked dead.
    if (Block->InWater || Done) {
        Block->Dead = true;
        return true;
    }
    if (!Block->HitTerrain) return false;
    Play(SoundEarthquake);
    Context->Damage->EraseRect(Round(Block->Pos.X), Round(Block->Pos.Y), Block->Width, Block->Height);
    if (++Crushes > LastCrush) {
        Block->Stuck = true;
        Block->Speed.Y = 0;
        Done = true;
    }
    return false;
}
