// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_fixture.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>

namespace {
// A ceiling whose lowest row is 50, a floor from 400, and a wall from x = 215 below the ceiling.
class Rope : public ::testing::Test {
protected:
    TMatchFixture M{TerrainFromRects(600, 500, {{0, 0, 600, 51}, {0, 400, 600, 100}, {215, 120, 40, 100}})};
    TRopeManager& R = *M.Physics->Rope;
    // A reference to the live state, so tests can change angles and speeds directly between calls.
    TRopeState& S = R.GetRope();
    TVump& V = M.Vump(0, 0);

    // Hangs V from the pivot at the angle and length, swinging at omega.
    void Hang(double angle, double length, double omega, TVector pivot = Vector(200, 50))
    {
        S.AngularSpeed = omega;
        R.AddNode(pivot, length, angle);
        // The link is kept on both sides, in the rope state and in the Vump, and both have to be
        // set here because Fire is bypassed.
        S.Vump = &V;
        V.OnRope = true;
        PlaceOnRope(S, V);
    }
};
}

TEST_F(Rope, FiredUpUnderTheCeilingHangsStraightDown)
{
    M.Place(0, 0, 100, 130);
    ASSERT_TRUE(R.Fire(V, 90));
    ASSERT_EQ(S.Nodes.size(), 1u);
    // The rope starts at the Vump's centre, which lies 3 right of and 20 below Pos. From (103,
    // 150) straight up to row 50 gives a length of 100.
    EXPECT_NEAR(S.Last().X, 103, 1e-9);
    EXPECT_NEAR(S.Last().Y, 50, 1e-9);
    EXPECT_NEAR(S.Last().Length, 100, 1e-9);
    // Angle 0 means hanging straight below the pivot.
    EXPECT_DOUBLE_EQ(S.Last().Angle, 0);
    EXPECT_DOUBLE_EQ(S.AngularSpeed, 0);
    EXPECT_TRUE(V.OnRope);
    PlaceOnRope(S, V);
    EXPECT_NEAR(V.Pos.X, 100, 1e-9);
    EXPECT_NEAR(V.Pos.Y, 130, 1e-9);
}

TEST_F(Rope, InitialSwingFollowsTheVumpsSpeed)
{
    const struct {
        // Angular speed is -10 x Vx / length, here -10 x 100 / 100 = -10. Moving right is negative
        // because positive angles lie to the left of the pivot.
        double Vx, Omega;
    } cases[] = {{100, -10}, {-100, 10}};
    for (const auto& c : cases) {
        M.Place(0, 0, 100, 130);
        V.Speed = Vector(c.Vx, 0);
        ASSERT_TRUE(R.Fire(V, 90));
        EXPECT_NEAR(S.AngularSpeed, c.Omega, 1e-9);
        // Frees the rope so that the next case can fire it again.
        R.Release();
    }
}

TEST_F(Rope, NothingCaughtOffTheMap)
{
    M.Place(0, 0, 100, 300);
    EXPECT_FALSE(R.Fire(V, 180)) << "out through the left border";
    EXPECT_TRUE(R.Fire(V, 90)) << "control: the ceiling catches";
    R.Release();
    M.Place(0, 0, 580, 300);
    EXPECT_FALSE(R.Fire(V, 0)) << "out through the right border";
    EXPECT_FALSE(R.IsActive());
    EXPECT_FALSE(V.OnRope);
}

TEST_F(Rope, SwingAndLengthLimits)
{
    // Beyond 90 degrees, so the swing that follows may add nothing.
    Hang(95, 33, 0);
    R.Swing(0);
    EXPECT_DOUBLE_EQ(S.AngularSpeed, 0);
    const struct {
        double Angle;
        uint8_t Dir;
        double Omega;
    } cases[] = {{90, 0, 10}, {90, 1, -10}, {-90, 0, 10}, {-90.5, 0, 0}};
    for (const auto& c : cases) {
        S.Last().Angle = c.Angle;
        S.AngularSpeed = 0;
        R.Swing(c.Dir);
        EXPECT_DOUBLE_EQ(S.AngularSpeed, c.Omega) << c.Angle;
    }
    // One step is 5 pixels, but 33 - 5 = 28 is below the limit and gives 30.
    R.ChangeLength(false);
    EXPECT_DOUBLE_EQ(S.Last().Length, 30);
    R.ChangeLength(false);
    EXPECT_DOUBLE_EQ(S.Last().Length, 30);
    R.ChangeLength(true);
    EXPECT_DOUBLE_EQ(S.Last().Length, 35);
}

TEST_F(Rope, ReleaseFlingsAlongTheSwing)
{
    Hang(0, 100, 50);
    R.Release();
    // The reverse of the conversion made on firing: -50 x 100 / 10 = -500. Directly below the
    // pivot the motion is purely horizontal.
    EXPECT_DOUBLE_EQ(V.Speed.X, -500);
    EXPECT_DOUBLE_EQ(V.Speed.Y, 0);
    EXPECT_FALSE(V.OnRope);
    EXPECT_FALSE(R.IsActive());
    EXPECT_EQ(S.Vump, nullptr);
}

TEST_F(Rope, WrapsRoundACornerAndUnwrapsWhenTheSwingComesBack)
{
    M.Physics->Terrain = TerrainFromRects(600, 500, {{0, 0, 600, 51}, {186, 147, 4, 5}});
    // The rope manager holds a plain pointer to the surface, so it has to be pointed at the new
    // one after the swap.
    R.Terrain = M.Physics->Terrain.get();
    // The angle is the one reached at the end of a tick. At speed 100 the tick covered 5 degrees,
    // so the rope swept from 5 to 10 and passed the small block on the way.
    Hang(10, 150, 100);
    R.Update();
    ASSERT_EQ(S.Nodes.size(), 2u);
    const TRopeNode& corner = S.Last();
    EXPECT_NEAR(corner.X, 188, 3);
    EXPECT_NEAR(corner.Y, 148, 4);
    EXPECT_NEAR(corner.Length, VectorDistance(V.GetCenter(), Vector(corner.X, corner.Y)), 1e-9);
    // Wrapping only divides the rope; the two segments still add up to 150.
    EXPECT_NEAR(S.Nodes[0].Length + corner.Length, 150, 1e-9);
    EXPECT_TRUE(corner.Clockwise);
    EXPECT_DOUBLE_EQ(S.AngularSpeed, 100) << "the swing goes on around the nearer pivot";

    // The corner was wrapped clockwise, so it holds while the last angle is ahead of the first
    // segment's and is dropped once it falls behind.
    S.Last().Angle = S.Nodes[0].Angle + 3;
    R.Unwrap();
    EXPECT_EQ(S.Nodes.size(), 2u);
    S.Last().Angle = S.Nodes[0].Angle - 1;
    R.Unwrap();
    ASSERT_EQ(S.Nodes.size(), 1u);
    EXPECT_NEAR(S.Last().Length, 150, 1e-9);
}

TEST_F(Rope, RemoveLastMergesAndKeepsTheLinearSpeed)
{
    Hang(20, 100, 30);
    R.AddNode(Vector(180, 100), 50, 40);
    R.RemoveLast();
    ASSERT_EQ(S.Nodes.size(), 1u);
    EXPECT_DOUBLE_EQ(S.Last().Length, 150);
    // The merged segment takes the angle midway between 20 and 40.
    EXPECT_DOUBLE_EQ(S.Last().Angle, 30);
    // The length grows from 50 to 150, so the angular speed drops to a third, 30 x 50 / 150 = 10.
    EXPECT_DOUBLE_EQ(S.AngularSpeed, 10);
}

TEST_F(Rope, ASegmentIsNeverShorterThanOnePixel)
{
    Hang(0, 100, 0);
    // A length of 0 is stored as 1, and the force step that follows must not produce an infinity
    // or a NaN from so short a segment.
    R.AddNode(Vector(200, 150), 0, 0);
    EXPECT_DOUBLE_EQ(S.Last().Length, 1);
    M.Physics->Forces->Apply(V);
    EXPECT_TRUE(std::isfinite(V.Pos.X));
    EXPECT_TRUE(std::isfinite(S.AngularSpeed));
}

TEST_F(Rope, ASwingIntoAWallStops)
{
    // At -10 degrees the centre is at about x = 217, inside the wall that begins at 215. The tick
    // came from -5, so the free position must lie between the two angles.
    Hang(-10, 100, -100);
    V.Health = 100;
    bool inWater = false;
    EXPECT_FALSE(M.Physics->Collisions->StepRope(V, true, true, true, inWater));
    EXPECT_DOUBLE_EQ(S.AngularSpeed, 0);
    TVector p;
    EXPECT_FALSE(M.Physics->Collisions->HitsTerrain(V, p));
    EXPECT_GT(S.Last().Angle, -10);
    EXPECT_LT(S.Last().Angle, -5);
    EXPECT_EQ(V.Health, 100);
}

TEST_F(Rope, UnstickOnTheRopeGivesUpAfterAFullTurn)
{
    const struct {
        double Omega;
    } cases[] = {{-100}, {100}};
    for (const auto& c : cases) {
        M.Physics->Terrain = TerrainFromRects(600, 500, {{0, 0, 600, 500}});
        // The collision code keeps its own pointer to the surface, which has to follow each swap.
        M.Physics->Collisions->Terrain = M.Physics->Terrain.get();
        // Hang adds a node to those already there, so the one from the previous case has to go
        // first.
        S.Nodes.clear();
        Hang(20, 100, c.Omega, Vector(300, 250));
        bool inWater = false;
        M.Physics->Collisions->StepRope(V, true, true, true, inWater);
        const double s = c.Omega > 0 ? 1 : -1;
        // The search turns back against the swing and stops after 370 degrees: from 20 it ends at
        // -350 for a positive speed and at 390 for a negative one.
        EXPECT_NEAR(S.Last().Angle, 20 - s * 370, 0.05) << c.Omega;
        EXPECT_DOUBLE_EQ(S.AngularSpeed, 0);
    }
}

TEST_F(Rope, ToggledThroughTheDriverWithTheLayersAim)
{
    M.Place(0, 0, 100, 130);
    M.View.Aim = 90;
    M.Physics->ToggleRope();
    EXPECT_TRUE(M.Physics->Rope->IsActive());
    M.Physics->RopeLength(true);
    EXPECT_NEAR(S.Last().Length, 105, 1e-9);
    M.Physics->ToggleRope();
    EXPECT_FALSE(M.Physics->Rope->IsActive());
    // The aim is read from the Vump layer, so without one the toggle must leave the rope alone.
    M.Physics->VumpDisplay = nullptr;
    M.Physics->ToggleRope();
    EXPECT_FALSE(M.Physics->Rope->IsActive()) << "no aim without the Vump layer";
}

TEST_F(Rope, ASwingTooSlowToMoveTheAngleComputesNothingInvalid)
{
    Hang(180, 30, 1e-300, Vector(200, 300));  // 0.05 x the speed is lost in the angle's rounding
    bool inWater = false;
    // The flags are sticky, so whatever earlier arithmetic raised has to be cleared before the
    // part under test.
    std::feclearexcept(FE_ALL_EXCEPT);
    M.Physics->Collisions->StepRope(V, true, true, true, inWater);
    R.Update();
    EXPECT_FALSE(std::fetestexcept(FE_INVALID)) << "no 0 / 0 in the sweep or the wrap";
    EXPECT_DOUBLE_EQ(S.Last().Angle, 180);
    EXPECT_EQ(S.Nodes.size(), 1u);
    // At 180 degrees the Vump is above the pivot: 300 - 30 = 270.
    EXPECT_NEAR(V.GetCenter().Y, 270, 1e-9);
}

TEST_F(Rope, AWrapNearThePivotLeavesBothSegmentsALengthAndTheSpeedNeverGrowsOnUnwrapping)
{
    // Swinging 90 degrees in one tick from the horizontal, the rope meets a corner 20 px from the
    // pivot while the Vump, at the tick's end, lies more than the rope's length from that corner.
    M.Physics->Terrain = TerrainFromRects(600, 500, {{0, 0, 600, 51}, {219, 61, 3, 3}});
    R.Terrain = M.Physics->Terrain.get();
    // The tick of 90 degrees comes from the speed: 1800 x 0.05.
    Hang(0, 50, 1800, Vector(200, 60));
    ASSERT_TRUE(R.Wrap());
    ASSERT_EQ(S.Nodes.size(), 2u);
    // The centre is at (200, 110) and the corner near (220, 62), about 52 apart. Taking that from
    // 50 would leave the first segment a negative length, hence the lower bound checked next.
    EXPECT_GT(S.Last().Length, 50);
    EXPECT_GE(S.Nodes[0].Length, TRopeManager::MinLength);
    R.RemoveLast();
    EXPECT_GT(S.AngularSpeed, 0);
    // Merging scales the speed by the old length over the new one, and since the first segment has
    // a positive length, that factor is below 1.
    EXPECT_LT(S.AngularSpeed, 1800);
}

TEST_F(Rope, FiredStraightDownTheVumpTopplesForwardAtOnce)
{
    for (const uint8_t facing : {uint8_t{1}, uint8_t{0}}) {
        R.Release();
        M.Place(0, 0, 100, 359);
        V.Facing = facing;
        M.Frames(2);
        // -90 and 270 are the same direction, straight down.
        ASSERT_TRUE(R.Fire(V, facing == 1 ? -90 : 270));
        // The pivot is right below the Vump, which balances on it; without a nudge the sine of the
        // angle would stay near 0 and the Vump would not fall.
        ASSERT_EQ(std::fabs(S.Last().Angle), 180);
        M.Frames(30);
        ASSERT_TRUE(V.OnRope);
        EXPECT_GT(std::fabs(std::sin(S.Last().Angle * std::numbers::pi / 180)), 0.1) << int(facing);
        // The side of the fall follows the facing: 1 topples to the right, 0 to the left.
        EXPECT_TRUE(facing == 1 ? V.Pos.X > 102 : V.Pos.X < 98) << int(facing) << " " << V.Pos.X;
        EXPECT_TRUE(std::isfinite(V.Pos.X) && std::isfinite(V.Pos.Y));
    }
}
