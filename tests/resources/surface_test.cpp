// SPDX-License-Identifier: GPL-3.0-or-later
// Blank surfaces, InflateRect with its 16-bit fields, the two-tone gauge and the rounded corners, to the pixel.
#include "u_data_surface.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// One character per pixel, from a legend of pixel values.
std::vector<std::string> Picture(SDL_Surface* s, const std::map<Uint32, char>& legend)
{
    std::vector<std::string> rows;
    for (int y = 0; y < s->h; ++y) {
        std::string row;
        for (int x = 0; x < s->w; ++x) {
            const auto it = legend.find(PixelAt(s, x, y));
            // A pixel outside the legend becomes '?', so an unexpected colour shows up in the
            // mismatch instead of passing for a known one.
            row += it == legend.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}

TEST(CreateSurface, DisplayFormatWithOrWithoutAlpha)
{
    SurfacePtr opaque = CreateSurface(7, 3, false);
    ASSERT_NE(opaque, nullptr);
    EXPECT_EQ(opaque->w, 7);
    EXPECT_EQ(opaque->h, 3);
    EXPECT_EQ(opaque->format->BitsPerPixel, 32);
    EXPECT_EQ(opaque->format->Amask, 0u);
    SurfacePtr alpha = CreateSurface(7, 3, true);
    EXPECT_NE(alpha->format->Amask, 0u);
    // A surface of no size is still a real one, not null.
    SurfacePtr empty = CreateSurface(0, 0, false);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->w, 0);
}

// Each side moves out by N, so x and y drop by N while width and height grow by 2N. A size that
// would go below zero becomes 0, yet the corner still moves: 6 wide by -5 would be -4, giving 0 at
// x 15. Past 16 bits the fields wrap: x -32768 less 1 is 32767, and width 65535 plus 2 is 1.
TEST(InflateRect, GrowsShrinksAndWrapsAt16Bits)
{
    const struct {
        SDL_Rect In;
        int32_t N;
        SDL_Rect Out;
    } cases[] = {
        {{10, 10, 6, 6}, -5, {15, 15, 0, 0}},
        {{0, 0, 10, 4}, 2, {-2, -2, 14, 8}},
        {{5, 5, 3, 3}, -1, {6, 6, 1, 1}},
        {{5, 5, 3, 4}, -2, {7, 7, 0, 0}},
        {{-32768, 32767, 3, 3}, 1, {32767, 32766, 5, 5}},
        {{0, 0, 65535, 65534}, 1, {-1, -1, 1, 0}},
    };
    for (const auto& c : cases) {
        SDL_Rect r = c.In;
        InflateRect(r, c.N);
        EXPECT_TRUE(SameRect(r, c.Out)) << c.In.x << ',' << c.In.y << ' ' << c.In.w << 'x' << c.In.h << " by " << c.N
                                        << " gave " << r.x << ',' << r.y << ' ' << r.w << 'x' << r.h;
    }
}

class DrawBarTest : public ::testing::Test {
protected:
    // Must stay the first member: the colours below are mapped through its format, and members are
    // initialised in order of declaration.
    SurfacePtr S = CreateSurface(12, 6, false);
    Uint32 White = SDL_MapRGB(S->format, 255, 255, 255);
    Uint32 Black = SDL_MapRGB(S->format, 0, 0, 0);
    Uint32 Red = SDL_MapRGB(S->format, 200, 40, 0);
    // From 200, 40, 0: (200 + 255) div 2 = 227, (40 + 255) div 2 = 147, 255 div 2 = 127.
    Uint32 Light = SDL_MapRGB(S->format, 227, 147, 127);  // each channel halfway to white, rounded down

    // DrawBar changes the rectangle it is given, so this works on a copy and hands the result back
    // through after when asked. The surface is whitened first, so a test can draw several times
    // and '.' marks pixels the bar never touched.
    std::vector<std::string> Draw(SDL_Rect rect, bool horizontal, double fraction, SDL_Rect* after = nullptr)
    {
        SDL_FillRect(S.get(), nullptr, White);
        DrawBar(S.get(), rect, Red, horizontal, fraction);
        if (after) *after = rect;
        return Picture(S.get(), {{White, '.'}, {Black, 'k'}, {Red, 'r'}, {Light, 'L'}});
    }
};

// The two fractions belong together: rounding halves up would give 3 for the first, and rounding
// them down would give 3 for the second. Row 3 is compared in the second case because it lies
// below the highlight and shows the plain colour.
TEST_F(DrawBarTest, HorizontalRoundsHalfToEvenAndHighlightsTheUpperHalf)
{
    SDL_Rect after;
    // inside 8 wide: 8 x 0.3125 = 2.5 rounds to 2
    EXPECT_EQ(Draw({1, 0, 10, 6}, true, 0.3125, &after),
              (std::vector<std::string>{".kkkkkkkkkk.", ".kLLkkkkkkk.", ".kLLkkkkkkk.", ".krrkkkkkkk.", ".krrkkkkkkk.",
                                        ".kkkkkkkkkk."}));
    // The rectangle comes back as the inside, one pixel in from the frame on each side.
    EXPECT_TRUE(SameRect(after, {2, 1, 8, 4}));
    // 8 x 0.4375 = 3.5 rounds to 4
    EXPECT_EQ(Draw({1, 0, 10, 6}, true, 0.4375)[3], ".krrrrkkkkk.");
}

TEST_F(DrawBarTest, VerticalGrowsDownAndHighlightsTheLeftHalf)
{
    // inside 7 wide and 4 high: 4 x 0.375 = 1.5 rounds to 2; the highlight is 7 div 2 = 3 wide
    EXPECT_EQ(Draw({0, 0, 9, 6}, false, 0.375),
              (std::vector<std::string>{"kkkkkkkkk...", "kLLLrrrrk...", "kLLLrrrrk...", "kkkkkkkkk...", "kkkkkkkkk...",
                                        "kkkkkkkkk..."}));
}

TEST_F(DrawBarTest, EmptyAndFull)
{
    EXPECT_EQ(Draw({0, 0, 12, 6}, true, 0),
              (std::vector<std::string>{"kkkkkkkkkkkk", "kkkkkkkkkkkk", "kkkkkkkkkkkk", "kkkkkkkkkkkk", "kkkkkkkkkkkk",
                                        "kkkkkkkkkkkk"}));
    EXPECT_EQ(Draw({0, 0, 12, 6}, true, 1),
              (std::vector<std::string>{"kkkkkkkkkkkk", "kLLLLLLLLLLk", "kLLLLLLLLLLk", "krrrrrrrrrrk", "krrrrrrrrrrk",
                                        "kkkkkkkkkkkk"}));
}

// Taking one pixel off each side of 2 x 2 leaves 0 x 0, so even a full bar shows only its black
// frame.
TEST_F(DrawBarTest, TooSmallForAnInsideIsAllBlack)
{
    SDL_Rect after;
    EXPECT_EQ(Draw({0, 0, 2, 2}, true, 1, &after)[0], "kk..........");
    EXPECT_EQ(after.w, 0);
    EXPECT_EQ(after.h, 0);
}

class RoundCornersTest : public ::testing::Test {
protected:
    std::vector<std::string> Round(int w, int h, int radius)
    {
        SurfacePtr s = CreateSurface(w, h, true);
        // Full alpha keeps this value apart from 0, the value expected of cleared pixels.
        const Uint32 opaque = SDL_MapRGBA(s->format, 10, 20, 30, 255);
        SDL_FillRect(s.get(), nullptr, opaque);
        RoundCorners(s.get(), radius);
        return Picture(s.get(), {{opaque, '#'}, {0, '.'}});
    }
};

// Column i loses that many pixels at its top and bottom, and the right side mirrors the left. At 3
// x 3 the corners meet: the outer columns lose all 3 pixels, the middle one loses 1 at each end,
// and a single pixel remains.
TEST_F(RoundCornersTest, ClearsEachCornerOutsideTheQuarterCircle)
{
    // radius 3: column heights 3 - round(sqrt((6 - i) i)) = 3, 1, 0
    EXPECT_EQ(Round(8, 8, 3),
              (std::vector<std::string>{"..####..", ".######.", ".######.", "########", "########", ".######.",
                                        ".######.", "..####.."}));
    EXPECT_EQ(Round(3, 3, 3), (std::vector<std::string>{"...", ".#.", "..."}));
}

TEST_F(RoundCornersTest, RadiusSixColumnHeights)
{
    // 6 - round(sqrt((12 - i) i)) for i = 0..5: 6, 3, 2, 1, 0, 0
    const std::vector<std::string> p = Round(14, 14, 6);
    const int heights[] = {6, 3, 2, 1, 0, 0};
    // Six columns by seven rows cover one quarter of the picture; the mirrored indices 13 - i and
    // 13 - y check the other three against the same heights.
    for (int i = 0; i < 6; ++i)
        for (int y = 0; y < 7; ++y) {
            const char expected = y < heights[i] ? '.' : '#';
            EXPECT_EQ(p[y][i], expected) << "top left " << i << ',' << y;
            EXPECT_EQ(p[y][13 - i], expected) << "top right " << i << ',' << y;
            EXPECT_EQ(p[13 - y][i], expected) << "bottom left " << i << ',' << y;
            EXPECT_EQ(p[13 - y][13 - i], expected) << "bottom right " << i << ',' << y;
        }
}

// A radius of zero or less, or one larger than either side, leaves the surface whole. The last
// case shows that height limits it as well as width; a radius equal to the side is still accepted,
// as the 3 x 3 case above shows.
TEST_F(RoundCornersTest, RadiusOutOfBoundsChangesNothing)
{
    const std::vector<std::string> untouched(8, "###");
    EXPECT_EQ(Round(3, 8, 4), untouched);
    EXPECT_EQ(Round(3, 8, 0), untouched);
    EXPECT_EQ(Round(3, 8, -2), untouched);
    EXPECT_EQ(Round(8, 3, 4), std::vector<std::string>(3, "########"));
}
