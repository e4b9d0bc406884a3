// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_basic_display.h"

#include "u_alpha_blit.h"
#include "u_data_objects.h"
#include "u_screen_damage.h"
#include "u_step_interpolation.h"
#include "u_window.h"

void TBasicDisplay::Blit(SDL_Surface* image, const SDL_Rect* part, int32_t x, int32_t y) const
{
    // The size starts at zero, so the area added to Damage is whatever BlitAlpha leaves in this
    // rectangle.
    SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_Rect source = part ? *part : SDL_Rect{0, 0, static_cast<Uint16>(image->w), static_cast<Uint16>(image->h)};
    BlitAlpha(image, &source, Display.Screen, &at);
    if (Damage) Damage->Add(at);
}

void TBasicDisplay::Fill(const SDL_Rect& r, Uint32 color) const
{
    // SDL_FillRect writes the clipped rectangle back, so it gets a copy: r stays as given and
    // Damage records only what was painted.
    SDL_Rect at = r;
    SDL_FillRect(Display.Screen, &at, color);
    if (Damage) Damage->Add(at);
}

TVector TBasicDisplay::Where(const TObject& object) const { return Motion ? Motion->At(object) : object.Pos; }
