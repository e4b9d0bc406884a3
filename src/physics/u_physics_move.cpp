// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_move.h"

#include "u_physics_collisions.h"
#include "u_physics_data.h"
#include "u_physics_engines.h"
#include "u_physics_rope.h"
#include "u_random.h"
#include "u_round.h"
#include "u_sound.h"

#include <cmath>

namespace {
constexpr double JumpSpeedX = 100;
constexpr double JumpSpeedY = -300;
constexpr int32_t LongestStep = 5;
constexpr int32_t SlopeLimit = 2;
constexpr int32_t MarginX = 16;
constexpr int32_t MarginY = 50;
}

TMovesManager::TMovesManager(SDL_Surface* terrain, TCollisions& collisions, TTeamsManager& teams, TGiftsEngine* gifts,
                             TRopeManager& rope, TNoise& noise)
    : Terrain(terrain), Collisions(collisions), Teams(teams), Gifts(gifts), Rope(rope), Noise(noise)
{
    PlaceVumps();
}

void TMovesManager::PlaceVumps()
{
    Placed.clear();
    for (auto& team : Teams.Teams)
        for (TVump& v : team->Vumps) {
            PlaceVump(v);
            Placed.push_back(&v);
        }
}

void TMovesManager::PlaceVump(TVump& vump)
{
    for (int32_t draw = 0; draw < PlacementDraws; ++draw) {
        const int32_t x = Random(Terrain->w - MarginX);
        vump.Pos = Vector(x, Random(Terrain->h - MarginY));
        if (StandsFree(vump) && !TouchesPlaced(vump)) return;
    }
    if (NoStandingPlace || ScanForPlace(vump, true)) return;
    NoStandingPlace = !ScanForPlace(vump, false);
}

bool TMovesManager::StandsFree(TVump& vump) const
{
    TVector p;
    return !Collisions.HitsTerrain(vump, p) && Collisions.IsOnGround(vump, p);
}

bool TMovesManager::TouchesPlaced(const TVump& vump) const
{
    for (const TVump* other : Placed)
        if (std::fabs(other->Pos.X - vump.Pos.X) <= vump.Width && std::fabs(other->Pos.Y - vump.Pos.Y) <= vump.Height)
            return true;
    return false;
}

// Where standing room is rare the draws can all miss; then the first standing place down each column
// in turn, every column from a random one on, so that no Vump is left inside the ground; Apart keeps
// it clear of the Vumps placed before. Only the rows just above some ground are tried. A terrain with
// no such place at all is walked once per match, not once per Vump.
bool TMovesManager::ScanForPlace(TVump& vump, bool apart)
{
    const int32_t width = Terrain->w - MarginX, height = Terrain->h - MarginY;
    if (width <= 0 || height <= 0) return false;
    const TVector kept = vump.Pos;
    const int32_t start = Random(width);
    for (int32_t i = 0; i < width; ++i) {
        const int32_t x = (start + i) % width;
        for (int32_t y = 0; y < height; ++y) {
            if (!SolidUnder(x, y + vump.Height + 1, vump.Width)) continue;
            vump.Pos = Vector(x, y);
            if (StandsFree(vump) && !(apart && TouchesPlaced(vump))) return true;
        }
    }
    vump.Pos = kept;
    return false;
}

bool TMovesManager::SolidUnder(int32_t x, int32_t y, int32_t width) const
{
    for (int32_t i = 0; i <= width; ++i)
        if (SolidPixel(Terrain, x + i, y)) return true;
    return false;
}

void TMovesManager::Jump()
{
    TVump* vump = Teams.GetCurrentVump();
    if (!vump) return;
    Noise.PlaySound(SoundJump);
    vump->Speed = Vector(vump->Facing == 1 ? JumpSpeedX : -JumpSpeedX, JumpSpeedY);
}

void TMovesManager::Walk(uint8_t dir)
{
    TVump* vump = Teams.GetCurrentVump();
    if (!vump) return;
    if (vump->OnRope) {
        Rope.Swing(dir);
        vump->SetFacing(dir);
    } else if (dir != vump->Facing) {
        vump->SetFacing(dir);
    } else if (TryStep(*vump, dir)) {
        vump->SetFacing(dir);
        if (Gifts && Gifts->Pickup(*vump)) Noise.PlaySound(SoundTakeObject);
    }
}

bool TMovesManager::TryStep(TVump& vump, uint8_t dir)
{
    const TVector saved = vump.Pos;
    TVector p;
    if (Collisions.IsInAir(vump, p)) return false;
    for (int32_t n = LongestStep; n >= 1; --n) {
        TVector t;
        SurfaceTangent(p, Terrain, dir, n, t);
        TVector v;
        if (t.X == 0)
            v = Vector(dir == 1 ? n : -n, 0);
        else
            v = VectorScale(t, dir == 1 ? n : -n);
        const int32_t rise = v.Y == 0 ? 0 : -Round(v.Y / std::fabs(v.X));
        if (rise >= SlopeLimit) continue;
        vump.Pos = Vector(saved.X + v.X, saved.Y + v.Y - 1);
        TVector q;
        if (!Collisions.HitsTerrain(vump, q)) {
            vump.Speed = v;
            return true;
        }
    }
    vump.Pos = saved;
    return false;
}
