// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's strikes from above and below, seen from the match: the computer walled in with one
// such weapon, what it drops, where, and what that costs each side.
#include "u_ai.h"
#include "u_ai_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {
constexpr int32_t FloorY = 500;
constexpr int32_t VumpHeight = 41;  // from a Vump's top to the ground it stands on
constexpr double OnFloor = FloorY - VumpHeight;

SurfacePtr Field()
{
    SurfacePtr t = MakeTerrain(2400, 800);
    Ground(t.get(), 0, FloorY, 2400, 300);
    return t;
}

// Two Vumps a side unless the test wants more; the computer's first stands walled in at X 1200 and holds
// only Weapon.
struct TStrikeDuel : TComputerDuel {
    TStrikeDuel(SurfacePtr terrain, TWeaponId weapon, int32_t nbVumps = 2) : TComputerDuel(std::move(terrain), nbVumps)
    {
        World.Stand(1, 0, 1200, OnFloor);
        WallIn(World.Terrain(), 1200, FloorY);
        World.HoldOnly(1, {weapon});
    }

    // One computer turn in this wind, calm unless the test says otherwise.
    bool PlayTurn(double wind = 0)
    {
        BeginTurn();
        World.Physics->Forces->Wind = {wind, 0};
        return FinishTurn();
    }

    // The first shot the computer fired with Weapon this turn.
    std::optional<TShot> Fired(TWeaponId weapon) const
    {
        for (const TShot& shot : Shots())
            if (shot.Weapon == weapon) return shot;
        return std::nullopt;
    }
};
}

TEST(AiStrikes, TheKrisboulFallsOnAnEnemyWithNoMateOfTheComputerBesideIt)
{
    // The nearest enemies stand beside a mate of the computer's: the block would crush it with them.
    TStrikeDuel duel(Field(), WeaponKrisboul, 3);
    TVump& mate = duel.World.Stand(1, 1, 560, OnFloor);
    duel.World.Stand(0, 0, 500, OnFloor);
    duel.World.Stand(0, 2, 620, OnFloor);
    const double alone = duel.World.Stand(0, 1, 2100, OnFloor).Pos.X;
    ASSERT_TRUE(duel.PlayTurn());
    const auto shot = duel.Fired(WeaponKrisboul);
    ASSERT_TRUE(shot) << "no krisboul dropped";
    EXPECT_NEAR(shot->Target.X, alone, 20) << "the krisboul was dropped beside the computer's own mate";
    EXPECT_EQ(mate.Health, 100);
}

TEST(AiStrikes, TheAirStrikeIsAimedUpwindSoThatItsBombsComeDownOnTheEnemy)
{
    for (const double wind : {-450.0, 450.0}) {
        SCOPED_TRACE(testing::Message() << "wind " << wind);
        TStrikeDuel duel(Field(), WeaponBombarVump);
        const TVump& enemy = duel.World.Stand(0, 0, 500, OnFloor);
        const double x = enemy.GetCenter().X;
        ASSERT_TRUE(duel.PlayTurn(wind));
        const auto shot = duel.Fired(WeaponBombarVump);
        ASSERT_TRUE(shot) << "no air strike planned in this wind";
        EXPECT_LT((shot->Target.X - x) * wind, 0) << "aimed downwind of the enemy";
        EXPECT_LT(enemy.Health, 100) << "the bombs came down beside the enemy";
        EXPECT_EQ(duel.World.Vump(1, 0).Health, 100);
    }
}

TEST(AiStrikes, BombsAreReckonedToBurstOnARoofOverTheEnemy)
{
    // A slab 10 pixels thick, 160 pixels over the enemy: bombs falling fast cross it within a step.
    for (const bool mateOnRoof : {false, true}) {
        SCOPED_TRACE(mateOnRoof ? "a mate of the computer's on the roof" : "nobody on the roof");
        TStrikeDuel duel(Field(), WeaponBombarVump);
        Ground(duel.World.Terrain(), 400, 300, 250, 10);
        const double x = duel.World.Stand(0, 0, 500, OnFloor).GetCenter().X;
        if (mateOnRoof) duel.World.Stand(1, 1, 530, 300 - VumpHeight);
        ASSERT_TRUE(duel.PlayTurn());
        const auto shot = duel.Fired(WeaponBombarVump);
        if (mateOnRoof) {
            EXPECT_FALSE(shot) << "the air strike was dropped on the roof where the computer's own mate stands";
            EXPECT_EQ(duel.World.Vump(1, 1).Health, 100);
        } else {
            ASSERT_TRUE(shot) << "no air strike dropped on the roof over the enemy";
            EXPECT_NEAR(shot->Target.X, x, 20);
        }
    }
}

TEST(AiStrikes, BombsThatFallIntoTheSeaAreNotReckonedToLandOnItsFloor)
{
    // The enemy on a pillar as wide as itself out at sea: of the three bombs some hit the pillar, the
    // others go into the water, and where they would meet the sea floor 280 pixels down says nothing
    // of where the strike lands.
    SurfacePtr terrain = MakeTerrain(2400, 800);
    Ground(terrain.get(), 0, FloorY, 1400, 300);
    Ground(terrain.get(), 1400, 780, 1000, 20);
    Ground(terrain.get(), 1592, FloorY, 16, 280);
    TStrikeDuel duel(std::move(terrain), WeaponBombarVump);
    duel.World.Physics->WaterLevel = 200;
    const double x = duel.World.Stand(0, 0, 1592, OnFloor).GetCenter().X;
    ASSERT_TRUE(duel.PlayTurn());
    const auto shot = duel.Fired(WeaponBombarVump);
    ASSERT_TRUE(shot) << "no air strike on the enemy at sea: bombs were reckoned to go on under the water";
    EXPECT_NEAR(shot->Target.X, x, 20);
}

namespace {
// The rising tide's crest reaches 195 pixels over the water: on a field 800 pixels high, down to Y 600.
// Pits 750 pixels deep hold the Vumps that would drown.
struct TTideCase {
    const char* Name;
    bool ShooterLow;  // the computer's Vump that plays
    bool MateLow;     // its other Vump (else dead)
    bool EnemyLow;
    bool LetIn;
};

const TTideCase TideCases[] = {
    {"the enemy in a pit, the computer high", false, false, true, true},
    {"the computer in a pit, the enemy high", true, false, false, false},
    {"one enemy and one of the computer's in pits", false, true, true, false},
};

constexpr int32_t PitFloor = 750;

// A pit at X for a Vump at its bottom, or a Vump on the floor beside X.
TVump& StandAt(TStrikeDuel& duel, int32_t team, int32_t index, int32_t x, bool low)
{
    if (low) {
        SDL_Rect pit{static_cast<Sint16>(x - 20), FloorY, 56, PitFloor - FloorY};
        SDL_FillRect(duel.World.Terrain(), &pit, SDL_MapRGBA(duel.World.Terrain()->format, 0, 0, 0, 0));
    }
    return duel.World.Stand(team, index, x, (low ? PitFloor : FloorY) - VumpHeight);
}
}

TEST(AiStrikes, TheRisingTideIsLetInOnlyWhenItDrownsMoreOfTheEnemyThanOfItsOwn)
{
    for (const TTideCase& c : TideCases) {
        SCOPED_TRACE(c.Name);
        TStrikeDuel duel(Field(), WeaponRisingTide);
        if (c.ShooterLow) StandAt(duel, 1, 0, 1200, true);
        if (c.MateLow) StandAt(duel, 1, 1, 1600, true);
        const TVump& enemy = StandAt(duel, 0, 0, 500, c.EnemyLow);
        ASSERT_TRUE(duel.PlayTurn());
        const bool letIn = duel.Fired(WeaponRisingTide).has_value();
        EXPECT_EQ(letIn, c.LetIn) << (c.LetIn ? "the tide was kept back" : "the tide was let in");
        if (c.LetIn) {
            EXPECT_EQ(enemy.Health, 0) << "the enemy in the pit did not drown";
        } else {
            EXPECT_EQ(duel.World.Vump(1, 0).Health, 100);
        }
    }
}
