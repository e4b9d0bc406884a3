// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_strikes.h"

#include "u_ai_surroundings.h"
#include "u_data_objects.h"
#include "u_data_teams.h"
#include "u_physics_collisions.h"
#include "u_physics_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Where the plane lets its three bombs go, from the target point: it drops them as it passes 50 pixels
// before the point, each a little further on and higher than the last, 25 pixels on at random.
constexpr double BombLead = -13;
constexpr double BombSpacing = 10;
constexpr double BombTop = 102.5;
constexpr double BombRise = 40;
constexpr int32_t Bombs = 3;
constexpr double BombSample = 4;  // pixels between the points of a fall tested against the ground
constexpr double DigReach = 60;
}

TAiStrikes::TAiStrikes(TCallback& callback, TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map,
                       TTargetList& targets, TShot& shot, const TAiSurroundings& surroundings)
    : Callback(callback), Teams(teams), Collisions(collisions), Map(map), Targets(targets), Shot(shot),
      Surroundings(surroundings)
{}

bool TAiStrikes::Plan(bool stalled)
{
    const TTeam* team = Teams.GetCurrentTeam();
    if (team == nullptr || Teams.GetCurrentVump() == nullptr) return false;
    // Below the levels that strike, the strikes wait until the match stands still.
    const TAiLevelRow& level = CurrentLevel(Teams);
    const bool allowed = level.Strikes || stalled;
    const bool strike = allowed && team->HasMunition(AirStrikeWeapon),
               block = allowed && team->HasMunition(BlockWeapon);
    for (const TVump* target : Targets) {
        if (block && BlockToll(target->GetCenter().X).Spares()) return Fire(BlockWeapon, target->Pos);
        TVector aimed;
        if (strike && AimStrike(*target, aimed)) return Fire(AirStrikeWeapon, aimed);
    }
    if (level.Tide && team->HasMunition(TideWeapon) && TideToll().Pays(level.OwnWeight)) return Fire(TideWeapon, {});
    return stalled && team->HasMunition(RainWeapon) && Fire(RainWeapon, {});
}

bool TAiStrikes::PlanBest(double bar)
{
    const TTeam* team = Teams.GetCurrentTeam();
    if (team == nullptr || Teams.GetCurrentVump() == nullptr) return false;
    TWeaponId best = WeaponCount;
    TVector at;
    Taken = bar;
    const auto keep = [&](TWeaponId weapon, double worth, TVector target) {
        if (worth <= Taken) return;
        Taken = worth;
        best = weapon;
        at = target;
    };
    for (const TVump* target : Targets) {
        const double x = target->GetCenter().X;
        if (const TToll block = BlockToll(x); team->HasMunition(BlockWeapon) && block.Spares())
            keep(BlockWeapon, block.Enemy, target->Pos);
        TVector aimed, landing;
        if (team->HasMunition(AirStrikeWeapon) && AimStrike(*target, aimed))
            keep(AirStrikeWeapon, AirStrikeToll(aimed.X, landing).Enemy, aimed);
    }
    const TAiLevelRow& level = CurrentLevel(Teams);
    // What the tide drowns of its own side is taken off what it drowns of the enemy.
    if (const TToll tide = TideToll(); level.Tide && team->HasMunition(TideWeapon) && tide.Pays(level.OwnWeight))
        keep(TideWeapon, tide.Enemy - level.OwnWeight * tide.Own, {});
    return best != WeaponCount && Fire(best, at);
}

// Aimed once over the enemy, then again so that the bombs come down over it in this wind.
bool TAiStrikes::AimStrike(const TVump& target, TVector& aimed) const
{
    const double x = target.GetCenter().X;
    TVector landing;
    AirStrikeToll(x, landing);
    aimed = {x + (x - landing.X), 0};
    return StrikeSpares(aimed.X, landing) && Digs(landing, target.Pos);
}

bool TAiStrikes::Fire(TWeaponId weapon, TVector target)
{
    const TVump* shooter = Teams.GetCurrentVump();
    Shot = TShot{};
    Shot.Weapon = weapon;
    Shot.Facing = shooter->Facing;
    Shot.Target = WeaponAimKind(weapon) == AimPoint ? target : shooter->Pos;
    return true;
}

TToll TAiStrikes::TideToll() const
{
    const double crest = Map->h - (Collisions.WaterLevel + TideRise);
    TToll toll;
    for (const auto& team : Teams.Teams)
        for (const TVump& vump : team->Vumps)
            if (vump.Health > 0 && vump.Pos.Y > crest)
                (team->Index == Teams.Current.Team ? toll.Own : toll.Enemy) += vump.Health;
    return toll;
}

bool TAiStrikes::Digs(TVector landing, TVector goal)
{
    return std::fabs(landing.X - goal.X) <= DigReach && landing.Y <= goal.Y + DigReach;
}

bool TAiStrikes::StrikeSpares(double x, TVector& landing) const
{
    if (!AirStrikeToll(x, landing).Spares()) return false;
    if (!CurrentLevel(Teams).Surroundings) return true;
    TVector scattered;
    return AirStrikeToll(x - StrikeScatter, scattered).Spares() && AirStrikeToll(x + StrikeScatter, scattered).Spares();
}

TToll TAiStrikes::AirStrikeToll(double x, TVector& landing) const
{
    const bool reckons = CurrentLevel(Teams).Surroundings;
    TToll toll;
    TVector sum;
    std::vector<TVector> contacts;
    for (int32_t i = 0; i < Bombs; ++i) {
        TVector contact;
        if (!BombContact({x + BombLead + BombSpacing * i, BombTop - BombRise * i}, contact)) continue;
        if (!reckons) {
            const TToll blast = BlastToll(Teams, Teams.Current.Team, contact, StandardBlast);
            toll.Own += blast.Own;
            toll.Enemy += blast.Enemy;
        }
        sum = VectorAdd(sum, contact);
        contacts.push_back(contact);
    }
    // A strike whose bombs all fall out of the map lands nowhere near anything.
    landing = contacts.empty() ? Vector(-1e9, -1e9) : VectorScale(sum, 1.0 / static_cast<double>(contacts.size()));
    if (reckons && !contacts.empty())
        return Surroundings.Toll(Teams.Current.Team, contacts, StandardBlast, Callback.GetForces().Y);
    return toll;
}

bool TAiStrikes::Crushes(const TVump& vump, double x)
{
    return std::fabs(vump.GetCenter().X - x) < BlockHalf + vump.Width;
}

TToll TAiStrikes::BlockToll(double x) const
{
    TToll toll;
    for (const auto& team : Teams.Teams)
        for (const TVump& vump : team->Vumps)
            if (vump.Health > 0 && Crushes(vump, x))
                (team->Index == Teams.Current.Team ? toll.Own : toll.Enemy) += Loss(vump, vump.Health);
    return toll;
}

// A bomb let go at rest falls as the engine steps it under gravity and this turn's wind; where it
// first meets the ground, or false when it leaves the map first.
bool TAiStrikes::BombContact(TVector start, TVector& contact) const
{
    const TVector a = Callback.GetForces();
    TVector p = start, v;
    while (p.X >= 0 && p.X <= Map->w && p.Y <= Map->h - Collisions.WaterLevel) {
        v = VectorAdd(v, VectorScale(a, PhysicsTick));
        const TVector step = VectorScale(v, PhysicsTick);
        const int32_t samples = std::max(1, static_cast<int32_t>(VectorLength(step) / BombSample));
        for (int32_t i = 1; i <= samples; ++i) {
            const TVector q = VectorAdd(p, VectorScale(step, static_cast<double>(i) / samples));
            if (IsSolid(Map, q)) {
                contact = q;
                return true;
            }
        }
        p = VectorAdd(p, step);
    }
    return false;
}
