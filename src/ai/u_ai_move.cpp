// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_move.h"

#include "u_data_teams.h"
#include "u_physics_collisions.h"
#include "u_physics_data.h"

#include <cmath>

namespace {
constexpr int32_t StuckSteps = 3;
constexpr double Moved = 0.5;
constexpr int32_t StepReach = 5;
constexpr int32_t JumpReach = 60;
constexpr int32_t JumpRise = 45;
}

TAiMove::TAiMove(TCallback& callback, TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map)
    : Callback(callback), Teams(teams), Collisions(collisions), Map(map)
{}

bool TAiMove::Start(TVector goal, double near)
{
    const TVump* vump = Teams.GetCurrentVump();
    if (vump == nullptr || std::fabs(goal.X - vump->GetCenter().X) <= near) return false;
    Goal = goal;
    Near = near;
    Steps = 0;
    Jumps = 0;
    Stuck = 0;
    Last = vump->Pos;
    return SafeAhead(*vump, goal.X > vump->GetCenter().X ? DirectionRight : DirectionLeft, StepReach);
}

bool TAiMove::Step()
{
    const TVump* vump = Teams.GetCurrentVump();
    if (vump == nullptr || ++Steps > MaxSteps) return false;
    const double dx = Goal.X - vump->GetCenter().X;
    if (std::fabs(dx) <= Near) return false;
    const uint8_t dir = dx > 0 ? DirectionRight : DirectionLeft;
    Stuck = std::fabs(vump->Pos.X - Last.X) < Moved ? Stuck + 1 : 0;
    Last = vump->Pos;
    TVector contact;
    if (Collisions.IsInAir(*vump, contact)) return true;  // still falling or jumping
    if (vump->Facing == dir && !SafeAhead(*vump, dir, StepReach)) return false;
    if (Stuck < StuckSteps) {
        Callback.Move(MoveWalk, dir);
        return true;
    }
    // A wall or a rise too steep to walk: a jump, as long as it lands on safe ground.
    if (Jumps >= JumpsPerWall || !SafeAhead(*vump, dir, JumpReach)) return false;
    ++Jumps;
    Stuck = 0;
    Callback.Move(MoveJump, dir);
    return true;
}

bool TAiMove::AtRest() const
{
    const TVump* vump = Teams.GetCurrentVump();
    TVector contact;
    return vump != nullptr && !vump->Moving && !Collisions.IsInAir(*vump, contact);
}

// Ground, above the water, under the Vump's box moved Reach pixels that way, no lower than a safe fall
// (and no higher than a jump: higher ground is a wall, which stops a step but is no fall).
bool TAiMove::SafeAhead(const TVump& vump, uint8_t dir, int32_t reach) const
{
    const double left = dir == DirectionRight ? vump.Pos.X + reach : vump.Pos.X - reach;
    const double feet = vump.Pos.Y + vump.Height + 1;
    const double water = Map->h - Collisions.WaterLevel;
    for (double y = feet - JumpRise; y <= feet + SafeDrop && y < water; ++y)
        for (int32_t i = 0; i <= vump.Width; ++i)
            if (IsSolid(Map, {left + i, y})) return true;
    return false;
}
