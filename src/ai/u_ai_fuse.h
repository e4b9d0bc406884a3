// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's dynamite: a stick dropped at the current Vump's feet where an enemy stands within its
// blast, and the walk that takes the Vump out of that blast before the fuse ends. It is planned only
// where the ground the way out crosses can be walked all along within the fuse, at the pace of the
// engine's own steps.
#pragma once
#include "u_data_vector.h"

#include <SDL/SDL.h>

#include <cstdint>

class TCollisions;
class TTeamsManager;
class TVump;

class TAiFuse {
public:
    TAiFuse(TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map);

    // True when the stick pays, its own side's loss counting OwnWeight times (the shooter's not at
    // all: it walks away), and a way out exists; Goal is then where the walk goes.
    bool Plan(double ownWeight);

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
};
