// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_fixture.h"
#include "u_random.h"
#include "u_round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
// Follows explosions from the random drawing of their puffs to their effect on terrain, Vumps and
// boxes. Each explosion made here has 13 puffs in three rings of 1, 3 and 9, and the rings act one
// after another as TExplosionsPhy is updated. A puff that reaches a box makes TExplosifsManager
// remove it and start a new explosion, so blasts can chain. Puffs walks the list through NextPuff,
// from null until it returns false, and copies the puffs so that tests can work out expected
// losses before any update.
std::vector<TPuff> Puffs(const TExplosion& e)
{
    std::vector<TPuff> all;
    for (const TPuff* p = nullptr; e.NextPuff(p);) all.push_back(*p);
    return all;
}

// A wide solid block with every Vump parked far away from the blasts.
class Explosions : public ::testing::Test {
protected:
    Explosions()
    {
        for (int32_t t = 0; t < 2; ++t) M.Place(t, 0, 10 + 20 * t, 10);
    }
    TMatchFixture M{TerrainFromRects(1200, 600, {{0, 100, 1200, 500}}), {.Boxes = 3}};
    TExplosionsPhy& E = *M.Physics->Explosions;
    TExplosifsManager& B = *M.Physics->Explosifs;
};
}

TEST(Explosion, PuffsRingsSizesAndFrames)
{
    RandomSeed(7);
    const TExplosion e(300, 200, 0, 150, 75);
    const std::vector<TPuff> puffs = Puffs(e);
    ASSERT_EQ(puffs.size(), 13u);
    for (size_t i = 0; i < puffs.size(); ++i) {
        const int ring = i == 0 ? 1 : i < 4 ? 2 : 3;
        EXPECT_EQ(puffs[i].X, 300);
        EXPECT_EQ(puffs[i].Y, 200);
        // The frames start at -3, -5 and -7, which is what sets the rings two updates apart.
        EXPECT_EQ(puffs[i].Frame, -(2 * ring + 1));
        // Rings 1 and 2 have a base of 150 and ring 3 of 75. From ring 2 on the size is scaled by
        // 75 to 100 %, so the lowest values are 112.5 and 56.25, rounded to 112 and 56.
        const int low = ring == 1 ? 150 : ring == 2 ? 112 : 56;
        const int high = ring == 3 ? 75 : 150;
        EXPECT_GE(puffs[i].Size, low) << i;
        EXPECT_LE(puffs[i].Size, high) << i;
    }
    const TExplosion kamikaze(0, 0, 150, 300, 150);
    int larger = 0;
    // Frame -7 marks ring 3, whose base is half of 300.
    for (const TPuff& p : Puffs(kamikaze)) larger += p.Size > (p.Frame == -7 ? 150 : 300);
    EXPECT_GT(larger, 0) << "a floor above 100 makes later puffs larger than their base";
}

TEST(Explosion, DrawsAngleDistanceAndSizeInThatOrder)
{
    RandomSeed(99);
    const TExplosion e(500, 400, 75, 150, 75);
    // The same seed replays the numbers the explosion has used, so the loop below must draw
    // exactly as the constructor does. One draw more, fewer or in another place would shift all
    // the puffs after it.
    RandomSeed(99);
    size_t i = 0;
    const std::vector<TPuff> puffs = Puffs(e);
    for (int k = 1; k <= 3; ++k)
        for (int c = 0; c < (k == 1 ? 1 : k == 2 ? 3 : 9); ++c, ++i) {
            const double a = Random(1000) * 2 * std::numbers::pi / 1000;
            const int r = Random(75) * k / 3;
            // The divisor is 1, 1 and 2 for the three rings. Ring 1 keeps its full size and draws
            // no random number for it.
            int size = 150 / (k - k / 2);
            if (k > 1) size = Round((25 * Random(1000) / 1000.0 + 75) * size / 100);
            EXPECT_EQ(puffs[i].X, Round(std::cos(a) * r) + 500) << i;
            EXPECT_EQ(puffs[i].Y, Round(std::sin(a) * r) + 400) << i;
            EXPECT_EQ(puffs[i].Size, size) << i;
        }
}

TEST_F(Explosions, RingsActOnTheEighthTenthAndTwelfthUpdateEachOnce)
{
    TVump& v = M.Vump(0, 0);
    // Enough health for every loss to show in full, without stopping at 0.
    v.Health = 100000;
    M.Place(0, 0, 640, 300);
    E.Explode(Vector(600, 300), 0, 75, 150);
    const std::vector<TPuff> puffs = Puffs(*E.Explosions.back());
    const double d = std::hypot(40, 0);
    // Adds up what a group of puffs takes from the Vump 40 px away, rounding each puff on its own:
    // the first, of size 150, takes 110 * 40 / 150, or 29. The distance stays the same because
    // only the explosions are updated, so the speed from a blast never moves the Vump.
    auto loss = [&](size_t from, size_t to) {
        int sum = 0;
        for (size_t i = from; i < to; ++i)
            if (puffs[i].Size > d) sum += Round((puffs[i].Size - d) * 40 / puffs[i].Size);
        return sum;
    };
    const int expected[14] = {0, 0, 0, 0, 0, 0, 0, 0, loss(0, 1), 0, loss(1, 4), 0, loss(4, 13), 0};
    int32_t health = v.Health;
    for (int update = 1; update <= 13; ++update) {
        // A sound is noticed by the change of channel. Updates on which the Vump gets hurt are
        // left out of the check for silence.
        const int32_t channel = M.Noise.Channel;
        E.Update();
        EXPECT_EQ(health - v.Health, expected[update]) << "update " << update;
        health = v.Health;
        const bool carved = !IsSolid(M.Physics->Terrain.get(), Vector(600, 300));
        EXPECT_EQ(carved, update >= 8) << update;
        if (update == 7) {
            EXPECT_NE(M.Noise.Channel, channel) << "the explosion sound";
        } else if (expected[update] == 0) {
            EXPECT_EQ(M.Noise.Channel, channel) << update;
        }
        EXPECT_EQ(E.AllFinished(), update == 13) << update;
    }
}

TEST_F(Explosions, ABoxReachedByAPuffStartsAnExplosionUpdatedFromTheNextStep)
{
    B.Items.resize(2);
    // Box centres lie 14 px in from Pos, at 714 and 834. The first is 114 px from the blast,
    // within the 150 of its puff; the second is 234 px away and can be reached only from the first
    // box's own explosion.
    B.Items[0].Pos = Vector(700, 72);
    B.Items[1].Pos = Vector(820, 72);
    E.Explode(Vector(600, 86), 0, 75, 150);
    for (int update = 1; update <= 7; ++update) E.Update();
    EXPECT_EQ(B.Items.size(), 2u);
    E.Update();
    ASSERT_EQ(B.Items.size(), 1u) << "the first box went off on the eighth update";
    ASSERT_EQ(E.Explosions.size(), 2u);
    EXPECT_EQ(E.Explosions[1]->Age, 0) << "not updated in the pass that created it";
    for (int update = 1; update <= 7; ++update) E.Update();
    EXPECT_EQ(B.Items.size(), 1u);
    E.Update();
    EXPECT_TRUE(B.Items.empty()) << "the second box on the new explosion's eighth update";
    EXPECT_EQ(E.Explosions.size(), 3u);
    EXPECT_FALSE(E.AllFinished());
}

TEST_F(Explosions, DetonateMovesTheLastBoxIntoTheGap)
{
    B.Items.resize(3);
    for (int i = 0; i < 3; ++i) B.Items[i].Pos = Vector(100 * i + 300, 72);
    // Box 2 takes slot 0 and box 1 stays in place, so indexes do not keep their order: code that
    // removes while walking has to look at the same index again.
    B.Detonate(0);
    ASSERT_EQ(B.Items.size(), 2u);
    EXPECT_DOUBLE_EQ(B.Items[0].Pos.X, 500);
    EXPECT_DOUBLE_EQ(B.Items[1].Pos.X, 400);
    const TPuff& first = *E.Explosions.back()->First;
    EXPECT_EQ(first.Size, 150);
    // The first puff lies within a third of a 75 px spread, 25 px, and the extra half leaves room
    // for rounding.
    EXPECT_LE(std::hypot(first.X - 300, first.Y - 72), 25.5) << "at the box's corner";
}

TEST_F(Explosions, TriggerSquareIsStrict)
{
    B.Items.resize(1);
    TPuff puff;
    puff.X = 400;
    puff.Y = 300;
    puff.Size = 150;
    // Exactly 150 px away on one axis is out of reach. The second position is 149 px away on both
    // axes, about 211 px in a straight line, and still goes off because each axis is tested on its
    // own.
    B.Items[0].Pos = Vector(400 + 150 - 14, 300 - 14);
    EXPECT_FALSE(B.TryTrigger(puff, 0));
    B.Items[0].Pos = Vector(400 + 149 - 14, 300 + 149 - 14);
    EXPECT_TRUE(B.TryTrigger(puff, 0));
    EXPECT_TRUE(B.Items.empty());
}

TEST_F(Explosions, BoxesGoOffWhenTheyLandHardOrSink)
{
    B.Items.resize(2);
    B.Items[0].Pos = Vector(300, 60);
    B.Items[0].Speed = Vector(0, 600);
    B.Items[1].Pos = Vector(500, 60);
    B.Items[1].Speed = Vector(0, 300);
    // Boxes drift with the wind, and the survivor is recognised below by its X still being exactly
    // 500.
    M.Physics->Forces->Wind = Vector(0, 0);
    B.Update();
    ASSERT_EQ(B.Items.size(), 1u);
    EXPECT_DOUBLE_EQ(B.Items[0].Pos.X, 500);
    EXPECT_EQ(E.Explosions.size(), 1u);
}

TEST(ExplosifsPlacement, BoxesStandOnTheGroundOrAreLeftOut)
{
    TMatchFixture ground(TerrainFromRects(400, 300, {{0, 200, 400, 100}}), {.Boxes = 5});
    ASSERT_EQ(ground.Physics->Explosifs->Items.size(), 5u);
    for (const TExplosif& box : ground.Physics->Explosifs->Items) {
        TVector p;
        EXPECT_FALSE(ground.Physics->Collisions->HitsTerrain(box, p));
        EXPECT_TRUE(ground.Physics->Collisions->IsOnGround(box, p));
    }
    TMatchFixture sky(TerrainFromRects(400, 300, {}), {.Boxes = 5});
    EXPECT_TRUE(sky.Physics->Explosifs->Items.empty());
}

// A thin floating bar beside the spot where ten explosions go off, one after another: what is left of
// it is scorched where the rims reached it, never below the deepest rim (half its colour), and keeps
// its own colour beyond them; a plain floor under it all holds the Vumps.
TEST(Explosion, TenExplosionsOnOneSpotLeaveAThinPieceInItsOwnColours)
{
    TMatchFixture m(TerrainFromRects(900, 400, {{100, 100, 700, 4}, {0, 380, 900, 20}}));
    for (int32_t t = 0; t < 2; ++t) m.Place(t, 0, 20 + 30 * t, 339);
    SDL_Surface* s = m.Physics->Terrain.get();
    Uint8 ground[4];
    SDL_GetRGBA(GroundColor(s), s->format, &ground[0], &ground[1], &ground[2], &ground[3]);
    TExplosionsPhy& e = *m.Physics->Explosions;
    for (int32_t i = 0; i < 10; ++i) {
        e.Explode(Vector(450, 175), 40, 75, 150);
        while (!e.AllFinished()) e.Update();
    }
    int scorched = 0, left = 0;
    for (int32_t x = 100; x < 800; ++x)
        for (int32_t y = 100; y < 104; ++y) {
            Uint8 c[4];
            SDL_GetRGBA(GetPixel(s, x, y), s->format, &c[0], &c[1], &c[2], &c[3]);
            // Pixels less than half opaque count as blown away and have no colour to check.
            if (c[3] < 128) continue;
            ++left;
            // The added 1 allows for halving in whole numbers: 101 halves to 50, and 2 * 50 + 1 is
            // 101 again.
            for (int i = 0; i < 3; ++i) EXPECT_GE(2 * c[i] + 1, ground[i]) << x << "," << y << " channel " << i;
            if (c[0] < ground[0]) ++scorched;
            // That is 193 columns, so left of 257 and right of 643 the bar must be untouched.
            if (std::abs(x - 450) > 62 + 50 + 80 + 1) {
                EXPECT_EQ(GetPixel(s, x, y), GroundColor(s)) << x << "," << y;
            }
        }
    // With nothing left of the bar, the colour checks above would pass without having looked at a
    // pixel.
    EXPECT_GT(left, 0);
    EXPECT_GT(scorched, 100);
}
