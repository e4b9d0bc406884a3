// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_weapons.h"

#include "u_test_env.h"
#include "u_weapons_context.h"

#include <gtest/gtest.h>

namespace {
struct TCatalogueRow {
    TWeaponId Id;
    const char* Name;
    const char* Label;
    TAimKind Aim;
};

const TCatalogueRow Rows[] = {
    {0, "bow", "Bow", AimPowered},
    {1, "bazooka", "Bazooka", AimPowered},
    {2, "grenade", "Grenade", AimPowered},
    {3, "fragmentation", "Fragmentation Bomb", AimPowered},
    {4, "guided_missile", "Guided Missile", AimAngle},
    {5, "gun", "Gun", AimAngle},
    {6, "bombarvump", "BombarVump", AimPoint},
    {7, "krisboul", "Krisboul", AimPoint},
    {8, "telepod", "Telepod", AimPoint},
    {9, "bat", "Bat", AimNone},
    {10, "rising_tide", "Rising Tide", AimNone},
    {11, "dynamite", "Dynamite", AimNone},
    {12, "abandonment", "Pass", AimNone},
    {13, "surrender", "White Flag", AimNone},
    {14, "kamikaze", "Kamikaze", AimNone},
    {15, "armagedon", "Armagedon", AimNone},
    {16, "unknown", "Unknown", AimNone},
    {255, "unknown", "Unknown", AimNone},
};
}

TEST(WeaponCatalogue, NamesLabelsAndAimKinds)
{
    for (const TCatalogueRow& r : Rows) {
        SCOPED_TRACE(int(r.Id));
        EXPECT_EQ(WeaponName(r.Id), r.Name);
        EXPECT_EQ(WeaponLabel(r.Id), r.Label);
        EXPECT_EQ(WeaponAimKind(r.Id), r.Aim);
    }
}

TEST(WeaponCatalogue, FreshShotIsABazookaWithNothingElse)
{
    const TShot s;
    EXPECT_EQ(s.Weapon, WeaponBazooka);
    EXPECT_EQ(s.Target.X, 0);
    EXPECT_EQ(s.Target.Y, 0);
    EXPECT_EQ(s.Angle, 0);
    EXPECT_EQ(s.Power, 0);
    EXPECT_EQ(s.Facing, 0);
}

TEST(WeaponCatalogue, PicturesAreNamedAfterTheInternalName)
{
    TScratchDir dir(false);
    TStdoutCapture out;
    SurfacePtr right = LoadWeaponImage(WeaponGuidedMissile, true);
    SurfacePtr left = LoadWeaponImage(WeaponBow, false);
    SurfacePtr icon = LoadWeaponIcon(WeaponRisingTide);
    const std::vector<std::string> lines = out.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Loading data/game-images/weapons-guided_missile-right.png failed.");
    EXPECT_EQ(lines[1], "Loading data/game-images/weapons-bow-left.png failed.");
    EXPECT_EQ(lines[2], "Loading data/game-images/weapons-min-rising_tide.png failed.");
    EXPECT_NE(right, nullptr);
    EXPECT_NE(icon, nullptr);
}
