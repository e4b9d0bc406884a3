// SPDX-License-Identifier: GPL-3.0-or-later
// Owns every live projectile of the match and moves it once per physics step, after the weapon's
// step: the fuse, the forces, the terrain and water contact, the first living Vump touched (in team
// order), the map border. It applies the immediate effect of a hit (blast, damage, sticking, splash);
// every follow-up belongs to the weapons, which mark their projectiles Dead to have them freed.
#pragma once
#include "u_data_projectiles.h"
#include "u_physics_engines.h"

#include <list>
#include <memory>

class TDamage;
class TNoise;
class TTeamsManager;
class TExplosionsPhy;
class TExternalForces;
class TCollisions;

class TProjectilesManager : public TProjectilesEngine {
public:
    TProjectilesManager(TDamage& damage, TNoise& noise, TTeamsManager& teams, TExplosionsPhy& explosions,
                        TExternalForces& forces, TCollisions& collisions);

    TProjectile* NewProjectile(TProjectileKind kind);  // at (0, 0), at rest, with its launch sound
    void Step() override;
    void Clear();

    TDamage& Damage;
    TExplosionsPhy& Explosions;
    TCollisions& Collisions;
    TExternalForces& Forces;
    TTeamsManager& Teams;
    TNoise& Noise;
    std::list<std::unique_ptr<TProjectile>> List;  // newest first

private:
    void StepOne(TProjectile& p);
    bool TerrainHit(TProjectile& p);
    bool VumpHit(TProjectile& p, TVector from);
    bool StrikeVump(TProjectile& p, TVump& vump);
};
