#include "u_scene_cache.h"

#include "u_data_surface.h"
#include "u_screen_damage.h"


namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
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
