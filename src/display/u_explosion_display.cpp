// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_explosion_display.h"

#include "u_data_explosion.h"
#include "u_frame_strip.h"
#include "u_map_moves.h"
#include "u_window.h"

#include <SDL/SDL_rotozoom.h>

TExplosionDisplay::TExplosionDisplay(TDisplay& display, TMoves& camera) : TBasicDisplay(display, camera)
{
    // Asks for exactly as many frames as the array holds, so the loop fills every slot.
    std::vector<SurfacePtr> frames = LoadFrames("explosion-frames.png", ExplosionFrames);
    for (int32_t i = 0; i < ExplosionFrames; ++i) Frames[i] = std::move(frames[i]);
}

void TExplosionDisplay::Draw(const TExplosion& explosion)
{
    // NextPuff starts from null and moves this pointer on until it returns false.
    const TPuff* puff = nullptr;
    while (explosion.NextPuff(puff)) DrawBlast(*puff);
}

SDL_Surface* TExplosionDisplay::Sprite(int32_t frame, int32_t size)
{
    // The range is tested before the frame is indexed, and a zero width would divide by zero
    // below.
    if (frame < 0 || frame >= ExplosionFrames || Frames[frame]->w == 0) return nullptr;
    // For size 60, frame 0 gives 0, frame 3 gives 30 and frame 5 gives 50.
    const int32_t s = frame * size / ExplosionFrames;
    // A new key starts as a null entry, filled just below; the map keeps ownership of the sprite
    // returned.
    SurfacePtr& sprite = Zoomed[{frame, s}];
    if (!sprite) {
        const double zoom = static_cast<double>(s) / Frames[frame]->w;
        sprite.reset(zoomSurface(Frames[frame].get(), zoom, zoom, SMOOTHING_OFF));
    }
    return sprite.get();
}

void TExplosionDisplay::DrawBlast(const TPuff& puff)
{
    SDL_Surface* sprite = Sprite(puff.Frame, puff.Size);
    if (!sprite) return;
    SDL_Rect at{static_cast<Sint16>(puff.X - sprite->w / 2), static_cast<Sint16>(puff.Y - TerrainShift - sprite->h / 2),
                0, 0};
    Camera.WorldToScreen(at, true, true);
    Blit(sprite, nullptr, at.x, at.y);
}
