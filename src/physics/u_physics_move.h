// SPDX-License-Identifier: GPL-3.0-or-later
// Walking, jumping and pumping the swing of the current Vump on the player's commands, and the random
// placement of every Vump when a match begins. Walking moves the Vump directly along the ground's
// slope; a jump only sets a speed that the next physics steps carry out.
#pragma once
#include "u_data_teams.h"

#include <SDL/SDL.h>

#include <vector>

class TCollisions;
class TGiftsEngine;
class TRopeManager;
class TNoise;

class TMovesManager {
public:
    // Places every Vump. Gifts may be null (no crates in this match).
    TMovesManager(SDL_Surface* terrain, TCollisions& collisions, TTeamsManager& teams, TGiftsEngine* gifts,
                  TRopeManager& rope, TNoise& noise);

    void PlaceVumps();
    // Bounded: when the draws find no free standing place clear of the Vumps already placed, every
    // column of the terrain is scanned for one, and then for one that may touch another Vump; a Vump on
    // a terrain with no standing place at all keeps the last place drawn and falls from there.
    void PlaceVump(TVump& vump);
    void Jump();
    void Walk(uint8_t dir);
    bool TryStep(TVump& vump, uint8_t dir);

    static constexpr int32_t PlacementDraws = 10000;

    SDL_Surface* Terrain;
    TCollisions& Collisions;
    TTeamsManager& Teams;
    TGiftsEngine* Gifts;
    TRopeManager& Rope;
    TNoise& Noise;

private:
    bool StandsFree(TVump& vump) const;
    bool TouchesPlaced(const TVump& vump) const;
    bool ScanForPlace(TVump& vump, bool apart);
    // Some pixel of the row from X to X + Width is ground.
    bool SolidUnder(int32_t x, int32_t y, int32_t width) const;
    bool NoStandingPlace = false;  // a scan found none: the next Vumps keep their drawn places
    std::vector<const TVump*> Placed;
};
