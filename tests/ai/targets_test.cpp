// SPDX-License-Identifier: GPL-3.0-or-later
// The target list of a crowded match is sorted in one pass; it must give exactly the order that
// inserting the targets one by one, nearest first, gave (ties included: the later one goes first).
#include "u_ai_world.h"
#include "u_random.h"

#include <gtest/gtest.h>

namespace {
TTargetList InsertedOneByOne(TTeamsManager& teams)
{
    TTargetList targets;
    const TVector from = teams.GetCurrentVump()->Pos;
    for (int32_t t = 0; t < teams.NbTeams; ++t) {
        if (t == teams.Current.Team) continue;
        for (TVump& vump : teams.GetTeam(t)->Vumps) {
            if (vump.Health <= 0) continue;
            const double d = VectorDistance(vump.Pos, from);
            auto at = targets.begin();
            while (at != targets.end() && VectorDistance((*at)->Pos, from) < d) ++at;
            targets.insert(at, &vump);
        }
    }
    return targets;
}
}

TEST(Targets, CrowdSortedAsInsertionSortedIt)
{
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        TAiWorld world(MakeTerrain(2000, 700), 4, 60);
        RandomSeed(seed);
        // Coarse positions, so that many targets stand equally far; some are dead.
        for (int32_t t = 0; t < 4; ++t)
            for (int32_t i = 0; i < 60; ++i)
                world.Stand(t, i, 10 * Random(40), 10 * Random(20)).Health = Random(4) ? 100 : 0;
        world.MakeCurrent(static_cast<int32_t>(seed % 4), static_cast<int32_t>(seed % 60));
        TTargetList targets;
        BuildTargets(*world.Physics->Teams, targets);
        EXPECT_EQ(targets, InsertedOneByOne(*world.Physics->Teams)) << "seed " << seed;
    }
}
