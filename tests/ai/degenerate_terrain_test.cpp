// SPDX-License-Identifier: GPL-3.0-or-later
// Whole matches on terrains a broken data folder can give: none at all (0 x 0), a single pixel, ground
// everywhere (a terrain without alpha), a strip one pixel thin, and a very large map. Each match must be
// created and stepped through several turns of a human and a computer team with explosive boxes, and end or
// go on with every Vump at a real position.
#include "u_ai_engines.h"
#include "u_data_surface.h"
#include "u_match_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
SurfacePtr Solid(int32_t w, int32_t h)
{
    SurfacePtr terrain = CreateSurface(w, h, true);
    SDL_FillRect(terrain.get(), nullptr, GroundColor(terrain.get()));
    return terrain;
}

struct TTerrainCase {
    const char* Name;
    SurfacePtr (*Make)();
};

const TTerrainCase TerrainCases[] = {
    {"0 x 0", [] { return CreateSurface(0, 0, true); }},
    {"1 x 1 ground", [] { return Solid(1, 1); }},
    {"ground everywhere", [] { return Solid(800, 600); }},
    {"no ground", [] { return TerrainFromRects(800, 600, {}); }},
    {"1 x 4000 ground", [] { return Solid(1, 4000); }},
    {"4000 x 1 ground", [] { return Solid(4000, 1); }},
    {"8000 x 4000, lower half ground",
     [] {
         return TerrainFromRects(8000, 4000, {{0, 2000, 8000, 2000}});
     }},
};
}

TEST(DegenerateTerrain, MatchesAreCreatedAndStepThroughSeveralTurns)
{
    for (const TTerrainCase& c : TerrainCases) {
        TAiEngines engines;
        TMatchFixture match(c.Make(), TMatchOptions{2, 3, 1, 5, 7, &engines});
        // Three turn clocks of 42 s: the human team lets its turn run out, the computer plays.
        match.Frames(3 * 42000 / TMatchFixture::FrameMs);
        int32_t deaths = 0;
        for (const auto& team : match.Physics->Teams->Teams)
            for (const TVump& v : team->Vumps) {
                EXPECT_TRUE(std::isfinite(v.Pos.X) && std::isfinite(v.Pos.Y)) << c.Name;
                EXPECT_TRUE(std::isfinite(v.Speed.X) && std::isfinite(v.Speed.Y)) << c.Name;
            }
        for (const TTeamStats& s : match.Statistics.Teams) deaths += s.Deads;
        EXPECT_LE(deaths, 6) << c.Name;
    }
}
