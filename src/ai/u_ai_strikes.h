// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's last resorts before it passes: the weapons that strike from above or from
// below, whatever stands between the shooter and its enemies. The air strike and the krisboul are
// dropped on an enemy only where they spare every living Vump of its own team; the rising tide is let
// in when it drowns more of the enemy than of its own; and once the match has stood still for long
// the air strike and the krisboul also dig towards the enemy and the armagedon rains on everybody.
#pragma once
#include "u_ai_data.h"
#include "u_data_weapons.h"

#include <SDL/SDL.h>

#include <cstdint>

class TAiSurroundings;
class TCallback;
class TCollisions;
class TTeamsManager;
class TVump;

class TAiStrikes {
public:
    TAiStrikes(TCallback& callback, TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map,
               TTargetList& targets, TShot& shot, const TAiSurroundings& surroundings);

    // Chooses one of these weapons for the current Vump, among those its level uses; Stalled when nobody
    // has been hurt for long, when every level strikes and lets the armagedon loose.
    bool Plan(bool stalled);
    // For a level that weighs them against its shot: the strike that takes most from the enemy, more
    // than Bar, of those that spare its own side; what it takes is then in Taken.
    bool PlanBest(double bar);
    double Taken = 0;

    // The rising tide's crest above the water level.
    static constexpr int32_t TideRise = 195;
    // Half the width of the krisboul's block, which kills whatever it falls on.
    static constexpr double BlockHalf = 150;

    // What the rising tide would drown.
    TToll TideToll() const;
    // What the air strike's bombs would cost, dropped for the target point's column X under this turn's
    // forces, and where they land on average; with the boxes and the water at a level that reckons them.
    TToll AirStrikeToll(double x, TVector& landing) const;
    // The strike aimed at X spares its own side; a level that reckons surroundings also allows for the
    // bombs' scatter, the plane letting them go anywhere within StrikeScatter of their mean.
    bool StrikeSpares(double x, TVector& landing) const;
    static constexpr double StrikeScatter = 35;
    // Bombs landing there come down on Goal, or on what covers it.
    static bool Digs(TVector landing, TVector goal);
    // What the krisboul's block would crush dropped over X (every Vump in its column, however deep),
    // each Vump it crushes a kill.
    TToll BlockToll(double x) const;

private:
    bool Fire(TWeaponId weapon, TVector target);
    bool AimStrike(const TVump& target, TVector& aimed) const;
    static bool Crushes(const TVump& vump, double x);
    bool BombContact(TVector start, TVector& contact) const;

    TCallback& Callback;
    TTeamsManager& Teams;
    TCollisions& Collisions;
    SDL_Surface* Map;
    TTargetList& Targets;
    TShot& Shot;
    const TAiSurroundings& Surroundings;
};
