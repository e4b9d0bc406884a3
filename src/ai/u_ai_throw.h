// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's thrower, for the levels that throw: grenades and fragmentation bombs that
// bounce into pits and behind walls, where no straight or ballistic shot reaches. Each candidate throw
// is flown as the engine steps it (the fuse, gravity and this turn's wind, the terrain's bounces), and
// its bursts are weighed with their surroundings. The search is spread over frames: a fixed number of
// flights per call, so no frame waits on the whole of it and the result does not depend on the clock.
#pragma once
#include "u_ai_data.h"
#include "u_ai_shoot.h"
#include "u_data_weapons.h"

#include <cstdint>
#include <vector>

class TCallback;
class TCollisions;
class TAiSurroundings;
class TProjectile;

class TAiThrow {
public:
    TAiThrow(TCallback& callback, TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map,
             const TAiSurroundings& surroundings);

    // A new search for the current Vump, with the throwing weapons its team holds, for a throw that
    // takes more than Bar from the enemy.
    void Start(double bar);
    // Flies the next candidates; true once every candidate has been flown.
    bool Step();
    // The best throw found: it takes more than the bar from the enemy and spares its own side.
    bool Found() const { return Weapon != WeaponCount; }
    TWeaponId Weapon = WeaponCount;
    TAiAim Aim;

    // Where the throw bursts, as the engine would fly it on the terrain as it stands: one centre for a
    // grenade, every burst of each generation for a fragmentation bomb; none when it drowns or leaves.
    // Flights, when given, counts the projectiles flown, fragments included.
    std::vector<TVector> Bursts(const TVump& shooter, TWeaponId weapon, int32_t angle, int32_t power,
                                int32_t* flights = nullptr) const;
    // Flies the projectile on, bounces and rolls included, until its fuse ends; false when it is lost
    // to the water or beyond the sides of the map first, or still flying after the flight limit.
    bool FlyToBurst(TProjectile& p) const;

    // The candidates: aims all round in steps of AngleStep, powers from PowerStep up to PowerTop.
    static constexpr int32_t AngleStep = 5;
    static constexpr int32_t PowerStep = 100;
    static constexpr int32_t PowerTop = 1600;
    // Flights per call, each fragment a flight of its own.
    static constexpr int32_t FlightsPerStep = 48;

private:
    bool Flight(TProjectile& p) const;
    int32_t Weigh(TWeaponId weapon, int32_t angle, int32_t power);

    TCallback& Callback;
    TTeamsManager& Teams;
    TCollisions& Collisions;
    SDL_Surface* Map;
    const TAiSurroundings& Surroundings;
    std::vector<TWeaponId> Weapons;
    int32_t Next = 0;  // the next candidate, over weapons, angles and powers
    TToll Best;
};
