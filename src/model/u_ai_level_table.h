// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's levels, one row per level: what the set-up panel shows and what the computer player
// plans with. Level 4 plans the shot exactly as the computer always has; the rows below it add errors
// and rule out stages, the row above adds strength. Depends on nothing, like the weapon table.
// Whatever a level changes is a column here; the planner reads the current team's row and never
// tests a level number. Every row keeps what ends a match: the armagedon once nobody has been hurt
// for long, the teleport and the pass.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr int32_t AiLevelMin = 1;
constexpr int32_t AiLevelMax = 5;
// A newcomer's first match against the computer should be winnable.
constexpr int32_t AiLevelDefault = 2;
// A team made without a set-up (tests, benchmarks) plays as the computer always has.
constexpr int32_t AiLevelExact = 4;

// The error added to a planned shot: at most Base, plus PerKpx for each 1000 pixels between the
// shooter and the point aimed at, plus PerWind at the strongest wind (500), so that a near shot stays
// credible and a far one in a gale is a gamble. Angles in degrees, powers as a share of the power.
struct TAiError {
    double Base = 0;
    double PerKpx = 0;
    double PerWind = 0;
    constexpr double At(double distance, double wind) const
    {
        return Base + PerKpx * distance / 1000 + PerWind * (wind < 0 ? -wind : wind) / 500;
    }
};

// A row names what its level does otherwise than the exact level, whose plain row is the default.
struct TAiLevelRow {
    int32_t Level = AiLevelExact;
    const char* Name = "";  // short: the set-up panel shows it beside the team
    TAiError Angle{};
    TAiError Power{};
    // The stages it may plan with, beyond the shots, the rocket that opens the way, the walk towards
    // an enemy and the last resorts that every level keeps.
    bool Strikes = true;      // the air strike and the krisboul before the match stands still
    bool Tide = true;         // the rising tide
    bool Close = true;        // the gun along a line of sight and the blows from where it stands (bat, kamikaze)
    double CrateReach = 300;  // how far across it walks to a crate; 0: it never does
    // A Vump at or below CrateHealth fetches a crate within reach before the shot: a heal outweighs a
    // trap's blast, and a weapon crate pays at any health.
    bool CratesFirst = false;
    int32_t CrateHealth = 80;
    bool Throws = false;  // grenades and fragmentation bombs, flown with their bounces
    bool Fuse = false;    // dynamite beside an enemy, walked away from before it bursts
    // Boxes beside the blast and the water behind the Vumps weigh in its estimate, an air strike only
    // spares its own side if it does wherever its bombs scatter, and a crate, which may be a trap, is
    // not fetched from beside a mate.
    bool Surroundings = false;
    bool Rockets = false;        // the rocket whenever it spares its own side, instead of the bow one time in three
    bool WalksFirst = false;     // with no shot, it walks towards the enemy before it digs the way with a rocket
    bool Picks = false;          // it plays the Vump of its team with the best shot, as a player picks one
    bool WeighsStrikes = false;  // the strikes are weighed against its shot, not kept for when it has none
    // How many of the nearest enemies it takes aim at (0: every one), as a beginner sees only the nearest.
    int32_t Targets = 0;
    // Its own side's loss counts this many times against the enemy's in what a blow is worth.
    double OwnWeight = 1;
    // Its pauses, in hundredths of the pauses of the exact level: a beginner thinks visibly longer.
    int32_t PausePercent = 100;
};

constexpr std::array<TAiLevelRow, AiLevelMax> AiLevelRows{{
    {.Level = 1,
     .Name = "Novice",
     .Angle = {22, 55, 28},
     .Power = {0.26, 0.6, 0.3},
     .Strikes = false,
     .Tide = false,
     .Close = false,
     .CrateReach = 0,
     .Targets = 1,
     .OwnWeight = 0.4,
     .PausePercent = 200},
    {.Level = 2,
     .Name = "Easy",
     .Angle = {7, 19, 11},
     .Power = {0.09, 0.24, 0.14},
     .Strikes = false,
     .Tide = false,
     .Close = false,
     .CrateReach = 0,
     .Targets = 1,
     .OwnWeight = 0.6,
     .PausePercent = 160},
    {.Level = 3,
     .Name = "Fair",
     .Angle = {4, 9, 6},
     .Power = {0.05, 0.11, 0.07},
     .Tide = false,
     .OwnWeight = 0.85,
     .PausePercent = 130},
    {.Level = 4, .Name = "Hard"},
    {.Level = 5,
     .Name = "Master",
     .CrateReach = 900,
     .CratesFirst = true,
     .Throws = true,
     .Fuse = true,
     .Surroundings = true,
     .Rockets = true,
     .WalksFirst = true,
     .Picks = true,
     .WeighsStrikes = true,
     .OwnWeight = 1.5},
}};

// The row of a level, clamped into the known levels.
constexpr const TAiLevelRow& AiLevelOf(int32_t level)
{
    const int32_t known = level < AiLevelMin ? AiLevelMin : level > AiLevelMax ? AiLevelMax : level;
    return AiLevelRows[static_cast<size_t>(known - AiLevelMin)];
}

constexpr bool AiLevelRowsInOrder()
{
    for (size_t i = 0; i < AiLevelRows.size(); ++i)
        if (AiLevelRows[i].Level != AiLevelMin + static_cast<int32_t>(i)) return false;
    return true;
}
static_assert(AiLevelRowsInOrder(), "the level rows are in level order");

// The exact level plans as the computer always has: no error, its own weighing, its own pauses.
constexpr bool ExactLevelIsPlain()
{
    const TAiLevelRow& row = AiLevelOf(AiLevelExact);
    return row.Angle.At(2000, 500) == 0 && row.Power.At(2000, 500) == 0 && row.OwnWeight == 1 &&
        row.PausePercent == 100 && !row.CratesFirst && !row.Throws && !row.Fuse && !row.Surroundings && !row.Rockets &&
        !row.WalksFirst && !row.Picks && !row.WeighsStrikes && row.Targets == 0 && row.Close;
}
static_assert(ExactLevelIsPlain(), "level 4 is the computer as it always was");
