// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_gifts.h"

#include "u_random.h"

#include <gtest/gtest.h>

namespace {
// Checks how DrawGiftWeapon picks a weapon from a team's stocks, by fixing the random seed and
// counting what comes out. Only prepares the stocks: it starts from a team's initial munitions,
// zeroes the positive counts, leaves negative ones as they are, and then sets the one weapon under
// test.
TMunitions Only(TWeaponId weapon, int32_t count)
{
    TTeam team(0, 1);
    TMunitions m = team.InitialMunitions;
    for (int32_t& c : m)
        if (c > 0) c = 0;
    m[weapon] = count;
    return m;
}
}

TEST(GiftDraw, NothingCountableGivesTheArmagedon)
{
    TMunitions m = Only(WeaponBow, 0);
    // With no positive count left, the draw has to fall back on the Armagedon each time.
    m[WeaponArmagedon] = 0;
    RandomSeed(1);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(DrawGiftWeapon(m), WeaponArmagedon);
}

TEST(GiftDraw, ThreeTelepodsComeOutThreeTimesInFive)
{
    // Bazooka and grenade are unlimited: each adds one to the weight left before the telepod's turn.
    const TMunitions m = Only(WeaponTelepod, 3);
    RandomSeed(42);
    int telepods = 0;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) {
        const TWeaponId w = DrawGiftWeapon(m);
        ASSERT_TRUE(w == WeaponTelepod || w == WeaponArmagedon) << int(w);
        telepods += w == WeaponTelepod;
    }
    // The telepod weighs 3 against 2 for the unlimited weapons, so 3 / 5 = 0.6 is expected. The
    // tolerance of 0.02 is 400 draws out of 20000.
    EXPECT_NEAR(telepods / double(Draws), 0.6, 0.02);
}

TEST(GiftDraw, BiggerStocksAreMoreLikelyAndEmptyOnesNever)
{
    TMunitions m = Only(WeaponGun, 20);
    m[WeaponDynamite] = 2;
    RandomSeed(9);
    int gun = 0, dynamite = 0;
    for (int i = 0; i < 5000; ++i) {
        const TWeaponId w = DrawGiftWeapon(m);
        gun += w == WeaponGun;
        dynamite += w == WeaponDynamite;
        ASSERT_TRUE(w == WeaponGun || w == WeaponDynamite || w == WeaponArmagedon) << int(w);
    }
    // The stocks stand at 20 to 2, ten to one; asking for only five to one leaves room for chance.
    EXPECT_GT(gun, 5 * dynamite);
    EXPECT_GT(dynamite, 0);
}

TEST(GiftDraw, EveryWeaponOfTheCatalogueCanComeOutOfACrate)
{
    RandomSeed(5);
    for (const TWeaponRow& row : WeaponRows) {
        const TMunitions m = Only(row.Id, 50);
        bool drawn = false;
        // Stops at the first hit, so 100 draws is the limit and not the usual cost.
        for (int i = 0; i < 100 && !drawn; ++i) drawn = DrawGiftWeapon(m) == row.Id;
        EXPECT_TRUE(drawn) << row.Label;
    }
}
