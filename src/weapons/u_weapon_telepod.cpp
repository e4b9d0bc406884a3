// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_telepod.h"

#include "u_data_objects.h"
#include "u_physics_particles.h"
#include "u_sound.h"

// Moves the shooter by a step counter: Step acts at counts 1, 10, 20 and 30 and only waits in
// between. Confetti gives both ends of the jump the same short burst.
FRACASSOR_WEAPON_UNIT(TWeaponTelepod)

TWeaponTelepod::TWeaponTelepod(TWeaponsContext* context) : TWeaponBasic(context) { Context->Focus = Shooter()->Pos; }

void TWeaponTelepod::Confetti(TVector at) const
{
    TParticlesFountain* f = NewFountain(FountainConfetti, at);
    f->Lifetime = 10;
    f->Direction = Vector(0, 100);
    f->FramePeriod = 2;
    f->Acceleration = Vector(0, 0);
    f->Spread = 360;
    f->EmitCount = 6;
    f->Loops = 1;
}

bool TWeaponTelepod::Step()
{
    switch (++Ticks) {
    case 1: Confetti(Shooter()->Pos); return false;
    case 10: Shooter()->Visible = false; return false;
    // The camera goes to the target ten steps ahead of the shooter, which is still hidden at its
    // old place.
    case 20:
        Context->Focus = Context->Shot.Target;
        Confetti(Context->Shot.Target);
        return false;
    case 30:
        // Position is set before the shooter is made visible again, so it reappears only at the
        // target.
        Shooter()->Pos = Context->Shot.Target;
        Shooter()->Visible = true;
        Play(SoundTelepod);
        return true;
    default: return false;
    }
}
