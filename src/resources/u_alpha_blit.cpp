// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_alpha_blit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// A 32-bit target of the source's colour layout, opaque or with the source's alpha byte. Onto a
// target with its own alpha SDL 1.2 keeps that alpha; sdl12-compat restores it from the wrong rows
// when the blit is narrower than the surfaces, so such blits never go to SDL.
bool Handled(const SDL_Surface* src, const SDL_Surface* dst)
{
    const SDL_PixelFormat* s = src->format;
    const SDL_PixelFormat* d = dst->format;
    // Every channel must start on a byte boundary, because the blend walks a pixel in steps of 8
    // bits. A colour key or a surface-wide alpha would need work the blend does not do, so such
    // images go to SDL.
    const bool image = s->BytesPerPixel == 4 && s->Amask != 0 && s->Aloss == 0 && (src->flags & SDL_SRCALPHA) &&
        !(src->flags & SDL_SRCCOLORKEY) && s->alpha == SDL_ALPHA_OPAQUE && s->Rshift % 8 == 0 && s->Gshift % 8 == 0 &&
        s->Bshift % 8 == 0 && s->Ashift % 8 == 0;
    const bool target = d->BytesPerPixel == 4 && (d->Amask == 0 || d->Amask == s->Amask) && s->Rmask == d->Rmask &&
        s->Gmask == d->Gmask && s->Bmask == d->Bmask;
    // The rows are read and written without locking, so surfaces that need a lock are left to SDL,
    // as is a blit of a surface onto itself.
    return src != dst && image && target && !SDL_MUSTLOCK(src) && !SDL_MUSTLOCK(dst);
}

// Keep: the target's alpha mask (0 on an opaque target), whose bits stay the target's.
uint32_t Kept(uint32_t out, uint32_t d, uint32_t keep) { return (out & ~keep) | (d & keep); }

uint32_t BlendPixel(uint32_t s, uint32_t d, uint32_t amask, int ashift, uint32_t keep)
{
    const uint32_t a = (s & amask) >> ashift;
    if (a == 0) return d;
    // Not only a shortcut: the formula below would turn an opaque 255 into 255 * 255 >> 8 = 254.
    // The test for alpha 0 likewise spares the target that loss.
    if (a == 255) return Kept(s, d, keep);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The alpha byte itself is weighed by 255, as SDL does.
        const uint32_t weight = shift == ashift ? 255 : a;
        // Each product is shifted down by itself before the sum. With s = 200, d = 100 and a = 128
        // that gives 25600 >> 8 = 100 plus 12700 >> 8 = 49, so 149; BlendLanes must round the same
        // way.
        const uint32_t v = (((s >> shift) & 255) * weight >> 8) + (((d >> shift) & 255) * (255 - a) >> 8);
        out |= std::min<uint32_t>(v, 255) << shift;
    }
    return Kept(out, d, keep);
}

#if defined(__SSE2__)
// Two pixels widened to 16-bit lanes, blended with their alphas spread over their four lanes.
__m128i BlendLanes(__m128i s, __m128i d, __m128i a, __m128i alphaLanes)
{
    const __m128i weight = _mm_or_si128(a, alphaLanes);
    // For values up to 255, flipping the low eight bits is 255 - a: 128 gives 127. It is taken
    // from a, not from weight, so the target's alpha byte still fades by the source's alpha.
    const __m128i rest = _mm_xor_si128(a, _mm_set1_epi16(0xFF));
    // The largest product, 255 * 255 = 65025, fills an unsigned 16-bit lane without overflow, so
    // the low half is the whole product. The shift must be the logical one, since such a product
    // has its top bit set.
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8), _mm_srli_epi16(_mm_mullo_epi16(d, rest), 8));
}
#endif

void BlendRow(const uint32_t* s, uint32_t* d, int32_t n, uint32_t amask, int ashift, uint32_t keep)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i kept = _mm_set1_epi32(static_cast<int>(keep));
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    const __m128i mask = _mm_set1_epi32(static_cast<int>(amask));
    const __m128i count = _mm_cvtsi32_si128(ashift);
    const int lane = ashift / 8;
    // 255 in the alpha lane of both pixels and 0 elsewhere. The arguments run from the highest
    // lane down, so an alpha shift of 24, lane 3, sets the first of each four.
    const __m128i alphaLanes =
        _mm_set_epi16(lane == 3 ? 0xFF : 0, lane == 2 ? 0xFF : 0, lane == 1 ? 0xFF : 0, lane == 0 ? 0xFF : 0,
                      lane == 3 ? 0xFF : 0, lane == 2 ? 0xFF : 0, lane == 1 ? 0xFF : 0, lane == 0 ? 0xFF : 0);
    // Whole groups of four only: of 10 pixels, 8 go through here and the last 2 through
    // BlendPixel. Loads and stores are the unaligned kind, since a clipped row may start at any
    // pixel.
    for (; i + 4 <= n; i += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i a = _mm_srl_epi32(_mm_and_si128(sp, mask), count);
        const __m128i none = _mm_cmpeq_epi32(a, zero);
        if (_mm_movemask_epi8(none) == 0xFFFF) continue;
        const __m128i full = _mm_cmpeq_epi32(a, opaque);
        // A straight copy would also overwrite the target's alpha byte, so it is allowed only when
        // there is none to keep.
        if (_mm_movemask_epi8(full) == 0xFFFF && keep == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sp);
            continue;
        }
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // Copies each alpha into the upper half of its 32 bits; unpacking a2 with itself then
        // doubles that pair, so all four 16-bit lanes of a pixel hold its alpha.
        const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        const __m128i low = BlendLanes(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero),
                                       _mm_unpacklo_epi32(a2, a2), alphaLanes);
        const __m128i high = BlendLanes(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero),
                                        _mm_unpackhi_epi32(a2, a2), alphaLanes);
        const __m128i blended = _mm_packus_epi16(low, high);
        // In a mixed group, pixels of alpha 0 take the target and those of alpha 255 the source,
        // bypassing the blend and its rounding loss just as BlendPixel does.
        const __m128i unchanged = _mm_or_si128(_mm_and_si128(none, dp), _mm_and_si128(full, sp));
        const __m128i out = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(none, full), blended), unchanged);
        const __m128i withKept = _mm_or_si128(_mm_andnot_si128(kept, out), _mm_and_si128(kept, dp));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), withKept);
    }
#endif
    // Finishes the row from where the vector loop stopped, or does all of it when built without
    // SSE2.
    for (; i < n; ++i) d[i] = BlendPixel(s[i], d[i], amask, ashift, keep);
}

uint32_t* Row(const SDL_Surface* s, int32_t x, int32_t y)
{
    // The pitch counts bytes, so the row offset is added before the cast, and x, in pixels, after
    // it.
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch) +
        x;
}
}

int BlitAlpha(SDL_Surface* src, SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect)
{
    // Null surfaces must be caught before Handled, which reads their formats.
    if (!src || !dst || !Handled(src, dst)) return SDL_BlitSurface(src, srcrect, dst, dstrect);
    // Stands in for a missing destination rectangle: the blit goes to 0, 0 and the clipped result
    // written back is dropped.
    SDL_Rect whole{0, 0, 0, 0};
    if (!dstrect) dstrect = &whole;
    // SDL's clipping: the source to its surface, then the destination to the clip rectangle.
    int32_t sx = 0, sy = 0, w = src->w, h = src->h, dx = dstrect->x, dy = dstrect->y;
    if (srcrect) {
        sx = srcrect->x;
        sy = srcrect->y;
        w = srcrect->w;
        h = srcrect->h;
        // The part cut off the source moves the destination by as much, so the rest lands where it
        // would have: sx = -3 with w = 10 leaves 7 columns drawn 3 further right.
        if (sx < 0) {
            w += sx;
            dx -= sx;
            sx = 0;
        }
        if (sy < 0) {
            h += sy;
            dy -= sy;
            sy = 0;
        }
        w = std::min(w, src->w - sx);
        h = std::min(h, src->h - sy);
    }
    const SDL_Rect& clip = dst->clip_rect;
    // Here the cut is on the destination, so the source start moves along with it to keep the
    // picture in place.
    if (clip.x > dx) {
        w -= clip.x - dx;
        sx += clip.x - dx;
        dx = clip.x;
    }
    if (clip.y > dy) {
        h -= clip.y - dy;
        sy += clip.y - dy;
        dy = clip.y;
    }
    w = std::min(w, clip.x + clip.w - dx);
    h = std::min(h, clip.y + clip.h - dy);
    dstrect->x = static_cast<Sint16>(dx);
    dstrect->y = static_cast<Sint16>(dy);
    // Nothing visible still counts as success; the caller sees an empty rectangle at the clipped
    // position.
    if (w <= 0 || h <= 0) {
        dstrect->w = dstrect->h = 0;
        return 0;
    }
    dstrect->w = static_cast<Uint16>(w);
    dstrect->h = static_cast<Uint16>(h);
    const uint32_t amask = src->format->Amask;
    const int ashift = src->format->Ashift;
    const uint32_t keep = dst->format->Amask;
    for (int32_t y = 0; y < h; ++y) BlendRow(Row(src, sx, sy + y), Row(dst, dx, dy + y), w, amask, ashift, keep);
    return 0;
}
