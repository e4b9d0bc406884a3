// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's walk, seen from the match: where its Vump ends when it has nothing to fire, when its
// turn ends, and what it waits for before it plans.
#include "u_ai.h"
#include "u_ai_world.h"
#include "u_ticks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
constexpr int32_t FloorY = 500;
constexpr int32_t VumpHeight = 41;  // from a Vump's top to the ground it stands on

SurfacePtr Field(int32_t width)
{
    SurfacePtr t = MakeTerrain(width, 800);
    Ground(t.get(), 0, FloorY, width, 800 - FloorY);
    return t;
}

bool Said(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), "* Message * : " + line) != lines.end();
}

// Drawn ground between the computer's Vump at X 1200 and an enemy to the right that it cannot shoot
// (it holds nothing), and what must hold once its turn is over.
struct TWalkCase {
    const char* Name;
    void (*Draw)(TComputerDuel& duel);
    void (*Check)(TComputerDuel& duel);
};

const TWalkCase WalkCases[] = {
    {"a cliff 150 pixels high, more than a safe fall",
     [](TComputerDuel& duel) {
         SDL_Surface* t = duel.World.Terrain();
         Ground(t, 0, 350, 1400, 150);
         duel.World.Stand(1, 0, 1200, 350 - VumpHeight);
         duel.World.Stand(0, 0, 2200, FloorY - VumpHeight);
     },
     [](TComputerDuel& duel) {
         const TVump& vump = duel.World.Vump(1, 0);
         EXPECT_GT(vump.Pos.X, 1300) << "it did not walk towards the enemy";
         EXPECT_LT(vump.Pos.Y, 350 - VumpHeight + 1) << "it walked off the cliff";
         EXPECT_EQ(vump.Health, 100) << "it walked off the cliff";
     }},
    {"a shore whose sea floor lies within a safe fall, under the water",
     [](TComputerDuel& duel) {
         SDL_Surface* t = duel.World.Terrain();
         Ground(t, 0, 400, 1400, 100);
         Ground(t, 1400, 460, 800, 40);
         Ground(t, 2200, 300, 200, 200);
         duel.World.Physics->WaterLevel = 800 - 410;
         duel.World.Stand(1, 0, 1200, 400 - VumpHeight);
         duel.World.Stand(0, 0, 2250, 300 - VumpHeight);
     },
     [](TComputerDuel& duel) {
         const TVump& vump = duel.World.Vump(1, 0);
         EXPECT_GT(vump.Pos.X, 1300) << "it did not walk towards the enemy";
         EXPECT_EQ(vump.Health, 100) << "it walked into the sea";
         EXPECT_LT(vump.Pos.X, 1400) << "it walked into the sea";
     }},
    {"a wall too high to jump",
     [](TComputerDuel& duel) {
         Ground(duel.World.Terrain(), 1400, 250, 100, 250);
         duel.World.Stand(1, 0, 1200, FloorY - VumpHeight);
         duel.World.Stand(0, 0, 2000, FloorY - VumpHeight);
     },
     [](TComputerDuel& duel) {
         EXPECT_GT(duel.World.Vump(1, 0).Pos.X, 1350) << "it did not walk up to the wall";
         EXPECT_GE(duel.Engines.Recorder->Jumps, 1) << "it never tried to jump the wall";
         EXPECT_LE(duel.Engines.Recorder->Jumps, 2) << "it went on jumping at a wall it cannot clear";
     }},
};
}

TEST(AiWalk, WithNothingToFireItWalksTowardsTheEnemyOnlyWhereItCanGoBack)
{
    for (const TWalkCase& c : WalkCases) {
        SCOPED_TRACE(c.Name);
        TComputerDuel duel(Field(2400));
        c.Draw(duel);
        duel.World.HoldOnly(1, {});
        ASSERT_TRUE(duel.PlayTurn()) << "the computer's turn did not end";
        c.Check(duel);
    }
}

TEST(AiWalk, AWalkTooLongForTheTurnIsCutShortAndTheComputerEndsItsTurnItself)
{
    // Walking all the way would take longer than the 42 s of a turn.
    TComputerDuel duel(Field(6000));
    duel.World.Stand(1, 0, 300, FloorY - VumpHeight);
    duel.World.Stand(0, 0, 5700, FloorY - VumpHeight);
    duel.World.HoldOnly(1, {});
    TStdoutCapture capture;
    ASSERT_TRUE(duel.PlayTurn());
    EXPECT_TRUE(Said(capture.Lines(), "You pass your turn, loser!"))
        << "the walk went on until the turn's clock ended the turn";
    EXPECT_GT(duel.World.Vump(1, 0).Pos.X, 400) << "it did not walk";
}

TEST(AiWalk, ACrateFarAcrossIsLeftWhereItLiesAndTheWalkGoesTowardsTheEnemy)
{
    TComputerDuel duel(Field(2400));
    duel.World.Stand(1, 0, 1200, FloorY - VumpHeight);
    duel.World.Stand(0, 0, 2200, FloorY - VumpHeight);
    duel.World.HoldOnly(1, {});
    auto crate = std::make_unique<TGift>();
    crate->Pos = {650, FloorY - 33.0};
    crate->Landed = true;
    crate->Parachute = false;
    crate->Kind = GiftHealth;
    const TGift* lying = crate.get();
    duel.Crates().push_back(std::move(crate));
    ASSERT_TRUE(duel.PlayTurn());
    EXPECT_GT(duel.World.Vump(1, 0).Pos.X, 1250) << "it walked to a crate 550 pixels away instead";
    EXPECT_TRUE(std::any_of(duel.Crates().begin(), duel.Crates().end(), [&](const auto& c) {
        return c.get() == lying;
    })) << "it picked up a crate 550 pixels away";
}

TEST(AiWalk, TheArmagedonFallsOnceNobodyHasBeenHurtForSixComputerTurns)
{
    TComputerDuel duel(Field(2400));
    duel.World.Stand(1, 0, 1200, FloorY - VumpHeight);
    duel.World.Stand(0, 0, 400, FloorY - VumpHeight);
    WallIn(duel.World.Terrain(), 1200, FloorY);
    duel.World.HoldOnly(1, {WeaponArmagedon});
    int32_t loosed = 0;
    for (int32_t turn = 1; turn <= 8 && loosed == 0; ++turn) {
        ASSERT_TRUE(duel.PlayTurn());
        if (duel.World.Physics->Teams->GetTeam(1)->Munitions[WeaponArmagedon] == 0) loosed = turn;
    }
    EXPECT_NE(loosed, 1) << "let loose before the match had stood still";
    EXPECT_GE(loosed, 1) << "not let loose in 8 quiet computer turns";
    EXPECT_LE(loosed, 7) << "let loose only after more than six quiet computer turns";
}

namespace {
// The computer's Vump at X 1000 with a gun, an enemy on the floor 300 pixels to its right. The test steps
// the computer itself, a frame of 50 ms at a time, and moves the Vump by hand.
struct TRestFixture {
    TAiWorld World{Field(2000), 2, 1, 1};
    TRecordingCallback Callback{*World.Physics->Teams};
    TAi Ai{Callback, *World.Physics->Teams, *World.Physics->Collisions, World.Terrain()};
    static constexpr double Ground = FloorY - VumpHeight;

    TRestFixture()
    {
        World.Stand(1, 0, 1000, Ground);
        World.Stand(0, 0, 1300, Ground);
        World.HoldOnly(1, {WeaponGun});
        World.MakeCurrent(1, 0);
        Ai.StartTurn();
    }

    // Frames until the computer shows a plan; Airborne, until it returns false, puts the Vump in the air.
    template <typename TAirborne>
    int32_t FramesUntilPlanned(TAirborne airborne)
    {
        TVump& vump = World.Vump(1, 0);
        for (int32_t frame = 1; frame <= 2000; ++frame) {
            if (!airborne(vump, frame)) World.Place(1, 0, 1000, Ground);
            AdvanceTicks(50);
            Ai.Step();
            if (Ai.ShownAim().Planned) return frame;
        }
        return -1;
    }

    TShot FiredShot()
    {
        for (int32_t frame = 0; frame < 2000 && Callback.Shots.empty(); ++frame) {
            AdvanceTicks(50);
            Ai.Step();
        }
        return Callback.Shots.empty() ? TShot{} : Callback.Shots.front();
    }
};
}

TEST(AiWalk, APlanWaitsForTheVumpToComeToRestOnTheGround)
{
    TRestFixture standing;
    const int32_t ready = standing.FramesUntilPlanned([](TVump&, int32_t) { return false; });
    ASSERT_GT(ready, 0);
    const TShot level = standing.FiredShot();
    ASSERT_EQ(level.Weapon, WeaponGun);

    // 200 pixels up, falling, or caught still in the air (as a Vump hangs by its shoulder on a ledge's
    // tip), until ten frames after the plan would have been made on the ground.
    for (const bool moving : {true, false}) {
        SCOPED_TRACE(moving ? "falling" : "hanging still");
        TRestFixture air;
        const int32_t planned = air.FramesUntilPlanned([&](TVump& vump, int32_t frame) {
            if (frame > ready + 10) return false;
            vump.Pos = {1000, TRestFixture::Ground - 200 + (moving ? frame : 0)};
            vump.Moving = moving;
            return true;
        });
        EXPECT_GT(planned, ready + 10) << "planned while the Vump was still in the air";
        EXPECT_EQ(air.FiredShot().Angle, level.Angle) << "the shot was aimed from the air";
    }
}
