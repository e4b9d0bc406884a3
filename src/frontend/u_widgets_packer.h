// SPDX-License-Identifier: GPL-3.0-or-later
// A grid of child widgets, filled row by row, each centred in its cell, with a keyboard focus. Left
// and Right walk through every leaf of a tree of packers and wrap at the ends of the outermost one;
// other keys go to the focused child; a click focuses the child it lands on. Owns its children.
#pragma once
#include "u_widgets_basic.h"

#include <memory>
#include <vector>

class TWidgetPacker : public TWidgetBasic {
public:
    TWidgetPacker(int32_t width, int32_t rows, int32_t cols, int32_t height);

    // Returns the child, which the packer now owns.
    TWidgetBasic* Add(std::unique_ptr<TWidgetBasic> child);
    void Select(int32_t i);
    // False when the focus wrapped around to the other end.
    bool MoveFocus(int32_t direction);
    void SelectFirst();
    void SelectLast();
    void SetActive(bool active) override;
    void Draw() override;
    bool HandleEvent(const SDL_Event& event) override;

    int32_t Width;
    int32_t Height;
    int32_t Rows;
    int32_t Cols;
    std::vector<std::unique_ptr<TWidgetBasic>> Children;
    int32_t FocusIndex = -1;
    Uint32 BackColour;

private:
    int32_t Count() const { return static_cast<int32_t>(Children.size()); }
};
