// SPDX-License-Identifier: GPL-3.0-or-later
// A picture and a label side by side, centred as one group. Keeps no state: the owner asks
// HandleEvent whether it was pressed (a click inside, or Return).
#pragma once
#include "u_widgets_basic.h"

#include <string>

class TFont;

class TWidgetButton : public TWidgetBasic {
public:
    TWidgetButton(int32_t width, int32_t height, const std::string& picture, const std::string& label,
                  const TFont& font);

    void Draw() override;
    bool HandleEvent(const SDL_Event& event) override;

    SurfacePtr Picture;
    SurfacePtr Caption;
};
