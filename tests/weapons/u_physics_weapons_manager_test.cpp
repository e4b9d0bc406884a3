// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapons_match.h"

#include <gtest/gtest.h>

namespace {
// A shot of each aim kind that every weapon of that kind may be fired with on the flat ground below:
// the powered ones thrown at a moderate speed, the others at a shallow angle, and the point aimed at
// between the two teams.
TShot ShotFor(TWeaponsMatch& m, const TWeaponRow& row)
{
    TShot shot = m.Shot(row.Id, row.Aim == AimPowered ? 45 : 20, row.Aim == AimPowered ? 400 : 0);
    if (row.Aim == AimPoint) shot.Target = Vector(500, 300);
    return shot;
}
}

TEST(WeaponsManager, EveryWeaponFiresThroughTheDriverUsesOneMunitionAndEndsTheTurn)
{
    for (const TWeaponRow& row : WeaponRows) {
        SCOPED_TRACE(row.Label);
        TWeaponsMatch m(FlatGround(2000, 1200, 500), {.Teams = 2, .Vumps = 2});
        m.Place(0, 0, 150, 459);
        m.Place(0, 1, 1000, 459);
        m.Place(1, 0, 1600, 459);
        m.Place(1, 1, 1900, 459);
        m.Match.Frames(3);
        if (m.Team(0).Munitions[row.Id] == 0) m.Team(0).Munitions[row.Id] = 1;  // one that only crates bring
        const int32_t before = m.Team(0).Munitions[row.Id];
        const TShot shot = ShotFor(m, row);
        m.Fire(shot);
        ASSERT_EQ(m.State(), StateMotion);
        EXPECT_TRUE(m.Physics().TurnEnding);
        const int32_t expected = before < 0 ? before : before - 1;
        EXPECT_EQ(m.Team(0).Munitions[row.Id], expected);
        m.Fire(shot);  // refused while the first one runs
        EXPECT_EQ(m.Team(0).Munitions[row.Id], expected);
        ASSERT_TRUE(m.Match.UntilNextTurn(3000));
        // Either the other team plays, or the shot has ended the match (a white flag, or a blast
        // that took the shooter's whole team).
        if (m.Match.Running) {
            EXPECT_EQ(m.Physics().Teams->Current.Team, 1);
        } else {
            EXPECT_TRUE(m.Match.Statistics.Finished);
        }
        if (row.Id == WeaponSurrender) {
            EXPECT_FALSE(m.Match.Running);
        }
        EXPECT_EQ(m.Team(0).Munitions[row.Id], expected);
        EXPECT_EQ(m.Weapons().Current, nullptr);
    }
}

TEST(WeaponsManager, ShotWithoutMunitionOrForNoWeaponIsRefusedWithItsMessage)
{
    TWeaponsMatch m(FlatGround());
    m.Place(0, 0, 200, 359);
    m.Match.Frames(3);
    m.Team(0).Munitions[WeaponArmagedon] = 1;
    m.Fire(m.Shot(WeaponArmagedon));
    EXPECT_EQ(m.Team(0).Munitions[WeaponArmagedon], 0);
    ASSERT_TRUE(m.Match.UntilNextTurn(1000));
    ASSERT_TRUE(m.Match.UntilNextTurn(1000));
    ASSERT_EQ(m.Physics().Teams->Current.Team, 0);
    m.Match.Frames(60);  // past a falling crate's pause, if one fell
    m.Fire(m.Shot(WeaponArmagedon));
    EXPECT_EQ(m.LastMessage(), "Not enough munitions for Armagedon");
    EXPECT_EQ(m.State(), StateNormal);
    EXPECT_EQ(m.Team(0).Munitions[WeaponArmagedon], 0);
    m.Fire(m.Shot(WeaponCount));
    EXPECT_EQ(m.LastMessage(), "Could not load weapon: Unknown");
    EXPECT_EQ(m.State(), StateNormal);
    EXPECT_FALSE(m.Physics().TurnEnding);
}

TEST(WeaponsManager, StepWithoutWeaponIsDoneAndAKeyIsOfferedToOneStepOnly)
{
    TWeaponsMatch m(FlatGround());
    TWeaponsManager& w = m.Weapons();
    EXPECT_TRUE(w.Step());
    EXPECT_FALSE(w.CanMove());
    EXPECT_FALSE(w.CurrentAcceptsInput());
    // A refused shot still replaces the one in the context, so Context.Shot does not prove that a
    // weapon is running.
    EXPECT_FALSE(w.Fire(m.Shot(200)));
    EXPECT_EQ(w.Context.Shot.Weapon, 200);
    ASSERT_TRUE(w.Fire(m.Shot(WeaponTelepod)));
    w.SetInput(KeyLeft);
    EXPECT_FALSE(w.Step());
    // The step clears only the pending flag; the key itself stays readable, so code must test the
    // flag before the key.
    EXPECT_FALSE(w.Context.InputPending);
    EXPECT_EQ(w.Context.InputKey, KeyLeft);
    EXPECT_EQ(w.WeaponLabel(WeaponSurrender), "White Flag");
}

TEST(WeaponsManager, WeaponStartsWithTheCameraOnTheShotsTarget)
{
    TWeaponsMatch m(FlatGround());
    TShot shot = m.Shot(WeaponKrisboul);
    shot.Target = Vector(321, 123);
    ASSERT_TRUE(m.Weapons().Fire(shot));
    EXPECT_DOUBLE_EQ(m.Weapons().GetFocus().X, 321);
    EXPECT_DOUBLE_EQ(m.Weapons().GetFocus().Y, 123);
}
