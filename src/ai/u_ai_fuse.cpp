// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_fuse.h"

#include "u_ai_data.h"
#include "u_ai_shoot.h"
#include "u_data_teams.h"
#include "u_physics_collisions.h"
#include "u_physics_data.h"
#include "u_projectile_table.h"

#include <cmath>

namespace {
constexpr double Pace = 5;        // the longest of the engine's walking steps
constexpr double StepRise = 9;    // the steepest rise a step takes, over one pace
constexpr double SafeFall = 40;   // a drop it walks off without a jump or a hurt
constexpr double StickDrop = 16;  // the stick lands this far above the Vump's feet
// Steps of the fuse the walk may not count on: the turn towards the way out and the first fall.
constexpr int32_t SpareSteps = 3;
constexpr double Lost = -1;
constexpr TBlast StickBlast = ProjectileRowOf(ProjectileDynamite).Blast;
static_assert(StickBlast.Size == StandardBlast.Size && StickBlast.Scatter == StandardBlast.Scatter &&
                  StickBlast.Floor == StandardBlast.Floor,
              "the stick bursts as the rocket the shooter reckons");
}

TAiFuse::TAiFuse(TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map, const TAiShoot& shooter)
    : Teams(teams), Collisions(collisions), Map(map), Shooter(shooter)
{}

bool TAiFuse::Plan(double atLeast)
{
    const TTeam* team = Teams.GetCurrentTeam();
    TVump* vump = Teams.GetCurrentVump();
    if (team == nullptr || vump == nullptr || !team->HasMunition(FuseWeapon)) return false;
    const TVector stick{vump->Pos.X, vump->Pos.Y + vump->Height - StickDrop};
    TToll toll = Shooter.BurstToll(stick);
    toll.Own -= Loss(*vump, BlastBlow(*vump, vump->Id.Team, stick, StickBlast));
    if (toll.Own > 0 || toll.Enemy <= atLeast) return false;
    for (const uint8_t dir : {DirectionLeft, DirectionRight})
        if (WayOut(*vump, dir)) {
            const double away = dir == DirectionRight ? Clear + Pace : -Clear - Pace;
            Goal = {vump->GetCenter().X + away, vump->GetCenter().Y};
            return true;
        }
    return false;
}

// Pace by pace along the ground, as many as the fuse leaves, each no steeper than a step takes, with
// no wall at head height and no water or deep fall on the way.
bool TAiFuse::WayOut(const TVump& vump, uint8_t dir) const
{
    const double sign = dir == DirectionRight ? 1 : -1;
    double x = vump.Pos.X, feet = vump.Pos.Y + vump.Height, across = 0;
    for (int32_t step = SpareSteps; step < FuseSteps && across < Clear; ++step) {
        const double next = FeetAt(x + sign * Pace, feet);
        if (next == Lost) return false;
        // A step goes Pace along the slope, so less across where it climbs or drops.
        const double gain = Pace * Pace / std::hypot(Pace, feet - next);
        across += gain;
        x += sign * gain;
        feet = next;
    }
    return across >= Clear;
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
