// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_gifts_display.h"

#include "u_data_files.h"
#include "u_data_objects.h"
#include "u_map_moves.h"
#include "u_round.h"
#include "u_window.h"

// Draws one crate per call: the gift's place is rounded to whole pixels, shifted from world to
// screen through the camera and blitted, with the parachute as a second image when it is open.
TGiftsDisplay::TGiftsDisplay(TDisplay& display, TMoves& camera)
    : TBasicDisplay(display, camera), HealingImage(LoadGameImage("gift-healing.png")),
      SurpriseImage(LoadGameImage("gift-surprise.png")), ParachuteImage(LoadGameImage("parachute.png"))
{}

void TGiftsDisplay::BlitAt(SDL_Surface* image, int32_t x, int32_t y)
{
    SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y - TerrainShift), 0, 0};
    Camera.WorldToScreen(at, true, true);
    Blit(image, nullptr, at.x, at.y);
}

void TGiftsDisplay::Draw(const TGift& gift)
{
    const TVector pos = Where(gift);
    const int32_t x = Round(pos.X);
    const int32_t y = Round(pos.Y);
    BlitAt(gift.Kind == 1 ? HealingImage.get() : SurpriseImage.get(), x, y + 5);
    // The parachute starts 8 pixels left of the crate's x: for x = 100 it goes to 92.
    if (gift.Parachute) BlitAt(ParachuteImage.get(), x + 16 - 24, y + 5 - 48);
}
