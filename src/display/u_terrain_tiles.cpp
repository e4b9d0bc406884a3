// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_terrain_tiles.h"

#include "u_alpha_blit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {
// The rows of a clip rectangle less the runs covered in them, given band by band from the top and run
// by run from the left; what is left comes out as rectangles, those of equal extent in consecutive
// bands joined into one.
class TBands {
public:
    explicit TBands(const SDL_Rect& clip) : Clip(clip), Done(clip.y), Top(clip.y), Bottom(clip.y), Cursor(clip.x) {}

    void Cover(int32_t x, int32_t y, int32_t w, int32_t h)
    {
        if (y != Top) Open(y, y + h);
        Gap(Cursor, x);
        Cursor = x + w;
    }

    std::vector<SDL_Rect> Finish()
    {
        // Opening an empty band at the clip's lower edge flushes what is still pending: the rest
        // of the current band and the full-width rows below it.
        Open(Clip.y + Clip.h, Clip.y + Clip.h);
        return Parts;
    }

private:
    // Ends the current band and starts the one of rows [top, bottom); the rows between stay whole.
    void Open(int32_t top, int32_t bottom)
    {
        // Uses the old Top and Bottom, so it must come before they change.
        Gap(Cursor, Clip.x + Clip.w);
        // The rows from the end of the last band to the new top had no run at all and are left
        // over at full width. When the two bands touch, this range is empty and Gap ignores it.
        Top = Done;
        Bottom = top;
        Gap(Clip.x, Clip.x + Clip.w);
        Top = top;
        Bottom = bottom;
        Cursor = Clip.x;
        Done = bottom;
    }

    // Records columns [from, to) of the current band as left over. An empty range is dropped. If a
    // part with the same columns ends exactly at Top, it grows instead: columns 64 to 128 left
    // over in rows 0 to 32 and again in rows 32 to 64 give one part 64 high.
    void Gap(int32_t from, int32_t to)
    {
        if (from >= to || Top >= Bottom) return;
        for (SDL_Rect& p : Parts)
            if (p.x == from && p.w == to - from && p.y + p.h == Top) {
                p.h = static_cast<Uint16>(p.h + Bottom - Top);
                return;
            }
        Parts.push_back(SDL_Rect{static_cast<Sint16>(from), static_cast<Sint16>(Top), static_cast<Uint16>(to - from),
                                 static_cast<Uint16>(Bottom - Top)});
    }

    SDL_Rect Clip;
    int32_t Done, Top, Bottom, Cursor;
    std::vector<SDL_Rect> Parts;
};

// Assumes 4 bytes per pixel. Pitch is in bytes and may be larger than the row's pixels, so it sets
// the step between rows.
uint8_t* PixelAt(const SDL_Surface* s, int32_t x, int32_t y)
{
    return static_cast<uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
}
}

// Reads every pixel of the tile, cut to the image at the right and lower edges. The OR of all
// words shows whether any alpha bit is set, the AND whether all of them are set everywhere. Colour
// bits get into both and are masked out at the end.
TTerrainTiles::TKind TTerrainTiles::Classify(int32_t tx, int32_t ty) const
{
    const int32_t x0 = tx * Tile, y0 = ty * Tile;
    const int32_t x1 = std::min(x0 + Tile, Width), y1 = std::min(y0 + Tile, Height);
    const uint32_t amask = Terrain->format->Amask;
    // Alpha is 0 exactly when none of its bits is set, and 255 exactly when all are.
    uint32_t any = 0, all = amask;
    for (int32_t y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(PixelAt(Terrain, 0, y));
        for (int32_t x = x0; x < x1; ++x) {
            any |= row[x];
            all &= row[x];
        }
    }
    if (!(any & amask)) return KindEmpty;
    return (all & amask) == amask ? KindSolid : KindEdge;
}

void TTerrainTiles::Reset(SDL_Surface* terrain)
{
    Terrain = terrain;
    Width = terrain->w;
    Height = terrain->h;
    Columns = (Width + Tile - 1) / Tile;
    Rows = (Height + Tile - 1) / Tile;
    // Edge tiles are blended, which gives the right picture for any pixels, so an image that
    // cannot be sorted simply keeps this kind.
    Kinds.assign(static_cast<size_t>(Columns * Rows), KindEdge);
    // Only whole-word pixels of a per-pixel alpha image can be sorted safely; otherwise all is blended.
    Sorted = terrain->format->BytesPerPixel == 4 && terrain->format->Amask != 0 && (terrain->flags & SDL_SRCALPHA);
    if (!Sorted) return;
    for (int32_t ty = 0; ty < Rows; ++ty)
        for (int32_t tx = 0; tx < Columns; ++tx) Kinds[ty * Columns + tx] = Classify(tx, ty);
}

// Compares just the pointer and the size. Pixels changed inside the same surface go unnoticed here
// and must be reported through Update, or a carved tile would still be treated as solid.
void TTerrainTiles::Follow(SDL_Surface* terrain)
{
    if (terrain != Terrain || terrain->w != Width || terrain->h != Height) Reset(terrain);
}

void TTerrainTiles::Update(const SDL_Rect& r)
{
    // Before the first Reset there is nothing to update, and an unsorted image stays all edge.
    if (!Terrain || !Sorted) return;
    const int32_t x0 = std::max<int32_t>(r.x, 0), y0 = std::max<int32_t>(r.y, 0);
    const int32_t x1 = std::min<int32_t>(r.x + r.w, Width), y1 = std::min<int32_t>(r.y + r.h, Height);
    if (x0 >= x1 || y0 >= y1) return;
    // Each touched tile is read again in full, since its kind depends on pixels outside the
    // rectangle too.
    for (int32_t ty = y0 / Tile; ty <= (y1 - 1) / Tile; ++ty)
        for (int32_t tx = x0 / Tile; tx <= (x1 - 1) / Tile; ++tx) Kinds[ty * Columns + tx] = Classify(tx, ty);
}

bool TTerrainTiles::CopiesTo(const SDL_Surface* target) const
{
    // SDL blends a 32-bit alpha image onto an opaque 32-bit target of the same colour layout by storing
    // each opaque source word as it is; any other pairing converts or keeps the target's alpha, so it
    // keeps the blend.
    const SDL_PixelFormat* s = Terrain->format;
    const SDL_PixelFormat* t = target->format;
    return t->BytesPerPixel == 4 && t->Amask == 0 && s->Rmask == t->Rmask && s->Gmask == t->Gmask &&
        s->Bmask == t->Bmask && s->Amask == 0xFF000000u && !(Terrain->flags & SDL_SRCCOLORKEY) &&
        s->alpha == SDL_ALPHA_OPAQUE && !SDL_MUSTLOCK(Terrain) && !SDL_MUSTLOCK(target);
}

void TTerrainTiles::Draw(TKind kind, const SDL_Rect& part, SDL_Surface* target, int32_t atX, int32_t atY) const
{
    // Blending is the general path. The direct copy below needs a solid part and a target whose
    // pixel words match the terrain's.
    if (kind == KindEdge || !CopiesTo(target)) {
        SDL_Rect source = part;
        SDL_Rect at{static_cast<Sint16>(atX), static_cast<Sint16>(atY), 0, 0};
        BlitAlpha(Terrain, &source, target, &at);
        return;
    }
    // memcpy knows nothing of SDL's clip rectangle, so the part is cut by hand. The source moves
    // along with the cut: with part.x 100, atX -10 and a clip starting at 0, copying begins at
    // terrain column 110.
    const SDL_Rect& clip = target->clip_rect;
    const int32_t x0 = std::max<int32_t>(atX, clip.x), y0 = std::max<int32_t>(atY, clip.y);
    const int32_t x1 = std::min<int32_t>(atX + part.w, clip.x + clip.w);
    const int32_t y1 = std::min<int32_t>(atY + part.h, clip.y + clip.h);
    if (x0 >= x1 || y0 >= y1) return;
    for (int32_t y = y0; y < y1; ++y)
        std::memcpy(PixelAt(target, x0, y), PixelAt(Terrain, part.x + x0 - atX, part.y + y - atY),
                    static_cast<size_t>(x1 - x0) * 4);
}

template <class TVisit>
void TTerrainTiles::VisitRuns(const SDL_Rect& source, const SDL_Rect& dest, const SDL_Rect& clip, TVisit visit) const
{
    // The part of the terrain that lands inside the clip rectangle.
    const int32_t dx = dest.x - source.x, dy = dest.y - source.y;
    const int32_t x0 = std::max({int32_t{source.x}, int32_t{0}, clip.x - dx});
    const int32_t y0 = std::max({int32_t{source.y}, int32_t{0}, clip.y - dy});
    const int32_t x1 = std::min({source.x + source.w, Width, clip.x + clip.w - dx});
    const int32_t y1 = std::min({source.y + source.h, Height, clip.y + clip.h - dy});
    // Nothing is visited when the source, the image and the clip have no common area.
    if (x0 >= x1 || y0 >= y1) return;
    const int32_t lastColumn = (x1 - 1) / Tile;
    for (int32_t ty = y0 / Tile; ty <= (y1 - 1) / Tile; ++ty) {
        const int32_t top = std::max(ty * Tile, y0), bottom = std::min(ty * Tile + Tile, y1);
        for (int32_t tx = x0 / Tile; tx <= lastColumn;) {
            // Neighbouring tiles of one kind are joined within their row, so visit gets one wide
            // part instead of many small ones.
            const TKind kind = KindAt(tx, ty);
            const int32_t start = tx;
            while (tx <= lastColumn && KindAt(tx, ty) == kind) ++tx;
            // The first and last tiles of a row may stick out of the visible range, so the run is
            // cut to it. The part stays in terrain coordinates; the visitor adds dx and dy to
            // reach the target.
            const int32_t left = std::max(start * Tile, x0), right = std::min(tx * Tile, x1);
            visit(kind,
                  SDL_Rect{static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(right - left),
                           static_cast<Uint16>(bottom - top)},
                  dx, dy);
        }
    }
}

void TTerrainTiles::Blit(SDL_Surface* terrain, const SDL_Rect& source, SDL_Surface* target, const SDL_Rect& dest)
{
    Follow(terrain);
    VisitRuns(source, dest, target->clip_rect, [&](TKind kind, const SDL_Rect& part, int32_t dx, int32_t dy) {
        // Empty runs are fully transparent and would change nothing on the target.
        if (kind != KindEmpty) Draw(kind, part, target, part.x + dx, part.y + dy);
    });
}

// Lists the parts of the target's clip rectangle where something beneath the terrain can show.
// Edge and empty runs let it through, so solid ones alone are handed to the bands.
std::vector<SDL_Rect> TTerrainTiles::Uncovered(SDL_Surface* terrain, const SDL_Rect& source, SDL_Surface* target,
                                               const SDL_Rect& dest)
{
    Follow(terrain);
    const SDL_Rect clip = target->clip_rect;
    TBands bands(clip);
    // If solid tiles cannot be copied as they are, no run is covered and the whole clip rectangle
    // comes back.
    if (Sorted && CopiesTo(target))
        VisitRuns(source, dest, clip, [&](TKind kind, const SDL_Rect& part, int32_t dx, int32_t dy) {
            if (kind == KindSolid) bands.Cover(part.x + dx, part.y + dy, part.w, part.h);
        });
    return bands.Finish();
}

bool TTerrainTiles::NothingDrawnIn(SDL_Surface* terrain, const SDL_Rect& source, const SDL_Rect& dest,
                                   const SDL_Rect& part)
{
    Follow(terrain);
    // Without sorting, an empty tile cannot be told from a full one, so the answer must be no.
    if (!Sorted) return false;
    bool drawn = false;
    // The part serves as the clip rectangle here. If it lies wholly beside the terrain, no run is
    // visited and the result is true.
    VisitRuns(source, dest, part,
              [&](TKind kind, const SDL_Rect&, int32_t, int32_t) { drawn = drawn || kind != KindEmpty; });
    return !drawn;
}
