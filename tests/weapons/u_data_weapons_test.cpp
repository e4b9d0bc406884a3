// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_weapons.h"

#include "u_test_env.h"
#include "u_weapons_context.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
// Checks the weapon catalogue from two sides. One test walks every row of WeaponRows and compares
// the lookup functions with it; another compares them with the literal values in Facts, so a wrong
// edit to one of those rows cannot pass just by agreeing with itself. The remaining tests cover a
// default shot and the picture file names, which are read from the failure messages printed when
// no data folder is there.
struct TCatalogueRow {
    TWeaponId Id;
    const char* Name;
    const char* Label;
    TAimKind Aim;
};

// What a player sees of a few weapons: their place in the inventory, their name on the screen, how
// they are aimed; and the stem of their pictures.
const TCatalogueRow Facts[] = {
    {0, "bow", "Bow", AimPowered},
    {1, "bazooka", "Bazooka", AimPowered},
    {4, "guided_missile", "Guided Missile", AimAngle},
    {5, "gun", "Gun", AimAngle},
    {8, "telepod", "Telepod", AimPoint},
    {12, "abandonment", "Pass", AimNone},
    {13, "surrender", "White Flag", AimNone},
    {15, "armagedon", "Armagedon", AimNone},
};
}

TEST(WeaponCatalogue, NamesLabelsAndAimKindsAreTheRows)
{
    std::set<std::string> names, labels;
    for (const TWeaponRow& row : WeaponRows) {
        SCOPED_TRACE(row.Label);
        EXPECT_EQ(WeaponName(row.Id), row.Name);
        EXPECT_EQ(WeaponLabel(row.Id), row.Label);
        EXPECT_EQ(WeaponAimKind(row.Id), row.Aim);
        // Pictures are named after the internal name and players tell weapons apart by the label.
        const std::string name = row.Name;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos);
        // The name goes into the set only if it is not empty, and insert yields false for one seen
        // before.
        EXPECT_TRUE(!name.empty() && names.insert(name).second);
        EXPECT_TRUE(*row.Label != 0 && labels.insert(row.Label).second);
    }
    // Ids without a row must get the fallback texts and no aiming.
    for (int32_t outside : {WeaponCount, 255}) {
        EXPECT_EQ(WeaponName(outside), "unknown");
        EXPECT_EQ(WeaponLabel(outside), "Unknown");
        EXPECT_EQ(WeaponAimKind(outside), AimNone);
    }
}

TEST(WeaponCatalogue, WeaponsAPlayerKnows)
{
    for (const TCatalogueRow& f : Facts) {
        SCOPED_TRACE(f.Label);
        EXPECT_EQ(WeaponName(f.Id), f.Name);
        EXPECT_EQ(WeaponLabel(f.Id), f.Label);
        EXPECT_EQ(WeaponAimKind(f.Id), f.Aim);
    }
}

TEST(WeaponCatalogue, FreshShotIsABazookaWithNothingElse)
{
    const TShot s;
    // Facts gives id 0 to the bow, so the default weapon is not what zero-filling would produce.
    EXPECT_EQ(s.Weapon, WeaponBazooka);
    EXPECT_EQ(s.Target.X, 0);
    EXPECT_EQ(s.Target.Y, 0);
    EXPECT_EQ(s.Angle, 0);
    EXPECT_EQ(s.Power, 0);
    EXPECT_EQ(s.Facing, 0);
}

TEST(WeaponCatalogue, PicturesAreNamedAfterTheInternalName)
{
    // With false the folder holds no data link, so each load below fails and prints the path it
    // tried.
    TScratchDir dir(false);
    TStdoutCapture out;
    SurfacePtr right = LoadWeaponImage(WeaponGuidedMissile, true);
    SurfacePtr left = LoadWeaponImage(WeaponBow, false);
    SurfacePtr icon = LoadWeaponIcon(WeaponRisingTide);
    // Ends the capture before the checks, so their own failure reports reach the real output.
    const std::vector<std::string> lines = out.Lines();
    // Has to be an assertion that stops the test, because the lines are indexed next.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Loading data/game-images/weapons-guided_missile-right.png failed.");
    EXPECT_EQ(lines[1], "Loading data/game-images/weapons-bow-left.png failed.");
    EXPECT_EQ(lines[2], "Loading data/game-images/weapons-min-rising_tide.png failed.");
    // A failed load must still hand back a surface, not null.
    EXPECT_NE(right, nullptr);
    EXPECT_NE(icon, nullptr);
}
