// Walking, jumping and pumping the swing of the current Vump on the player's commands, and the random
// placement of every Vump when a match begins. Walking moves the Vump directly along the ground's
// slope; a jump only sets a speed that the next physics steps carry out.
#pragma once
#include "u_data_teams.h"

#include <SDL/SDL.h>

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
    // Bounded: when the draws find no free standing place, the terrain is scanned column by column;
    // a Vump on a terrain with no standing place at all keeps the last place drawn and falls from there.
    void PlaceVump(TVump& vump);
    void Jump();
    void Walk(uint8_t dir);
    bool TryStep(TVump& vump, uint8_t dir);

    static constexpr int32_t PlacementDraws = 10000;
    static constexpr int32_t ScanColumnStep = 4;

    SDL_Surface* Terrain;
    TCollisions& Collisions;
    TTeamsManager& Teams;
    TGiftsEngine* Gifts;
    TRopeManager& Rope;
    TNoise& Noise;

private:
    bool StandsFree(TVump& vump) const;
    bool ScanForPlace(TVump& vump);
    bool NoStandingPlace = false;  // a scan found none: the next Vumps keep their drawn places
};
