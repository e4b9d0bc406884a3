// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapons_match.h"

#include <gtest/gtest.h>

namespace {
// Plays supply crates through a whole match: the drop, the landing, sinking in water, and what
// opening each kind does. The fixture sets two Vumps 400 pixels apart on flat ground, lets three
// frames pass and turns the first to the right. A test then places a crate with CrateBeside,
// adjusts health or stock, and calls WalkRight to open it. Adjustments have to come before that
// step, since a single one is enough to take the crate.
struct TCrateMatch {
    TCrateMatch() : M(FlatGround())
    {
        M.Place(0, 0, 200, 359);
        M.Place(1, 0, 600, 359);
        M.Match.Frames(3);
        M.Vump(0, 0).Facing = 1;
    }
    // A crate of the kind resting on the ground just right of the shooter.
    TGift& CrateBeside(uint8_t kind, uint8_t weapon = 0)
    {
        M.Gifts().DropGift();
        // DropGift puts the new crate at the front of the list; its random kind, weapon and
        // position are then overwritten.
        TGift& g = *M.Gifts().Gifts.front();
        g.Kind = kind;
        g.Weapon = weapon;
        g.Pos = Vector(207, 368);
        // Marked as landed and without a parachute, so the crate counts as lying on the ground and
        // not as still falling.
        g.Landed = true;
        g.Parachute = false;
        return g;
    }
    void WalkRight()
    {
        // One move and one frame suffice to reach the crate, which lies 7 pixels right of the
        // shooter's x of 200.
        M.Physics().Move(1, 1);
        M.Match.Frame();
    }
    TWeaponsMatch M;
};
}

TEST(Crates, DropFallsFromTheTopAndDrawsItsKind)
{
    TWeaponsMatch m(FlatGround());
    int kinds[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        m.Gifts().DropGift();
        // No frame is played, so the crates pile up; the newest must be at the front, or the same
        // one would be counted again and again.
        const TGift& g = *m.Gifts().Gifts.front();
        ASSERT_GE(g.Pos.X, 0);
        ASSERT_LT(g.Pos.X, 800);
        ASSERT_EQ(g.Pos.Y, 0);
        ASSERT_TRUE(g.Parachute);
        // Stops the test before a kind of 3 or more could index past the end of kinds.
        ASSERT_LT(g.Kind, 3);
        ++kinds[g.Kind];
    }
    // Out of 3000 drops about 1500, 900 and 600 are expected. The bound of 0.04 allows 120 crates
    // either way.
    EXPECT_NEAR(kinds[GiftWeapon] / 3000.0, 0.5, 0.04);
    EXPECT_NEAR(kinds[GiftHealth] / 3000.0, 0.3, 0.04);
    EXPECT_NEAR(kinds[GiftTrap] / 3000.0, 0.2, 0.04);
}

TEST(Crates, LandingPausesTheGameAndRestartsTheTurnClock)
{
    TCrateMatch c;
    c.M.Gifts().DropGift();
    TGift& g = *c.M.Gifts().Gifts.front();
    g.Pos = Vector(400, 200);
    int32_t frames = 0;
    // The limit of 100 frames turns a crate that never lands into a failure instead of an endless
    // loop.
    while (!g.Landed && frames < 100) {
        c.M.Match.Frame();
        ++frames;
    }
    ASSERT_TRUE(g.Landed);
    EXPECT_FALSE(g.Parachute);
    EXPECT_EQ(c.M.Played(SoundObjectFall), 1);
    // The frame advanced the clock by 50 ms after the landing step.
    EXPECT_EQ(c.M.Physics().Timer->Remaining(), TPhysics::TurnTime + 2000 - 50);
    EXPECT_TRUE(c.M.Physics().GameStates->HasTimer());
    // Ten further frames must not repeat the landing: the sound count stays at 1 and the crate
    // stays in the list.
    c.M.Match.Frames(10);
    EXPECT_EQ(c.M.Played(SoundObjectFall), 1);
    EXPECT_EQ(c.M.Gifts().Gifts.size(), 1u);
}

TEST(Crates, CrateInTheWaterLandsAndSinks)
{
    TCrateMatch c;
    c.M.Gifts().DropGift();
    c.M.Gifts().Gifts.front()->Pos = Vector(850, 500);  // beyond the edge: nothing under it
    int32_t frames = 0;
    // Looks the crate up through the list on each pass and keeps no reference, since the crate
    // leaves the list when it has sunk.
    while (!c.M.Gifts().Gifts.empty() && frames < 100) {
        c.M.Match.Frame();
        ++frames;
    }
    EXPECT_TRUE(c.M.Gifts().Gifts.empty());
    EXPECT_EQ(c.M.Played(SoundObjectFall), 1);
}

TEST(Crates, HealthCrateHealsFullyWhenWalkedInto)
{
    TCrateMatch c;
    c.CrateBeside(GiftHealth);
    c.M.Vump(0, 0).Health = 35;
    c.WalkRight();
    EXPECT_TRUE(c.M.Gifts().Gifts.empty());
    EXPECT_EQ(c.M.Vump(0, 0).Health, 100);
    // Healing shows as negative damage: 35 - 100 = -65.
    EXPECT_EQ(c.M.Vump(0, 0).DamageShown, -65);
    EXPECT_EQ(c.M.Played(SoundTakeObject), 1);

    // At full health nothing is gained, so the number shown must be 0.
    TCrateMatch full;
    full.CrateBeside(GiftHealth);
    full.WalkRight();
    EXPECT_EQ(full.M.Vump(0, 0).Health, 100);
    EXPECT_EQ(full.M.Vump(0, 0).DamageShown, 0);
}

TEST(Crates, WeaponCrateAddsOneMunitionToTheCurrentTeam)
{
    TCrateMatch c;
    // Emptied first, so that the 1 found after opening can only come from the crate.
    c.M.Team(0).Munitions[WeaponRisingTide] = 0;
    c.CrateBeside(GiftWeapon, WeaponRisingTide);
    c.WalkRight();
    EXPECT_EQ(c.M.Team(0).Munitions[WeaponRisingTide], 1);
    // The other team's stock was not touched: its 1 is what it started with, not a second gift.
    EXPECT_EQ(c.M.Team(1).Munitions[WeaponRisingTide], 1);
    EXPECT_EQ(c.M.LastMessage(), "One weapon Rising Tide received !");
    // Firing shows that the received munition is usable and is spent, back to 0.
    c.M.Fire(c.M.Shot(WeaponRisingTide));
    EXPECT_EQ(c.M.State(), StateMotion);
    EXPECT_EQ(c.M.Team(0).Munitions[WeaponRisingTide], 0);
}

TEST(Crates, TrapCrateExplodesUnderTheOpener)
{
    TCrateMatch c;
    c.CrateBeside(GiftTrap);
    c.WalkRight();
    ASSERT_EQ(c.M.ExplosionCount(), 1u);
    const std::string said = c.M.LastMessage();
    EXPECT_TRUE(said == "AhhaAHAH ! Powned !" || said == "Fail.") << said;
    // The explosion is counted right after the step, but the loss of health is given 15 frames to
    // appear.
    c.M.Match.Frames(15);
    EXPECT_LT(c.M.Vump(0, 0).Health, 100);
}

TEST(Crates, FallingOntoACrateDoesNotOpenItNorDoesWalkingAway)
{
    TCrateMatch c;
    c.CrateBeside(GiftHealth);
    // Starts above the crate at x 207 and falls onto it. The health of 40 is needed because
    // healing would not show at 100.
    c.M.Place(0, 0, 215, 250);
    c.M.Vump(0, 0).Health = 40;
    c.M.Match.Frames(20);
    EXPECT_EQ(c.M.Gifts().Gifts.size(), 1u);
    EXPECT_EQ(c.M.Vump(0, 0).Health, 40);
    // Now 53 pixels to the right of the crate, so the step to the right leads away from it.
    c.M.Place(0, 0, 260, 359);
    c.M.Match.Frames(3);
    c.WalkRight();
    EXPECT_EQ(c.M.Gifts().Gifts.size(), 1u);
}
