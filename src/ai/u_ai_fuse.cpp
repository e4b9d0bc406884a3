// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_fuse.h"

#include "u_ai_data.h"
#include "u_ai_shoot.h"
#include "u_ai_throw.h"
#include "u_data_objects.h"
#include "u_data_projectiles.h"
#include "u_data_teams.h"
#include "u_physics_collisions.h"
#include "u_physics_data.h"
#include "u_projectile_table.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Pace = 5;       // the longest of the engine's walking steps
constexpr double StepRise = 9;   // the steepest rise a step takes, over one pace
constexpr double SafeFall = 40;  // a drop it walks off without a jump or a hurt
// How high above the walk's feet a crate can still be met: the Vump's height, and a parachute coming down.
constexpr double CrateReach = 100;
constexpr double StickHand = 25;  // the stick is let go this far below the top of the Vump's box
// Steps of the fuse the walk may not count on: the turn towards the way out, the first fall, and a
// margin, for in a match the walk ends a few paces short of what the ground alone allows.
constexpr int32_t SpareSteps = 6;
constexpr double Lost = -1;
constexpr TBlast StickBlast = ProjectileRowOf(ProjectileDynamite).Blast;
static_assert(StickBlast.Size == StandardBlast.Size && StickBlast.Scatter == StandardBlast.Scatter &&
                  StickBlast.Floor == StandardBlast.Floor,
              "the stick bursts as the rocket the shooter reckons");
}

TAiFuse::TAiFuse(TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map, const TAiShoot& shooter,
                 const TAiThrow& thrower, const TCrateList* crates)
    : Teams(teams), Collisions(collisions), Map(map), Shooter(shooter), Thrower(thrower), Crates(crates)
{}

bool TAiFuse::Plan(double atLeast)
{
    const TTeam* team = Teams.GetCurrentTeam();
    TVump* vump = Teams.GetCurrentVump();
    if (team == nullptr || vump == nullptr || !team->HasMunition(FuseWeapon)) return false;
    TProjectile stick(ProjectileDynamite);
    stick.Pos = {vump->Pos.X, vump->Pos.Y + StickHand};
    if (!Thrower.FlyToBurst(stick)) return false;
    const TVector burst = stick.Pos;
    TToll toll = Shooter.BurstToll(burst);
    toll.Own -= Loss(*vump, BlastBlow(*vump, vump->Id.Team, burst, StickBlast));
    if (toll.Own > 0 || toll.Enemy <= atLeast) return false;
    for (const uint8_t dir : {DirectionLeft, DirectionRight})
        if (WayOut(*vump, dir, burst.X)) {
            const double away = dir == DirectionRight ? Clear + Pace : -Clear - Pace;
            Goal = {burst.X + vump->Width / 2.0 + away, vump->GetCenter().Y};
            return true;
        }
    return false;
}

// Pace by pace along the ground, as many as the fuse leaves, each no steeper than a step takes, with
// no wall at head height and no water or deep fall on the way.
bool TAiFuse::WayOut(const TVump& vump, uint8_t dir, double burstX) const
{
    const double sign = dir == DirectionRight ? 1 : -1;
    double x = vump.Pos.X, feet = vump.Pos.Y + vump.Height;
    for (int32_t step = SpareSteps; step < FuseSteps && sign * (x - burstX) < Clear; ++step) {
        const double next = FeetAt(x + sign * Pace, feet);
        if (next == Lost) return false;
        // A step goes Pace along the slope, so less across where it climbs or drops.
        x += sign * Pace * Pace / std::hypot(Pace, feet - next);
        feet = next;
    }
    return sign * (x - burstX) >= Clear && !CrateBetween(vump.Pos.X, x, vump.Pos.Y + vump.Height);
}

// A crate whose box meets the band the walk sweeps, from where the Vump stands to where it ends.
bool TAiFuse::CrateBetween(double from, double to, double feet) const
{
    if (Crates == nullptr) return false;
    const double left = std::min(from, to), right = std::max(from, to) + Teams.GetCurrentVump()->Width;
    for (const auto& crate : *Crates)
        if (crate->Pos.X + crate->Width >= left && crate->Pos.X <= right && crate->Pos.Y <= feet + SafeFall &&
            crate->Pos.Y + crate->Height >= feet - CrateReach)
            return true;
    return false;
}

// The top of the ground under a Vump's box at X, near Feet; Lost where a step cannot reach it.
double TAiFuse::FeetAt(double x, double feet) const
{
    const double water = Map->h - Collisions.WaterLevel;
    const int32_t width = Teams.GetCurrentVump()->Width;
    for (double y = feet - StepRise; y <= feet + SafeFall && y < water; ++y)
        for (int32_t i = 0; i <= width; ++i)
            if (IsSolid(Map, {x + i, y})) return y == feet - StepRise ? Lost : y;
    return Lost;
}
