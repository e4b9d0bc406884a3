#include "u_physics_data.h"

#include "u_round.h"

#include <cmath>
#include <cstddef>

namespace {
constexpr long double DegToRad = 3.14159265358979323846264338327950288L / 180.0L;
constexpr uint8_t SolidAlpha = 128;

// Read on every collision test: the usual 8-bit alpha channel is decoded inline.
uint8_t AlphaOf(const SDL_Surface* surface, uint32_t pixel)
{
    const SDL_PixelFormat* f = surface->format;
    if (f->Amask != 0 && f->Aloss == 0) return static_cast<uint8_t>((pixel & f->Amask) >> f->Ashift);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return a;
}
}

bool IsOutside(const SDL_Surface* surface, int32_t x, int32_t y)
{
    return y < 0 || y >= surface->h || x < 0 || x >= surface->w;
}

uint32_t GetPixel(const SDL_Surface* surface, int32_t x, int32_t y)
{
    if (IsOutside(surface, x, y)) return 0;
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

bool IsSolid(const SDL_Surface* surface, TVector p)
{
    const int32_t x = Round(p.X);
    const int32_t y = Round(p.Y);
    if (IsOutside(surface, x, y)) return false;
    return AlphaOf(surface, GetPixel(surface, x, y)) >= SolidAlpha;
}

void PutPixel(uint32_t color, TVector p, SDL_Surface* surface)
{
    const int32_t x = Round(p.X);
    const int32_t y = Round(p.Y);
    if (IsOutside(surface, x, y)) return;
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    reinterpret_cast<uint32_t*>(row)[x] = color;
}

void Darken(SDL_Surface* surface, TVector p, int32_t percent)
{
    Uint8 c[3], a;
    SDL_GetRGBA(GetPixel(surface, Round(p.X), Round(p.Y)), surface->format, &c[0], &c[1], &c[2], &a);
    if (a < SolidAlpha) return;
    for (Uint8& channel : c)
        channel = static_cast<Uint8>(channel - Round(channel * percent / 100.0));
    PutPixel(SDL_MapRGBA(surface->format, c[0], c[1], c[2], a), p, surface);
}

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
        if (side == 0) offset = -offset;
        tangent = VectorNormalize(Vector(distance, offset));
    } else {
        tangent = Vector(0, 1);
    }
    return true;
}

void Integrate(TVector a, TVector& v)
{
    v.X += a.X * PhysicsTick;
    v.Y += a.Y * PhysicsTick;
}

void IntegrateScalar(double& x, double a) { x += a * PhysicsTick; }

void PlaceOnRope(const TRopeState& rope, TObject& body)
{
    if (!rope.Attached()) return;
    const TRopeNode& n = rope.Last();
    const double t = static_cast<double>(n.Angle * DegToRad);
    body.Pos = Vector(n.X - n.Length * std::sin(t) - body.Width / 2.0, n.Y + n.Length * std::cos(t) - body.Height / 2.0);
}

TCallback::~TCallback() = default;
