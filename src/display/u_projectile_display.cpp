// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_projectile_display.h"

#include "u_data_blitlayer.h"
#include "u_data_files.h"
#include "u_map_moves.h"
#include "u_round.h"
#include "u_window.h"

#include <SDL/SDL_rotozoom.h>

#include <string>

// Draws projectiles in one of two ways: flying ones go to the screen through the camera, stuck
// ones into MapImage. Both get their picture from Sprite, which returns a loaded image or a
// freshly turned copy owned by the caller's SurfacePtr, so that pointer must live until the blit
// is done.
TProjectileDisplay::TProjectileDisplay(TDisplay& display, TMoves& camera, SDL_Surface* mapImage)
    : TBasicDisplay(display, camera), MapImage(mapImage)
{
    for (int32_t k = 0; k < ProjectileKindCount; ++k) Images[k] = LoadGameImage(ProjectileImageName(k));
    Arrow = LoadGameImage("big-arrow-rotate.png");
}

SDL_Surface* TProjectileDisplay::Sprite(TProjectile& p, SurfacePtr& turned)
{
    // rotozoomSurface turns counter-clockwise for positive angles, so the sign is flipped.
    const double angle = -p.DisplayAngle();
    // A kind past the end of the table gets the first picture.
    SDL_Surface* image = p.Kind < ProjectileKindCount ? Images[p.Kind].get() : Images[0].get();
    if (image->w > 0 && image->h > 0 && angle != 0 && p.Rotates) {
        turned.reset(rotozoomSurface(image, angle, 1, SMOOTHING_ON));
        if (turned) return turned.get();
    }
    return image;
}

void TProjectileDisplay::DrawFlying(TProjectile& p)
{
    SurfacePtr turned;
    SDL_Surface* sprite = Sprite(p, turned);
    const TVector pos = Where(p);
    SDL_Rect at{static_cast<Sint16>(Round(pos.X)), static_cast<Sint16>(Round(pos.Y) - TerrainShift), 0, 0};
    // A turned surface changes size with its angle, so it is centred on the point.
    if (turned) {
        at.x = static_cast<Sint16>(at.x - sprite->w / 2);
        at.y = static_cast<Sint16>(at.y - sprite->h / 2);
    }
    Camera.WorldToScreen(at, true, true);
    // The sprite counts as visible until its lower edge is 60 pixels above the screen. With at.y
    // -200 and a height of 20, bottom is -120, so the arrow appears with the label 8.
    const int32_t bottom = at.y + sprite->h + 60;
    if (bottom > 0) {
        Blit(sprite, nullptr, at.x, at.y);
        return;
    }
    Blit(Arrow.get(), nullptr, at.x, 10);
    SurfacePtr text = Font.RenderText(std::to_string(-bottom / 15), FontSmall, 0);
    Blit(text.get(), nullptr, at.x + Arrow->w / 2 - text->w / 2, 10 + Arrow->h + 5);
}

void TProjectileDisplay::DrawStuck(TProjectile& p)
{
    SurfacePtr turned;
    SDL_Surface* sprite = Sprite(p, turned);
    // MapImage has its own coordinates, so neither TerrainShift nor the camera applies here.
    SDL_Rect at{static_cast<Sint16>(Round(p.Pos.X)), static_cast<Sint16>(Round(p.Pos.Y)), 0, 0};
    if (turned) {
        at.x = static_cast<Sint16>(at.x - sprite->w / 2);
        at.y = static_cast<Sint16>(at.y - sprite->h / 2);
    }
    const SDL_Rect painted{at.x, at.y, static_cast<Uint16>(sprite->w), static_cast<Uint16>(sprite->h)};
    BlitLayer(sprite, nullptr, MapImage, &painted);
    // Called after the blit, so the listener finds the new pixels in place.
    if (TerrainChanged) TerrainChanged(painted);
}
