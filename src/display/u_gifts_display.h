// SPDX-License-Identifier: GPL-3.0-or-later
// The crates: a trap looks like a weapon crate; an open parachute hangs 48 pixels above the crate.
#pragma once
#include "u_basic_display.h"
#include "u_sdl_handles.h"

class TGift;

class TGiftsDisplay : public TBasicDisplay {
public:
    TGiftsDisplay(TDisplay& display, TMoves& camera);

    void Draw(const TGift& gift);

    SurfacePtr HealingImage;
    SurfacePtr SurpriseImage;
    SurfacePtr ParachuteImage;

private:
    void BlitAt(SDL_Surface* image, int32_t x, int32_t y);
};
