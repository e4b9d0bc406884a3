// SPDX-License-Identifier: GPL-3.0-or-later
// What a match is made of, as one value: the set-up panel makes it from the settings, the match screen
// hands it to the match, and nothing below the front end reads the settings for a match. The values are
// taken as they stand: the panel keeps them within its limits.
#pragma once
#include "u_ai_level_table.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int32_t MaxTeams = 4;

// The computer plays the last nbAi of the teams.
constexpr bool IsComputerTeam(int32_t team, int32_t nbTeams, int32_t nbAi) { return nbTeams - team <= nbAi; }

struct TMatchSetup {
    int32_t NbTeams = 4;
    int32_t NbVumps = 7;
    int32_t NbAi = 0;
    // By team index; a human team's level is kept unused.
    std::array<int32_t, MaxTeams> AiLevels{AiLevelExact, AiLevelExact, AiLevelExact, AiLevelExact};
    int32_t NbExplosifs = 0;
    // File names inside data/maps.
    std::string GameMap = "fore_basic.png";
    std::string GameBackground = "back_day.png";
};
