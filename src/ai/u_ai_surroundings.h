// SPDX-License-Identifier: GPL-3.0-or-later
// What a blast does beyond its own puffs, for the levels that look further: the explosive boxes it
// sets off (and those they set off in turn), and the Vumps it throws into the water or off the map.
// A box beside enemies is then a target, one beside its own Vumps a danger. Read-only: it flies a
// thrown Vump as a point under gravity, on the terrain as it stands.
#pragma once
#include "u_ai_data.h"

#include <SDL/SDL.h>

#include <memory>
#include <vector>

class TCollisions;
class TExplosifsManager;

// The boxes of the match: the physics driver makes them after its engines, so they are read at each use.
using TBoxesRef = const std::unique_ptr<TExplosifsManager>*;

class TAiSurroundings {
public:
    TAiSurroundings(TTeamsManager& teams, const TCollisions& collisions, SDL_Surface* map, TBoxesRef boxes);

    // A blast at each of the centres (a fragmentation bomb bursts many times), with the boxes they set
    // off; a Vump thrown into the water counts as killed. Gravity is this turn's, down the screen.
    TToll Toll(int32_t team, const std::vector<TVector>& centers, const TBlast& blast, double gravity) const;
    // The centres of the boxes lying about, each a target when it stands beside enemies.
    std::vector<TVector> BoxCenters() const;
    // The blasts the boxes within reach of the centres add, box after box.
    std::vector<TVector> WithBoxes(std::vector<TVector> centers, const TBlast& blast) const;
    // The Vump, thrown by the central puff of a blast at Center, lands in the water or off the map.
    bool Drowns(const TVump& vump, TVector center, const TBlast& blast, double gravity) const;

    // How long a thrown Vump is followed before it is taken to have landed somewhere dry.
    static constexpr int32_t FlightTicks = 200;

private:
    TTeamsManager& Teams;
    const TCollisions& Collisions;
    SDL_Surface* Map;
    TBoxesRef Boxes;
};
