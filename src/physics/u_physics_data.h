// SPDX-License-Identifier: GPL-3.0-or-later
// Shared ground of the match engines: the terrain pixel primitives (the terrain image itself is the
// ground: a pixel is solid when its alpha is 128 or more, every point outside is empty), the one-tick
// integration helpers, the rope state with PlaceOnRope, the shot record and the command interface
// through which the computer player acts on the physics driver.
#pragma once
#include "u_data_objects.h"

#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr double PhysicsTick = 0.05;

// Terrain. Points designate the pixel at their rounded coordinates (halves to even). Pixels are read
// and written as 32-bit words straight through the surface's pixel pointer.
inline bool IsOutside(const SDL_Surface* surface, int32_t x, int32_t y)
{
    return y < 0 || y >= surface->h || x < 0 || x >= surface->w;
}

inline uint32_t GetPixel(const SDL_Surface* surface, int32_t x, int32_t y)
{
    if (IsOutside(surface, x, y)) return 0;
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

// Alpha as SDL_GetRGBA reports it; the usual 8-bit channel is decoded inline.
uint8_t PixelAlpha(const SDL_PixelFormat* format, uint32_t pixel);

// Whole-pixel forms, for the loops that test outlines and rasterise craters.
inline bool SolidPixel(const SDL_Surface* surface, int32_t x, int32_t y)
{
    if (IsOutside(surface, x, y)) return false;
    const SDL_PixelFormat* f = surface->format;
    const uint32_t pixel = GetPixel(surface, x, y);
    if (f->Amask != 0 && f->Aloss == 0) return ((pixel & f->Amask) >> f->Ashift) >= 128;
    return PixelAlpha(f, pixel) >= 128;
}
// True when at least one pixel of the loaded terrain is ground, as the match reads it.
bool HasGround(const SDL_Surface* terrain);
void WritePixel(uint32_t color, int32_t x, int32_t y, SDL_Surface* surface);
// C darkened from `from` percent below its first colour to `to` percent below it:
// C - Round(C * (to - from) / (100 - from)), halves to even; from 0 it is the plain darkening by `to`.
uint8_t Deeper(uint8_t c, int32_t from, int32_t to);
// Replaces each colour channel c of a solid pixel by table[c] (256 entries), alpha kept; false, the
// pixel untouched, when it is empty or outside.
bool DarkenPixel(SDL_Surface* surface, int32_t x, int32_t y, const uint8_t* table);

bool IsSolid(const SDL_Surface* surface, TVector p);
void PutPixel(uint32_t color, TVector p, SDL_Surface* surface);
void Darken(SDL_Surface* surface, TVector p, int32_t percent);
// Direction of the ground between P and the point Distance pixels to one side (0 left, 1 right);
// always points to the right. False, leaving Tangent alone, when Distance <= 0.
bool SurfaceTangent(TVector p, const SDL_Surface* surface, uint8_t side, int32_t distance, TVector& tangent);

// One physics tick of 0.05 s.
void Integrate(TVector a, TVector& v);
void IntegrateScalar(double& x, double a);

// One pivot of the rope and the segment that starts there; degrees, 0 hanging straight down,
// positive to the left of the pivot.
struct TRopeNode {
    double X = 0;
    double Y = 0;
    double Angle = 0;
    double Length = 0;
    bool Clockwise = true;
};

// The rope as the forces, the collisions and the display read and change it in place. Nodes run
// from the first anchor to the current pivot; the rope is attached while there is one.
struct TRopeState {
    std::vector<TRopeNode> Nodes;
    TVump* Vump = nullptr;
    double AngularSpeed = 0;
    double AngularAcceleration = 0;

    bool Attached() const { return !Nodes.empty(); }
    TRopeNode& Last() { return Nodes.back(); }
    const TRopeNode& Last() const { return Nodes.back(); }
};

// Puts the body's centre at the end of the last segment; nothing when the rope is not attached.
void PlaceOnRope(const TRopeState& rope, TObject& body);

// One shot order, copied whole wherever it goes. Weapon is the weapon identifier (0..15).
struct TShot {
    uint8_t Weapon = 1;
    TVector Target;
    double Angle = 0;
    int32_t Power = 0;
    uint8_t Facing = 0;
};

// The strongest launch a shot asks for, in pixels per second: the full power gauge.
constexpr int32_t PowerMax = 2500;

// A move command: a jump, or one walking step in a direction (also a Vump's facing).
enum TMoveKind : uint8_t { MoveJump = 0, MoveWalk = 1 };
enum TDirection : uint8_t { DirectionLeft = 0, DirectionRight = 1 };

// The commands of the computer player, in slot order.
class TCallback {
public:
    TCallback() = default;
    virtual ~TCallback();
    TCallback(const TCallback&) = delete;
    TCallback& operator=(const TCallback&) = delete;

    virtual void SwitchVump() = 0;
    virtual void Move(uint8_t kind, uint8_t dir) = 0;
    virtual void Fire(TShot shot) = 0;
    virtual void SetTeamWeapon(uint8_t weapon) = 0;
    virtual TVector GetForces() = 0;
};
