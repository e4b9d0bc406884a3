// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_projectiles.h"

#include "u_data_teams.h"
#include "u_physics_collisions.h"
#include "u_physics_damage.h"
#include "u_physics_explosion.h"
#include "u_physics_external_forces.h"
#include "u_round.h"
#include "u_sound.h"

#include <array>

namespace {
// By launch sound, from LaunchFire on.
constexpr std::array<TSoundId, 3> LaunchSounds{SoundFire, SoundArrow, SoundThrow};
static_assert(LaunchFire + LaunchSounds.size() == LaunchThrow + 1);
}

TProjectilesManager::TProjectilesManager(TDamage& damage, TNoise& noise, TTeamsManager& teams,
                                         TExplosionsPhy& explosions, TExternalForces& forces, TCollisions& collisions)
    : Damage(damage), Explosions(explosions), Collisions(collisions), Forces(forces), Teams(teams), Noise(noise)
{}

TProjectile* TProjectilesManager::NewProjectile(TProjectileKind kind)
{
    List.push_front(std::make_unique<TProjectile>(kind));
    const TLaunchSound launch = ProjectileRowOf(kind).Launch;
    if (launch != LaunchSilent) Noise.PlaySound(LaunchSounds[launch - LaunchFire]);
    return List.front().get();
}

void TProjectilesManager::Clear() { List.clear(); }

void TProjectilesManager::Step()
{
    for (auto it = List.begin(); it != List.end();) {
        if ((*it)->Dead) {
            it = List.erase(it);
            continue;
        }
        StepOne(**it);
        ++it;
    }
}

void TProjectilesManager::StepOne(TProjectile& p)
{
    p.Tick();
    p.HitTerrain = false;
    p.HitVump = false;
    p.LeftMap = false;
    Forces.Apply(p);
    const TVector from = Collisions.FlightStart(p);
    const bool contact = p.HitsTerrain && TerrainHit(p);
    if (contact) p.HitTerrain = true;
    if (!contact && p.DrownsInWater && Collisions.IsUnderWater(p)) p.InWater = true;
    if (p.HitsVumps && VumpHit(p, from)) p.HitVump = true;
    if (p.ChecksBounds && Collisions.IsOutOfMap(p)) p.LeftMap = true;
}

bool TProjectilesManager::TerrainHit(TProjectile& p)
{
    bool inWater = false;
    if (!Collisions.Step(p, {.Collide = p.StopsOnContact, .Move = p.SweepTest, .Bounce = p.Bounces}, inWater))
        return false;
    if (p.DrownsInWater && inWater) {
        p.InWater = true;
        Noise.PlaySound(SoundWaterfall);
        return true;
    }
    const TProjectileRow& row = ProjectileRowOf(p.Kind);
    switch (row.OnTerrain) {
    case TerrainBlast: Explosions.Explode(p.Pos, row.Blast); break;
    case TerrainStick:
        p.Stuck = true;
        Noise.PlaySound(SoundPlant);
        break;
    case TerrainHole:
        CarveHole(Damage.Terrain, Damage.Scorch, row.Hole, row.Hole, Trunc(p.Pos.X), Trunc(p.Pos.Y));
        break;
    default: break;
    }
    return true;
}

// The sweep covers this step's flight only, from where it began (a terrain contact may have cut it
// short); a Vump the projectile has already hurt is passed through, so a bullet that flies on from
// where it touched a Vump hurts it once, not on every step it takes to leave its box.
bool TProjectilesManager::VumpHit(TProjectile& p, TVector from)
{
    for (const std::unique_ptr<TTeam>& team : Teams.Teams)
        for (TVump& vump : team->Vumps) {
            if (vump.Health <= 0 || p.HasStruck(vump.Id) || !Collisions.SweepAgainst(p, vump, from)) continue;
            if (StrikeVump(p, vump)) p.Struck.push_back(vump.Id);
            return true;
        }
    return false;
}

// Whether the kind had an effect on the Vump.
bool TProjectilesManager::StrikeVump(TProjectile& p, TVump& vump)
{
    const TProjectileRow& row = ProjectileRowOf(p.Kind);
    switch (row.OnVump) {
    case VumpBlast: Explosions.Explode(p.Pos, row.Blast); break;
    case VumpHurt: Damage.Hurt(vump.Id, row.Hurt); break;
    case VumpKill: Damage.Kill(vump.Id); break;
    default: return false;
    }
    Noise.PlaySound(VoiceSuffer);
    return true;
}
