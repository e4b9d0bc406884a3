// SPDX-License-Identifier: GPL-3.0-or-later
// Everything in flight: each projectile's picture turned along its flight, or, when it is high above
// the view, an arrow at the top of the screen with its height in steps of 15 pixels. A projectile that
// has come to rest in the landscape is painted into the terrain image instead (its alpha combined with
// the ground's, so its transparent corners never cut into the ground), and the compositor is told
// which part of the terrain that changed.
#pragma once
#include "u_basic_display.h"
#include "u_data_font.h"
#include "u_data_projectiles.h"
#include "u_sdl_handles.h"

#include <array>
#include <functional>

class TProjectileDisplay : public TBasicDisplay {
public:
    TProjectileDisplay(TDisplay& display, TMoves& camera, SDL_Surface* mapImage);

    template <typename List>
    void Draw(const List& projectiles)
    {
        for (const auto& p : projectiles) {
            if (p->Stuck)
                DrawStuck(*p);
            else
                DrawFlying(*p);
        }
    }
    void DrawFlying(TProjectile& p);
    void DrawStuck(TProjectile& p);

    SDL_Surface* MapImage;
    TFont Font;
    std::array<SurfacePtr, ProjectileKindCount> Images;
    SurfacePtr Arrow;
    std::function<void(const SDL_Rect&)> TerrainChanged;

private:
    // The picture of a projectile now; Turned holds it when it had to be turned.
    SDL_Surface* Sprite(TProjectile& p, SurfacePtr& turned);
};
