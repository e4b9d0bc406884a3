// SPDX-License-Identifier: GPL-3.0-or-later
// The terrain's 32-pixel tiles sorted by what they show: nothing (alpha 0 throughout), solid ground
// (alpha 255 throughout) or an edge. Drawing the terrain leaves the empty tiles out, since blending a
// pixel of alpha 0 leaves the target as it was, and copies the solid ones as they are, since an opaque
// pixel blends to itself; only edge tiles are blended. Under solid tiles nothing beneath the terrain
// shows, so the map display paints the background only where the terrain leaves it uncovered. That is
// what the frames that paint the whole scene while the camera moves cost. The map display owns one and
// tells it where the terrain changed.
#pragma once
#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

class TTerrainTiles {
public:
    // The terrain changed inside this map rectangle; nothing before the tiles first see the terrain.
    void Update(const SDL_Rect& r);
    // SDL_BlitSurface (terrain, &source, target, &dest), target clipping included, pixel for pixel.
    void Blit(SDL_Surface* terrain, const SDL_Rect& source, SDL_Surface* target, const SDL_Rect& dest);
    // The parts of the target's clip rectangle that the same blit does not hide under solid ground:
    // only there does what lies beneath the terrain show.
    std::vector<SDL_Rect> Uncovered(SDL_Surface* terrain, const SDL_Rect& source, SDL_Surface* target,
                                    const SDL_Rect& dest);
    // Whether the same blit puts no terrain pixel at all (only empty tiles) into this target part.
    bool NothingDrawnIn(SDL_Surface* terrain, const SDL_Rect& source, const SDL_Rect& dest, const SDL_Rect& part);

private:
    enum TKind : uint8_t { KindEmpty, KindSolid, KindEdge };
    static constexpr int32_t Tile = 32;
    // Sorts the tiles again when given another terrain than last time.
    void Follow(SDL_Surface* terrain);
    void Reset(SDL_Surface* terrain);
    TKind Classify(int32_t tx, int32_t ty) const;
    TKind KindAt(int32_t tx, int32_t ty) const { return static_cast<TKind>(Kinds[ty * Columns + tx]); }
    // Whether a plain copy of solid pixels gives what SDL's blend gives on this target.
    bool CopiesTo(const SDL_Surface* target) const;
    void Draw(TKind kind, const SDL_Rect& part, SDL_Surface* target, int32_t atX, int32_t atY) const;
    // Calls visit (kind, part, dx, dy) for each run of tiles of one kind inside the blit's clip, row by
    // row from the top and left to right; part is in terrain pixels and lands at part + (dx, dy).
    template <class TVisit>
    void VisitRuns(const SDL_Rect& source, const SDL_Rect& dest, const SDL_Rect& clip, TVisit visit) const;
    SDL_Surface* Terrain = nullptr;
    int32_t Width = 0, Height = 0, Columns = 0, Rows = 0;
    bool Sorted = false;
    std::vector<uint8_t> Kinds;
};
