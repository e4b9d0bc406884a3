#include "u_data_projectiles.h"

#include <gtest/gtest.h>

namespace {
struct TKindRow {
    TProjectileKind Kind;
    const char* Name;
    int32_t Width, Height;
    bool Gravity, StopsOnContact, Bounces, SweepTest, Windborne, HitsTerrain, HitsVumps, ChecksBounds,
        DrownsInWater, Rotates;
};

const TKindRow Kinds[] = {
    {ProjectileBazooka, "bazooka", 5, 5, true, true, false, true, true, true, true, false, true, true},
    {ProjectileBow, "bow", 5, 5, true, true, false, true, true, true, true, false, true, true},
    {ProjectileGrenade, "grenade", 5, 5, true, true, true, true, true, true, false, false, true, true},
    {ProjectileFragmentation, "fragmentation", 5, 5, true, true, true, true, true, true, false, false, true, true},
    {ProjectileGun, "gun", 5, 5, false, true, false, true, false, true, true, true, true, true},
    {ProjectileKrisboul, "krisboul", 300, 120, true, false, false, false, false, true, true, false, true, false},
    {ProjectilePlane, "plane", 5, 5, false, true, false, true, false, false, false, false, false, true},
    {ProjectileGuidedMissile, "guided_missile", 5, 5, true, true, false, true, true, true, true, false, true, true},
    {ProjectileDynamite, "dynamite", 5, 5, true, true, true, true, true, true, false, false, true, true},
    {ProjectileMeteorite, "meteorite", 5, 5, true, true, false, true, true, true, true, false, true, true},
};
}

TEST(Projectile, EachKindHasItsFlags)
{
    for (const TKindRow& k : Kinds) {
        SCOPED_TRACE(k.Name);
        const TProjectile p(k.Kind);
        EXPECT_EQ(ProjectileName(k.Kind), k.Name);
        EXPECT_EQ(p.Kind, k.Kind);
        EXPECT_EQ(p.Class, ClassProjectile);
        EXPECT_EQ(p.Width, k.Width);
        EXPECT_EQ(p.Height, k.Height);
        EXPECT_EQ(p.Gravity, k.Gravity);
        EXPECT_EQ(p.StopsOnContact, k.StopsOnContact);
        EXPECT_EQ(p.Bounces, k.Bounces);
        EXPECT_EQ(p.SweepTest, k.SweepTest);
        EXPECT_EQ(p.Windborne, k.Windborne);
        EXPECT_EQ(p.HitsTerrain, k.HitsTerrain);
        EXPECT_EQ(p.HitsVumps, k.HitsVumps);
        EXPECT_EQ(p.ChecksBounds, k.ChecksBounds);
        EXPECT_EQ(p.DrownsInWater, k.DrownsInWater);
        EXPECT_EQ(p.Rotates, k.Rotates);
        EXPECT_FALSE(p.HitTerrain || p.HitVump || p.LeftMap || p.InWater || p.Dead || p.Stuck || p.Armed);
        EXPECT_EQ(p.Age, 0);
        EXPECT_EQ(p.Angle, 0);
    }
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
    const TRow rows[] = {{10, 0, 0}, {10, 10, 45}, {-10, 0, 180}, {-10, 10, 135}, {-10, -10, 225},
                         {10, -10, -45}, {0, 5, 90}, {0, -5, 90}};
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
