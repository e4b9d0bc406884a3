// SPDX-License-Identifier: GPL-3.0-or-later
// A gauge of Value out of Max with an optional mark: shot power, health, the info bar. With
// ColourByLevel the fill goes red, orange, green and blue as the value rises.
#pragma once
#include "u_widgets_basic.h"

class TWidgetProgressBar : public TWidgetBasic {
public:
    // max must not be 0.
    TWidgetProgressBar(int32_t value, int32_t max, int32_t width, int32_t height, int32_t border, bool colourByLevel);

    void SetValue(int32_t v);
    void AddValue(int32_t d);
    // Remembers the current value as the mark; does not redraw.
    void SetMark(bool on);
    void Draw() override;

    int32_t Value = 0;
    int32_t Max;
    int32_t Border;
    int32_t Mark = -1;
    bool ColourByLevel;
    bool Horizontal = true;
    Uint32 BackColour;
    Uint32 FillColour;
    Uint32 MarkColour;
};
