#include "u_scene_cache.h"

#include "u_data_surface.h"

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}

bool TSceneKey::operator==(const TSceneKey& o) const
{
    return ScreenW == o.ScreenW && ScreenH == o.ScreenH && ViewX == o.ViewX && ViewY == o.ViewY &&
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
                          const TPaint& paint)
{
    Repainted.clear();
    if (!Scene || Scene->w != screen->w || Scene->h != screen->h) {
        Scene = CreateSurface(screen->w, screen->h, false);
        Valid = false;
    }
    Whole = !Valid || !(key == Key);
    if (Whole) {
        PaintPart(SDL_Rect{0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(screen->h)}, paint);
    } else {
        for (const SDL_Rect& r : changed) PaintPart(r, paint);
    }
    Key = key;
    Valid = true;
    SDL_BlitSurface(Scene.get(), nullptr, screen, nullptr);
}
