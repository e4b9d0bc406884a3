// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_fragmentation_bomb.h"

#include "u_data_objects.h"

// Bounces a growing set of fragments. When one is armed, all live ones split together, until the
// last stage blows them all up. Lost fragments leave a null slot, so indexes stay valid.
FRACASSOR_WEAPON_UNIT(TWeaponFragmentationBomb)

namespace {
constexpr int32_t Generations = 3;
constexpr double BurstSpeed = 600;
}

TWeaponFragmentationBomb::TWeaponFragmentationBomb(TWeaponsContext* context) : TWeaponBasic(context)
{
    const TShot& shot = Context->Shot;
    AddFragment(Shooter()->GetLaunchPoint(shot.Angle), VectorFromPolar(shot.Power, shot.Angle));
}

void TWeaponFragmentationBomb::AddFragment(TVector position, TVector speed)
{
    TProjectile* p = NewProjectile(ProjectileFragmentation);
    p->Pos = position;
    p->Speed = speed;
    Fragments.push_back(p);
    ++Count;
}

bool TWeaponFragmentationBomb::Step()
{
    int32_t alive = 0;
    bool split = false;
    for (int32_t i = 0; i < Count; ++i) {
        TProjectile* p = Fragments[i];
        if (!p) continue;
        ++alive;
        Context->Focus = p->Pos;
        if (p->Armed) split = true;
        if (!p->HitTerrain) continue;
        if (p->InWater) {
            p->Dead = true;
            Fragments[i] = nullptr;
        } else {
            PlayBounce(*p);
        }
    }
    // Done after the loop, because splitting adds to the list being walked.
    if (split) Split();
    // Counts fragments present when the step began, so the weapon ends one step after the last has
    // gone.
    return alive == 0;
}

void TWeaponFragmentationBomb::Split()
{
    if (Stage >= Generations) {
        for (TProjectile*& p : Fragments) {
            if (!p) continue;
            StandardExplosion(p->Pos);
            p->Dead = true;
            p = nullptr;
        }
        return;
    }
    // Fixed beforehand, since AddFragment raises Count; looping up to Count itself would split the
    // new pieces endlessly.
    const int32_t present = Count;
    for (int32_t i = 0; i < present; ++i) {
        TProjectile* p = Fragments[i];
        if (!p) continue;
        AddFragment(p->Pos, Vector(BurstSpeed, -BurstSpeed));
        p->Speed = Vector(-BurstSpeed, -BurstSpeed);
        // Restarts the old piece's fuse alongside the new one's, so both halves are due together.
        p->ResetAge();
        StandardExplosion(p->Pos);
    }
    ++Stage;
}
