// SPDX-License-Identifier: GPL-3.0-or-later
// The three fixed-pitch bitmap fonts. Text is rendered into a new transparent image that the caller
// owns and places; the glyphs keep their own colours.
#pragma once
#include "u_sdl_handles.h"

#include <cstdint>
#include <string>

enum TFontSize : uint8_t { FontBig = 0, FontMedium = 1, FontSmall = 2 };

class TFont {
public:
    TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    SDL_Rect CellSize(TFontSize size) const;
    SDL_Rect GlyphRect(char c, TFontSize size) const;
    SDL_Rect TextSize(const std::string& text, TFontSize size) const;
    SurfacePtr RenderText(const std::string& text, TFontSize size, Uint32 background) const;

    SurfacePtr Big;
    SurfacePtr Medium;
    SurfacePtr Small;

private:
    SDL_Surface* Image(TFontSize size) const;
};
