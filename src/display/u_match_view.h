// SPDX-License-Identifier: GPL-3.0-or-later
// What the display reads of a running match, in one place: the physics driver's state and what the
// engines made, as the display needs it to draw. The view hands out nothing the display could change
// the match with, except the teams, whose Vumps carry their own display state; the commands (step,
// fire, rope, walking) stay on the physics driver.
#pragma once
#include "u_data_vector.h"
#include "u_physics_engines.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class TPhysics;
class TExplosion;
class TExplosif;
class TExternalForces;
class TGameStateStack;
class TGift;
class TParticlesFountain;
class TProjectile;
class TTeam;
class TTeamsManager;
class TTimer;
class TWeaponsEngines;
class TVump;
struct TRopeState;

class TMatchView {
public:
    TMatchView(TPhysics& physics, const TWeaponsEngines& engines);

    TTeamsManager& Teams() const;
    const TTeam* CurrentTeam() const;
    const TVump* CurrentVump() const;
    int32_t WaterLevel() const;
    SDL_Surface* Terrain() const;
    TGameStateStack& GameStates() const;
    const TTimer& Timer() const;
    const TExternalForces& Forces() const;
    const TRopeState& Rope() const;
    const std::vector<std::unique_ptr<TExplosion>>& Explosions() const;
    const std::vector<TExplosif>& Explosifs() const;
    // Empty in a match without the engine.
    const std::list<std::unique_ptr<TProjectile>>& Projectiles() const;
    const std::list<std::unique_ptr<TGift>>& Gifts() const;
    const std::list<std::unique_ptr<TParticlesFountain>>& Fountains() const;
    // Where the weapon under way wants the camera: (0, 0) without a weapons engine.
    TVector WeaponFocus() const;
    // The weapon under way lets its shooter walk.
    bool WeaponLetsMove() const;
    // What the computer player shows of its turn; nothing under way in a match without one.
    TComputerAim ComputerAim() const;

private:
    TPhysics& Physics;
    const TWeaponsEngines& Engines;
};
