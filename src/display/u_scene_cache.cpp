#include "u_scene_cache.h"

#include "u_data_surface.h"
#include "u_screen_damage.h"

#include <algorithm>
#include <cstddef>

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}

bool TTerrainTiles::Clear(int32_t tx, int32_t ty) const
{
    const int32_t x0 = tx * Tile, y0 = ty * Tile;
    const int32_t x1 = std::min(x0 + Tile, Width), y1 = std::min(y0 + Tile, Height);
    // A pixel's alpha is 0 exactly when none of its alpha bits is set.
    const uint32_t amask = Terrain->format->Amask;
    for (int32_t y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(Terrain->pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * Terrain->pitch);
        uint32_t seen = 0;
        for (int32_t x = x0; x < x1; ++x) seen |= row[x];
        if (seen & amask) return false;
    }
    return true;
}

void TTerrainTiles::Reset(SDL_Surface* terrain)
{
    Terrain = terrain;
    Width = terrain->w;
    Height = terrain->h;
    Columns = (Width + Tile - 1) / Tile;
    Rows = (Height + Tile - 1) / Tile;
    Empty.assign(static_cast<size_t>(Columns * Rows), 0);
    // Only whole-word pixels of a per-pixel alpha image can be left out safely.
    Skip = terrain->format->BytesPerPixel == 4 && terrain->format->Amask != 0 && (terrain->flags & SDL_SRCALPHA);
    if (!Skip) return;
    for (int32_t ty = 0; ty < Rows; ++ty)
        for (int32_t tx = 0; tx < Columns; ++tx) Empty[ty * Columns + tx] = Clear(tx, ty);
}

void TTerrainTiles::Update(const SDL_Rect& r)
{
    if (!Terrain || !Skip) return;
    const int32_t x0 = std::max<int32_t>(r.x, 0), y0 = std::max<int32_t>(r.y, 0);
    const int32_t x1 = std::min<int32_t>(r.x + r.w, Width), y1 = std::min<int32_t>(r.y + r.h, Height);
    if (x0 >= x1 || y0 >= y1) return;
    for (int32_t ty = y0 / Tile; ty <= (y1 - 1) / Tile; ++ty)
        for (int32_t tx = x0 / Tile; tx <= (x1 - 1) / Tile; ++tx) Empty[ty * Columns + tx] = Clear(tx, ty);
}

void TTerrainTiles::Blit(SDL_Surface* terrain, const SDL_Rect& source, SDL_Surface* target, const SDL_Rect& dest)
{
    if (terrain != Terrain || terrain->w != Width || terrain->h != Height) Reset(terrain);
    const int32_t x0 = std::max<int32_t>(source.x, 0), y0 = std::max<int32_t>(source.y, 0);
    const int32_t x1 = std::min<int32_t>(source.x + source.w, Width), y1 = std::min<int32_t>(source.y + source.h, Height);
    if (x0 >= x1 || y0 >= y1) return;
    // Runs of tiles that show something, row by row, each blitted where the whole blit would put it.
    for (int32_t ty = y0 / Tile; ty <= (y1 - 1) / Tile; ++ty) {
        const int32_t top = std::max(ty * Tile, y0), bottom = std::min(ty * Tile + Tile, y1);
        for (int32_t tx = x0 / Tile; tx <= (x1 - 1) / Tile;) {
            if (Empty[ty * Columns + tx]) {
                ++tx;
                continue;
            }
            const int32_t start = tx;
            while (tx <= (x1 - 1) / Tile && !Empty[ty * Columns + tx]) ++tx;
            const int32_t left = std::max(start * Tile, x0), right = std::min(tx * Tile, x1);
            SDL_Rect part{static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(right - left),
                          static_cast<Uint16>(bottom - top)};
            SDL_Rect at{static_cast<Sint16>(dest.x + left - source.x), static_cast<Sint16>(dest.y + top - source.y), 0, 0};
            SDL_BlitSurface(terrain, &part, target, &at);
        }
    }
}

bool TSceneKey::operator==(const TSceneKey& o) const
{
    return Screen == o.Screen && ScreenW == o.ScreenW && ScreenH == o.ScreenH && ViewX == o.ViewX && ViewY == o.ViewY &&
           SameRect(BackgroundSource, o.BackgroundSource) && SameRect(BackgroundDest, o.BackgroundDest) &&
           SameRect(TerrainDest, o.TerrainDest);
}

void TSceneCache::PaintPart(const SDL_Rect& part, const TPaint& paint)
{
    SDL_Rect clip = part;
    SDL_SetClipRect(Scene.get(), &clip);
    SDL_GetClipRect(Scene.get(), &clip);
    if (clip.w > 0 && clip.h > 0) {
        paint(Scene.get());
        Repainted.push_back(clip);
    }
    SDL_SetClipRect(Scene.get(), nullptr);
}

void TSceneCache::Compose(SDL_Surface* screen, const TSceneKey& key, const std::vector<SDL_Rect>& changed,
                          const std::vector<SDL_Rect>& restore, const TPaint& paint)
{
    Repainted.clear();
    const bool moved = !(key == Key);
    Key = key;
    Whole = moved || !Valid;
    if (moved) {
        // While the camera moves the kept scene would be thrown away at once: paint the screen itself.
        paint(screen);
        Valid = false;
        return;
    }
    if (!Scene || Scene->w != screen->w || Scene->h != screen->h) {
        Scene = CreateSurface(screen->w, screen->h, false);
        Valid = false;
    }
    if (!Valid) {
        PaintPart(SDL_Rect{0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(screen->h)}, paint);
        Valid = true;
        SDL_BlitSurface(Scene.get(), nullptr, screen, nullptr);
        return;
    }
    // Craters overlap one another: each tile is painted and copied once, in as few blocks as they form.
    TTileGrid painted(screen->w, screen->h);
    for (const SDL_Rect& r : changed) painted.Mark(r);
    for (const SDL_Rect& r : painted.Blocks()) PaintPart(r, paint);
    TTileGrid copied(screen->w, screen->h);
    for (const std::vector<SDL_Rect>* parts : {static_cast<const std::vector<SDL_Rect>*>(&Repainted), &restore})
        for (const SDL_Rect& r : *parts) copied.Mark(r);
    for (SDL_Rect part : copied.Blocks()) {
        SDL_Rect at = part;
        SDL_BlitSurface(Scene.get(), &part, screen, &at);
    }
}
