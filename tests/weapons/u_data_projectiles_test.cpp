// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_projectiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// What each kind does in flight, on the ground, on a Vump and in the water is watched in
// u_physics_projectiles_test.cpp; here what only the contact search and the drawing read.
TEST(Projectile, EveryKindStartsAsItsRowSaysWithNothingHappenedYet)
{
    // Runs over the whole table, so a row added later is checked too; the trace names the row that
    // failed.
    for (const TProjectileRow& row : ProjectileRows) {
        SCOPED_TRACE(row.Name);
        const TProjectile p(row.Kind);
        EXPECT_EQ(ProjectileName(row.Kind), row.Name);
        EXPECT_EQ(p.Kind, row.Kind);
        EXPECT_EQ(p.Class, ClassProjectile);
        EXPECT_EQ(p.Width, row.Width);
        EXPECT_EQ(p.Height, row.Height);
        EXPECT_EQ(p.StopsOnContact, row.StopsOnContact);
        EXPECT_EQ(p.SweepTest, row.SweepTest);
        EXPECT_EQ(p.Rotates, row.Rotates);
        // The flags are joined with or, so a single one raised at the start fails the line.
        EXPECT_FALSE(p.HitTerrain || p.HitVump || p.LeftMap || p.InWater || p.Dead || p.Stuck || p.Armed);
        EXPECT_EQ(p.Age, 0);
        EXPECT_EQ(p.Angle, 0);
    }
    // The count, used as a kind, must give the fallback name.
    EXPECT_EQ(ProjectileName(ProjectileKindCount), "unknown");
}

// Pictures are named after the kinds, so no two may share a name, and the name is a plain file stem.
TEST(Projectile, KindNamesAreDistinctFileStems)
{
    std::set<std::string> names;
    for (const TProjectileRow& row : ProjectileRows) {
        const std::string name = row.Name;
        // insert reports false when the name is already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_FALSE(name.empty());
        // npos means that no character falls outside the list. An empty name would pass this too,
        // hence the separate check above.
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << name;
    }
}

TEST(Projectile, KrisboulBlockIsBigAndPassesThroughWhileARocketIsASmallShotThatStops)
{
    const TProjectile block(ProjectileKrisboul);
    EXPECT_EQ(block.Width, 300);
    EXPECT_EQ(block.Height, 120);
    // Joined with or under EXPECT_FALSE, this demands that all three be off; the rocket's line
    // below uses and to demand that all three be on.
    EXPECT_FALSE(block.StopsOnContact || block.SweepTest || block.Rotates);
    const TProjectile rocket(ProjectileBazooka);
    EXPECT_EQ(rocket.Width, 5);
    EXPECT_EQ(rocket.Height, 5);
    EXPECT_TRUE(rocket.StopsOnContact && rocket.SweepTest && rocket.Rotates);
}

TEST(Projectile, FusedKindsArmOnTheirFiftiethTickAndStopAgeing)
{
    for (TProjectileKind kind : {ProjectileGrenade, ProjectileFragmentation, ProjectileDynamite}) {
        TProjectile p(kind);
        // 49 ticks must leave the fuse unlit, which pins the arming to exactly the fiftieth.
        for (int i = 0; i < 49; ++i) p.Tick();
        EXPECT_FALSE(p.Armed);
        p.Tick();
        EXPECT_TRUE(p.Armed);
        // A fifty-first tick must not move the age past 50.
        p.Tick();
        EXPECT_EQ(p.Age, 50);
        // Resetting has to clear the armed flag along with the age, or the projectile would stay
        // armed at age 0.
        p.ResetAge();
        EXPECT_EQ(p.Age, 0);
        EXPECT_FALSE(p.Armed);
    }
    // The counterpart without a fuse: after 200 ticks it is still unarmed and its age has kept
    // counting.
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
    // Y grows downwards on screen, so (10, 10) is right and down at 45. Leftward flight runs from
    // 90 to 270, so (-10, -10) is 225 and not -135, while (10, -10) is -45. With no horizontal
    // speed both up and down give 90.
    const TRow rows[] = {{10, 0, 0},      {10, 10, 45},   {-10, 0, 180}, {-10, 10, 135},
                         {-10, -10, 225}, {10, -10, -45}, {0, 5, 90},    {0, -5, 90}};
    for (const TRow& r : rows) {
        TProjectile p(ProjectileBazooka);
        p.Speed = Vector(r.X, r.Y);
        EXPECT_NEAR(p.DisplayAngle(), r.Angle, 1e-9) << r.X << "," << r.Y;
        // DisplayAngle also stores its result in Angle, so both must agree.
        EXPECT_NEAR(p.Angle, r.Angle, 1e-9);
    }
    TProjectile still(ProjectileBow);
    still.Speed = Vector(-3, 3);
    // Called for the angle it stores: (-3, 3) leaves 135. With the speed then at zero there is no
    // direction to compute, and the last angle must remain.
    still.DisplayAngle();
    still.Speed = Vector(0, 0);
    EXPECT_NEAR(still.DisplayAngle(), 135, 1e-9);
}
