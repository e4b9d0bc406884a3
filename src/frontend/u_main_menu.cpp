// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_main_menu.h"

#include "u_data_files.h"
#include "u_round.h"
#include "u_ticks.h"

#include <cmath>

// Shows the main menu and turns the chosen item into an action code. Each event goes to the menu
// widget and then to HandleMenuEvent, which reads the widget's Chosen. Each drawn frame first
// recomputes the layout around the centred background, which also advances the logo's swing, and
// then paints from back to front.
TMainMenu::TMainMenu(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : TBasicScreen(display, context, font, noise), Background(LoadOtherImage("mainmenu-bg.png", ConvertOpaque)),
      Logo(LoadOtherImage("fracassor.small.png", ConvertAlpha)),
      Menu(std::make_unique<TWidgetBasicMenu>(520, 300, 128, 128, FontBig, font)),
      Hint(font.RenderText(MainMenuHint, FontSmall, 0))
{
    LogoSteps.Start(Ticks());
    UpdateLayout();
    // The swing multiplies by the logo's previous x, so it needs this starting position.
    LogoPos.x = static_cast<Sint16>((Display.Screen->w - Logo->w) / 2);
    LogoPos.y = 5;
    Menu->AddItem("Local match", MainItemLocalMatch, LoadOtherImage("mainmenu-items-quick_match.png", ConvertAlpha));
    Menu->AddItem("Settings", MainItemSettings, LoadOtherImage("mainmenu-items-options.png", ConvertAlpha));
    Menu->AddItem("Credits", MainItemCredits, LoadOtherImage("mainmenu-items-credits.png", ConvertAlpha));
    Menu->AddItem("Quit", MainItemQuit, LoadOtherImage("mainmenu-items-quit.png", ConvertAlpha));
}

void TMainMenu::UpdateLayout()
{
    const SDL_Surface* s = Display.Screen;
    BackgroundPos.x = static_cast<Sint16>((s->w - Background->w) / 2);
    BackgroundPos.y = static_cast<Sint16>((s->h - Background->h) / 2);
    Menu->SetPosition(BackgroundPos.x + 140, BackgroundPos.y + 250);
    const int32_t centre = (s->w - Logo->w) / 2;
    for (int32_t steps = LogoSteps.Advance(Ticks()); steps > 0 && AnimFrame < 20; --steps) {
        ++AnimFrame;
        // The cosine, in radians, swings the logo to both sides of the centre while the
        // exponential damps it, and each step builds on the previous x. With a centre of 200 the
        // first step gives about 200 - 0.4 * 400 = 40 and the second about 218.
        LogoPos.x =
            static_cast<Sint16>(Trunc(centre - std::cos(AnimFrame) * std::exp(-0.3 * AnimFrame) * 2 * LogoPos.x));
    }
    // The swing ends near the centre, not exactly on it, so the final place is set outright; it
    // then follows the screen's size.
    if (AnimFrame >= 20) LogoPos.x = static_cast<Sint16>(centre);
    LogoPos.y = BackgroundPos.y;
    HintPos.x = static_cast<Sint16>(BackgroundPos.x + (Background->w - Hint->w) / 2);
    HintPos.y = static_cast<Sint16>(BackgroundPos.y + Background->h - Hint->h - 8);
}

bool TMainMenu::HandleMenuEvent(const SDL_Event& event, uint8_t& action)
{
    if (EndsOnQuitOrEscape(event, action)) return false;
    switch (Menu->Chosen) {
    // Quit returns the same code as Escape, ActBack, while closing the window gives ActQuit.
    case MainItemQuit: action = ActBack; return false;
    case MainItemLocalMatch: action = ActGameSetup; return false;
    case MainItemSettings: action = ActSettings; return false;
    case MainItemCredits: action = ActCredits; return false;
    default: return true;
    }
}

void TMainMenu::DrawFrame()
{
    UpdateLayout();
    Menu->Draw();
    SDL_Surface* s = Display.Screen;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    SDL_Rect at = BackgroundPos;
    SDL_BlitSurface(Background.get(), nullptr, s, &at);
    at = Menu->Rect;
    SDL_BlitSurface(Menu->Surface.get(), nullptr, s, &at);
    // The blit writes the clipped position back into at. LogoPos must stay untouched, because the
    // next step of the swing is computed from it.
    at = LogoPos;
    SDL_BlitSurface(Logo.get(), nullptr, s, &at);
    at = HintPos;
    SDL_BlitSurface(Hint.get(), nullptr, s, &at);
}

bool TMainMenu::ScreenEvent(const SDL_Event& event, bool)
{
    // The widget takes the event first, so that HandleMenuEvent sees the choice made by this very
    // event.
    Menu->ProcessEvent(event);
    return HandleMenuEvent(event, Action);
}

bool TMainMenu::DrawScreen()
{
    DrawFrame();
    return true;
}
