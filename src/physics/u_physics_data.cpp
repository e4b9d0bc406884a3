// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_data.h"

#include "u_round.h"

#include <cmath>
#include <cstddef>

namespace {

// Reads, tests and changes single terrain pixels and provides the small motion steps that the
// engines share. Decode and Encode translate between a pixel word and its four channels, by shifts
// for plain 8-bit channels and through SDL for other formats. The solidity tests and the darkening
// rest on the same alpha limit of 128, and the ground search in SurfaceTangent works only through
// those tests. Integrate serves for speed as well as position.
struct TRgba {
    uint8_t R, G, B, A;
};

// SDL_GetRGBA and SDL_MapRGBA, inline for the 8-bit channels of the 32-bit formats.
bool PlainFormat(const SDL_PixelFormat* f) { return f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 && f->Aloss == 0; }

TRgba Decode(const SDL_PixelFormat* f, uint32_t pixel)
{
    if (!PlainFormat(f)) {
        TRgba c;
        SDL_GetRGBA(pixel, f, &c.R, &c.G, &c.B, &c.A);
        return c;
    }
    // A format without an alpha mask reads as 255, so its pixels count as solid.
    return TRgba{static_cast<uint8_t>((pixel & f->Rmask) >> f->Rshift),
                 static_cast<uint8_t>((pixel & f->Gmask) >> f->Gshift),
                 static_cast<uint8_t>((pixel & f->Bmask) >> f->Bshift),
                 static_cast<uint8_t>(f->Amask ? (pixel & f->Amask) >> f->Ashift : 255)};
}

uint32_t Encode(const SDL_PixelFormat* f, TRgba c)
{
    if (!PlainFormat(f)) return SDL_MapRGBA(f, c.R, c.G, c.B, c.A);
    // The mask drops the alpha bits when the format has no place for them.
    return (uint32_t{c.R} << f->Rshift) | (uint32_t{c.G} << f->Gshift) | (uint32_t{c.B} << f->Bshift) |
        ((uint32_t{c.A} << f->Ashift) & f->Amask);
}
}

// Needs from < 100, or the division fails. Integer arithmetic keeps ties exact: c = 50 darkened
// from 0 to 25 gives 1250 / 100, a tie at 12, which is even and stays, so the result is 38; to 27
// the tie is at 13, which goes up to 14, so the result is 36.
uint8_t Deeper(uint8_t c, int32_t from, int32_t to)
{
    const int32_t n = c * (to - from), d = 100 - from;
    int32_t q = n / d;
    const int32_t r = n % d;
    if (2 * r > d || (2 * r == d && (q & 1))) ++q;
    return static_cast<uint8_t>(c - q);
}

uint8_t PixelAlpha(const SDL_PixelFormat* format, uint32_t pixel) { return Decode(format, pixel).A; }

bool IsSolid(const SDL_Surface* surface, TVector p) { return SolidPixel(surface, Round(p.X), Round(p.Y)); }

bool HasGround(const SDL_Surface* terrain)
{
    // The match reads its terrain as 32-bit words; anything else has no ground it could stand on.
    if (terrain->format->BytesPerPixel != 4) return false;
    for (int32_t y = 0; y < terrain->h; ++y)
        for (int32_t x = 0; x < terrain->w; ++x)
            if (SolidPixel(terrain, x, y)) return true;
    return false;
}

void WritePixel(uint32_t color, int32_t x, int32_t y, SDL_Surface* surface)
{
    if (IsOutside(surface, x, y)) return;
    // The pitch counts bytes, so the row is found on a byte pointer before x indexes 32-bit words.
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    reinterpret_cast<uint32_t*>(row)[x] = color;
}

void PutPixel(uint32_t color, TVector p, SDL_Surface* surface) { WritePixel(color, Round(p.X), Round(p.Y), surface); }

bool DarkenPixel(SDL_Surface* surface, int32_t x, int32_t y, const uint8_t* table)
{
    if (IsOutside(surface, x, y)) return false;
    const SDL_PixelFormat* f = surface->format;
    if (!PlainFormat(f) || f->BytesPerPixel != 4) {
        TRgba c = Decode(f, GetPixel(surface, x, y));
        if (c.A < 128) return false;
        c.R = table[c.R];
        c.G = table[c.G];
        c.B = table[c.B];
        WritePixel(Encode(f, c), x, y, surface);
        return true;
    }
    // The craters' rims darken tens of thousands of pixels at once: the word is changed in place.
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    uint32_t& word = reinterpret_cast<uint32_t*>(row)[x];
    // Without an alpha mask the pixel counts as solid, which agrees with the 255 that Decode
    // reports on the slower path.
    if (f->Amask != 0 && ((word & f->Amask) >> f->Ashift) < 128) return false;
    const auto channel = [&](uint32_t mask, uint8_t shift) { return uint32_t{table[(word & mask) >> shift]} << shift; };
    word =
        (word & f->Amask) | channel(f->Rmask, f->Rshift) | channel(f->Gmask, f->Gshift) | channel(f->Bmask, f->Bshift);
    return true;
}

void Darken(SDL_Surface* surface, TVector p, int32_t percent)
{
    uint8_t table[256];
    // The whole table is built for one pixel; a loop over many pixels should make it once and call
    // DarkenPixel itself.
    for (int32_t c = 0; c < 256; ++c) table[c] = Deeper(static_cast<uint8_t>(c), 0, percent);
    DarkenPixel(surface, Round(p.X), Round(p.Y), table);
}

// Looks up and down from the point beside P for the nearest change between solid and empty, then
// takes the direction to the last row before the change. With distance 5 to the right, an empty
// start and ground 3 pixels below, the offset is 2 and the direction (5, 2) normalised. If both
// searches succeed at the same i, the upward one wins.
bool SurfaceTangent(TVector p, const SDL_Surface* surface, uint8_t side, int32_t distance, TVector& tangent)
{
    if (distance <= 0) return false;
    const TVector a = Vector(side == 1 ? p.X + distance : p.X - distance, p.Y);
    const bool s0 = IsSolid(surface, a);
    const int32_t limit = 100 * distance;
    bool found = false;
    int32_t offset = 0;
    int32_t i = 0;
    for (; !found && i < limit; ++i) {
        if (IsSolid(surface, Vector(a.X, a.Y + i)) != s0) {
            offset = i - 1;
            found = true;
        }
        if (IsSolid(surface, Vector(a.X, a.Y - i)) != s0) {
            offset = 1 - i;
            found = true;
        }
    }
    if (i < limit) {
        // The vector is built with a positive X, so for the left side its slope has to be
        // mirrored.
        if (side == 0) offset = -offset;
        tangent = VectorNormalize(Vector(distance, offset));
    } else {
        // No edge within reach counts as a vertical wall; TryStep recognises it by X == 0. The
        // result is still true.
        tangent = Vector(0, 1);
    }
    return true;
}

void Integrate(TVector a, TVector& v)
{
    // Called with acceleration and speed, then with speed and position: a speed of 100 moves a
    // body 5 pixels in a tick.
    v.X += a.X * PhysicsTick;
    v.Y += a.Y * PhysicsTick;
}

void IntegrateScalar(double& x, double a) { x += a * PhysicsTick; }

void PlaceOnRope(const TRopeState& rope, TObject& body)
{
    if (!rope.Attached()) return;
    const TRopeNode& n = rope.Last();
    const double t = static_cast<double>(n.Angle * DegToRad);
    // Pos is the upper left corner of the box, hence the half sizes. A pivot at (100, 50) with
    // length 40 and angle 0 puts a 10 by 20 body at (95, 80).
    body.Pos =
        Vector(n.X - n.Length * std::sin(t) - body.Width / 2.0, n.Y + n.Length * std::cos(t) - body.Height / 2.0);
}

TCallback::~TCallback() = default;
