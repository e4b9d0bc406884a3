// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_fixture.h"
#include "u_physics_damage.h"
#include "u_physics_data.h"
#include "u_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {
Uint8 AlphaAt(SDL_Surface* s, int x, int y)
{
    Uint8 r, g, b, a;
    SDL_GetRGBA(PixelAt(s, x, y), s->format, &r, &g, &b, &a);
    return a;
}

Uint8 RedAt(SDL_Surface* s, int x, int y)
{
    Uint8 r, g, b, a;
    SDL_GetRGBA(PixelAt(s, x, y), s->format, &r, &g, &b, &a);
    return r;
}

// A fully solid surface. The casts match the rectangle's 16-bit sizes, so w and h have to fit into
// those.
SurfacePtr Solid(int w, int h)
{
    return TerrainFromRects(w, h, {{0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)}});
}

// Ground below a line that descends one pixel per pixel to the right from (0, 20).
SurfacePtr Slope()
{
    SurfacePtr s = TerrainFromRects(60, 100, {});
    for (int x = 0; x < 60; ++x) {
        // Column x starts at row 20 + x and is 80 - x high, so each column reaches the lower edge
        // at row 100. Column 20, for example, is solid from row 40.
        SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(20 + x), 1, static_cast<Uint16>(80 - x)};
        SDL_FillRect(s.get(), &r, GroundColor(s.get()));
    }
    return s;
}
}

TEST(Terrain, SolidFromAlpha128)
{
    SurfacePtr s = TerrainFromRects(4, 1, {});
    PutPixelAt(s.get(), 0, 0, SDL_MapRGBA(s->format, 10, 10, 10, 128));
    PutPixelAt(s.get(), 1, 0, SDL_MapRGBA(s->format, 10, 10, 10, 127));
    EXPECT_TRUE(IsSolid(s.get(), Vector(0, 0)));
    EXPECT_FALSE(IsSolid(s.get(), Vector(1, 0)));
}

TEST(Terrain, PointsRoundHalvesToEvenAndOutsideIsEmpty)
{
    SurfacePtr s = TerrainFromRects(6, 12, {{0, 10, 1, 1}, {2, 0, 1, 1}, {4, 0, 1, 1}});
    // 2.5 and 1.5 both round to column 2 and 3.5 rounds to 4, all of which are solid. -0.4 rounds
    // to 0, but -0.6 gives -1, which is off the map.
    const struct {
        double X, Y;
        bool Solid;
    } cases[] = {{-0.4, 10, true}, {-0.6, 10, false}, {2.5, 0, true}, {3.5, 0, true}, {3.4, 0, false},
                 {1.5, 0, true},   {6.0, 0, false},   {0, 12, false}, {0, -1, false}};
    for (const auto& c : cases) EXPECT_EQ(IsSolid(s.get(), Vector(c.X, c.Y)), c.Solid) << c.X << "," << c.Y;
    EXPECT_EQ(GetPixel(s.get(), -1, 0), 0u);
    EXPECT_TRUE(IsOutside(s.get(), 6, 0));
    EXPECT_FALSE(IsOutside(s.get(), 5, 11));
    // A write outside the surface has to be dropped. The second one rounds to (0, 0), which was
    // empty until then.
    PutPixel(GroundColor(s.get()), Vector(-3, 40), s.get());
    PutPixel(GroundColor(s.get()), Vector(0.4, 0.4), s.get());
    EXPECT_TRUE(IsSolid(s.get(), Vector(0, 0)));
}

TEST(Terrain, DarkenKeepsAlphaAndSkipsEmptyPixels)
{
    SurfacePtr s = TerrainFromRects(3, 1, {});
    PutPixelAt(s.get(), 0, 0, SDL_MapRGBA(s->format, 200, 101, 5, 200));
    PutPixelAt(s.get(), 1, 0, SDL_MapRGBA(s->format, 200, 100, 50, 127));
    Darken(s.get(), Vector(0, 0), 10);
    // Alpha 127 counts as empty, so even a darkening by 50 percent must leave this pixel alone.
    Darken(s.get(), Vector(1, 0), 50);
    Uint8 r, g, b, a;
    SDL_GetRGBA(PixelAt(s.get(), 0, 0), s->format, &r, &g, &b, &a);
    // 101 * 10 / 100 = 10.1 -> 10; 5 * 10 / 100 = 0.5 -> 0 (halves to even)
    EXPECT_EQ(r, 180);
    EXPECT_EQ(g, 91);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(a, 200);
    EXPECT_EQ(PixelAt(s.get(), 1, 0), SDL_MapRGBA(s->format, 200, 100, 50, 127));
}

TEST(Terrain, SurfaceTangent)
{
    SurfacePtr flat = TerrainFromRects(100, 100, {{0, 50, 100, 50}});
    TVector t;
    // The tangent points to the right whichever side is measured.
    for (uint8_t side : {0, 1}) {
        ASSERT_TRUE(SurfaceTangent(Vector(50, 49), flat.get(), side, 10, t));
        EXPECT_DOUBLE_EQ(t.X, 1);
        EXPECT_DOUBLE_EQ(t.Y, 0);
    }
    SurfacePtr slope = Slope();
    // Row 39 is the last empty one in column 20. Ten columns to the right it is row 49, so the
    // line runs 10 across and 10 down.
    ASSERT_TRUE(SurfaceTangent(Vector(20, 39), slope.get(), 1, 10, t));
    EXPECT_NEAR(t.X, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(t.Y, std::sqrt(0.5), 1e-12);
    // On the left the point lies inside the ground: the first empty pixel above it is one row short.
    ASSERT_TRUE(SurfaceTangent(Vector(20, 39), slope.get(), 0, 10, t));
    EXPECT_NEAR(t.X, 10 / std::hypot(10, 9), 1e-12);
    EXPECT_NEAR(t.Y, 9 / std::hypot(10, 9), 1e-12);

    SurfacePtr empty = TerrainFromRects(100, 100, {});
    // Finding no ground still counts as a result, a tangent pointing straight down.
    ASSERT_TRUE(SurfaceTangent(Vector(50, 50), empty.get(), 1, 10, t));
    EXPECT_DOUBLE_EQ(t.X, 0);
    EXPECT_DOUBLE_EQ(t.Y, 1);
    t = Vector(7, 7);
    // With a distance of 0 there is no second point to measure to; the call fails and leaves t
    // untouched.
    EXPECT_FALSE(SurfaceTangent(Vector(50, 50), empty.get(), 1, 0, t));
    EXPECT_DOUBLE_EQ(t.X, 7);
}

TEST(Terrain, CarveHoleOfZeroRadiusTakesTheCentreOnly)
{
    SurfacePtr s = Solid(5, 5);
    TScorch scorch(s.get());
    // Radius and border are both 0, which leaves no ring to draw and only the centre pixel to
    // clear.
    CarveHole(s.get(), scorch, 0, 0, 2, 2);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(AlphaAt(s.get(), x, y) >= 128, !(x == 2 && y == 2)) << x << "," << y;
}

TEST(Terrain, CarveHoleEmptiesTheDiscAndDarkensTheRimTowardTheCrater)
{
    SurfacePtr s = Solid(401, 401);
    // Taken before carving, as the measure for ground that was not scorched.
    const Uint8 red = RedAt(s.get(), 0, 0);
    TScorch scorch(s.get());
    CarveHole(s.get(), scorch, 75, 75, 200, 200);
    int emptyBeyond = 0;
    for (int y = 0; y < 401; ++y)
        for (int x = 0; x < 401; ++x) {
            const double d = std::hypot(x - 200, y - 200);
            const bool solid = AlphaAt(s.get(), x, y) >= 128;
            if (d <= 75) {
                EXPECT_FALSE(solid) << x << "," << y;
            }
            // A drawn circle does not follow the exact radius, so pixels between 75 and 75.6 may
            // go either way and are only counted below.
            if (d > 75.6) {
                EXPECT_TRUE(solid) << x << "," << y;
            }
            if (d > 75 && !solid) ++emptyBeyond;
            // Scorching ends at radius + border = 150, with one pixel allowed for rounding.
            if (d > 151) {
                EXPECT_EQ(RedAt(s.get(), x, y), red) << x << "," << y;
            }
        }
    EXPECT_GT(emptyBeyond, 0);
    // Three samples along one row of the rim, at 80, 110 and 148 from the centre; the nearer to
    // the crater, the darker.
    const Uint8 inner = RedAt(s.get(), 200 + 80, 200);
    const Uint8 middle = RedAt(s.get(), 200 + 110, 200);
    const Uint8 outer = RedAt(s.get(), 200 + 148, 200);
    EXPECT_LT(inner, middle);
    EXPECT_LT(middle, outer);
    EXPECT_LT(outer, red);
}

TEST(Terrain, CarveHolePartlyOutsideRemovesWhatLiesInside)
{
    SurfacePtr s = Solid(20, 20);
    TScorch scorch(s.get());
    CarveHole(s.get(), scorch, 5, 3, 0, 0);
    // Lies wholly outside, so it must change nothing on the surface.
    CarveHole(s.get(), scorch, 5, 3, -100, 500);
    EXPECT_LT(AlphaAt(s.get(), 0, 0), 128);
    EXPECT_LT(AlphaAt(s.get(), 5, 0), 128);
    // Six pixels from the centre is already rim: scorched, but still solid.
    EXPECT_GE(AlphaAt(s.get(), 6, 0), 128);
    EXPECT_GE(AlphaAt(s.get(), 19, 19), 128);
}

namespace {
// The crater pixel by pixel through SDL's own channel decoding, each pixel remembering its deepest
// scorch so far (0 for ground that has not been scorched or that came after a crater).
struct TReferenceTerrain {
    SDL_Surface* S;
    // Its size is read from S, which therefore has to be declared first.
    std::vector<int32_t> Levels = std::vector<int32_t>(static_cast<size_t>(S->w * S->h), 0);

    void Darken(int32_t x, int32_t y, int32_t percent)
    {
        if (IsOutside(S, x, y)) return;
        int32_t& level = Levels[static_cast<size_t>(y * S->w + x)];
        const int32_t to = std::min(percent, 100);
        Uint8 c[4];
        SDL_GetRGBA(GetPixel(S, x, y), S->format, &c[0], &c[1], &c[2], &c[3]);
        // Empty ground takes no scorch, and a weaker or equal one changes nothing. This also keeps
        // the division below from meeting a level of 100.
        if (c[3] <= 127 || to <= level) return;
        // The channel already carries the old level, so only the difference is taken off. 200 at
        // level 10 is 180; going on to 55 removes 180 x 45 / 90 = 90 and leaves 90, which is 45
        // percent of 200.
        for (int i = 0; i < 3; ++i) c[i] = static_cast<Uint8>(c[i] - Round(c[i] * (to - level) / (100.0 - level)));
        level = to;
        WritePixel(SDL_MapRGBA(S->format, c[0], c[1], c[2], c[3]), x, y, S);
    }
    void Clear(int32_t x, int32_t y)
    {
        PutPixel(SDL_MapRGBA(S->format, 0, 0, 0, 0), Vector(x, y), S);
        // Forgets the old scorch, so that the level describes the pixel as it is now.
        if (!IsOutside(S, x, y)) Levels[static_cast<size_t>(y * S->w + x)] = 0;
    }
};

void ReferenceCarveHole(TReferenceTerrain& t, int32_t r, int32_t b, int32_t cx, int32_t cy)
{
    const int32_t outer = r + b;
    // Without this the loop would have no ring to draw; the centre alone is removed.
    if (outer < 1) {
        t.Clear(cx, cy);
        return;
    }
    int32_t level = 1;
    // Works from the outermost ring inwards, one level deeper on each ring. With radius 75 and
    // border 75, ring 150 gets level 1 and ring 76 gets level 75.
    for (int32_t cur = outer; cur >= 1; --cur, ++level) {
        // Walks one eighth of the circle from the top to the diagonal. Throughout, d equals cur x
        // cur + cur - x x x - y x y, and each of the three kinds of step updates it to match.
        int32_t x = 0, y = cur, d = cur;
        while (x <= y) {
            // Mirrors the point into all eight octants. Points on an axis or the diagonal occur
            // twice, which does no harm: a repeated level is skipped and clearing twice changes
            // nothing.
            const int32_t points[8][2] = {{x, y}, {y, x}, {x, -y}, {y, -x}, {-x, y}, {-y, x}, {-x, -y}, {-y, -x}};
            for (const auto& p : points) {
                if (cur > r)
                    t.Darken(cx + p[0], cy + p[1], level);
                else
                    t.Clear(cx + p[0], cy + p[1]);
            }
            if (2 * x <= d) {
                d = d - 2 * x - 1;
                x = x + 1;
            } else if (2 * (outer - y) > d) {
                d = d + 2 * y - 1;
                y = y - 1;
            } else {
                d = d + 2 * (y - x - 1);
                y = y - 1;
                x = x + 1;
            }
        }
    }
    // The rings stop at 1, so the centre is left over and has to be cleared on its own.
    t.Clear(cx, cy);
}

// Every channel value and alpha on both sides of 128, drawn from a fixed seed.
SurfacePtr Noise(int w, int h, Uint32 rmask, Uint32 gmask, Uint32 bmask, Uint32 amask, unsigned seed)
{
    SurfacePtr s(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, rmask, gmask, bmask, amask));
    // The same seed gives the same surface again, which the comparison of two separately built
    // copies depends on.
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            PutPixelAt(s.get(), x, y,
                       SDL_MapRGBA(s->format, static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                                   static_cast<Uint8>(random()), static_cast<Uint8>(random())));
    return s;
}
}

TEST(Terrain, CarveHoleGivesThePixelsOfThePlainRasterisation)
{
    struct TFormat {
        Uint32 R, G, B, A;
    };
    // Three placements of the channels within a pixel, and a format without an alpha mask, where
    // SDL reports each pixel as opaque even after it was cleared.
    const TFormat formats[] = {{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                               {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
                               {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF},
                               {0x00FF0000, 0x0000FF00, 0x000000FF, 0}};
    struct TCrater {
        int32_t Radius, Border, X, Y;
    };
    // Covers the edge cases: no radius, no border, centres off the map, a crater that misses it
    // entirely, and a border of 130, whose levels would pass 100 percent without the cap.
    const TCrater craters[] = {{0, 0, 10, 10},   {0, 1, 0, 0},     {3, 0, 5, 5},     {12, 50, 45, 35},
                               {30, 15, -5, 20}, {20, 20, 85, 65}, {5, 50, 45, -40}, {10, 10, 200, 200},
                               {62, 50, 45, 35}, {15, 15, 89, 0},  {1, 130, 45, 35}};
    unsigned seed = 1;
    for (const TFormat& f : formats) {
        for (const TCrater& c : craters) {
            SurfacePtr fast = Noise(90, 70, f.R, f.G, f.B, f.A, seed);
            // The seed moves on only after the second copy, so both start out equal while each
            // case gets its own pattern.
            SurfacePtr plain = Noise(90, 70, f.R, f.G, f.B, f.A, seed++);
            // Lives through all three craters, like the reference's levels, so that later rims
            // build on what is already scorched.
            TScorch scorch(fast.get());
            TReferenceTerrain reference{plain.get()};
            // Three craters overlapping, so that rims reach pixels already scorched and carved.
            for (int32_t shift : {0, 7, 3}) {
                CarveHole(fast.get(), scorch, c.Radius, c.Border, c.X + shift, c.Y - shift);
                ReferenceCarveHole(reference, c.Radius, c.Border, c.X + shift, c.Y - shift);
            }
            for (int y = 0; y < 70; ++y)
                for (int x = 0; x < 90; ++x)
                    ASSERT_EQ(PixelAt(fast.get(), x, y), PixelAt(plain.get(), x, y))
                        << "at " << x << "," << y << " crater " << c.Radius << "/" << c.Border << " at " << c.X << ","
                        << c.Y << " alpha mask " << f.A;
        }
    }
}
