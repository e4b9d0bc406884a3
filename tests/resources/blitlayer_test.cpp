// SPDX-License-Identifier: GPL-3.0-or-later
// Alpha-on-alpha blits: the colour and alpha formula on single pixels, and the clipping of both rectangles.
#include "u_data_blitlayer.h"
#include "u_data_surface.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

namespace {
struct TRgba {
    int R, G, B, A;
    bool operator==(const TRgba&) const = default;
};

std::ostream& operator<<(std::ostream& o, const TRgba& c)
{
    return o << '(' << c.R << ',' << c.G << ',' << c.B << ',' << c.A << ')';
}

TRgba ReadRgba(SDL_Surface* s, int x, int y)
{
    Uint8 r, g, b, a;
    SDL_GetRGBA(PixelAt(s, x, y), s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

SurfacePtr Filled(int w, int h, TRgba c)
{
    SurfacePtr s = CreateSurface(w, h, true);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.R, c.G, c.B, c.A));
    return s;
}

// A 4 x 4 opaque source whose every pixel tells where it came from.
SurfacePtr Numbered()
{
    SurfacePtr s = CreateSurface(4, 4, true);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) PutPixelAt(s.get(), x, y, SDL_MapRGBA(s->format, 10 + x * 60, 10 + y * 60, 7, 255));
    return s;
}

TRgba From(int x, int y) { return {10 + x * 60, 10 + y * 60, 7, 255}; }
}

TEST(BlitLayer, CombinesColourAndAlpha)
{
    const struct {
        TRgba Src, Dst, Out;
    } cases[] = {
        {{200, 100, 50, 255}, {10, 20, 30, 0}, {200, 100, 50, 255}},    // onto nothing: the source
        {{200, 100, 50, 128}, {10, 20, 30, 0}, {100, 50, 25, 128}},     // onto nothing: scaled by its alpha
        {{200, 100, 50, 0}, {10, 20, 30, 77}, {10, 20, 30, 77}},        // nothing onto something: unchanged
        {{200, 100, 50, 0}, {10, 20, 30, 0}, {0, 0, 0, 0}},             // nothing onto nothing
        {{200, 100, 50, 128}, {10, 20, 30, 255}, {103, 56, 35, 255}},   // half onto opaque
        {{250, 120, 60, 100}, {40, 80, 160, 100}, {110, 71, 72, 161}},  // both partial
        {{90, 180, 30, 200}, {250, 10, 100, 60}, {83, 141, 28, 213}},
        {{200, 100, 50, 255}, {10, 20, 30, 255}, {200, 100, 50, 255}},  // opaque replaces
    };
    for (const auto& c : cases) {
        SurfacePtr src = Filled(1, 1, c.Src);
        SurfacePtr dst = Filled(1, 1, c.Dst);
        BlitLayer(src.get(), nullptr, dst.get(), nullptr);
        EXPECT_EQ(ReadRgba(dst.get(), 0, 0), c.Out) << c.Src << " onto " << c.Dst;
    }
}

TEST(BlitLayer, ClipsBothRectangles)
{
    const struct {
        const char* Name;
        bool HasSrc;
        SDL_Rect SrcRect;
        SDL_Rect DstRect;
        SDL_Rect Copied;  // destination area that receives source pixels
        int Dx, Dy;       // source = destination + (Dx, Dy)
    } cases[] = {
        {"whole at origin", false, {}, {0, 0, 0, 0}, {0, 0, 4, 4}, 0, 0},
        {"left of and above", false, {}, {-1, -2, 0, 0}, {0, 0, 3, 2}, 1, 2},
        {"part of the source", true, {1, 1, 2, 2}, {2, 2, 0, 0}, {2, 2, 2, 2}, -1, -1},
        {"bottom-right corner", false, {}, {3, 3, 0, 0}, {3, 3, 1, 1}, -3, -3},
        {"past the right edge", false, {}, {4, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
        {"far past the right edge", false, {}, {30, 1, 0, 0}, {0, 0, 0, 0}, 0, 0},
        {"negative source position", true, {-2, -2, 4, 4}, {0, 0, 0, 0}, {0, 0, 4, 4}, 0, 0},
        {"source running off its surface", true, {3, 0, 4, 4}, {0, 0, 0, 0}, {0, 0, 1, 4}, 3, 0},
        // a part of a sheet wholly left of the destination copies nothing, not the rest of the sheet
        {"wholly left of the destination", true, {0, 0, 2, 2}, {-3, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
        {"wholly above the destination", true, {1, 1, 2, 2}, {0, -5, 0, 0}, {0, 0, 0, 0}, 0, 0},
    };
    const TRgba clear{0, 0, 0, 0};
    for (const auto& c : cases) {
        SurfacePtr src = Numbered();
        SurfacePtr dst = Filled(4, 4, clear);
        BlitLayer(src.get(), c.HasSrc ? &c.SrcRect : nullptr, dst.get(), &c.DstRect);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool inside =
                    x >= c.Copied.x && x < c.Copied.x + c.Copied.w && y >= c.Copied.y && y < c.Copied.y + c.Copied.h;
                EXPECT_EQ(ReadRgba(dst.get(), x, y), inside ? From(x + c.Dx, y + c.Dy) : clear)
                    << c.Name << " at " << x << ',' << y;
            }
    }
}

TEST(ClipBlitRects, MissingRectanglesAreTheClipRectangles)
{
    SurfacePtr src = CreateSurface(10, 10, true);
    SurfacePtr dst = CreateSurface(6, 6, true);
    SDL_Rect clip{2, 3, 5, 4};
    SDL_SetClipRect(src.get(), &clip);
    SDL_Rect s, d;
    ClipBlitRects(src.get(), dst.get(), nullptr, nullptr, s, d);
    EXPECT_EQ(s.x, 2);
    EXPECT_EQ(s.y, 3);
    EXPECT_EQ(s.w, 5);
    EXPECT_EQ(s.h, 4);
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, 0);

    const SDL_Rect at{4, -2, 0, 0};
    ClipBlitRects(src.get(), dst.get(), nullptr, &at, s, d);
    EXPECT_EQ(s.x, 2);
    EXPECT_EQ(s.y, 5);
    EXPECT_EQ(s.w, 2);  // room left on the destination
    EXPECT_EQ(s.h, 2);  // the clip height shrunk by the part above
    EXPECT_EQ(d.x, 4);
    EXPECT_EQ(d.y, 0);
}

TEST(BlitLayer, MinMax)
{
    EXPECT_EQ(MinInt(-3, 2), -3);
    EXPECT_EQ(MaxInt(-3, 2), 2);
    EXPECT_EQ(MinInt(5, 5), 5);
}
