// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_surface.h"

#include "u_data_files.h"
#include "u_round.h"

#include <cmath>

namespace {
// Creates blank surfaces and draws simple shapes by filling rectangles. A size is checked before
// SDL sees it, a plain surface is built, and that one is converted to the display format when a
// video mode exists. The gauge shrinks its frame through the same rectangle helper that callers
// can use.
bool SurfaceFits(int32_t width, int32_t height)
{
    // The product is taken in 64 bits so that it cannot overflow before the comparison.
    return width >= 0 && height >= 0 && width <= MaxImageSide && height <= MaxImageSide &&
        int64_t{width} * height <= MaxImagePixels;
}

SurfacePtr PlainSurface(int32_t width, int32_t height)
{
    const SDL_Surface* video = SDL_GetVideoSurface();
    if (!video)
        return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, width, height, 32, 0x00ff0000, 0x0000ff00,
                                               0x000000ff, 0xff000000));
    const SDL_PixelFormat* f = video->format;
    return SurfacePtr(
        SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask));
}
}

SurfacePtr CreateSurface(int32_t width, int32_t height, bool alpha)
{
    // SDL 1.2 keeps a row's length in 16 bits: a surface that cannot be made is empty, never none.
    SurfacePtr plain = SurfaceFits(width, height) ? PlainSurface(width, height) : nullptr;
    if (!plain) plain = PlainSurface(0, 0);
    if (!SDL_GetVideoSurface()) return plain;
    SDL_Surface* converted = alpha ? SDL_DisplayFormatAlpha(plain.get()) : SDL_DisplayFormat(plain.get());
    // A failed conversion still leaves the unconverted surface to return.
    if (!converted) return plain;
    // Converting an opaque surface does not switch blending on by itself; an alpha surface must blend.
    if (alpha) SDL_SetAlpha(converted, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
    return SurfacePtr(converted);
}

void InflateRect(SDL_Rect& rect, int32_t n)
{
    rect.x = static_cast<Sint16>(rect.x - n);
    rect.y = static_cast<Sint16>(rect.y - n);
    // Computed signed, because the rectangle's sides are unsigned: width 1 with n = -1 gives -1,
    // stored as 0 rather than wrapping to 65535.
    const int32_t w = rect.w + 2 * n;
    const int32_t h = rect.h + 2 * n;
    rect.w = static_cast<Uint16>(w < 0 ? 0 : w);
    rect.h = static_cast<Uint16>(h < 0 ? 0 : h);
}

void DrawBar(SDL_Surface* surface, SDL_Rect& rect, Uint32 color, bool horizontal, double fraction)
{
    // SDL_FillRect writes the clipped area back into the rectangle it is given, so copies are
    // passed where the values are needed again.
    SDL_Rect whole = rect;
    SDL_FillRect(surface, &whole, SDL_MapRGB(surface->format, 0, 0, 0));
    // The caller's rect is changed too and comes back as the area inside the one-pixel black
    // border.
    InflateRect(rect, -1);
    SDL_Rect fill = rect;
    if (horizontal)
        fill.w = static_cast<Uint16>(Round(fill.w * fraction));
    else
        fill.h = static_cast<Uint16>(Round(fill.h * fraction));
    SDL_Rect filled = fill;
    SDL_FillRect(surface, &filled, color);
    // The lighter tone covers the top half of a horizontal fill, or the left half of a vertical
    // one. A 100 x 10 bar at 0.5 has a 49 x 8 fill with a 49 x 4 light strip.
    if (horizontal)
        fill.h = static_cast<Uint16>(fill.h / 2);
    else
        fill.w = static_cast<Uint16>(fill.w / 2);
    Uint8 r, g, b;
    SDL_GetRGB(color, surface->format, &r, &g, &b);
    // Goes halfway to white without passing 255: 100 becomes 177.
    auto lighter = [](Uint8 c) { return static_cast<Uint8>(c + (255 - c) / 2); };
    SDL_FillRect(surface, &fill, SDL_MapRGB(surface->format, lighter(r), lighter(g), lighter(b)));
}

void RoundCorners(SDL_Surface* surface, int32_t radius)
{
    if (radius < 1 || radius > surface->w || radius > surface->h) return;
    // Each pass clears one column at all four corners, following a circle: with radius 5, column 0
    // loses 5 pixels, column 1 loses 2 and column 2 loses 1.
    for (int32_t i = 0; i < radius; ++i) {
        // (2r - i) i never exceeds r * r, so h is never negative.
        const int32_t h = radius - Round(std::sqrt(static_cast<double>((2 * radius - i) * i)));
        const auto col = [](int32_t x) { return static_cast<Sint16>(x); };
        const Uint16 uh = static_cast<Uint16>(h);
        SDL_Rect rects[4] = {{col(i), 0, 1, uh},
                             {col(surface->w - i - 1), 0, 1, uh},
                             {col(surface->w - i - 1), col(surface->h - h), 1, uh},
                             {col(i), col(surface->h - h), 1, uh}};
        for (SDL_Rect& r : rects) SDL_FillRect(surface, &r, 0);
    }
}
