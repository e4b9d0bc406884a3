// SPDX-License-Identifier: GPL-3.0-or-later
// Base of every battlefield layer: the screen it draws on and the camera that places its sprites.
// Layers draw through Blit and Fill, which also tell the frame's screen damage what they covered, and
// place moving objects where Where says: between their last two steps when the compositor gives its
// interpolation.
#pragma once
#include "u_data_vector.h"

#include <SDL/SDL.h>

#include <cstdint>

class TDisplay;
class TMoves;
class TScreenDamage;
class TStepInterpolation;
class TObject;

class TBasicDisplay {
public:
    TBasicDisplay(TDisplay& display, TMoves& camera) : Display(display), Camera(camera) {}

    // Onto the screen, the image's corner (or the part's) at screen point (x, y).
    void Blit(SDL_Surface* image, const SDL_Rect* part, int32_t x, int32_t y) const;
    void Fill(const SDL_Rect& r, Uint32 color) const;
    TVector Where(const TObject& object) const;

    TDisplay& Display;
    TMoves& Camera;
    TScreenDamage* Damage = nullptr;
    const TStepInterpolation* Motion = nullptr;
};
