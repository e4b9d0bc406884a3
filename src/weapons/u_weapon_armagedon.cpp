// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_armagedon.h"

#include "u_data_objects.h"
#include "u_physics_particles.h"
#include "u_random.h"
#include "u_sound.h"

FRACASSOR_WEAPON_UNIT(TWeaponArmagedon)

namespace {
constexpr int32_t Period = 15;
}

TWeaponArmagedon::TWeaponArmagedon(TWeaponsContext* context) : TWeaponBasic(context)
{
    Context->Focus = Vector(Shooter()->Pos.X, 0);
}

void TWeaponArmagedon::LaunchMeteor()
{
    TProjectile* m = NewProjectile(ProjectileMeteorite);
    m->Pos = Vector(Random(Context->Map->w - 100) + 50, -20);
    // Radians: whole numbers of them fall at scattered angles, so each meteorite sets off its own way,
    // slowly enough that gravity soon bends it down into the rain.
    m->Speed = VectorRotate(Vector(0, 100), Random(580) - 90);
    Meteors[Launched] = m;
    MeteorTrails[Launched] = StartTrail(*m);
    Play(SoundFuiii);
    ++Launched;
}

// True while some meteorite was still in play at the start of this step.
bool TWeaponArmagedon::FollowMeteors()
{
    bool alive = false;
    // Slot Launched is still empty here and gets skipped; after the last launch it is 19, which
    // the array's 20 entries allow.
    for (int32_t i = 1; i <= Launched; ++i) {
        TProjectile* m = Meteors[i];
        if (!m) continue;
        // Set before the landing test, so the step that clears the last meteorite still counts as
        // alive.
        alive = true;
        MeteorTrails[i]->Position = m->Pos;
        MeteorTrails[i]->Direction = VectorScale(m->Speed, -0.1);
        if (m->HitTerrain || m->InWater) {
            m->Dead = true;
            Meteors[i] = nullptr;
            StopTrail(MeteorTrails[i]);
        }
    }
    return alive;
}

void TWeaponArmagedon::MoveCamera()
{
    if (Meteors[FocusIndex]) {
        Context->Focus = Meteors[FocusIndex]->Pos;
        return;
    }
    for (int32_t i = 1; i <= Launched; ++i)
        if (Meteors[i]) {
            FocusIndex = i;
            return;
        }
}

bool TWeaponArmagedon::Step()
{
    ++Ticks;
    if (Launched < Slots && Ticks % Period == 0) LaunchMeteor();
    const bool alive = FollowMeteors();
    MoveCamera();
    return !alive && Launched >= Slots;
}
