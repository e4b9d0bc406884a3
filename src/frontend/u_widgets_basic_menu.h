// SPDX-License-Identifier: GPL-3.0-or-later
// A vertical list of text items that scrolls one item at a time, with the current item's picture at
// its left. Up and Down (or the arrow buttons) move the selection at once and cycle past both ends;
// the list then slides to rest, 10 pixels per Draw. Return or a click on the highlighted row chooses:
// Chosen holds the chosen code until the next event or Draw, so owners read it right after the event.
#pragma once
#include "u_data_font.h"
#include "u_step_clock.h"
#include "u_widgets_button.h"

#include <memory>
#include <string>
#include <vector>

struct TWidgetBasicMenuItem {
    std::string Text;
    int32_t Code;
    SurfacePtr Picture;
    SurfacePtr NormalImage;
    SurfacePtr HighlightImage;
};

class TWidgetBasicMenu : public TWidgetBasic {
public:
    TWidgetBasicMenu(int32_t width, int32_t height, int32_t pictureWidth, int32_t pictureHeight, TFontSize fontSize,
                     const TFont& font);

    // The menu owns the picture from now on.
    void AddItem(const std::string& text, int32_t code, SurfacePtr picture);
    void SelectCode(int32_t code);
    // -1 while the list is empty.
    int32_t SelectedCode() const;
    int32_t WrapIndex(int32_t delta, bool wrap);
    void StartScroll(bool up);
    // The menu's own event logic, without a hit test; False when an item was chosen.
    bool ProcessEvent(const SDL_Event& event);
    bool HandleEvent(const SDL_Event& event) override;
    void Draw() override;

    TFontSize FontSize;
    const TFont& Font;
    std::vector<TWidgetBasicMenuItem> Items;
    int32_t Current = 0;
    int32_t Chosen = -1;
    SDL_Rect PictureRect;
    Uint16 ListX;
    Uint16 ListWidth;
    Uint16 ListHeight;
    int32_t ItemHeight;
    std::unique_ptr<TWidgetButton> UpButton;
    std::unique_ptr<TWidgetButton> DownButton;
    std::unique_ptr<TWidgetButton> SelectButton;  // never drawn: the hit area of the highlighted row
    bool Animating = false;
    // The scroll moves 10 pixels per step of the real clock, whatever the frame rate.
    int32_t Offset = 0;
    TStepClock ScrollSteps;
    Uint32 BackColour;
    Uint32 BarColour;

private:
    void DrawRow(int32_t row, const TWidgetBasicMenuItem& item, int32_t currentCode);
};
