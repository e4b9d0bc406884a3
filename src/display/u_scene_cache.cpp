// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_scene_cache.h"

#include "u_data_surface.h"

namespace {
// Keeps a painted copy of the still scene and brings the screen up to date from it. Compose
// compares the new key with the last one and either paints straight onto the screen, repaints the
// kept scene whole, or hands the marked tiles to Refresh. Refresh repaints those through
// PaintPart, then copies them and the restored parts to the screen.
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}

bool TSceneKey::SameBut(const TSceneKey& o) const
{
    return Screen == o.Screen && ScreenW == o.ScreenW && ScreenH == o.ScreenH &&
        SameRect(BackgroundSource, o.BackgroundSource) && SameRect(BackgroundDest, o.BackgroundDest) &&
        SameRect(TerrainDest, o.TerrainDest);
}

bool TSceneKey::operator==(const TSceneKey& o) const { return SameBut(o) && ViewX == o.ViewX && ViewY == o.ViewY; }

void TSceneCache::PaintPart(const SDL_Rect& part, const TPaint& paint)
{
    SDL_Rect clip = part;
    SDL_SetClipRect(Scene.get(), &clip);
    // Reading the clip back gives the part cut to the surface, so a part wholly outside it is
    // neither painted nor listed.
    SDL_GetClipRect(Scene.get(), &clip);
    if (clip.w > 0 && clip.h > 0) {
        paint(Scene.get());
        Repainted.push_back(clip);
    }
    SDL_SetClipRect(Scene.get(), nullptr);
}

void TSceneCache::Refresh(SDL_Surface* screen, const TTileGrid& painted, const std::vector<SDL_Rect>& restore,
                          const TPaint& paint)
{
    for (const SDL_Rect& r : painted.Blocks()) PaintPart(r, paint);
    TTileGrid copied(screen->w, screen->h);
    // Both lists go through one grid, so a tile that was repainted and also drawn over is copied
    // once.
    for (const std::vector<SDL_Rect>* parts : {static_cast<const std::vector<SDL_Rect>*>(&Repainted), &restore})
        for (const SDL_Rect& r : *parts) copied.Mark(r);
    for (SDL_Rect part : copied.Blocks()) {
        SDL_Rect at = part;
        SDL_BlitSurface(Scene.get(), &part, screen, &at);
    }
}

void TSceneCache::Compose(SDL_Surface* screen, const TSceneKey& key, const std::vector<SDL_Rect>& changed,
                          const std::vector<SDL_Rect>& restore, const TPaint& paint, const TKeeps& keeps)
{
    Repainted.clear();
    // Kept because Key is overwritten below, while keeps still needs the old placement.
    const TSceneKey before = Key;
    const bool moved = !(key == Key);
    Key = key;
    const bool sized = Scene && Scene->w == screen->w && Scene->h == screen->h;
    if (moved && !(Valid && sized && key.SameBut(before))) {
        // While the camera moves the kept scene would be thrown away at once: paint the screen itself.
        Whole = true;
        paint(screen);
        // Scene no longer matches the screen. If the next frame brings the same key, moved is
        // false and Valid is false, so the scene is painted whole into Scene and copied.
        Valid = false;
        return;
    }
    Whole = !Valid || !sized;
    if (!sized) Scene = CreateSurface(screen->w, screen->h, false);
    if (Whole) {
        PaintPart(SDL_Rect{0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(screen->h)}, paint);
        Valid = true;
        SDL_BlitSurface(Scene.get(), nullptr, screen, nullptr);
        return;
    }
    // Craters overlap one another: each tile is painted and copied once, in as few blocks as they form.
    TTileGrid painted(screen->w, screen->h);
    for (const SDL_Rect& r : changed) painted.Mark(r);
    if (moved) {
        for (int32_t y = 0; y < screen->h; y += TTileGrid::Tile)
            for (int32_t x = 0; x < screen->w; x += TTileGrid::Tile) {
                const SDL_Rect tile{static_cast<Sint16>(x), static_cast<Sint16>(y), TTileGrid::Tile, TTileGrid::Tile};
                // Tiles at the right and bottom edges may reach past the screen; Mark cuts them.
                if (!keeps(tile, before)) painted.Mark(tile);
            }
    }
    Refresh(screen, painted, restore, paint);
}
