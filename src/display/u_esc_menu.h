// SPDX-License-Identifier: GPL-3.0-or-later
// The menu that Escape opens over a running match: back to the match, the settings, or leave the
// match. The game screen opens and closes it, feeds it events while open and acts on the choice; the
// match is paused while it is open.
#pragma once
#include "u_sdl_handles.h"

#include <memory>

class TDisplay;
class TFont;
class TWidgetBasicMenu;

enum : int32_t { EscReturn = 0, EscOptions = 1, EscQuit = 2 };

class TEscMenu {
public:
    TEscMenu(TDisplay& display, TFont& font);
    ~TEscMenu();
    TEscMenu(const TEscMenu&) = delete;
    TEscMenu& operator=(const TEscMenu&) = delete;

    void Layout();
    void Draw();
    // False when the event chose an item, which is then in Menu->Chosen.
    bool HandleEvent(const SDL_Event& event);

    TDisplay& Display;
    SurfacePtr Background;
    SDL_Rect Pos{0, 0, 0, 0};
    std::unique_ptr<TWidgetBasicMenu> Menu;
    bool Visible = false;
};
