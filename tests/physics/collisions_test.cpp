// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_fixture.h"
#include "u_random.h"

#include <gtest/gtest.h>

namespace {
// Ground from row 200 down on a 400 x 300 terrain.
class Collisions : public ::testing::Test {
protected:
    // C and V refer to objects owned by M, so M has to be declared first: members are initialised
    // in the order of their declaration.
    TMatchFixture M{TerrainFromRects(400, 300, {{0, 200, 400, 100}})};
    TCollisions& C = *M.Physics->Collisions;
    TVump& V = M.Vump(0, 0);

    // Drops the body straight down at the speed so that the tick ends with its bottom 5 px deep.
    void Falling(TObject& body, double speed)
    {
        // Step takes Pos as the end of the tick and looks back along Speed for 0.05 s. Even at
        // 150, the slowest speed used here, that is 7.5 px, so the body starts above the ground.
        body.Speed = Vector(0, speed);
        body.Pos = Vector(100, 205 - body.Height);
    }
};
}

TEST_F(Collisions, FallDamageRoundsHalvesToEven)
{
    // The losses follow (speed - 500) / 20, with halves going to the even number: 510 gives 0.5
    // and loses 0, 530 gives 1.5 and loses 2, 550 gives 2.5 and also loses 2, 570 gives 3.5 and
    // loses 4.
    const struct {
        double Speed;
        int32_t Loss;
        bool Hard;
    } cases[] = {{500, 0, false}, {505, 0, false}, {510, 0, false}, {520, 1, true},
                 {530, 2, true},  {550, 2, true},  {570, 4, true},  {700, 10, true}};
    for (const auto& c : cases) {
        V.Health = 100;
        Falling(V, c.Speed);
        // Starts as true to show that Step clears the flag itself when the body is dry.
        bool inWater = true;
        EXPECT_EQ(C.Step(V, true, true, true, inWater), c.Hard) << c.Speed;
        EXPECT_FALSE(inWater);
        EXPECT_EQ(V.Health, 100 - c.Loss) << c.Speed;
        EXPECT_LE(V.Pos.Y + V.Height, 200) << "pushed out of the ground";
    }
}

TEST_F(Collisions, BounceKeepsThirtyPercentOrStops)
{
    // The rest threshold fits the movement per tick, not the speed: 150 is 7.5 px a tick, of which
    // 30 % is 2.25 and below 3, so the crate stops. 201 is 10.05 px, keeps 3.015 and so leaves at
    // -60.3.
    const struct {
        double Speed, After;
    } cases[] = {{300, -90}, {150, 0}, {201, -60.3}};
    for (const auto& c : cases) {
        TGift gift;
        Falling(gift, c.Speed);
        bool inWater = false;
        EXPECT_TRUE(C.Step(gift, true, true, true, inWater)) << "any contact counts for a crate";
        EXPECT_NEAR(gift.Speed.X, 0, 1e-9);
        EXPECT_NEAR(gift.Speed.Y, c.After, 1e-9) << c.Speed;
    }
    // Bounce is called directly here to pin the threshold: 30 % of 29/3 is 2.9 and becomes 0,
    // while 30 % of 10 is exactly 3 and is kept.
    TVector p = Vector(100, 200);
    EXPECT_DOUBLE_EQ(C.Bounce(p, Vector(0, 29.0 / 3), 30).Y, 0) << "2.9 is below the rest threshold";
    EXPECT_DOUBLE_EQ(C.Bounce(p, Vector(0, 10), 30).Y, -3);
}

TEST_F(Collisions, GrenadesKeepSixtyPercentAndSpinsKeepThirtyFive)
{
    for (uint8_t kind : {0, 2}) {
        TProjectileBody shell;
        shell.Kind = kind;
        Falling(shell, 300);
        bool inWater = false;
        C.Step(shell, true, true, true, inWater);
        EXPECT_NEAR(shell.Speed.Y, kind == 2 ? -180 : -90, 1e-9);
    }
    Falling(V, 300);
    // A contact leaves 35 % of the spin, 600 to 210. The usual slowing of the spin does not show,
    // as it belongs to the forces, which are not applied here.
    V.RotationSpeed = 600;
    bool inWater = false;
    C.Step(V, true, true, true, inWater);
    EXPECT_DOUBLE_EQ(V.RotationSpeed, 210);
}

TEST_F(Collisions, ABodyAtRestInTheGroundIsReportedButNotMoved)
{
    TVector p;
    V.Pos = Vector(50, 190);
    EXPECT_TRUE(C.HitsTerrain(V, p));
    EXPECT_DOUBLE_EQ(p.Y, 230) << "bottom edge first";
    bool inWater = false;
    // Without speed there is no path to go back along, so both bodies stay where they are. The
    // results differ by kind: a Vump touching the ground without a hard fall gives false, a shell
    // gives true for the contact alone.
    EXPECT_FALSE(C.Step(V, true, true, true, inWater));
    EXPECT_DOUBLE_EQ(V.Pos.Y, 190);
    TProjectileBody shell;
    shell.Pos = Vector(50, 250);
    EXPECT_TRUE(C.Step(shell, true, true, true, inWater));
    EXPECT_DOUBLE_EQ(shell.Pos.Y, 250);
}

TEST_F(Collisions, SweepStopsAtTheFirstTouchAndUnstickBacksOut)
{
    TProjectileBody shell;
    // At speed 100 the tick covered 5 px, so the sweep starts from 193, tries 194 first and goes
    // on in steps of 0.05 px.
    shell.Pos = Vector(100, 198);
    shell.Speed = Vector(0, 100);
    bool inWater = false;
    EXPECT_TRUE(C.Step(shell, true, true, false, inWater));
    // Touches at 194.5 (bottom 199.5 rounds to the ground row), freed one pixel back.
    EXPECT_DOUBLE_EQ(shell.Pos.Y, 193.5);
}

TEST_F(Collisions, UnstickGivesUpAfterTwiceTheSpeedInPixels)
{
    TProjectileBody shell;
    shell.Pos = Vector(100, 260);
    // Speed 10 covers 0.5 px a tick, so the sweep starts at 259.5 and its first try, one pixel on,
    // is already inside the ground. Twenty pixels of backing off still end below row 200, so no
    // free place is found.
    shell.Speed = Vector(0, 10);
    bool inWater = false;
    EXPECT_TRUE(C.Step(shell, true, true, true, inWater));
    // Entered at 260.5, backed off 20 pixels, then one tick back and stopped.
    EXPECT_DOUBLE_EQ(shell.Pos.Y, 240);
    EXPECT_DOUBLE_EQ(shell.Speed.Y, 0);
}

TEST_F(Collisions, DrowningKillsVumpsButOnlyReportsBoxes)
{
    V.Pos = Vector(10, 295.5);
    V.Speed = Vector(0, 0);
    // The ground is cleared under both bodies, otherwise they would touch terrain as well and the
    // results could not be put down to the water.
    SDL_Rect hole{0, 200, 40, 100};
    SDL_FillRect(M.Physics->Terrain.get(), &hole, 0);
    bool inWater = false;
    EXPECT_TRUE(C.Step(V, true, true, true, inWater));
    EXPECT_TRUE(inWater);
    EXPECT_EQ(V.Health, 0);
    EXPECT_TRUE(V.Removed);
    // The drowned Vump belongs to team 0, whose turn it is, so the death counts as a suicide.
    EXPECT_EQ(M.Statistics.Teams[0].Suicides, 1);
    TExplosif box;
    box.Pos = Vector(5, 296);
    // Reset so that the next check cannot pass on the value left by the Vump.
    inWater = false;
    EXPECT_TRUE(C.Step(box, true, false, true, inWater));
    EXPECT_TRUE(inWater);
    // The limit lies 5 px above the bottom of the 300 px terrain and is strict: 295 is still dry,
    // 295.5 is not.
    V.Pos = Vector(10, 295);
    EXPECT_FALSE(C.IsUnderWater(V));
}

TEST_F(Collisions, InAirHasAPixelOfMarginThatOnGroundHasNot)
{
    SDL_Surface* t = M.Physics->Terrain.get();
    SDL_Rect clear{0, 0, 400, 300};
    SDL_FillRect(t, &clear, 0);
    // The feet are at 199, so row 200 is the one just beneath. The box covers columns 100 to 106:
    // a pixel at 106 carries the Vump, one at 99 or 107 makes it neither on the ground nor in the
    // air, and at 98 or 108 it is in the air.
    V.Pos = Vector(100, 159);
    const struct {
        int X;
        bool OnGround, InAir;
    } cases[] = {{99, false, false}, {107, false, false}, {106, true, false}, {108, false, true}, {98, false, true}};
    for (const auto& c : cases) {
        SDL_FillRect(t, &clear, 0);
        PutPixelAt(t, c.X, 200, GroundColor(t));
        TVector p;
        EXPECT_EQ(C.IsOnGround(V, p), c.OnGround) << c.X;
        EXPECT_EQ(C.IsInAir(V, p), c.InAir) << c.X;
    }
}

TEST_F(Collisions, EachOutlinePointRoundsOnItsOwn)
{
    SDL_Surface* t = M.Physics->Terrain.get();
    SDL_Rect clear{0, 0, 400, 300};
    SDL_FillRect(t, &clear, 0);
    // Row 140 is where the bottom edge lies for a Vump placed at Y = 100, so this single pixel can
    // be met by the bottom points.
    PutPixelAt(t, 3, 140, GroundColor(t));
    // From X = 2.5 the bottom points round to 2, 4, 4, 6, 6, 8, 8 and miss column 3.
    const struct {
        // Away from the halves no column is skipped: from 2.4 the second point is 3.4 and rounds
        // to 3, and from 2.6 the first one does. From 1.5 the points 2.5 and 3.5 round to 2 and 4
        // and pass over 3 again.
        double X;
        bool Hit;
    } cases[] = {{2.5, false}, {2.4, true}, {2.6, true}, {1.5, false}, {3.5, false}};
    for (const auto& c : cases) {
        V.Pos = Vector(c.X, 100);
        TVector p;
        EXPECT_EQ(C.HitsTerrain(V, p), c.Hit) << c.X;
    }
}

TEST_F(Collisions, OutOfMapAtTheBordersAndUnderWater)
{
    // The borders themselves still count as inside: X = 400 is on the map and 400.5 is not.
    const struct {
        double X, Y;
        bool Out;
    } cases[] = {{400.5, 10, true}, {400, 10, false},  {-0.1, 10, true},
                 {10, -0.1, true},  {10, 295.5, true}, {10, 295, false}};
    TProjectileBody shell;
    for (const auto& c : cases) {
        shell.Pos = Vector(c.X, c.Y);
        EXPECT_EQ(C.IsOutOfMap(shell), c.Out) << c.X << "," << c.Y;
    }
}

TEST_F(Collisions, SweptTestFindsAVumpAlongTheLastTick)
{
    V.Pos = Vector(200, 100);
    TProjectileBody shell;
    // At 1000 the tick took the shell from 180 to 230, right across the Vump at 200. Looking at
    // the end position alone would miss it.
    shell.Speed = Vector(1000, 0);
    shell.Pos = Vector(230, 118);
    EXPECT_TRUE(C.SweepAgainst(shell, V));
    EXPECT_NEAR(shell.GetCenter().X, V.GetCenter().X - 5, 0.06) << "left at the touching position";
    shell.Pos = Vector(230, 150);
    EXPECT_FALSE(C.SweepAgainst(shell, V));
    EXPECT_DOUBLE_EQ(shell.Pos.X, 230) << "restored when missed";
    shell.Speed = Vector(0, 0);
    shell.Pos = Vector(201, 118);
    EXPECT_FALSE(C.SweepAgainst(shell, V)) << "a body at rest never moves toward anything";
    shell.Pos = Vector(205, 118);
    shell.Speed = Vector(-10, 0);
    EXPECT_TRUE(C.Overlaps(shell, V));
    // Same position as just before with the speed reversed: Overlaps depends on the direction of
    // travel as well as on the boxes.
    shell.Speed = Vector(10, 0);
    EXPECT_FALSE(C.Overlaps(shell, V)) << "moving away";
}

namespace {
// The sweep as it was before the quick miss test: every step of the tick tried in turn.
bool SweepStepByStep(const TCollisions& c, TObject& a, const TObject& b)
{
    const double s = VectorLength(a.Speed);
    // Handled first because the unit vector below divides by s.
    if (s == 0) return c.Overlaps(a, b);
    const TVector saved = a.Pos;
    a.Pos = VectorAdd(a.Pos, VectorScale(a.Speed, -PhysicsTick));
    const TVector u = VectorScale(a.Speed, 1 / s);
    // The first try is a whole pixel from the start, the later ones PhysicsTick of a pixel apart.
    // With s tries this covers the tick's path: at 1000, 1000 steps of 0.05 px make 50 px.
    const TVector du = VectorScale(u, PhysicsTick);
    a.Pos = VectorAdd(a.Pos, u);
    for (int32_t i = 1; i <= s; ++i) {
        if (c.Overlaps(a, b)) return true;
        a.Pos = VectorAdd(a.Pos, du);
    }
    a.Pos = saved;
    return false;
}
}

TEST_F(Collisions, SweepGivesWhatTryingEveryStepGives)
{
    RandomSeed(7);
    int32_t hits = 0;
    for (int32_t n = 0; n < 20000; ++n) {
        V.Pos = Vector(100 + Random(200), 50 + Random(150));
        TProjectileBody shell;
        shell.Width = 1 + Random(12);
        shell.Height = 1 + Random(12);
        shell.Pos =
            Vector(V.Pos.X - 80 + Random(160) + Random(100) / 100.0, V.Pos.Y - 80 + Random(160) + Random(100) / 100.0);
        // Each component reaches 1500, or 75 px a tick, which matches the offsets of up to 80 px
        // above and gives both hits and misses.
        shell.Speed = Vector(Random(3001) - 1500 + Random(10) / 10.0, Random(3001) - 1500);
        // Copied before either sweep runs, since both move the body they are given.
        TProjectileBody twin = shell;
        const bool expected = SweepStepByStep(C, twin, V);
        ASSERT_EQ(C.SweepAgainst(shell, V), expected) << n;
        // Compared exactly, without tolerance: a shortcut must leave the very position that the
        // repeated additions give, including their rounding.
        ASSERT_EQ(shell.Pos.X, twin.Pos.X) << n;
        ASSERT_EQ(shell.Pos.Y, twin.Pos.Y) << n;
        hits += expected;
    }
    EXPECT_GT(hits, 500) << "the cases must include many hits";
}

namespace {
// The terrain walk as it was before the test for a sweep through open air: every step tried.
bool AdvanceStepByStep(const TCollisions& c, TObject& body, double s, TVector& p)
{
    // A hit leaves the body at the touching position and p as HitsTerrain set it; a miss puts the
    // body back at the end of its tick.
    const TVector saved = body.Pos;
    body.Pos = VectorAdd(body.Pos, VectorScale(body.Speed, -PhysicsTick));
    const TVector u = VectorScale(body.Speed, 1 / s);
    const TVector du = VectorScale(u, PhysicsTick);
    body.Pos = VectorAdd(body.Pos, u);
    for (int32_t i = 1; i <= s; ++i) {
        if (c.HitsTerrain(body, p)) return true;
        body.Pos.X += du.X;
        body.Pos.Y += du.Y;
    }
    body.Pos = saved;
    return false;
}
}

TEST(CollisionsAdvance, GivesWhatTryingEveryStepGives)
{
    // Ground blocks, a ledge and a pillar, so that sweeps start in the open, graze edges and end inside.
    TMatchFixture m{TerrainFromRects(400, 300, {{0, 200, 400, 100}, {120, 120, 60, 10}, {260, 60, 8, 140}})};
    const TCollisions& c = *m.Physics->Collisions;
    RandomSeed(11);
    int32_t hits = 0, misses = 0;
    for (int32_t n = 0; n < 20000; ++n) {
        TProjectileBody body;
        body.Width = 1 + Random(16);
        body.Height = 1 + Random(45);
        // The range goes beyond the 400 x 300 terrain on every side, so that sweeps crossing its
        // borders are compared too.
        body.Pos = Vector(-20 + Random(440) + Random(100) / 100.0, -20 + Random(330) + Random(100) / 100.0);
        body.Speed = Vector(Random(1601) - 800 + Random(10) / 10.0, Random(1601) - 800);
        const double s = VectorLength(body.Speed);
        // The stepwise walk divides by s, so a body at rest cannot be compared.
        if (s == 0) continue;
        TProjectileBody twin = body;
        // Both points start out equal, so the comparison holds for misses too: Advance must leave
        // p just as the stepwise walk leaves q.
        TVector p{-1, -1}, q{-1, -1};
        const bool expected = AdvanceStepByStep(c, twin, s, q);
        ASSERT_EQ(c.Advance(body, s, p), expected) << n;
        ASSERT_EQ(body.Pos.X, twin.Pos.X) << n;
        ASSERT_EQ(body.Pos.Y, twin.Pos.Y) << n;
        ASSERT_EQ(p.X, q.X) << n;
        ASSERT_EQ(p.Y, q.Y) << n;
        (expected ? hits : misses) += 1;
    }
    // Agreement would prove little if nearly all sweeps ended the same way, so both outcomes must
    // be frequent.
    EXPECT_GT(hits, 2000);
    EXPECT_GT(misses, 2000);
}
