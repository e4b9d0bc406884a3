// SPDX-License-Identifier: GPL-3.0-or-later
// An Integer of the owner, edited in place between Min and Max with "More" and "Less" buttons or Up
// and Down; Control or the right mouse button steps by 10. Return is left to the owner.
#pragma once
#include "u_widgets_button.h"

#include <memory>
#include <string>

class TFont;

class TWidgetNumeric : public TWidgetBasic {
public:
    TWidgetNumeric(int32_t width, int32_t height, const std::string& label, int32_t min, int32_t max, int32_t* value,
                   const TFont& font);

    // Clamps the value into the new range at once.
    void SetRange(int32_t min, int32_t max);
    int32_t GetValue() const;
    void SetValue(int32_t v);
    void Draw() override;
    bool HandleEvent(const SDL_Event& event) override;

    const TFont& Font;
    SurfacePtr Caption;
    SurfacePtr ValueImage;
    std::unique_ptr<TWidgetButton> MoreButton;
    std::unique_ptr<TWidgetButton> LessButton;
    SDL_Rect CaptionPos{0, 0, 0, 0};
    SDL_Rect ValuePos{0, 0, 0, 0};
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t* Value;  // not owned
};
