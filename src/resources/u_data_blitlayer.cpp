// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_blitlayer.h"

namespace {
// The clipping runs in 32 bits and is stored back into the 16-bit fields at the end, so a source wholly
// left of or above the destination shrinks to nothing instead of wrapping to a width of thousands.
struct TIntRect {
    int32_t x, y, w, h;
};

TIntRect Widen(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

SDL_Rect Narrow(const TIntRect& r)
{
    return {static_cast<Sint16>(r.x), static_cast<Sint16>(r.y), static_cast<Uint16>(r.w), static_cast<Uint16>(r.h)};
}

Uint32 ReadPixel(const SDL_Surface* s, int32_t x, int32_t y)
{
    // The factor 4 holds only for 32-bit surfaces, which BlitLayer makes sure of before any pixel
    // is read.
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

void WritePixel(SDL_Surface* s, int32_t x, int32_t y, Uint32 v)
{
    *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = v;
}

Uint32 Combine(Uint32 srcPixel, const SDL_PixelFormat* sf, Uint32 dstPixel, const SDL_PixelFormat* df)
{
    Uint8 sr, sg, sb, sa, dr, dg, db, da;
    SDL_GetRGBA(srcPixel, const_cast<SDL_PixelFormat*>(sf), &sr, &sg, &sb, &sa);
    SDL_GetRGBA(dstPixel, const_cast<SDL_PixelFormat*>(df), &dr, &dg, &db, &da);
    const double as = sa / 255.0;
    const double ad = da / 255.0;
    // Share of the target's colour. Two fully transparent pixels would divide 0 by 0, hence the
    // first case. With a transparent source and a visible target k is 1 and the target's colour
    // stays; with an opaque source k is 0 and the source replaces it.
    const double k = (as == 0 && ad == 0) ? 0 : (1 - as) * ad / (ad + as);
    const auto mix = [&](Uint8 d, Uint8 s) { return static_cast<Uint8>(static_cast<int32_t>(d * k + s * as)); };
    // The two coverages joined, never above 255: 128 over 128 gives 256 - 16384 / 255 = 256 - 64 =
    // 192.
    const Uint8 alpha = static_cast<Uint8>(da + sa - (da * sa) / 255);
    return SDL_MapRGBA(const_cast<SDL_PixelFormat*>(df), mix(dr, sr), mix(dg, sg), mix(db, sb), alpha);
}
}

int32_t MinInt(int32_t a, int32_t b) { return a < b ? a : b; }

int32_t MaxInt(int32_t a, int32_t b) { return a > b ? a : b; }

// Works on copies, so the caller's rectangles stay as they were. The destination's clip rectangle
// serves only as the default for a null dstRect; a given one is limited by the surface's own
// edges.
void ClipBlitRects(SDL_Surface* src, SDL_Surface* dst, const SDL_Rect* srcRect, const SDL_Rect* dstRect,
                   SDL_Rect& srcOut, SDL_Rect& dstOut)
{
    SDL_Rect srcIn, dstIn;
    if (srcRect)
        srcIn = *srcRect;
    else
        SDL_GetClipRect(src, &srcIn);
    if (dstRect)
        dstIn = *dstRect;
    else
        SDL_GetClipRect(dst, &dstIn);
    TIntRect s = Widen(srcIn);
    TIntRect d = Widen(dstIn);
    s.x = MaxInt(0, MinInt(src->w, s.x));
    s.y = MaxInt(0, MinInt(src->h, s.y));
    d.x = MinInt(dst->w, d.x);
    d.y = MinInt(dst->h, d.y);
    // What hangs over the left edge is skipped in the source too: d.x = -10 with a width of 30
    // starts 10 columns further into the source and leaves 20.
    if (d.x < 0) {
        s.x -= d.x;
        s.w += d.x;
        d.x = 0;
    }
    if (d.y < 0) {
        s.y -= d.y;
        s.h += d.y;
        d.y = 0;
    }
    // The size must fit what remains of both surfaces. The floor of 0 matters because Narrow casts
    // to unsigned 16 bits, where a negative width would come out huge.
    s.w = MaxInt(0, MinInt(s.w, MinInt(src->w - s.x, dst->w - d.x)));
    s.h = MaxInt(0, MinInt(s.h, MinInt(src->h - s.y, dst->h - d.y)));
    srcOut = Narrow(s);
    dstOut = Narrow(d);
}

void BlitLayer(SDL_Surface* src, const SDL_Rect* srcRect, SDL_Surface* dst, const SDL_Rect* dstRect)
{
    // Anything but two 32-bit surfaces is skipped silently, without an error to the caller.
    if (!src || !dst || src->format->BytesPerPixel != 4 || dst->format->BytesPerPixel != 4) return;
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    SDL_Rect s, d;
    ClipBlitRects(src, dst, srcRect, dstRect, s, d);
    for (int32_t y = 0; y < s.h; ++y)
        for (int32_t x = 0; x < s.w; ++x) {
            // Both pixels are unpacked through their own formats, so the two surfaces may order
            // their channels differently; the result is packed in the target's.
            const Uint32 v =
                Combine(ReadPixel(src, s.x + x, s.y + y), src->format, ReadPixel(dst, d.x + x, d.y + y), dst->format);
            WritePixel(dst, d.x + x, d.y + y, v);
        }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}
