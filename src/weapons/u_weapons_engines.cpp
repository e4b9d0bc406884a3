// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapons_engines.h"

#include "u_physics.h"
#include "u_physics_gifts.h"
#include "u_physics_particles.h"
#include "u_physics_projectiles.h"
#include "u_physics_weapons_manager.h"

// Builds the managers the physics driver asks for, wiring each to parts of the match that already
// exist. Each method hands ownership to its caller and keeps a plain pointer of the concrete type,
// good only as long as the caller keeps the object. MakeWeapons uses two of these pointers, so
// MakeProjectiles and MakeParticles have to run first.
std::unique_ptr<TProjectilesEngine> TWeaponsEngines::MakeProjectiles(TPhysics& physics)
{
    auto made = std::make_unique<TProjectilesManager>(*physics.Damage, physics.Noise, *physics.Teams,
                                                      *physics.Explosions, *physics.Forces, *physics.Collisions);
    Projectiles = made.get();
    return made;
}

std::unique_ptr<TGiftsEngine> TWeaponsEngines::MakeGifts(TPhysics& physics)
{
    // Teams, Forces, Collisions and Explosions are dereferenced, so they must exist by now; the
    // terrain is only lent.
    auto made = std::make_unique<TGiftsManager>(physics.Terrain.get(), *physics.Teams, *physics.Forces,
                                                *physics.Collisions, physics.Messages, *physics.Explosions);
    Gifts = made.get();
    return made;
}

std::unique_ptr<TParticlesEngine> TWeaponsEngines::MakeParticles(TPhysics&)
{
    auto made = std::make_unique<TParticlesManager>();
    Particles = made.get();
    return made;
}

std::unique_ptr<TWeaponsEngine> TWeaponsEngines::MakeWeapons(TPhysics& physics)
{
    // Projectiles and Particles come from this factory's own earlier calls and would still be null
    // without them.
    auto made = std::make_unique<TWeaponsManager>(physics.Terrain.get(), physics.WaterLevel, physics.Messages,
                                                  *physics.Teams, *physics.Damage, *physics.Explosions,
                                                  *physics.Collisions, *Projectiles, *Particles, physics.Noise);
    Weapons = made.get();
    return made;
}

std::unique_ptr<TTurnPlayer> TWeaponsEngines::MakeAi(TPhysics&, TCallback&, TTimer&) { return nullptr; }
