// SPDX-License-Identifier: GPL-3.0-or-later
// An on/off picture that edits a Boolean of its owner in place: a click or Return flips it, and a
// cross over the picture shows that it is off.
#pragma once
#include "u_widgets_basic.h"

#include <string>

class TFont;

class TWidgetBinary : public TWidgetBasic {
public:
    TWidgetBinary(int32_t width, int32_t height, const std::string& picture, const std::string& label, bool* value,
                  const TFont& font);

    void Draw() override;
    bool HandleEvent(const SDL_Event& event) override;

    bool* Value;  // not owned
    SurfacePtr Picture;
    SurfacePtr Caption;
    SurfacePtr Cross;
};
