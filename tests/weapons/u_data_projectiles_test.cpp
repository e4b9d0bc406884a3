// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_projectiles.h"

#include <gtest/gtest.h>

// What each kind does in flight, on the ground, on a Vump and in the water is watched in
// u_physics_projectiles_test.cpp; here what only the contact search and the drawing read.
TEST(Projectile, EveryKindButTheKrisboulBlockIsASmallRotatingShotThatStopsWhereItTouches)
{
    const char* const names[] = {"bazooka",  "bow",   "grenade",        "fragmentation", "gun",
                                 "krisboul", "plane", "guided_missile", "dynamite",      "meteorite"};
    for (int k = 0; k < ProjectileKindCount; ++k) {
        const auto kind = static_cast<TProjectileKind>(k);
        SCOPED_TRACE(names[k]);
        const TProjectile p(kind);
        const bool block = kind == ProjectileKrisboul;
        EXPECT_EQ(ProjectileName(kind), names[k]);
        EXPECT_EQ(p.Kind, kind);
        EXPECT_EQ(p.Class, ClassProjectile);
        EXPECT_EQ(p.Width, block ? 300 : 5);
        EXPECT_EQ(p.Height, block ? 120 : 5);
        EXPECT_EQ(p.StopsOnContact, !block);
        EXPECT_EQ(p.SweepTest, !block);
        EXPECT_EQ(p.Rotates, !block);
        EXPECT_FALSE(p.HitTerrain || p.HitVump || p.LeftMap || p.InWater || p.Dead || p.Stuck || p.Armed);
        EXPECT_EQ(p.Age, 0);
        EXPECT_EQ(p.Angle, 0);
    }
    EXPECT_EQ(ProjectileName(ProjectileKindCount), "unknown");
}

TEST(Projectile, FusedKindsArmOnTheirFiftiethTickAndStopAgeing)
{
    for (TProjectileKind kind : {ProjectileGrenade, ProjectileFragmentation, ProjectileDynamite}) {
        TProjectile p(kind);
        for (int i = 0; i < 49; ++i) p.Tick();
        EXPECT_FALSE(p.Armed);
        p.Tick();
        EXPECT_TRUE(p.Armed);
        p.Tick();
        EXPECT_EQ(p.Age, 50);
        p.ResetAge();
        EXPECT_EQ(p.Age, 0);
        EXPECT_FALSE(p.Armed);
    }
    TProjectile rocket(ProjectileBazooka);
    for (int i = 0; i < 200; ++i) rocket.Tick();
    EXPECT_FALSE(rocket.Armed);
    EXPECT_EQ(rocket.Age, 200);
}

TEST(Projectile, DisplayAngleFollowsTheFlightClockwiseOnScreen)
{
    struct TRow {
        double X, Y, Angle;
    };
    const TRow rows[] = {{10, 0, 0},      {10, 10, 45},   {-10, 0, 180}, {-10, 10, 135},
                         {-10, -10, 225}, {10, -10, -45}, {0, 5, 90},    {0, -5, 90}};
    for (const TRow& r : rows) {
        TProjectile p(ProjectileBazooka);
        p.Speed = Vector(r.X, r.Y);
        EXPECT_NEAR(p.DisplayAngle(), r.Angle, 1e-9) << r.X << "," << r.Y;
        EXPECT_NEAR(p.Angle, r.Angle, 1e-9);
    }
    TProjectile still(ProjectileBow);
    still.Speed = Vector(-3, 3);
    still.DisplayAngle();
    still.Speed = Vector(0, 0);
    EXPECT_NEAR(still.DisplayAngle(), 135, 1e-9);
}
