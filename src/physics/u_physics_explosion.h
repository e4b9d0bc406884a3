// SPDX-License-Identifier: GPL-3.0-or-later
// All explosions of a match, stepped once per physics step (carving, blasting, setting off boxes),
// and the explosive boxes that lie about the map, fall with gravity and wind and blow up when a puff
// reaches them or they land hard. Explosions are appended and kept until the match ends.
#pragma once
#include "u_data_explosion.h"
#include "u_data_objects.h"
#include "u_projectile_table.h"

#include <SDL/SDL.h>

#include <memory>
#include <vector>

class TDamage;
class TNoise;
class TCollisions;
class TExternalForces;
class TExplosifsManager;

class TExplosionsPhy {
public:
    // Boxes is the physics driver's field, filled only after this object exists; read at every use.
    TExplosionsPhy(SDL_Surface* terrain, TDamage& damage, const std::unique_ptr<TExplosifsManager>& boxes,
                   TNoise& noise);

    void Explode(TVector center, int32_t scatter, int32_t floor, int32_t size);
    void Explode(TVector center, const TBlast& blast) { Explode(center, blast.Scatter, blast.Floor, blast.Size); }
    void Update();
    bool AllFinished() const;

    SDL_Surface* Terrain;
    std::vector<std::unique_ptr<TExplosion>> Explosions;
    TDamage& Damage;
    const std::unique_ptr<TExplosifsManager>& Boxes;
    TNoise& Noise;

private:
    void Act(const TPuff& puff);
};

class TExplosifsManager {
public:
    TExplosifsManager(SDL_Surface* terrain, int32_t nbExplosifs, TExplosionsPhy& explosions, TCollisions& collisions,
                      TExternalForces& forces);

    // A box that finds no standing place within the draws is left out of the match.
    void PlaceAll();
    void Update();
    void Detonate(int32_t index);
    bool TryTrigger(const TPuff& puff, int32_t index);

    static constexpr int32_t PlacementDraws = 10000;

    SDL_Surface* Terrain;
    TExplosionsPhy& Explosions;
    std::vector<TExplosif> Items;
    TCollisions& Collisions;
    TExternalForces& Forces;
};
