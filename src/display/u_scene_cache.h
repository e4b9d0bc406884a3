// SPDX-License-Identifier: GPL-3.0-or-later
// The still part of a battlefield frame (black, background, back water strip, terrain) kept from one
// frame to the next. Only what may differ is painted again, with the very drawing of the plain path
// clipped to it: everything when the camera or the screen changed, the rows of the back water strip
// (which drifts every frame), and the terrain rectangles that were carved, erased or painted. The kept
// scene is then copied to the screen in opaque blits, in place of the background and alpha terrain:
// the whole of it when it was painted whole, otherwise only where it was painted again and where the
// last frame drew over it (the screen still holds the last frame everywhere else).
//
// The background scrolls at another rate than the terrain, so a moved scene cannot be scrolled as a
// whole. When only the view moved (the background and everything else stayed in place), the parts
// where no terrain lies, before the move as after it, show nothing but what lies beneath the terrain
// and are the same on both sides: they are kept, the rest is painted again. When the background moved
// too, the scene is painted straight onto the screen and kept again once the camera rests.
#pragma once
#include "u_screen_damage.h"
#include "u_sdl_handles.h"
#include "u_terrain_tiles.h"

#include <cstdint>
#include <functional>
#include <vector>

// Everything that places the still scene on the screen.
struct TSceneKey {
    SDL_Surface* Screen = nullptr;
    int32_t ScreenW = 0, ScreenH = 0;
    Sint16 ViewX = 0, ViewY = 0;
    SDL_Rect BackgroundSource{0, 0, 0, 0};
    SDL_Rect BackgroundDest{0, 0, 0, 0};
    SDL_Rect TerrainDest{0, 0, 0, 0};
    bool operator==(const TSceneKey& other) const;
    // Equal but for the view.
    bool SameBut(const TSceneKey& other) const;
};

class TSceneCache {
public:
    using TPaint = std::function<void(SDL_Surface*)>;
    // Whether the still scene inside a screen part looks the same placed by the key before as by the
    // key now, when only the view differs.
    using TKeeps = std::function<bool(const SDL_Rect& part, const TSceneKey& before)>;

    // Paint draws the whole still scene onto the given surface; it is called with a clip rectangle.
    // Restore lists the screen parts that the last frame drew on.
    void Compose(SDL_Surface* screen, const TSceneKey& key, const std::vector<SDL_Rect>& changed,
                 const std::vector<SDL_Rect>& restore, const TPaint& paint, const TKeeps& keeps);
    // Forget the kept scene and what the screen holds: the next frame paints and copies it whole.
    void Invalidate() { Valid = false; }

    // Screen rectangles painted afresh in the last Compose; Whole when it was all of it.
    std::vector<SDL_Rect> Repainted;
    bool Whole = true;
    TTerrainTiles Tiles;

private:
    void PaintPart(const SDL_Rect& part, const TPaint& paint);
    // Paints the marked tiles again and copies them and the restored parts to the screen.
    void Refresh(SDL_Surface* screen, const TTileGrid& painted, const std::vector<SDL_Rect>& restore,
                 const TPaint& paint);
    SurfacePtr Scene;
    TSceneKey Key;
    bool Valid = false;
};
