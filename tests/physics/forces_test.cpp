// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_fixture.h"
#include "u_physics_external_forces.h"
#include "u_physics_rope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Applies one tick of the external forces to single bodies and compares the result with
// hand-worked figures. The terrain, the rope manager and the forces are declared in that order
// because each is built from the one before. With gravity at 989 and a tick of 0.05 s, a falling
// body gains 49.45; a Vump on the rope swings about the last node instead.
class Forces : public ::testing::Test {
protected:
    SurfacePtr Terrain = TerrainFromRects(100, 100, {});
    TRopeManager Rope{Terrain.get()};
    TExternalForces F{Rope};
};
}

TEST_F(Forces, WindIsDrawnFromMinus500To499)
{
    int32_t low = 0, high = 0;
    for (int i = 0; i < 4000; ++i) {
        F.NewWind();
        low = std::min(low, static_cast<int32_t>(F.Wind.X));
        high = std::max(high, static_cast<int32_t>(F.Wind.X));
        ASSERT_EQ(F.Wind.Y, 0);
    }
    EXPECT_EQ(low, -500);
    EXPECT_EQ(high, 499);
    EXPECT_DOUBLE_EQ(F.Gravity.Y, 989);
}

TEST_F(Forces, OneTickOfEachKindOfBody)
{
    F.Wind = Vector(-500, 0);
    TVump vump;
    TExplosif box;
    TGift gift;
    TGift landed;
    landed.Parachute = false;
    TProjectileBody still;
    still.Gravity = false;
    still.Windborne = false;
    still.Speed = Vector(30, -40);
    TProjectileBody shell;
    // A wind of -500 adds -25 a tick, but just to the box and the shell. The gift's open parachute
    // takes 30 off the fall, leaving 19.45.
    const struct {
        TObject* Body;
        double Vx, Vy;
    } cases[] = {{&vump, 0, 49.45},   {&box, -25, 49.45}, {&gift, 0, 19.45},
                 {&landed, 0, 49.45}, {&still, 30, -40},  {&shell, -25, 49.45}};
    for (const auto& c : cases) {
        F.Apply(*c.Body);
        EXPECT_NEAR(c.Body->Speed.X, c.Vx, 1e-9) << c.Body->Class;
        EXPECT_NEAR(c.Body->Speed.Y, c.Vy, 1e-9) << c.Body->Class;
    }
    EXPECT_NEAR(vump.Pos.Y, 2.4725, 1e-12) << "position moves with the new speed";
    box.Gravity = false;
    box.Speed = Vector(0, 0);
    F.Apply(box);
    EXPECT_DOUBLE_EQ(box.Speed.X, 0) << "no gravity, no wind either";
}

TEST_F(Forces, SpinSlowsWrapsAndStandsVumpsUpright)
{
    TVump vump;
    vump.Gravity = false;
    vump.RotationSpeed = 600;
    // The spin loses 15 and then turns the body by 585 * 0.05 = 29.25 degrees. The sum 379.25
    // passes 360 and wraps to whole degrees, 19.
    vump.Rotation = 350;
    F.Apply(vump);
    EXPECT_DOUBLE_EQ(vump.RotationSpeed, 585);
    EXPECT_DOUBLE_EQ(vump.Rotation, 19);

    // A spin of 10 is overshot to -5, which still turns the box from 40 to 39.75 before the spin
    // is set to 0; a Vump is stood upright at 0 instead. Backward turns wrap too: 10 - 29.25 is
    // -19.25 and becomes 341.
    const struct {
        double Speed, Rotation, NewSpeed, NewRotation;
        bool IsVump;
    } cases[] = {{10, 40, 0, 0, true},
                 {10, 40, 0, 39.75, false},
                 {-600, 10, -585, 360 - 19, true},
                 {-10, 0, 0, 0, true},
                 {-200, -350.75, -185, 360, true}};
    for (const auto& c : cases) {
        TVump v;
        TExplosif b;
        TObject& body = c.IsVump ? static_cast<TObject&>(v) : b;
        body.Gravity = false;
        body.RotationSpeed = c.Speed;
        body.Rotation = c.Rotation;
        F.Apply(body);
        EXPECT_DOUBLE_EQ(body.RotationSpeed, c.NewSpeed) << c.Speed << " " << c.Rotation;
        EXPECT_DOUBLE_EQ(body.Rotation, c.NewRotation) << c.Speed << " " << c.Rotation;
    }
}

TEST_F(Forces, PendulumOnTheRope)
{
    TVump vump;
    vump.OnRope = true;
    // This speed must vanish: on the rope the angle sets the motion.
    vump.Speed = Vector(40, 40);
    TRopeState& rope = Rope.GetRope();
    rope.Vump = &vump;
    rope.Nodes.push_back(TRopeNode{50, 10, 90, 100, true});
    F.Apply(vump);
    EXPECT_NEAR(rope.AngularAcceleration, -98.9, 1e-9);
    EXPECT_NEAR(rope.AngularSpeed, -4.945, 1e-9);
    EXPECT_NEAR(rope.Last().Angle, 90 - 4.945 * 0.05, 1e-9);
    EXPECT_DOUBLE_EQ(vump.Speed.X, 0);
    EXPECT_DOUBLE_EQ(vump.Speed.Y, 0);
    const TVector c = vump.GetCenter();
    // Angle 0 hangs straight down from the node and a positive angle lies to its left, so at
    // nearly 90 the Vump is almost level with it, 100 px away.
    EXPECT_NEAR(c.X, 50 - 100 * std::sin((90 - 4.945 * 0.05) * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(c.Y, 10 + 100 * std::cos((90 - 4.945 * 0.05) * std::numbers::pi / 180), 1e-9);
}
