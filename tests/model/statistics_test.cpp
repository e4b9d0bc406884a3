// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_statistics.h"

#include <gtest/gtest.h>

// Deaths are recorded as killer then victim: a team killing its own counts as a suicide, team 7
// outside the match adds nothing, and Reset clears counts, team list size and Finished.
TEST(Statistics, DeathsKillsAndSuicides)
{
    TStatistics s;
    s.Reset(3, 2);
    s.RecordDeath(0, 0);
    s.RecordDeath(0, 2);
    s.RecordDeath(7, 1);
    EXPECT_EQ(s.Teams[0].Deads, 1);
    EXPECT_EQ(s.Teams[0].Suicides, 1);
    EXPECT_EQ(s.Teams[0].Kills, 1);
    EXPECT_EQ(s.Teams[2].Deads, 1);
    EXPECT_EQ(s.Teams[2].Kills, 0);
    EXPECT_EQ(s.Teams[1].Deads, 0) << "a team outside the match is not counted";
    s.Finished = true;
    s.Reset(2, 1);
    EXPECT_FALSE(s.Finished);
    EXPECT_EQ(s.Teams.size(), 2u);
    EXPECT_EQ(s.Teams[0].Deads, 0);
}
