#include "u_match_fixture.h"
#include "u_physics_damage.h"
#include "u_physics_data.h"

#include <gtest/gtest.h>

#include <cmath>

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

SurfacePtr Solid(int w, int h) { return TerrainFromRects(w, h, {{0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)}}); }

// Ground below a line that descends one pixel per pixel to the right from (0, 20).
SurfacePtr Slope()
{
    SurfacePtr s = TerrainFromRects(60, 100, {});
    for (int x = 0; x < 60; ++x) {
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
    const struct {
        double X, Y;
        bool Solid;
    } cases[] = {{-0.4, 10, true}, {-0.6, 10, false}, {2.5, 0, true}, {3.5, 0, true}, {3.4, 0, false},
                 {1.5, 0, true}, {6.0, 0, false}, {0, 12, false}, {0, -1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsSolid(s.get(), Vector(c.X, c.Y)), c.Solid) << c.X << "," << c.Y;
    EXPECT_EQ(GetPixel(s.get(), -1, 0), 0u);
    EXPECT_TRUE(IsOutside(s.get(), 6, 0));
    EXPECT_FALSE(IsOutside(s.get(), 5, 11));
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
    for (uint8_t side : {0, 1}) {
        ASSERT_TRUE(SurfaceTangent(Vector(50, 49), flat.get(), side, 10, t));
        EXPECT_DOUBLE_EQ(t.X, 1);
        EXPECT_DOUBLE_EQ(t.Y, 0);
    }
    SurfacePtr slope = Slope();
    ASSERT_TRUE(SurfaceTangent(Vector(20, 39), slope.get(), 1, 10, t));
    EXPECT_NEAR(t.X, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(t.Y, std::sqrt(0.5), 1e-12);
    // On the left the point lies inside the ground: the first empty pixel above it is one row short.
    ASSERT_TRUE(SurfaceTangent(Vector(20, 39), slope.get(), 0, 10, t));
    EXPECT_NEAR(t.X, 10 / std::hypot(10, 9), 1e-12);
    EXPECT_NEAR(t.Y, 9 / std::hypot(10, 9), 1e-12);

    SurfacePtr empty = TerrainFromRects(100, 100, {});
    ASSERT_TRUE(SurfaceTangent(Vector(50, 50), empty.get(), 1, 10, t));
    EXPECT_DOUBLE_EQ(t.X, 0);
    EXPECT_DOUBLE_EQ(t.Y, 1);
    t = Vector(7, 7);
    EXPECT_FALSE(SurfaceTangent(Vector(50, 50), empty.get(), 1, 0, t));
    EXPECT_DOUBLE_EQ(t.X, 7);
}

TEST(Terrain, CarveHoleOfZeroRadiusTakesTheCentreOnly)
{
    SurfacePtr s = Solid(5, 5);
    CarveHole(s.get(), 0, 0, 2, 2);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(AlphaAt(s.get(), x, y) >= 128, !(x == 2 && y == 2)) << x << "," << y;
}

TEST(Terrain, CarveHoleEmptiesTheDiscAndDarkensTheRimTowardTheCrater)
{
    SurfacePtr s = Solid(401, 401);
    const Uint8 red = RedAt(s.get(), 0, 0);
    CarveHole(s.get(), 75, 75, 200, 200);
    int emptyBeyond = 0;
    for (int y = 0; y < 401; ++y)
        for (int x = 0; x < 401; ++x) {
            const double d = std::hypot(x - 200, y - 200);
            const bool solid = AlphaAt(s.get(), x, y) >= 128;
            if (d <= 75) {
                EXPECT_FALSE(solid) << x << "," << y;
            }
            if (d > 75.6) {
                EXPECT_TRUE(solid) << x << "," << y;
            }
            if (d > 75 && !solid) ++emptyBeyond;
            if (d > 151) {
                EXPECT_EQ(RedAt(s.get(), x, y), red) << x << "," << y;
            }
        }
    EXPECT_GT(emptyBeyond, 0);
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
    CarveHole(s.get(), 5, 3, 0, 0);
    CarveHole(s.get(), 5, 3, -100, 500);
    EXPECT_LT(AlphaAt(s.get(), 0, 0), 128);
    EXPECT_LT(AlphaAt(s.get(), 5, 0), 128);
    EXPECT_GE(AlphaAt(s.get(), 6, 0), 128);
    EXPECT_GE(AlphaAt(s.get(), 19, 19), 128);
}
