// SPDX-License-Identifier: GPL-3.0-or-later
// Hit points, deaths and the two area effects (the round blast of a puff, the one-sided push of the
// bat), and the two ways of removing ground: the crater with its scorched rim and the rectangle.
// Every death is credited once, to the team whose turn it is.
#pragma once
#include "u_data_teams.h"
#include "u_physics_scorch.h"

#include <SDL/SDL.h>

class TStatistics;
class TNoise;

// Removes the disc of the radius around the centre and scorches a rim of the border's width outside
// it, deeper toward the crater: the outermost ring 1 percent, the innermost `border` percent below
// the ground's first colour, whatever rims reached it before.
void CarveHole(SDL_Surface* surface, TScorch& scorch, int32_t radius, int32_t border, int32_t cx, int32_t cy);

class TDamage {
public:
    TDamage(SDL_Surface* terrain, TTeamsManager& teams, TStatistics& statistics, TNoise& noise);

    void Hurt(TVumpId id, int32_t amount);
    void Kill(TVumpId id);
    void Blast(TVector center, int32_t radius, int32_t maxDamage, int32_t force);
    void Push(TVector center, int32_t radius, int32_t maxDamage, int32_t force, uint8_t facing);
    void EraseRect(int32_t x, int32_t y, int32_t w, int32_t h);
    void SetSpin(TVump& vump);

    TStatistics& Statistics;
    TTeamsManager& Teams;
    TNoise& Noise;
    SDL_Surface* Terrain;
    // What the craters of this match have scorched of the terrain.
    TScorch Scorch;

private:
    void Strike(TVump& vump, TVector d, int32_t radius, int32_t maxDamage, int32_t force);
};
