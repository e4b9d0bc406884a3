// SPDX-License-Identifier: GPL-3.0-or-later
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

    // Steps, a frame of 50 ms at a time, through the plans until the computer fires.
    void UntilFire()
    {
        for (int32_t frame = 0; frame < 2000 && Ai.State != TAi::StateFire; ++frame) {
            AdvanceTicks(50);
            Ai.Step();
        }
        ASSERT_EQ(Ai.State, TAi::StateFire);
        Ai.Step();
    }

    // No weapon that strikes from above for the computer's team.
    void WithoutStrikes()
    {
        TTeam& team = *World.Physics->Teams->GetTeam(1);
        team.Munitions[WeaponBombarVump] = team.Munitions[WeaponKrisboul] = 0;
    }
};

// The computer's Vump walled in where it stands, roofed over, the walls thicker than the reach of its
// launch point: it can neither walk nor shoot out.
void WallIn(SDL_Surface* terrain, int32_t x)
{
    Ground(terrain, x - 100, 320, 196, 40);
    Ground(terrain, x - 100, 320, 40, 180);
    Ground(terrain, x + 56, 320, 40, 180);
}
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
    World.Stand(0, 0, 1300, StandY - 300);  // up and to the right, within sight: the gun at about 45 degrees
    World.Stand(1, 1, 1300, StandY - 200);  // a team mate near the target rules out an arc
    World.MakeCurrent(1, 1);                // the turn passes to the next Vump, (1, 0)
    Ai.StartTurn();
    Ai.Step();
    EXPECT_EQ(WaitOut(), 2000);
    ASSERT_EQ(Ai.State, TAi::StatePlan);
    Ai.Step();
    ASSERT_EQ(Ai.Mode, TAiShoot::ModeDirect);
    EXPECT_NEAR(Ai.GoalAngle, 45, 2);
    EXPECT_EQ(World.Vump(1, 0).Emotion, 1);
    EXPECT_EQ(WaitOut(), 300);
    std::vector<double> sweep, expectedSweep;
    std::vector<int32_t> pauses, expectedPauses;
    for (double a = 5; a < Ai.GoalAngle; a += 5) expectedSweep.push_back(a), expectedPauses.push_back(50);
    expectedSweep.push_back(Ai.GoalAngle);
    expectedPauses.push_back(300);
    while (Ai.State == TAi::StateAim) {
        Ai.Step();
        sweep.push_back(Ai.AimAngle);
        pauses.push_back(WaitOut());
    }
    EXPECT_EQ(sweep, expectedSweep);
    EXPECT_EQ(pauses, expectedPauses);
    ASSERT_EQ(Ai.State, TAi::StateFire);
    EXPECT_TRUE(Callback.Shots.empty());
    Ai.Step();
    ASSERT_EQ(Callback.Shots.size(), 1u);
    EXPECT_EQ(Callback.Shots[0].Weapon, WeaponGun);
    EXPECT_EQ(Callback.Shots[0].Angle, Ai.GoalAngle);
}

TEST_F(AiFixture, NegativeGoalSweepsDownwards)
{
    // On a step 30 pixels high, an enemy below within the rocket's reach of the shooter: the gun, down.
    Ground(World.Terrain(), 940, FloorY - 30, 120, 30);
    World.Stand(1, 0, 1000, StandY - 30);
    World.Stand(0, 0, 1150, StandY);
    World.Physics->Teams->GetTeam(1)->Munitions[WeaponBow] = 0;
    Ai.StartTurn();
    Ai.Step();
    WaitOut();
    Ai.Step();
    ASSERT_EQ(Ai.Mode, TAiShoot::ModeDirect);
    ASSERT_LT(Ai.GoalAngle, 0);
    double last = 0;
    while (Ai.State != TAi::StateFire) {
        WaitOut();
        Ai.Step();
        EXPECT_LT(Ai.AimAngle, last + 1e-9);
        last = Ai.AimAngle;
    }
    EXPECT_EQ(Ai.AimAngle, Ai.GoalAngle);
}

TEST_F(AiFixture, WalledInWithNothingToShootItTeleportsWithTheTelepodThought)
{
    World.Stand(0, 0, 300, StandY);
    WallIn(World.Terrain(), 1000);
    WithoutStrikes();
    Ai.StartTurn();
    UntilFire();
    EXPECT_EQ(Ai.Mode, TAiShoot::ModeNone);
    EXPECT_EQ(World.Vump(1, 0).Emotion, 4);
    ASSERT_EQ(Callback.Shots.size(), 1u);
    EXPECT_EQ(Callback.Shots[0].Weapon, WeaponTelepod);
    TVump probe;
    probe.Pos = Callback.Shots[0].Target;
    TVector contact;
    EXPECT_FALSE(World.Physics->Collisions->HitsTerrain(probe, contact));
    EXPECT_TRUE(World.Physics->Collisions->IsOnGround(probe, contact));
}

TEST_F(AiFixture, WithoutTelepodOrAnythingElseItPasses)
{
    World.Stand(0, 0, 300, StandY);
    WallIn(World.Terrain(), 1000);
    WithoutStrikes();
    World.Physics->Teams->GetTeam(1)->Munitions[WeaponTelepod] = 0;
    Ai.StartTurn();
    UntilFire();
    EXPECT_EQ(World.Vump(1, 0).Emotion, 0);
    ASSERT_EQ(Callback.Shots.size(), 1u);
    EXPECT_EQ(Callback.Shots[0].Weapon, WeaponAbandonment);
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
