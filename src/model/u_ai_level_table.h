// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's levels, one row per level: what the set-up panel shows and what the computer player
// plans with. Level 4 plans the shot exactly as the computer always has; the rows below it add errors
// and rule out stages, the row above adds strength. Depends on nothing, like the weapon table.
#pragma once
#include <array>
#include <cstdint>

constexpr int32_t AiLevelMin = 1;
constexpr int32_t AiLevelMax = 5;
// A newcomer's first match against the computer should be winnable.
constexpr int32_t AiLevelDefault = 2;
// A team made without a set-up (tests, benchmarks) plays as the computer always has.
constexpr int32_t AiLevelExact = 4;

struct TAiLevelRow {
    int32_t Level;
    const char* Name;  // short: the set-up panel shows it beside the team
};

constexpr std::array<TAiLevelRow, AiLevelMax> AiLevelRows{{
    {1, "Novice"},
    {2, "Easy"},
    {3, "Fair"},
    {4, "Hard"},
    {5, "Master"},
}};

// The row of a level, clamped into the known levels.
constexpr const TAiLevelRow& AiLevelOf(int32_t level)
{
    return AiLevelRows[static_cast<size_t>((level < AiLevelMin ? AiLevelMin : level > AiLevelMax ? AiLevelMax : level) - AiLevelMin)];
}

static_assert(AiLevelOf(AiLevelExact).Level == AiLevelExact, "the level rows are in level order");
