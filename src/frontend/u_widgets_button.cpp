// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_widgets_button.h"

#include "u_data_files.h"
#include "u_data_font.h"

// Loads the picture and renders the caption once, then composes both into the widget's surface;
// HandleEvent changes nothing, so its return value is all the owner gets.
TWidgetButton::TWidgetButton(int32_t width, int32_t height, const std::string& picture, const std::string& label,
                             const TFont& font)
    : TWidgetBasic(width, height), Picture(LoadOtherImage(picture, ConvertOpaque)),
      Caption(font.RenderText(label, FontSmall, 0))
{
    Draw();
}

void TWidgetButton::Draw()
{
    SDL_Surface* s = Surface.get();
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    // The space left beside picture, gap and caption is split evenly: a width of 200 with a
    // 20-pixel picture and a 70-pixel caption gives (200 - 20 - 10 - 70) / 2 = 50.
    const int32_t m = (s->w - Picture->w - 10 - Caption->w) / 2;
    SDL_Rect at{static_cast<Sint16>(m), static_cast<Sint16>((s->h - Picture->h) / 2), 0, 0};
    SDL_BlitSurface(Picture.get(), nullptr, s, &at);
    at = {static_cast<Sint16>(m + Picture->w + 10), static_cast<Sint16>((s->h - Caption->h) / 2), 0, 0};
    SDL_BlitSurface(Caption.get(), nullptr, s, &at);
}

bool TWidgetButton::HandleEvent(const SDL_Event& event)
{
    if (IsKeyDown(event, SDLK_RETURN)) return true;
    return IsMouseDown(event) && TWidgetBasic::HandleEvent(event);
}
