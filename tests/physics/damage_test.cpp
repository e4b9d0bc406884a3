// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Calls TDamage directly on placed Vumps and on flat ground, without running the match. A blast or
// push changes speed and health at once, and a death goes on to the match statistics, where it is
// credited to team 0 because its turn never passes in these tests. Distances are measured from the
// position given to Place.
class Damage : public ::testing::Test {
protected:
    TMatchFixture M{TerrainFromRects(800, 400, {{0, 300, 800, 100}}), {.Teams = 3, .Vumps = 2}};
    TDamage& D = *M.Physics->Damage;
};
}

TEST_F(Damage, BlastThrowsSpinsAndHurtsByDistance)
{
    M.Place(0, 0, 400 - 45, 200 - 60);  // 75 px up-left of the centre
    M.Place(1, 0, 400 + 149.5, 200);    // just inside the radius
    M.Place(2, 0, 400 + 150, 200);      // on the edge: untouched
    // The first Vump is 75 px away, half the radius, so it gets half of everything: 20 damage and
    // a speed of 750, split 45 : 60 into -450 and -600. At 149.5 px the share is 1/300, a speed of
    // 5.
    D.Blast(Vector(400, 200), 150, 40, 1500);
    const TVump& a = M.Vump(0, 0);
    EXPECT_NEAR(a.Speed.X, -450, 1e-9);
    EXPECT_NEAR(a.Speed.Y, -600, 1e-9);
    EXPECT_DOUBLE_EQ(a.RotationSpeed, 375);
    EXPECT_EQ(a.Health, 80);
    EXPECT_EQ(a.DamageShown, 20);
    const TVump& b = M.Vump(1, 0);
    EXPECT_NEAR(b.Speed.X, 5, 1e-9);
    EXPECT_DOUBLE_EQ(b.RotationSpeed, 0) << "too slow to spin";
    EXPECT_EQ(b.Health, 100) << "Round(0.133) is 0";
    EXPECT_DOUBLE_EQ(M.Vump(2, 0).Speed.X, 0);
}

TEST_F(Damage, ADeathIsCountedOnceAndCreditedToTheTeamWhoseTurnItIs)
{
    TVump& own = M.Vump(0, 1);
    own.Health = 15;
    D.Hurt(own.Id, 20);
    EXPECT_EQ(own.Health, 0);
    EXPECT_EQ(own.DamageShown, 20);
    // A dead Vump still adds to DamageShown, 20 + 20, but not to the deaths.
    D.Hurt(own.Id, 20);
    D.Kill(own.Id);
    EXPECT_EQ(own.DamageShown, 40);
    EXPECT_EQ(M.Statistics.Teams[0].Deads, 1);
    EXPECT_EQ(M.Statistics.Teams[0].Suicides, 1);
    EXPECT_EQ(M.Statistics.Teams[0].Kills, 0);
    D.Kill(M.Vump(2, 0).Id);
    EXPECT_EQ(M.Statistics.Teams[2].Deads, 1);
    EXPECT_EQ(M.Statistics.Teams[0].Kills, 1);
    EXPECT_EQ(M.Statistics.Teams[2].Suicides, 0);
}

TEST_F(Damage, PushStrikesOnlyTheFacingSide)
{
    const struct {
        uint8_t Facing;
        bool Left, Above, Right;
    } cases[] = {{0, true, false, false}, {1, false, false, true}, {2, false, false, false}};
    for (const auto& c : cases) {
        // Placing everyone again also clears the speed from the case before, which the zero checks
        // rely on.
        M.Place(0, 0, 380, 200);
        M.Place(1, 0, 400, 180);
        M.Place(2, 0, 420, 200);
        D.Push(Vector(400, 200), 50, 30, 800, c.Facing);
        EXPECT_EQ(M.Vump(0, 0).Speed.X != 0, c.Left) << int(c.Facing);
        EXPECT_EQ(M.Vump(1, 0).Speed.Y != 0, c.Above) << int(c.Facing);
        EXPECT_EQ(M.Vump(2, 0).Speed.X != 0, c.Right) << int(c.Facing);
    }
}

TEST_F(Damage, AMissingVumpIsNeverTouched)
{
    TStdoutCapture out;
    D.Hurt(TVumpId{5, 0}, 10);
    D.Kill(TVumpId{0, 9});
    EXPECT_EQ(out.Lines().size(), 2u);
}

TEST_F(Damage, EraseRectClipsToTheImage)
{
    SDL_Surface* t = M.Physics->Terrain.get();
    // The rectangle would reach column 839, past the last one at 799, and row 339.
    D.EraseRect(790, 290, 50, 50);
    TVector p = Vector(795, 310);
    EXPECT_FALSE(IsSolid(t, p));
    EXPECT_TRUE(IsSolid(t, Vector(789, 310)));
    EXPECT_TRUE(IsSolid(t, Vector(795, 345)));
}
