// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_widgets_progress_bar.h"

// Paints a gauge in layers: background, mark, fill, then a lighter band over half of the fill.
// SetValue clamps, picks the colour and redraws, and AddValue goes through it. Without
// ColourByLevel the fill keeps the grey set here unless FillColour is changed.
TWidgetProgressBar::TWidgetProgressBar(int32_t value, int32_t max, int32_t width, int32_t height, int32_t border,
                                       bool colourByLevel)
    : TWidgetBasic(width, height), Max(max), Border(border), ColourByLevel(colourByLevel),
      BackColour(SDL_MapRGB(Surface->format, 0, 0, 0)), FillColour(SDL_MapRGB(Surface->format, 160, 160, 160)),
      MarkColour(SDL_MapRGB(Surface->format, 255, 0, 0))
{
    SetValue(value);
}

void TWidgetProgressBar::SetValue(int32_t v)
{
    Value = v < 0 ? 0 : (v > Max ? Max : v);
    // Raw 32-bit values, written as they are whatever the surface's format.
    if (ColourByLevel) {
        // The limits use whole division: with Max 100, 24 is red, 25 orange, 50 and 99 green, and
        // only 100 blue.
        if (Value < Max / 4)
            FillColour = 0xFFDC0000;
        else if (Value < Max / 2)
            FillColour = 0xFFDC6000;
        else if (Value < Max)
            FillColour = 0xFF00DC00;
        else
            FillColour = 0xFF006EDC;
    }
    Draw();
}

void TWidgetProgressBar::AddValue(int32_t d) { SetValue(Value + d); }

// -1 stands for no mark; a mark taken at value 0 is not drawn either, as Draw asks for Mark > 0.
void TWidgetProgressBar::SetMark(bool on) { Mark = on ? Value : -1; }

void TWidgetProgressBar::Draw()
{
    SDL_Surface* s = Surface.get();
    Uint8 r, g, b;
    SDL_GetRGB(FillColour, s->format, &r, &g, &b);
    // Each channel goes halfway to white: 160 becomes (160 + 255) >> 1 = 207.
    const Uint32 light = SDL_MapRGB(s->format, static_cast<Uint8>((r + 255) >> 1), static_cast<Uint8>((g + 255) >> 1),
                                    static_cast<Uint8>((b + 255) >> 1));
    SDL_FillRect(s, nullptr, BackColour);
    const int32_t w = s->w - 2 * Border, h = s->h - 2 * Border;
    // Drawn before the fill, so the fill hides the mark once the value has clearly passed it.
    if (Mark > 0 && Horizontal) {
        SDL_Rect mark{static_cast<Sint16>(Border + w * Mark / Max), static_cast<Sint16>(Border), 1,
                      static_cast<Uint16>(h)};
        SDL_FillRect(s, &mark, MarkColour);
    }
    SDL_Rect fill;
    if (Horizontal) {
        fill = {static_cast<Sint16>(Border), static_cast<Sint16>(Border), static_cast<Uint16>(w * Value / Max),
                static_cast<Uint16>(h)};
    } else {
        // Multiplying first keeps the fraction: 50 * 30 / 100 is 15, while 30 / 100 alone would be
        // 0.
        const int32_t filled = h * Value / Max;
        fill = {static_cast<Sint16>(Border), static_cast<Sint16>(s->h - Border - filled), static_cast<Uint16>(w),
                static_cast<Uint16>(filled)};
    }
    SDL_Rect lit = fill;
    SDL_FillRect(s, &fill, FillColour);
    if (Horizontal)
        lit.h = static_cast<Uint16>(lit.h / 2);
    else
        lit.w = static_cast<Uint16>(lit.w / 2);
    SDL_FillRect(s, &lit, light);
}
