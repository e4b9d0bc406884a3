// SPDX-License-Identifier: GPL-3.0-or-later
// The controls that F1 shows over a match, in the game's fonts: the rows of the controls table that act
// in a match, grouped under their titles, on a dark panel centred on the screen. Laid out again when
// the screen's size changes; a text too long for its column wraps at its spaces. The match screen owns
// it and stands the world still while it shows.
#pragma once
#include "u_data_font.h"
#include "u_sdl_handles.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

class TDisplay;
class TFont;

// The text cut at its spaces into lines of at most width characters (a longer word is cut where it must).
std::vector<std::string> WrapText(const std::string& text, size_t width);

// The fonts of the panel's title, of its group titles and of its rows, and the widest it grows.
struct TControlsStyle {
    TFontSize Title, Group, Row;
    int32_t MaxWidth;
};

class TControlsDisplay {
public:
    TControlsDisplay(TDisplay& display, TFont& font);
    TControlsDisplay(const TControlsDisplay&) = delete;
    TControlsDisplay& operator=(const TControlsDisplay&) = delete;

    void Toggle() { Visible = !Visible; }
    void Draw();
    // The panel's place on the screen as it is now.
    SDL_Rect Extent();

    TDisplay& Display;
    TFont& Font;
    bool Visible = false;

private:
    struct TLine {
        SurfacePtr Image;
        int32_t X, Y;  // inside the panel
    };
    void Layout();
    SDL_Rect LayoutIn(const TControlsStyle& style, int32_t screenW);
    void AddLine(const std::string& text, TFontSize size, int32_t x, int32_t y);
    // Lays the rows out from y; returns the height they take.
    int32_t LayoutRows(const TControlsStyle& style, int32_t y, int32_t keyChars, int32_t textChars);

    std::vector<TLine> Lines;
    SurfacePtr Shade;
    SDL_Rect Rect{0, 0, 0, 0};
    int32_t LaidW = -1, LaidH = -1;
};
