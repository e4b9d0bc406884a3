// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_basic.h"

#include "u_data_teams.h"
#include "u_physics_explosion.h"
#include "u_physics_particles.h"
#include "u_physics_projectiles.h"
#include "u_sound.h"

namespace {
// Slower than this a body rests or rolls on the ground, and knocking on every step would drone.
constexpr double BounceSoundSpeed = 100;
}

// Gives weapons their common start and tools. Construction points the camera at the shot's target,
// so the context must already hold the shot; a derived constructor may then move the focus. The
// helpers reach the engines through that same context, and the projectiles and fountains they
// return belong to the managers.
TWeaponBasic::TWeaponBasic(TWeaponsContext* context) : Context(context) { Context->Focus = Context->Shot.Target; }

TVump* TWeaponBasic::Shooter() const { return Context->Teams->GetCurrentVump(); }

TProjectile* TWeaponBasic::NewProjectile(TProjectileKind kind) const
{
    return Context->Projectiles->NewProjectile(kind);
}

TProjectile* TWeaponBasic::Launch(TProjectileKind kind, double speed) const
{
    TProjectile* p = NewProjectile(kind);
    // Needs a current Vump, as the launch point is taken from it.
    p->Pos = Shooter()->GetLaunchPoint(Context->Shot.Angle);
    p->Speed = VectorFromPolar(speed, Context->Shot.Angle);
    return p;
}

void TWeaponBasic::StandardExplosion(TVector at) const { Context->Explosions->Explode(at, StandardBlast); }

void TWeaponBasic::SmokePuff(const TProjectile& p) const
{
    TParticlesFountain* puff = NewFountain(FountainTinySmoke, p.Pos);
    puff->Acceleration = Vector(0, 10);
    puff->EmitCount = 1;
    puff->FramePeriod = 2;
    puff->Scatter = 30;
    puff->Spread = 150;
    // Normalizing gives the puff the same strength at any flight speed: (300, 400) becomes (60,
    // 80).
    puff->Direction = VectorScale(VectorNormalize(p.Speed), 100);
    puff->Loops = 1;
    puff->Lifetime = 10;
}

TParticlesFountain* TWeaponBasic::NewFountain(uint8_t kind, TVector at) const
{
    return Context->Particles->NewFountain(kind, at);
}

TParticlesFountain* TWeaponBasic::StartTrail(const TProjectile& p) const
{
    const TTrail& look = ProjectileRowOf(p.Kind).Trail;
    TParticlesFountain* trail = NewFountain(look.Look == TrailFireSmoke ? FountainFireSmoke : FountainSmoke, p.Pos);
    trail->Acceleration = Vector(0, look.Rise);
    trail->EmitCount = 5;
    trail->FramePeriod = look.FramePeriod;
    trail->Scatter = look.Scatter;
    trail->Spread = 90;
    // Without an end of its own, the trail smokes on until StopTrail is called, so each weapon
    // that starts one must stop it.
    trail->Lifetime = -1;
    return trail;
}

void TWeaponBasic::Play(uint8_t sound) const { Context->Noise->PlaySound(sound); }

void TWeaponBasic::PlayBounce(const TProjectile& p) const
{
    if (VectorLength(p.Speed) > BounceSoundSpeed) Play(SoundBounce);
}

void TWeaponBasic::StopTrail(TParticlesFountain*& trail)
{
    // The pointer must not be null here. It is cleared because the manager frees the fountain once
    // its last particle is gone.
    trail->Stop();
    trail = nullptr;
}
