// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_bombarvump.h"

#include "u_random.h"
#include "u_sound.h"

// Flies the plane, releases the bombs near the target and follows them until each has hit
// something. The bombs are ordinary bazooka projectiles, so their blasts come from the projectiles
// manager. The plane is freed only after the last bomb.
FRACASSOR_WEAPON_UNIT(TWeaponBombarVump)

namespace {
constexpr double PixelsPerStep = 20;
constexpr double DropLead = 50;
constexpr double Climb = 7;
}

TWeaponBombarVump::TWeaponBombarVump(TWeaponsContext* context) : TWeaponBasic(context)
{
    Plane = NewProjectile(ProjectilePlane);
    Plane->Pos = Vector(0, 20);
}

void TWeaponBombarVump::DropBombs()
{
    for (int32_t i = 0; i < static_cast<int32_t>(Bombs.size()); ++i) {
        TProjectile* bomb = NewProjectile(ProjectileBazooka);
        const double dx = Random(50) + 10 * i;
        // The bombs start at rest 80, 40 and 0 pixels below the plane's centre, staggered sideways
        // by a random offset.
        bomb->Pos = VectorAdd(Plane->GetCenter(), Vector(dx, 80 - 40 * i));
        Bombs[i] = bomb;
    }
    Dropped = true;
}

// True when every bomb has gone off.
bool TWeaponBombarVump::FollowBombs()
{
    bool finished = true;
    Plane->Pos.Y -= Climb;
    for (TProjectile*& bomb : Bombs) {
        if (!bomb) continue;
        if (bomb->HitVump || bomb->HitTerrain) {
            bomb->Dead = true;
            bomb = nullptr;
        } else {
            finished = false;
            // With several bombs falling, the last live one in the array holds the camera.
            Context->Focus = bomb->Pos;
        }
    }
    Play(SoundFuiii);
    return finished;
}

bool TWeaponBombarVump::Step()
{
    // X comes straight from the age: for a target at 500 the drop waits for X above 450, reached
    // at age 23 with 460.
    Plane->Pos.X = Plane->Age * PixelsPerStep;
    bool finished = false;
    if (!Dropped) {
        Context->Focus = Plane->Pos;
        if (Plane->Pos.X > Context->Shot.Target.X - DropLead) DropBombs();
    } else {
        finished = FollowBombs();
    }
    Play(SoundPlane);
    if (finished) Plane->Dead = true;
    return finished;
}
