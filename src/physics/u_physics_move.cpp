// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_move.h"

#include "u_physics_collisions.h"
#include "u_physics_data.h"
#include "u_physics_engines.h"
#include "u_physics_rope.h"
#include "u_random.h"
#include "u_round.h"
#include "u_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Finds every Vump a starting place and carries out the jump and walk commands of the current one.
// Placement runs from the constructor and falls back in stages: random draws, then a scan of all
// standing places, then places that may overlap other figures. The grid of placed figures and the
// list of standing places are shared by these stages and belong to one run of PlaceVumps. Walking
// turns the Vump first and steps only when it already faces that way.
constexpr double JumpSpeedX = 100;
constexpr double JumpSpeedY = -300;
constexpr int32_t LongestStep = 5;
constexpr int32_t SlopeLimit = 2;
constexpr int32_t MarginX = 16;
constexpr int32_t MarginY = 50;
// The drawn Vump: a frame this size, 5 pixels up and left of its box, larger than the box on every side.
constexpr int32_t FigureWidth = 16;
constexpr int32_t FigureHeight = 50;
}

TMovesManager::TMovesManager(SDL_Surface* terrain, TCollisions& collisions, TTeamsManager& teams, TGiftsEngine* gifts,
                             TRopeManager& rope, TNoise& noise)
    : Terrain(terrain), Collisions(collisions), Teams(teams), Gifts(gifts), Rope(rope), Noise(noise)
{
    PlaceVumps();
}

void TMovesManager::TPlacedFigures::Reset(int32_t width, int32_t height)
{
    // The extra cell takes the remainder at the edge, and the minimum of 1 keeps the bounds valid
    // for std::clamp in CellOf.
    Columns = std::max(width / FigureWidth + 1, 1);
    Rows = std::max(height / FigureHeight + 1, 1);
    Cells.assign(static_cast<size_t>(Columns) * static_cast<size_t>(Rows), {});
}

size_t TMovesManager::TPlacedFigures::CellOf(int32_t column, int32_t row) const
{
    return static_cast<size_t>(std::clamp(row, 0, Rows - 1)) * static_cast<size_t>(Columns) +
        static_cast<size_t>(std::clamp(column, 0, Columns - 1));
}

void TMovesManager::TPlacedFigures::Add(const TVump& vump)
{
    // The grid keeps a pointer, and Overlaps reads the position through it; a Vump moved after
    // this would be looked for in the wrong cell.
    Cells[CellOf(Round(vump.Pos.X) / FigureWidth, Round(vump.Pos.Y) / FigureHeight)].push_back(&vump);
}

// Two figures overlap when their frames share a pixel; a cell holds every corner less than one figure
// away from its neighbours' corners, so the nine cells around hold all that can overlap.
bool TMovesManager::TPlacedFigures::Overlaps(const TVump& vump) const
{
    // Rounded as in Add, so both agree on the cell. Corners 15 pixels apart in X can overlap, 16
    // apart cannot.
    const int32_t x = Round(vump.Pos.X), y = Round(vump.Pos.Y);
    const int32_t column = std::clamp(x / FigureWidth, 0, Columns - 1), row = std::clamp(y / FigureHeight, 0, Rows - 1);
    for (int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, Rows - 1); ++r)
        for (int32_t c = std::max(column - 1, 0); c <= std::min(column + 1, Columns - 1); ++c)
            for (const TVump* other : Cells[CellOf(c, r)])
                if (std::abs(Round(other->Pos.X) - x) < FigureWidth && std::abs(Round(other->Pos.Y) - y) < FigureHeight)
                    return true;
    return false;
}

void TMovesManager::PlaceVumps()
{
    Placed.Reset(Terrain->w, Terrain->h);
    Crowded = false;
    PlacesKnown = false;
    for (auto& team : Teams.Teams)
        for (TVump& v : team->Vumps) {
            PlaceVump(v);
            // Added only after it has its place, or it would overlap itself during the search.
            Placed.Add(v);
        }
    Places.clear();
}

void TMovesManager::PlaceVump(TVump& vump)
{
    if (!Crowded) {
        for (int32_t draw = 0; draw < PlacementDraws; ++draw) {
            // X is drawn before Y in its own statement, since the order of evaluating two calls
            // among the arguments is not fixed.
            const int32_t x = Random(Terrain->w - MarginX);
            vump.Pos = Vector(x, Random(Terrain->h - MarginY));
            if (!Placed.Overlaps(vump) && StandsFree(vump)) return;
        }
        if (ScanForPlace(vump)) return;
        // Once one Vump finds no clear place, those after it skip the draws and the scan and go
        // straight to the list.
        Crowded = true;
    }
    const std::vector<TVector>& places = StandingPlaces(vump);
    if (!places.empty()) {
        vump.Pos = places[static_cast<size_t>(Random(static_cast<int32_t>(places.size())))];
        return;
    }
    // Reached only when the terrain has no standing place at all; the position is then untested.
    const int32_t x = Random(Terrain->w - MarginX);
    vump.Pos = Vector(x, Random(Terrain->h - MarginY));
}

bool TMovesManager::StandsFree(TVump& vump) const
{
    TVector p;
    return !Collisions.HitsTerrain(vump, p) && Collisions.IsOnGround(vump, p);
}

const std::vector<TVector>& TMovesManager::StandingPlaces(TVump& vump)
{
    // The list is made once, with the box of the first Vump that asks, and serves the others too,
    // so it relies on their boxes having the same size.
    if (PlacesKnown) return Places;
    PlacesKnown = true;
    const int32_t width = Terrain->w - MarginX, height = Terrain->h - MarginY;
    // The Vump itself is the probe for the tests, so its position has to be put back afterwards.
    const TVector kept = vump.Pos;
    // X is the outer loop so that the list comes out sorted by X, which the binary search in
    // ScanForPlace needs.
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y) {
            // Only the rows just above some ground can stand free: the cheap test first.
            if (!SolidUnder(x, y + vump.Height + 1, vump.Width)) continue;
            vump.Pos = Vector(x, y);
            if (StandsFree(vump)) Places.push_back(vump.Pos);
        }
    vump.Pos = kept;
    return Places;
}

// Where standing room is rare the draws can all miss; then the first standing place down each column
// in turn, every column from a random one on, clear of the figures placed before, so that no Vump is
// left inside the ground.
bool TMovesManager::ScanForPlace(TVump& vump)
{
    const int32_t width = Terrain->w - MarginX;
    // Keeps Random from being called with an empty range.
    if (width <= 0 || Terrain->h - MarginY <= 0) return false;
    const int32_t start = Random(width);
    const std::vector<TVector>& places = StandingPlaces(vump);
    // With places at X 10, 40 and 90 and start 50, the search begins at index 2 and goes on with 0
    // and 1. A start beyond the last place wraps to index 0, and an empty list never reaches the
    // modulo.
    const auto first =
        std::lower_bound(places.begin(), places.end(), start, [](const TVector& p, int32_t x) { return p.X < x; });
    const TVector kept = vump.Pos;
    for (size_t i = 0; i < places.size(); ++i) {
        vump.Pos = places[(static_cast<size_t>(first - places.begin()) + i) % places.size()];
        if (!Placed.Overlaps(vump)) return true;
    }
    vump.Pos = kept;
    return false;
}

bool TMovesManager::SolidUnder(int32_t x, int32_t y, int32_t width) const
{
    // Both ends count, so width + 1 pixels are tested.
    for (int32_t i = 0; i <= width; ++i)
        if (SolidPixel(Terrain, x + i, y)) return true;
    return false;
}

void TMovesManager::Jump()
{
    TVump* vump = Teams.GetCurrentVump();
    if (!vump) return;
    Noise.PlaySound(SoundJump);
    // Replaces the old speed instead of adding to it. Negative Y is up; gravity gives back 49.45
    // per tick, so the rise ends in the seventh tick.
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
        // The first command towards the other side only turns the Vump; the next one walks.
        vump->SetFacing(dir);
    } else if (TryStep(*vump, dir)) {
        vump->SetFacing(dir);
        // Crates are tested only after a step that succeeded, and Gifts may be null.
        if (Gifts && Gifts->Pickup(*vump)) Noise.PlaySound(SoundTakeObject);
    }
}

bool TMovesManager::TryStep(TVump& vump, uint8_t dir)
{
    const TVector saved = vump.Pos;
    TVector p;
    // Besides the answer, this call supplies p, the point from which the slopes below are
    // measured.
    if (Collisions.IsInAir(vump, p)) return false;
    // The longest step is tried first; shorter ones can still fit in front of an obstacle or a
    // steep place.
    for (int32_t n = LongestStep; n >= 1; --n) {
        TVector t;
        SurfaceTangent(p, Terrain, dir, n, t);
        TVector v;
        if (t.X == 0)
            v = Vector(dir == 1 ? n : -n, 0);
        else
            v = VectorScale(t, dir == 1 ? n : -n);
        // Positive is uphill in either direction. A step of (4, -3) has rise 1 and is allowed; one
        // that climbs 2 pixels for each pixel across has rise 2 and is refused. Downhill is
        // negative and passes.
        const int32_t rise = v.Y == 0 ? 0 : -Round(v.Y / std::fabs(v.X));
        if (rise >= SlopeLimit) continue;
        // One pixel higher than the slope, so that the box does not catch on the ground it
        // follows.
        vump.Pos = Vector(saved.X + v.X, saved.Y + v.Y - 1);
        TVector q;
        if (!Collisions.HitsTerrain(vump, q)) {
            vump.Speed = v;
            return true;
        }
    }
    // The tries above moved the Vump itself, so a refused step must restore its place.
    vump.Pos = saved;
    return false;
}
