// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_widgets_binary.h"

#include "u_data_files.h"
#include "u_data_font.h"

// Shows a flag owned by someone else as a picture that is crossed out while the flag is false. The
// widget keeps only the pointer, so the flag must outlive it. The image is redrawn on construction
// and after each toggle; a change made elsewhere shows at the next Draw.
TWidgetBinary::TWidgetBinary(int32_t width, int32_t height, const std::string& picture, const std::string& label,
                             bool* value, const TFont& font)
    : TWidgetBasic(width, height), Value(value), Picture(LoadOtherImage(picture, ConvertOpaque)),
      Caption(font.RenderText(label, FontSmall, 0)), Cross(LoadOtherImage("widgets-cross.png", ConvertOpaque))
{
    // Black pixels of the cross become transparent, so the picture shows between its strokes.
    SDL_SetColorKey(Cross.get(), SDL_SRCCOLORKEY, SDL_MapRGB(Cross->format, 0, 0, 0));
    Draw();
}

void TWidgetBinary::Draw()
{
    SDL_Surface* s = Surface.get();
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    // Placed by the cross's size, so a picture as large as the cross sits right under it.
    const SDL_Rect picturePos{static_cast<Sint16>((s->w - Cross->w) / 2), 5, 0, 0};
    SDL_Rect at = picturePos;
    SDL_BlitSurface(Picture.get(), nullptr, s, &at);
    if (!*Value) {
        at = picturePos;
        SDL_BlitSurface(Cross.get(), nullptr, s, &at);
    }
    // Five pixels below the cross: one 128 high ends at 133, and the caption starts at 138.
    at = {static_cast<Sint16>((s->w - Caption->w) / 2), static_cast<Sint16>(Cross->h + 10), 0, 0};
    SDL_BlitSurface(Caption.get(), nullptr, s, &at);
}

bool TWidgetBinary::HandleEvent(const SDL_Event& event)
{
    if (!TWidgetBasic::HandleEvent(event)) return false;
    // The base takes any key; only Return may toggle, and other keys are reported as not taken.
    if (!IsMouseDown(event) && !IsKeyDown(event, SDLK_RETURN)) return false;
    *Value = !*Value;
    Draw();
    return true;
}
