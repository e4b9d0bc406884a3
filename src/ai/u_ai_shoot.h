// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's marksman: finds a ballistic rocket or arrow against gravity and this turn's
// wind whose whole flight, as the engine steps it, clears the terrain and its own team, or a straight gun
// shot along a clear line of sight, a blow from where it stands, a rocket that opens the way, or a
// standing place to teleport to. Shots are planned from the point where the weapon will start the
// projectile, and only with weapons the team still holds. It works within one call and writes the shot
// of its owner, TAi.
#pragma once
#include "u_ai_data.h"
#include "u_data_weapons.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <span>

class TAiSurroundings;
class TCallback;
class TCollisions;

// A shot found by a solver: launch speed and aim angle as the weapons take them.
struct TAiAim {
    int32_t Power = 0;
    int32_t Angle = 0;
    TVector Goal;  // the point aimed at
};

class TAiShoot {
public:
    // Mode values of the owner.
    static constexpr uint8_t ModeNone = 0;
    static constexpr uint8_t ModeDirect = 1;
    static constexpr uint8_t ModeBallistic = 2;
    static constexpr uint8_t ModeBlow = 3;     // the bat or the kamikaze, from where the shooter stands
    static constexpr uint8_t ModeOpening = 4;  // a rocket into the ground that stands between it and an enemy
    static constexpr uint8_t ModeStrike = 5;   // a weapon that strikes from above or below
    static constexpr uint8_t ModeThrow = 6;    // a bouncing throw on a fuse
    static constexpr uint8_t ModeFuse = 7;     // dynamite at its feet, and the walk away from it
    static constexpr double OwnTeamRadius = 150;
    static constexpr double SightRange = 500;
    // Reach of the standard explosion's puffs: a rocket that bursts this close to a mate hurts it.
    static constexpr double BlastRadius = 150;
    // Room kept between an arrow's or a bullet's box and a mate's, as between a flight and the ground.
    static constexpr double ContactMargin = 10;
    // Random places tried for a teleport before the computer gives up and passes, and how many of
    // those where it may land it chooses from.
    static constexpr int32_t TeleportDraws = 20000;
    static constexpr int32_t TeleportChoices = 6;
    static constexpr double TeleportRange = 400;
    // The nearest enemies a rocket may open the way to.
    static constexpr int32_t OpeningTargets = 3;

    TAiShoot(TCallback& callback, SDL_Surface* map, TTeamsManager& teams, TCollisions& collisions, TTargetList& targets,
             TShot& shot, uint8_t& mode, uint8_t& facing, const TAiSurroundings& surroundings);

    // Chooses a target and a shot for the current Vump, turns it to face the shot; false when none.
    // First what spares its own side (a rocket or an arrow, then the gun), then the blows from where
    // it stands (bat, kamikaze) and rockets whose blast costs the shooter less than the enemy.
    bool Plan();
    // A rocket into the ground between the current Vump and one of the nearest enemies, whose crater
    // lies nearer that enemy than the shooter and hurts nobody of its own team; false when none.
    bool PlanOpening();
    // Puts into the shot's target a random place where the current Vump stands free on ground, out of
    // the blast of a shot at any of its living mates; false when none was found within the bounded
    // number of draws. The Vump itself is left where it was.
    bool PlanTeleport();
    // Where a projectile's box is aimed at to strike the Vump: its box's centre.
    static TVector AimPoint(const TVump& target);
    // The facing of a shot at the angle.
    static uint8_t FacingOf(double angle);
    // What a rocket's burst at the point costs, as the current team's level reckons it: the blast alone,
    // or with the boxes it sets off and the Vumps it throws into the water.
    TToll BurstToll(TVector center) const;
    // What the shot planned last is worth against the enemy: its burst's toll where it was aimed, or
    // the hurt of a projectile that only its contact hurts; nothing is known of the other plans.
    double Worth() const;

    // The point the last shot planned was aimed at.
    TVector Goal;

    // Takes in the terrain as it is now; the solvers below see it so until the next survey.
    void Survey();
    // The clear flight from S to T under acceleration A, as the engine steps it, with the least upward
    // speed (in steps of 50) among those that need at most PowerMax, at a whole-degree angle.
    bool SolveBallistic(TVector s, TVector t, TVector a, TAiAim& aim) const;
    // As SolveBallistic, for the weapon's projectile as it really leaves the shooter: from the launch
    // point of its aim angle, and keeping clear of the living Vumps of the shooter's team too (by the
    // blast's reach for the bazooka, by ContactMargin for the bow; the shooter's own box by contact). A
    // rocket also keeps clear of the enemies, the target (which may be null) excepted, that stand near
    // the shooter's side.
    bool SolveLaunch(const TVump& shooter, const TVump* target, TVector t, TVector a, TWeaponId weapon,
                     TAiAim& aim) const;
    // The flight S + U s + A s^2 / 2 for s in (0, tau], sampled 1000 times, clears the terrain.
    bool FlightClear(TVector s, TVector u, TVector a, double tau) const;
    // A bullet from the launch point towards the target, within sight range, that meets no ground before
    // it and touches no Vump of the shooter's team on its whole way.
    bool SolveDirect(const TVump& shooter, const TVump& target, TAiAim& aim) const;

private:
    bool Solid(TVector p) const;
    bool MayStand(const TVump& vump) const;
    bool SampleClear(TVector s, TVector u, TVector a, double time) const;
    bool BulletSparesTeam(const TVump& shooter, TVector from, TVector step, double reach) const;
    bool PlanBallistic(const TVump& shooter, TWeaponId weapon, TTargetList& costly, TAiAim& aim);
    bool PlanBursts(const TVump& shooter, TAiAim& aim);
    // The targets its level takes aim at, nearest first.
    std::span<TVump* const> Considered() const;
    bool PlanDirect(const TVump& shooter, TAiAim& aim);
    bool PlanBlow(TVump& shooter);
    bool Take(TVump& shooter, uint8_t mode, TWeaponId weapon, const TAiAim& aim);
    TWeaponId BallisticWeapon() const;
    bool MayLand(const TVump& vump) const;
    double EnemyDistance(TVector p) const;

    TCallback& Callback;
    SDL_Surface* Map;
    TTeamsManager& Teams;
    TCollisions& Collisions;
    TTargetList& Targets;
    TShot& Shot;
    uint8_t& Mode;
    uint8_t& Facing;
    const TAiSurroundings& Surroundings;
    TAirTiles Air;
};
