/*
 * Drives the computer player's state machine by hand and checks each turn it takes. StartTurn arms
 * the player, then each Step runs the current state or polls a pending wait, while WaitOut moves
 * the clock through that wait. A turn goes from a start delay to planning, a stepwise aim sweep
 * where the shot needs one, and firing into the recording callback. Team 0 must be placed and
 * terrain drawn before the planning Step, which reads both.
 */
#include "u_ai.h"
#include "u_ai_world.h"
#include "u_ticks.h"

#include <gtest/gtest.h>

namespace {
constexpr int32_t FloorY = 500;
constexpr double StandY = FloorY - 41;

// Team 1 is the computer's; the test steps its player by hand on a driven clock.
struct AiFixture : ::testing::Test {
    TAiWorld World{[] {
                       SurfacePtr t = MakeTerrain(2000, 700);
                       Ground(t.get(), 0, FloorY, 2000, 200);
                       return t;
                   }(),
                   2, 2, 1};
    // Callback and Ai take references into World, so they must stay declared after it.
    TRecordingCallback Callback{*World.Physics->Teams};
    TAi Ai{Callback, *World.Physics->Teams, *World.Physics->Collisions, World.Terrain()};

    AiFixture()
    {
        World.Stand(1, 0, 1000, StandY);
        World.MakeCurrent(1, 0);
    }

    // Steps until the state machine leaves its current wait, advancing the clock 1 ms at a time;
    // returns the milliseconds waited.
    int32_t WaitOut()
    {
        // The Step that ends a wait only changes the state, so the caller still has to Step once
        // to run the new one. Called outside a wait, this runs that state at once, which in
        // StateFire would record a shot.
        int32_t waited = 0;
        while (Ai.Step() && Ai.State == TAi::StateWaiting) {
            AdvanceTicks(1);
            ++waited;
        }
        return waited;
    }
};
}

TEST_F(AiFixture, IdleUntilTheFirstTurn)
{
    EXPECT_FALSE(Ai.Step());
    EXPECT_TRUE(Callback.Shots.empty());
    Ai.StartTurn();
    EXPECT_TRUE(Ai.Active);
    EXPECT_EQ(Callback.Switches, 1);
    EXPECT_TRUE(Ai.Step());
}

TEST_F(AiFixture, AimSweepsFiveDegreesEvery50MsThenFires)
{
    // From (1000, 459) to (1300, 159) is 300 across and 300 up, hence 45 degrees, at about 424
    // pixels and so inside the gun's 500.
    World.Stand(0, 0, 1300, StandY - 300);  // up and to the right, within sight: the gun at 45 degrees
    World.Stand(1, 1, 1300, StandY - 200);  // a team mate near the target rules out an arc
    World.MakeCurrent(1, 1);                // the turn passes to the next Vump, (1, 0)
    Ai.StartTurn();
    Ai.Step();
    EXPECT_EQ(WaitOut(), 2000);
    ASSERT_EQ(Ai.State, TAi::StatePlan);
    Ai.Step();
    ASSERT_EQ(Ai.Mode, TAiShoot::ModeDirect);
    EXPECT_EQ(Ai.GoalAngle, 45);
    EXPECT_EQ(World.Vump(1, 0).Emotion, 1);
    EXPECT_EQ(WaitOut(), 300);
    std::vector<double> sweep;
    std::vector<int32_t> pauses;
    while (Ai.State == TAi::StateAim) {
        Ai.Step();
        sweep.push_back(Ai.AimAngle);
        pauses.push_back(WaitOut());
    }
    // AimAngle is read before each wait: nine steps of 5 lead from 0 to 45, and the last is
    // followed by the longer 300 ms pause before firing.
    EXPECT_EQ(sweep, (std::vector<double>{5, 10, 15, 20, 25, 30, 35, 40, 45}));
    EXPECT_EQ(pauses, (std::vector<int32_t>{50, 50, 50, 50, 50, 50, 50, 50, 300}));
    ASSERT_EQ(Ai.State, TAi::StateFire);
    EXPECT_TRUE(Callback.Shots.empty());
    Ai.Step();
    ASSERT_EQ(Callback.Shots.size(), 1u);
    EXPECT_EQ(Callback.Shots[0].Weapon, 5);
    EXPECT_EQ(Callback.Shots[0].Angle, 45);
}

TEST_F(AiFixture, NegativeGoalSweepsDownwards)
{
    // 8 down over 100 across is about -4.6 degrees, so a single step covers the whole sweep.
    World.Stand(0, 0, 1100, StandY + 8);  // a little lower and within 150: the gun, slightly down
    Ai.StartTurn();
    Ai.Step();
    WaitOut();
    Ai.Step();
    ASSERT_EQ(Ai.Mode, TAiShoot::ModeDirect);
    ASSERT_LT(Ai.GoalAngle, 0);
    WaitOut();
    Ai.Step();
    EXPECT_EQ(Ai.AimAngle, Ai.GoalAngle);  // within one step of 5 degrees
    EXPECT_EQ(Ai.State, TAi::StateWaiting);
}

TEST_F(AiFixture, UnreachableTargetsMakeItTeleportWithTheTelepodThought)
{
    World.Stand(0, 0, 100, StandY);
    // At 900 pixels the target is beyond the gun's 500, and the closed box stops every arc, so
    // neither kind of shot is left.
    Ground(World.Terrain(), 50, 380, 100, 10);  // roofed in and walled off
    Ground(World.Terrain(), 50, 380, 10, 120);
    Ground(World.Terrain(), 140, 380, 10, 120);
    Ai.StartTurn();
    Ai.Step();
    WaitOut();
    Ai.Step();
    EXPECT_EQ(Ai.Mode, TAiShoot::ModeNone);
    EXPECT_EQ(World.Vump(1, 0).Emotion, 4);
    EXPECT_EQ(Ai.Shot.Weapon, 8);
    EXPECT_EQ(WaitOut(), 300);
    Ai.Step();
    ASSERT_EQ(Callback.Shots.size(), 1u);
    EXPECT_EQ(Callback.Shots[0].Weapon, 8);
    // A Vump put at the chosen place must overlap no terrain yet have ground under its feet.
    TVump probe;
    probe.Pos = Callback.Shots[0].Target;
    TVector contact;
    EXPECT_FALSE(World.Physics->Collisions->HitsTerrain(probe, contact));
    EXPECT_TRUE(World.Physics->Collisions->IsOnGround(probe, contact));
}

TEST_F(AiFixture, WithoutTelepodOrPlaceItPasses)
{
    World.Stand(0, 0, 100, StandY);
    Ground(World.Terrain(), 50, 380, 100, 10);
    Ground(World.Terrain(), 50, 380, 10, 120);
    Ground(World.Terrain(), 140, 380, 10, 120);
    World.Physics->Teams->GetTeam(1)->Munitions[8] = 0;
    Ai.StartTurn();
    Ai.Step();
    WaitOut();
    Ai.Step();
    EXPECT_EQ(World.Vump(1, 0).Emotion, 0);
    EXPECT_EQ(Ai.Shot.Weapon, 12);
    WaitOut();
    Ai.Step();
    ASSERT_EQ(Callback.Shots.size(), 1u);
    EXPECT_EQ(Callback.Shots[0].Weapon, 12);
}

TEST_F(AiFixture, TheShotIsOfferedOnEveryStepUntilTheNextTurn)
{
    World.Stand(0, 0, 1400, StandY);
    Ai.StartTurn();
    Ai.Step();
    WaitOut();
    Ai.Step();
    WaitOut();
    // The planned angle can vary with the weapon drawn, so the loop follows the state instead of
    // counting sweep steps.
    while (Ai.State != TAi::StateFire) {
        Ai.Step();
        WaitOut();
    }
    for (int i = 0; i < 5; ++i) Ai.Step();
    EXPECT_EQ(Callback.Shots.size(), 5u);
    Ai.StartTurn();
    EXPECT_EQ(Ai.State, TAi::StateStart);
    EXPECT_EQ(Ai.Shot.Weapon, 1);
    EXPECT_EQ(Ai.AimAngle, 0);
    // This Step only begins the new turn's delay, so the count stays at five.
    Ai.Step();
    EXPECT_EQ(Callback.Shots.size(), 5u);
}
