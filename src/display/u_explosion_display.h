// SPDX-License-Identifier: GPL-3.0-or-later
// The puffs of the explosions: each shows the six frames of its strip in turn, one per physics step,
// zoomed from nothing to five sixths of its size and centred on the puff. A zoomed frame depends on
// the frame and the zoomed size alone, so it is made once and kept for the rest of the match.
#pragma once
#include "u_basic_display.h"
#include "u_sdl_handles.h"

#include <array>
#include <map>
#include <utility>

class TExplosion;
struct TPuff;

constexpr int32_t ExplosionFrames = 6;

class TExplosionDisplay : public TBasicDisplay {
public:
    TExplosionDisplay(TDisplay& display, TMoves& camera);

    void Draw(const TExplosion& explosion);
    // The sprite of a puff: null for a puff still waiting to go off.
    SDL_Surface* Sprite(int32_t frame, int32_t size);

    std::array<SurfacePtr, ExplosionFrames> Frames;

private:
    void DrawBlast(const TPuff& puff);
    std::map<std::pair<int32_t, int32_t>, SurfacePtr> Zoomed;
};
