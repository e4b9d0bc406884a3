// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's feet: walks the current Vump towards a goal one command per physics step, as
// the arrow keys would, jumping over what it cannot step up and picking up the crates it walks into.
// It never walks off an edge higher than a safe fall, and it gives up when a jump does not get it on.
#pragma once
#include "u_data_vector.h"

#include <SDL/SDL.h>

#include <cstdint>

class TCallback;
class TCollisions;
class TTeamsManager;
class TVump;

class TAiMove {
public:
    TAiMove(TCallback& callback, TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map);

    // Sets off towards the goal's column, to stop Near pixels across from it; false when the current
    // Vump is there already or cannot take its first step that way.
    bool Start(TVector goal, double near);
    // One walking or jumping command; false once the walk is over: arrived, stopped by an edge or a
    // wall, or out of steps.
    bool Step();
    // True while the Vump stands still on the ground, where a shot can be planned.
    bool AtRest() const;

    static constexpr int32_t MaxSteps = 300;  // 15 s of the 42 s of a turn
    static constexpr double Arrived = 40;     // pixels across to the goal
    static constexpr int32_t SafeDrop = 70;   // a fall from this high costs no health
    static constexpr int32_t JumpsPerWall = 2;

private:
    bool SafeAhead(const TVump& vump, uint8_t dir, int32_t reach) const;

    TCallback& Callback;
    TTeamsManager& Teams;
    TCollisions& Collisions;
    SDL_Surface* Map;
    TVector Goal;
    double Near = 0;
    int32_t Steps = 0;
    int32_t Jumps = 0;
    int32_t Stuck = 0;  // steps in a row that did not take the Vump across
    TVector Last;
};
