// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_teams.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

namespace {
// Checks how a match's teams are set up and how the turn passes between them. The tests build a
// small TTeamsManager, make Vumps dead by setting Health to 0, and then ask for the next team or
// Vump, reading the outcome from Current. KillAll does this to a whole team directly, so no death
// is recorded and just the selection is exercised. Selection goes forward, wraps round and yields
// -1 when nobody is left.
void KillAll(TTeam& team)
{
    for (TVump& v : team.Vumps) v.Health = 0;
}
}

TEST(Teams, ComputerTeamsAreTheLastOnes)
{
    const struct {
        int32_t Ai;
        std::vector<bool> IsAi;
    } cases[] = {{0, {false, false, false, false}}, {1, {false, false, false, true}}, {2, {false, false, true, true}}};
    for (const auto& c : cases) {
        TTeamsManager teams(4, 2, c.Ai);
        for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(teams.Teams[i]->IsAi, c.IsAi[i]) << c.Ai << " " << i;
    }
}

TEST(Teams, CreationGivesIdentitiesMunitionsAndSelection)
{
    TTeamsManager teams(2, 3, 0);
    TTeam& t = *teams.Teams[1];
    EXPECT_EQ(t.Vumps[2].Id.Team, 1);
    EXPECT_EQ(t.Vumps[2].Id.Index, 2);
    EXPECT_EQ(t.CurrentVump, 0);
    EXPECT_EQ(t.SelectedWeapon, 1);
    for (const TWeaponRow& row : WeaponRows) {
        EXPECT_EQ(t.InitialMunitions[row.Id], row.Munitions) << row.Label;
        EXPECT_EQ(t.Munitions[row.Id], row.Munitions) << row.Label;
    }
    // What a player finds in the inventory at the start of a match.
    EXPECT_EQ(t.Munitions[WeaponBazooka], UnlimitedMunition);
    EXPECT_EQ(t.Munitions[WeaponAbandonment], UnlimitedMunition);
    EXPECT_EQ(t.Munitions[WeaponBow], 12);
    EXPECT_EQ(t.Munitions[WeaponKamikaze], 42);
    EXPECT_EQ(t.Munitions[WeaponArmagedon], 1);
    EXPECT_EQ(teams.Current.Team, 0);
    EXPECT_EQ(teams.Current.Index, 0);
    EXPECT_EQ(t.TotalHealth(), 300);
}

TEST(Teams, MunitionsRunOutButUnlimitedStays)
{
    TTeam t(0, 1);
    // One round is available, so the second use finds 0 and must leave it there: going down to -1
    // would turn an empty weapon into an unlimited one.
    t.UseMunition(WeaponArmagedon);
    EXPECT_EQ(t.Munitions[WeaponArmagedon], 0);
    EXPECT_FALSE(t.HasMunition(WeaponArmagedon));
    t.UseMunition(WeaponArmagedon);
    EXPECT_EQ(t.Munitions[WeaponArmagedon], 0);
    t.UseMunition(WeaponBazooka);
    EXPECT_EQ(t.Munitions[WeaponBazooka], -1);
    EXPECT_TRUE(t.HasMunition(WeaponBazooka));
}

TEST(Teams, TurnSkipsDeadTeamsAndWraps)
{
    TTeamsManager teams(3, 1, 0);
    KillAll(*teams.Teams[1]);
    ASSERT_TRUE(teams.SelectNextTeam());
    EXPECT_EQ(teams.Current.Team, 2);
    ASSERT_TRUE(teams.SelectNextTeam());
    EXPECT_EQ(teams.Current.Team, 0);
}

TEST(Teams, ADeadSelectedVumpMovesOnToTheNextLivingOne)
{
    // Team 1 has Vump 2 selected when it dies. The search goes upward from there: 3 if alive,
    // otherwise round to 0, and with 0 dead as well, 1.
    const struct {
        std::vector<int32_t> Dead;
        int32_t Expected;
    } cases[] = {{{2}, 3}, {{2, 3}, 0}, {{0, 2, 3}, 1}};
    for (const auto& c : cases) {
        TTeamsManager teams(2, 4, 0);
        TTeam& t = *teams.Teams[1];
        t.SelectFrom(2);
        for (int32_t d : c.Dead) t.Vumps[d].Health = 0;
        ASSERT_TRUE(teams.SelectNextTeam());
        EXPECT_EQ(teams.Current.Team, 1);
        EXPECT_EQ(teams.Current.Index, c.Expected);
    }
}

TEST(Teams, NextAndSelectVump)
{
    TTeamsManager teams(1, 4, 0);
    TTeam& t = *teams.Teams[0];
    t.Vumps[2].Health = 0;
    // Asking for the dead Vump 2 selects 3, and the next one after 3 wraps to 0.
    teams.SelectVump(2);
    EXPECT_EQ(teams.Current.Index, 3);
    teams.NextVump();
    EXPECT_EQ(teams.Current.Index, 0);
    KillAll(t);
    teams.NextVump();
    EXPECT_EQ(teams.Current.Index, -1);
    EXPECT_EQ(teams.NextAliveTeam(0), -1);
}

TEST(Teams, LookupsOutOfRangeGiveNothing)
{
    TTeamsManager teams(2, 2, 0);
    EXPECT_EQ(teams.GetTeam(2), nullptr);
    EXPECT_EQ(teams.GetTeam(-1), nullptr);
    EXPECT_EQ(teams.Teams[0]->GetVump(2), nullptr);
    // Capturing starts here, so the output holds what the manager's GetVump prints: one line for
    // each failed lookup and none for the one that succeeds.
    TStdoutCapture out;
    EXPECT_EQ(teams.GetVump(TVumpId{0, 5}), nullptr);
    EXPECT_EQ(teams.GetVump(TVumpId{7, 0}), nullptr);
    EXPECT_NE(teams.GetVump(TVumpId{1, 1}), nullptr);
    // The literals are split after \xA0 because a hex escape takes in every hex digit that
    // follows, and the A, C, C and E of ACCES would become part of it.
    EXPECT_EQ(out.Lines(),
              (std::vector<std::string>{"ERREUR\xA0"
                                        "ACCES VUMP",
                                        "ERREUR\xA0"
                                        "ACCES VUMP"}));
}
