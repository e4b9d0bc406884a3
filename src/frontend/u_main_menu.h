// SPDX-License-Identifier: GPL-3.0-or-later
// The bottom screen of the program: the menu of local match, settings, credits and quit over the
// main picture, with the logo swinging into place during the first 20 frames of the menu's life, and
// a small line under it on where a match's controls are.
#pragma once
#include "u_data_basicscreen.h"
#include "u_step_clock.h"
#include "u_widgets_basic_menu.h"

#include <memory>

class TMainMenu : public TBasicScreen {
public:
    TMainMenu(TDisplay& display, TContext& context, TFont& font, TNoise& noise);

    // Once per frame, before drawing: everything is placed relative to the centred picture; the logo
    // swings in over its first 20 steps of the real clock.
    void UpdateLayout();
    // False when the event ends the menu; action then holds the code to return.
    bool HandleMenuEvent(const SDL_Event& event, uint8_t& action);
    // One frame's picture, without presenting it.
    void DrawFrame();

    SDL_Rect BackgroundPos{0, 0, 0, 0};
    SDL_Rect LogoPos{0, 0, 0, 0};
    SurfacePtr Background;
    SurfacePtr Logo;
    int32_t AnimFrame = 0;
    TStepClock LogoSteps;
    std::unique_ptr<TWidgetBasicMenu> Menu;
    SurfacePtr Hint;
    SDL_Rect HintPos{0, 0, 0, 0};

protected:
    bool ScreenEvent(const SDL_Event& event, bool repeated) override;
    bool DrawScreen() override;
};

constexpr const char* MainMenuHint = "F1 in a match shows the controls";

// Item codes of the main menu.
enum : int32_t { MainItemLocalMatch = 1, MainItemSettings = 4, MainItemCredits = 5, MainItemQuit = 6 };
