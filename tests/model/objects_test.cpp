// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_objects.h"

#include <gtest/gtest.h>

// Checks the starting values of the game objects, that the As functions give null for another
// kind, and how facing, launch point and centre are worked out.
TEST(Objects, SizesAndDefaultsOfEachKind)
{
    const TVump v;
    const TExplosif box;
    const TGift gift;
    EXPECT_EQ(v.Width, 6);
    EXPECT_EQ(v.Height, 40);
    EXPECT_EQ(v.Health, 100);
    EXPECT_FALSE(v.Removed);
    EXPECT_TRUE(v.Gravity);
    EXPECT_TRUE(v.Visible);
    EXPECT_EQ(box.Width, 28);
    EXPECT_EQ(box.Height, 28);
    EXPECT_EQ(gift.Width, 32);
    EXPECT_TRUE(gift.Parachute);
    EXPECT_FALSE(gift.Landed);
    EXPECT_EQ(gift.Kind, 1);
    EXPECT_NE(AsVump(v), nullptr);
    EXPECT_EQ(AsVump(box), nullptr);
    EXPECT_NE(AsGift(gift), nullptr);
    EXPECT_EQ(AsProjectile(gift), nullptr);
}

TEST(Objects, SetFacingTurnsOrTakesAStep)
{
    TVump v;
    v.WalkFrame = 7;
    v.SetFacing(0);
    EXPECT_EQ(v.WalkFrame, 0);
    v.SetFacing(1);
    EXPECT_EQ(v.Facing, 1);
    EXPECT_EQ(v.WalkFrame, 0);
    // Repeating the current facing advances the walk frame instead of resetting it.
    v.SetFacing(1);
    EXPECT_EQ(v.WalkFrame, 1);
}

TEST(Objects, LaunchPointAndCenter)
{
    TVump v;
    v.Pos = Vector(100, 200);
    const struct {
        double Angle, X, Y;
    } cases[] = {{0, 138, 216}, {90, 108, 186}, {180, 78, 216}};
    for (const auto& c : cases) {
        const TVector p = v.GetLaunchPoint(c.Angle);
        EXPECT_NEAR(p.X, c.X, 1e-9) << c.Angle;
        EXPECT_NEAR(p.Y, c.Y, 1e-9) << c.Angle;
    }
    EXPECT_DOUBLE_EQ(v.GetCenter().X, 103);
    EXPECT_DOUBLE_EQ(v.GetCenter().Y, 220);
    TObject odd;
    // An odd width shows that the half is kept, not truncated to 2.
    odd.Width = 5;
    EXPECT_DOUBLE_EQ(odd.GetCenter().X, 2.5);
}
