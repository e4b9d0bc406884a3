// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's dynamite: a stick dropped at the current Vump's feet where an enemy stands within its
// blast, and the walk that takes the Vump out of that blast before the fuse ends. It is planned only
// where the ground the way out crosses can be walked all along within the fuse, at the pace of the
// engine's own steps.
#pragma once
#include "u_data_vector.h"

#include <SDL/SDL.h>

#include <cstdint>

class TAiShoot;
class TCollisions;
class TTeamsManager;
class TVump;

class TAiFuse {
public:
    TAiFuse(TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map, const TAiShoot& shooter);

    // True when the stick, as the shooter reckons a burst there (with the boxes it sets off, at a
    // level that weighs them), takes more than AtLeast from the enemy and nothing from its own side
    // but from the shooter, which walks away, and a way out exists; Goal is then where the walk goes.
    bool Plan(double atLeast);

    // How far across from the stick the Vump must stand when it bursts: the furthest puff's reach,
    // and a margin.
    static constexpr double Clear = 215;
    TVector Goal;

private:
    bool WayOut(const TVump& vump, uint8_t dir) const;
    double FeetAt(double x, double feet) const;

    TTeamsManager& Teams;
    TCollisions& Collisions;
    SDL_Surface* Map;
    const TAiShoot& Shooter;
};
