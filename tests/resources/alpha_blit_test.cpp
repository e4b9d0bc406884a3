// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_alpha_blit.h"
#include "u_data_surface.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {
using TPattern = std::function<Uint32(SDL_Surface*, int, int)>;

SurfacePtr Make(int w, int h, bool alpha, const TPattern& pattern)
{
    SurfacePtr s = CreateSurface(w, h, alpha);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) PutPixelAt(s.get(), x, y, pattern(s.get(), x, y));
    return s;
}

SurfacePtr Copy(SDL_Surface* s)
{
    SurfacePtr c(SDL_ConvertSurface(s, s->format, s->flags));
    SDL_SetClipRect(c.get(), &s->clip_rect);
    return c;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b)
{
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<size_t>(a->w * a->format->BytesPerPixel)) != 0)
            return false;
    return true;
}

// Blits the same pixels with SDL and with BlitAlpha and tells whether pixels and result rectangles agree.
::testing::AssertionResult LikeSdl(SDL_Surface* src, const SDL_Rect* part, SDL_Surface* target, const SDL_Rect* at)
{
    SurfacePtr expected = Copy(target), actual = Copy(target);
    SDL_Rect sdlPart = part ? *part : SDL_Rect{}, ourPart = sdlPart;
    SDL_Rect sdlAt = at ? *at : SDL_Rect{}, ourAt = sdlAt;
    SDL_BlitSurface(src, part ? &sdlPart : nullptr, expected.get(), at ? &sdlAt : nullptr);
    BlitAlpha(src, part ? &ourPart : nullptr, actual.get(), at ? &ourAt : nullptr);
    if (!SamePixels(expected.get(), actual.get())) return ::testing::AssertionFailure() << "pixels differ";
    if (sdlAt.x != ourAt.x || sdlAt.y != ourAt.y || sdlAt.w != ourAt.w || sdlAt.h != ourAt.h)
        return ::testing::AssertionFailure()
            << "result rectangle " << ourAt.x << "," << ourAt.y << " " << ourAt.w << "x" << ourAt.h << " instead of "
            << sdlAt.x << "," << sdlAt.y << " " << sdlAt.w << "x" << sdlAt.h;
    return ::testing::AssertionSuccess();
}
}

// Every alpha against every pair of source and target values of each channel, the target's unused
// byte taking every value too.
TEST(AlphaBlit, BlendsEveryValueExactlyAsSdlDoes)
{
    SurfacePtr target = Make(256, 256, false, [](SDL_Surface* s, int x, int y) {
        (void)x;
        const Uint32 rgb =
            SDL_MapRGB(s->format, static_cast<Uint8>(y), static_cast<Uint8>(255 - y), static_cast<Uint8>(y * 13));
        return rgb | (static_cast<Uint32>(y) << 24);
    });
    ASSERT_EQ(target->format->Amask, 0u);
    SurfacePtr src = Make(256, 256, true, [](SDL_Surface* s, int x, int y) {
        (void)y;
        return SDL_MapRGBA(s->format, static_cast<Uint8>(x), static_cast<Uint8>(255 - x), static_cast<Uint8>(x * 7), 0);
    });
    for (int a = 0; a < 256; ++a) {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                PutPixelAt(src.get(), x, y,
                           (PixelAt(src.get(), x, y) & ~src->format->Amask) |
                               (static_cast<Uint32>(a) << src->format->Ashift));
        ASSERT_TRUE(LikeSdl(src.get(), nullptr, target.get(), nullptr)) << "alpha " << a;
        // Three columns at a time: the pixels left over after the groups of four.
        SurfacePtr expected = Copy(target.get()), actual = Copy(target.get());
        for (Sint16 x = 0; x < 256; x = static_cast<Sint16>(x + 3)) {
            SDL_Rect part{x, 0, 3, 256}, at{x, 0, 0, 0}, ourPart = part, ourAt = at;
            SDL_BlitSurface(src.get(), &part, expected.get(), &at);
            BlitAlpha(src.get(), &ourPart, actual.get(), &ourAt);
        }
        ASSERT_TRUE(SamePixels(expected.get(), actual.get())) << "columns of alpha " << a;
    }
}

TEST(AlphaBlit, ClipsAndReportsTheBlittedRectangleAsSdlDoes)
{
    SurfacePtr src = Make(37, 23, true, [](SDL_Surface* s, int x, int y) {
        return SDL_MapRGBA(s->format, static_cast<Uint8>(x * 6), static_cast<Uint8>(y * 11), 40,
                           static_cast<Uint8>((x * 29 + y * 53) % 256));
    });
    SurfacePtr target = Make(60, 40, false, [](SDL_Surface* s, int x, int y) {
        return SDL_MapRGB(s->format, static_cast<Uint8>(x * 4), 90, static_cast<Uint8>(y * 6));
    });
    struct TCase {
        bool WithPart;
        SDL_Rect Part;
        bool WithAt;
        SDL_Rect At;
        SDL_Rect Clip;
    };
    const SDL_Rect all{0, 0, 60, 40}, inner{7, 5, 30, 20};
    const TCase cases[] = {
        {false, {}, false, {}, all},                         // both rectangles missing
        {false, {}, true, {11, 9, 0, 0}, all},               // whole image at a place
        {true, {3, 2, 20, 15}, true, {50, 30, 0, 0}, all},   // runs off the right and bottom
        {true, {-5, -4, 30, 30}, true, {2, 3, 0, 0}, all},   // part starts before the image
        {true, {10, 5, 100, 100}, true, {0, 0, 0, 0}, all},  // part larger than the image
        {false, {}, true, {-20, -10, 0, 0}, all},            // lands above and left of the target
        {false, {}, true, {2, 1, 0, 0}, inner},              // cut by the clip rectangle on every side
        {false, {}, true, {45, 33, 0, 0}, inner},            // wholly outside the clip rectangle
        {true, {0, 0, 0, 10}, true, {5, 5, 0, 0}, all},      // empty part
    };
    for (const TCase& c : cases) {
        SDL_SetClipRect(target.get(), &c.Clip);
        EXPECT_TRUE(LikeSdl(src.get(), c.WithPart ? &c.Part : nullptr, target.get(), c.WithAt ? &c.At : nullptr))
            << "part " << c.Part.x << "," << c.Part.y << " at " << c.At.x << "," << c.At.y << " clip " << c.Clip.x;
    }
}

// Pairings it does not blend itself are SDL's own blit, pixel for pixel.
TEST(AlphaBlit, LeavesOtherPairingsToSdl)
{
    SurfacePtr alphaImage = Make(20, 20, true, [](SDL_Surface* s, int x, int y) {
        return SDL_MapRGBA(s->format, static_cast<Uint8>(x * 12), static_cast<Uint8>(y * 12), 7,
                           static_cast<Uint8>(x * 13));
    });
    SurfacePtr opaqueImage = Make(20, 20, false, [](SDL_Surface* s, int x, int y) {
        return SDL_MapRGB(s->format, static_cast<Uint8>(x * 12), static_cast<Uint8>(y * 12), 7);
    });
    SurfacePtr keyed = Copy(alphaImage.get());
    SDL_SetColorKey(keyed.get(), SDL_SRCCOLORKEY, PixelAt(keyed.get(), 3, 3));
    SurfacePtr shallow(SDL_CreateRGBSurface(SDL_SWSURFACE, 30, 30, 16, 0xF800, 0x07E0, 0x001F, 0));
    SDL_FillRect(shallow.get(), nullptr, 0x1234);
    SurfacePtr target = Make(30, 30, false, [](SDL_Surface* s, int x, int y) {
        return SDL_MapRGB(s->format, 200, static_cast<Uint8>(x * 8), static_cast<Uint8>(y * 8));
    });
    const SDL_Rect at{4, 6, 0, 0};
    EXPECT_TRUE(LikeSdl(opaqueImage.get(), nullptr, target.get(), &at));
    EXPECT_TRUE(LikeSdl(keyed.get(), nullptr, target.get(), &at));
    EXPECT_TRUE(LikeSdl(alphaImage.get(), nullptr, shallow.get(), &at));
}

// SDL 1.2's rule onto a target with its own alpha: the colours blend as onto an opaque target, the
// target's alpha stays. The target's alpha differs on every row and the blits are narrower than the
// surfaces and partly clipped, where sdl12-compat takes the kept alpha from other rows.
TEST(AlphaBlit, OntoAnAlphaTargetKeepsTheTargetsAlpha)
{
    const auto colours = [](SDL_Surface* s, int x, int y) {
        return SDL_MapRGB(s->format, static_cast<Uint8>(x * 3), static_cast<Uint8>(y * 5), static_cast<Uint8>(x ^ y));
    };
    SurfacePtr panel = Make(300, 64, true, [&](SDL_Surface* s, int x, int y) {
        return (colours(s, x, y) & ~s->format->Amask) | (static_cast<Uint32>((y * 37 + 11) % 256) << s->format->Ashift);
    });
    SurfacePtr opaque = Make(300, 64, false, colours);
    ASSERT_EQ(panel->format->Rmask, opaque->format->Rmask);
    // Every alpha along the rows, fully opaque and fully clear included.
    SurfacePtr image = Make(256, 20, true, [](SDL_Surface* s, int x, int y) {
        return SDL_MapRGBA(s->format, static_cast<Uint8>(255 - x), static_cast<Uint8>(y * 12), 99,
                           static_cast<Uint8>(x));
    });
    const SDL_Rect spots[] = {{17, 9, 0, 0}, {60, 50, 0, 0}, {-30, -5, 0, 0}, {3, 30, 0, 0}};
    for (const SDL_Rect& spot : spots) {
        SurfacePtr expected = Copy(opaque.get()), actual = Copy(panel.get());
        SDL_Rect sdlAt = spot, ourAt = spot;
        SDL_BlitSurface(image.get(), nullptr, expected.get(), &sdlAt);
        BlitAlpha(image.get(), nullptr, actual.get(), &ourAt);
        EXPECT_EQ(ourAt.x, sdlAt.x);
        EXPECT_EQ(ourAt.w, sdlAt.w);
        EXPECT_EQ(ourAt.h, sdlAt.h);
        const Uint32 amask = panel->format->Amask;
        int wrong = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 300; ++x) {
                const Uint32 want = (PixelAt(expected.get(), x, y) & ~amask) | (PixelAt(panel.get(), x, y) & amask);
                wrong += PixelAt(actual.get(), x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "at " << spot.x << "," << spot.y;
    }
}
