// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// Flat ground from row 200, a wall from x = 130, and two ramps up to the right: rise 1 per pixel
// from x = 300, rise 2 per pixel from x = 500.
SurfacePtr Walkway()
{
    SurfacePtr s = TerrainFromRects(700, 300, {{0, 200, 700, 100}, {130, 100, 20, 100}});
    // One-pixel columns build the ramps. Column x is x or 2 * x high, so column 0 is empty and
    // each ramp ends in a sheer drop after 40 px.
    for (int x = 0; x < 40; ++x) {
        SDL_Rect gentle{static_cast<Sint16>(300 + x), static_cast<Sint16>(200 - x), 1, static_cast<Uint16>(x)};
        SDL_Rect steep{static_cast<Sint16>(500 + x), static_cast<Sint16>(200 - 2 * x), 1, static_cast<Uint16>(2 * x)};
        SDL_FillRect(s.get(), &gentle, GroundColor(s.get()));
        SDL_FillRect(s.get(), &steep, GroundColor(s.get()));
    }
    return s;
}

// The drawn Vump's frame, larger than its box.
constexpr double FigureWidth = 16, FigureHeight = 50;

bool FiguresOverlap(const TVump& a, const TVump& b)
{
    return std::fabs(a.Pos.X - b.Pos.X) < FigureWidth && std::fabs(a.Pos.Y - b.Pos.Y) < FigureHeight;
}

class Moves : public ::testing::Test {
protected:
    TMatchFixture M{Walkway()};
    TVump& V = M.Vump(0, 0);
    void Stand(double x, double y = 159, uint8_t facing = 1)
    {
        M.Place(0, 0, x, y);
        V.Facing = facing;
    }
};
}

TEST_F(Moves, StepOnFlatGroundAndTurningAround)
{
    Stand(50, 159, 0);
    M.Physics->Moves->Walk(1);
    EXPECT_EQ(V.Facing, 1);
    EXPECT_DOUBLE_EQ(V.Pos.X, 50) << "the other arrow only turns";
    M.Physics->Moves->Walk(1);
    EXPECT_DOUBLE_EQ(V.Pos.X, 55);
    // A step also lifts the Vump by one pixel, and later frames have to bring it down again.
    EXPECT_DOUBLE_EQ(V.Pos.Y, 158);
    EXPECT_DOUBLE_EQ(V.Speed.X, 5);
    EXPECT_DOUBLE_EQ(V.Speed.Y, 0);
    EXPECT_EQ(V.WalkFrame, 1);
    M.Frames(5);
    TVector p;
    EXPECT_FALSE(V.Moving);
    EXPECT_TRUE(M.Physics->Collisions->IsOnGround(V, p)) << "gravity brings it back down";
    EXPECT_GT(V.Pos.Y, 158);
    Stand(50, 159, 0);
    M.Physics->Moves->Walk(0);
    EXPECT_DOUBLE_EQ(V.Pos.X, 45);
    EXPECT_DOUBLE_EQ(V.Speed.X, -5);
}

TEST_F(Moves, AWallStopsEveryAttempt)
{
    // The body reaches 6 px to the right of Pos.X, so at 123 it ends in column 129, right against
    // the wall at 130.
    Stand(123);
    EXPECT_FALSE(M.Physics->Moves->TryStep(V, 1));
    EXPECT_DOUBLE_EQ(V.Pos.X, 123);
    EXPECT_DOUBLE_EQ(V.Pos.Y, 159);
    // The full 5 px would end at 125, inside the wall, so the step is cut to 3.
    Stand(120);
    EXPECT_TRUE(M.Physics->Moves->TryStep(V, 1)) << "a shorter step still fits";
    EXPECT_DOUBLE_EQ(V.Pos.X, 123);
}

TEST_F(Moves, SlopesUpToTheLimit)
{
    // Standing with the right foot on the ramp's surface.
    const struct {
        // The foot at X + 6 is in column 16 of each ramp, where the ground is 16 or 32 px high.
        // That gives Y = 159 - 16 = 143 and 159 - 32 = 127.
        double X, Y;
        bool Walks;
    } cases[] = {{310, 143, true}, {510, 127, false}};
    for (const auto& c : cases) {
        Stand(c.X, c.Y);
        const TVector before = V.Pos;
        EXPECT_EQ(M.Physics->Moves->TryStep(V, 1), c.Walks) << c.X;
        if (!c.Walks) {
            // A refused step has to put back both coordinates, including any climb it tried.
            EXPECT_DOUBLE_EQ(V.Pos.X, before.X);
            EXPECT_DOUBLE_EQ(V.Pos.Y, before.Y);
        } else {
            EXPECT_GT(V.Pos.X, before.X);
            EXPECT_LT(V.Pos.Y, before.Y - 1) << "climbs along the slope";
        }
    }
    Stand(520, 107, 0);
    EXPECT_TRUE(M.Physics->Moves->TryStep(V, 0)) << "walking down is always allowed";
}

TEST_F(Moves, NoStepOrJumpInTheAir)
{
    Stand(50, 100);
    EXPECT_FALSE(M.Physics->Moves->TryStep(V, 1));
    // A first argument of 0 asks for a jump; 1 asks for a walk in the direction given by the
    // second.
    M.Physics->Move(0, 1);
    EXPECT_DOUBLE_EQ(V.Speed.Y, 0) << "no jump while falling";
    EXPECT_FALSE(M.Physics->NoActionYet) << "the command was accepted all the same";
    Stand(50);
    M.Physics->Move(0, 1);
    EXPECT_DOUBLE_EQ(V.Speed.X, 100);
    EXPECT_DOUBLE_EQ(V.Speed.Y, -300);
    V.Facing = 0;
    // No frame has run since the last jump, so the Vump still stands on the ground and may jump
    // again. The direction comes from Facing.
    M.Physics->Moves->Jump();
    EXPECT_DOUBLE_EQ(V.Speed.X, -100);
}

TEST(MovesPlacement, EveryVumpGetsAFreeStandingPlace)
{
    TMatchFixture m(Walkway(), {.Teams = 4, .Vumps = 7});
    for (auto& team : m.Physics->Teams->Teams)
        for (TVump& v : team->Vumps) {
            TVector p;
            // Not overlapping the ground is not enough, since a Vump in mid-air passes that too;
            // the second check rules it out.
            EXPECT_FALSE(m.Physics->Collisions->HitsTerrain(v, p));
            EXPECT_TRUE(m.Physics->Collisions->IsOnGround(v, p));
        }
}

// Room for every figure apart, and places where two boxes stand clear of each other while the
// figures drawn round them would overlap: side by side on a floor, and one under a low shelf beside
// one on it.
TEST(MovesPlacement, NoTwoFiguresOverlapWhereThereIsRoom)
{
    struct Case {
        const char* Name;
        SDL_Rect Shelf;
        int32_t Vumps;  // per team, of four teams
    } cases[] = {{"a floor", {0, 0, 0, 0}, 6}, {"a floor under a low shelf", {0, 255, 400, 4}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            TMatchFixture m(TerrainFromRects(600, 400, {{0, 300, 600, 100}, c.Shelf}),
                            {.Teams = 4, .Vumps = c.Vumps, .Seed = seed});
            std::vector<const TVump*> placed;
            for (auto& team : m.Physics->Teams->Teams)
                for (const TVump& v : team->Vumps) {
                    for (const TVump* other : placed)
                        EXPECT_FALSE(FiguresOverlap(v, *other)) << "seed " << seed << ": " << v.Pos.X << "," << v.Pos.Y
                                                                << " and " << other->Pos.X << "," << other->Pos.Y;
                    placed.push_back(&v);
                }
        }
    }
}

// Solid ground everywhere but one pocket where a Vump fits: random draws all but never find it.
TEST(MovesPlacement, WhereStandingRoomIsRareTheVumpsStillStandFree)
{
    // The four rectangles leave a gap 40 px wide and 60 px high, 2400 of 6,000,000 pixels or one
    // in 2500.
    SurfacePtr rock = TerrainFromRects(
        3000, 2000, {{0, 0, 3000, 1000}, {0, 1060, 3000, 940}, {0, 1000, 1500, 60}, {1540, 1000, 1460, 60}});
    TMatchFixture m(std::move(rock), {.Teams = 2, .Vumps = 1});
    for (auto& team : m.Physics->Teams->Teams)
        for (TVump& v : team->Vumps) {
            TVector p;
            EXPECT_FALSE(m.Physics->Collisions->HitsTerrain(v, p)) << v.Pos.X << ", " << v.Pos.Y;
            EXPECT_TRUE(m.Physics->Collisions->IsOnGround(v, p)) << v.Pos.X << ", " << v.Pos.Y;
        }
}

// Solid rock but for one pocket of the given width, 60 pixels high, on a floor: too small for random
// draws to find, and narrower than the stride of a scan that skips columns. The widest holds four
// figures side by side wherever the scan starts.
TEST(MovesPlacement, EveryColumnIsTriedAndNoTwoVumpsOverlapWhereThereIsRoom)
{
    struct Case {
        int16_t Pocket;
        int32_t Vumps;  // per team, of two teams
        bool Apart;     // the pocket holds them all side by side
    } cases[] = {{7, 1, false}, {8, 1, false}, {9, 1, false}, {90, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a pocket " << c.Pocket << " pixels wide for " << c.Vumps << " Vumps");
        for (uint64_t seed : {1, 2, 3}) {
            SurfacePtr rock = TerrainFromRects(
                1200, 800,
                {{0, 0, 1200, 400},
                 {0, 460, 1200, 340},
                 {0, 400, 613, 60},
                 {static_cast<Sint16>(613 + c.Pocket), 400, static_cast<Uint16>(1200 - 613 - c.Pocket), 60}});
            TMatchFixture m(std::move(rock), {.Teams = 2, .Vumps = c.Vumps, .Seed = seed});
            std::vector<const TVump*> vumps;
            for (auto& team : m.Physics->Teams->Teams)
                for (TVump& v : team->Vumps) {
                    TVector p;
                    EXPECT_FALSE(m.Physics->Collisions->HitsTerrain(v, p)) << v.Pos.X << ", " << v.Pos.Y;
                    EXPECT_TRUE(m.Physics->Collisions->IsOnGround(v, p)) << v.Pos.X << ", " << v.Pos.Y;
                    for (const TVump* other : vumps) {
                        if (c.Apart) {
                            EXPECT_GE(std::fabs(other->Pos.X - v.Pos.X), FigureWidth);
                        }
                    }
                    vumps.push_back(&v);
                }
        }
    }
}
