// SPDX-License-Identifier: GPL-3.0-or-later
// Walking, jumping and pumping the swing of the current Vump on the player's commands, and the random
// placement of every Vump when a match begins. Walking moves the Vump directly along the ground's
// slope; a jump only sets a speed that the next physics steps carry out.
#pragma once
#include "u_data_teams.h"

#include <SDL/SDL.h>

#include <cstddef>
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
    // Bounded: when the draws find no free standing place where the Vump's figure stays clear of the
    // figures placed before, the first such place down every column, from a random one on; when there
    // is none left, the terrain is crowded and this Vump and the next ones take a standing place drawn
    // among all of them, figures touching; a Vump on a terrain with no standing place at all takes one
    // random place and falls from there.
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
    // The Vumps placed so far, filed by the cell of a grid of figure-sized cells their figure's corner
    // lies in: a place is tested against the Vumps of the nine cells around it, not against all.
    class TPlacedFigures {
    public:
        void Reset(int32_t width, int32_t height);
        void Add(const TVump& vump);
        bool Overlaps(const TVump& vump) const;

    private:
        size_t CellOf(int32_t column, int32_t row) const;
        int32_t Columns = 0, Rows = 0;
        std::vector<std::vector<const TVump*>> Cells;
    };

    bool StandsFree(TVump& vump) const;
    bool ScanForPlace(TVump& vump);
    // Every free standing place, column by column from the left, each column from the top; found once
    // per match, the first time the draws miss.
    const std::vector<TVector>& StandingPlaces(TVump& vump);
    // Some pixel of the row from X to X + Width is ground.
    bool SolidUnder(int32_t x, int32_t y, int32_t width) const;
    bool Crowded = false;  // no place is left clear of the figures placed: the draws are not tried again
    bool PlacesKnown = false;
    std::vector<TVector> Places;
    TPlacedFigures Placed;
};
