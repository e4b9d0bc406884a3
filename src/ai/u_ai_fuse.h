// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's dynamite: a stick dropped at the current Vump's feet where an enemy stands within its
// blast, and the walk that takes the Vump out of that blast before the fuse ends. It is planned only
// where the ground the way out crosses can be walked all along within the fuse, at the pace of the
// engine's own steps.
#pragma once
#include "u_ai_data.h"
#include "u_data_vector.h"

#include <SDL/SDL.h>

#include <cstdint>

class TAiShoot;
class TAiThrow;
class TCollisions;
class TTeamsManager;
class TVump;

class TAiFuse {
public:
    TAiFuse(TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map, const TAiShoot& shooter,
            const TAiThrow& thrower, const TCrateList* crates);

    // True when the stick, flown from the Vump's hand to where it bursts (it falls, bounces and rolls
    // down a slope, in this turn's wind), takes there, as the shooter reckons a burst (with the boxes it
    // sets off, at a level that weighs them), more than AtLeast from the enemy and nothing from its own
    // side but from the shooter, which walks away, and a way out exists that passes no crate (one may
    // be a trap); Goal is then where the walk goes.
    bool Plan(double atLeast);

    // How far across from the stick the Vump must stand when it bursts: the furthest puff's reach,
    // and a margin.
    static constexpr double Clear = 215;
    TVector Goal;

private:
    bool WayOut(const TVump& vump, uint8_t dir, double burstX) const;
    double FeetAt(double x, double feet) const;
    bool CrateBetween(double from, double to, double feet) const;

    TTeamsManager& Teams;
    TCollisions& Collisions;
    SDL_Surface* Map;
    const TAiShoot& Shooter;
    const TAiThrow& Thrower;
    const TCrateList* Crates;
};
