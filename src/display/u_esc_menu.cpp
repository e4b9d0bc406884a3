// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_esc_menu.h"

#include "u_alpha_blit.h"
#include "u_data_files.h"
#include "u_widgets_basic_menu.h"
#include "u_window.h"

// Keeps a reference to the display, which must therefore outlive the menu.
TEscMenu::TEscMenu(TDisplay& display, TFont& font) : Display(display), Background(LoadGameImage("esc-menu-bg.png"))
{
    Menu = std::make_unique<TWidgetBasicMenu>(460, 260, 128, 128, FontSmall, font);
    Menu->AddItem("Return to game", EscReturn, LoadOtherImage("mainmenu-items-quick_match.png", ConvertAlpha));
    Menu->AddItem("Options", EscOptions, LoadOtherImage("mainmenu-items-options.png", ConvertAlpha));
    Menu->AddItem("Quit game", EscQuit, LoadOtherImage("mainmenu-items-quit.png", ConvertAlpha));
    Menu->SelectCode(EscReturn);
    Visible = false;
}

// Defined here, where TWidgetBasicMenu is a complete type, as the unique_ptr needs to delete it.
TEscMenu::~TEscMenu() = default;

void TEscMenu::Layout()
{
    const SDL_Surface* screen = Display.Screen;
    // Centres a 500 x 300 area: on an 800 x 600 screen the corner is at 150, 150 and the menu at
    // 170, 170.
    Pos = SDL_Rect{static_cast<Sint16>((screen->w - 500) / 2), static_cast<Sint16>((screen->h - 300) / 2), 0, 0};
    Menu->SetPosition(Pos.x + 20, Pos.y + 20);
}

void TEscMenu::Draw()
{
    // Repeated for each drawing, so the menu follows a change of screen size.
    Layout();
    Menu->Draw();
    // A copy, so that Pos keeps the layout whatever the blit writes back.
    SDL_Rect at = Pos;
    BlitAlpha(Background.get(), nullptr, Display.Screen, &at);
    at = Menu->Rect;
    BlitAlpha(Menu->Surface.get(), nullptr, Display.Screen, &at);
}

bool TEscMenu::HandleEvent(const SDL_Event& event) { return Menu->ProcessEvent(event); }
