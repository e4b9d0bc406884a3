// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_main.h"

#include "u_ai_engines.h"
#include "u_credits_screen.h"
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_game_display.h"
#include "u_main_menu.h"
#include "u_panel_game.h"
#include "u_panel_settings.h"
#include "u_sound.h"
#include "u_statistics_screen.h"

TScreenStack::TScreenStack(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : Display(display), Context(context), Font(font), Noise(noise)
{}

std::unique_ptr<TBasicScreen> TScreenStack::MakeScreen(uint8_t action)
{
    switch (action) {
    case ActMainMenu: return std::make_unique<TMainMenu>(Display, Context, Font, Noise);
    case ActGameSetup: return std::make_unique<TPanelGame>(Display, Context, Font, Noise);
    case ActGame: return std::make_unique<TGameDisplay>(Display, Context, Font, Noise, std::make_unique<TAiEngines>());
    case ActStatistics: return std::make_unique<TStatisticsScreen>(Display, Context, Font, Noise);
    case ActSettings: return std::make_unique<TPanelSettings>(Display, Context, Font, Noise);
    case ActCredits: return std::make_unique<TCreditsScreen>(Display, Context, Font, Noise);
    // Main runs the same screen again after such a code, since the stack is unchanged.
    default: return nullptr;
    }
}

void TScreenStack::ApplyAction(uint8_t action)
{
    // Emptying the stack is what ends the program: CurrentScreen then gives null and Main's loop
    // stops.
    if (action == ActQuit) {
        while (!Empty()) PopScreen();
        return;
    }
    if (action == ActBack) {
        // The screen that asked leaves whatever its own flag says, then the Transient ones
        // directly beneath it: from a menu, a transient screen and a game, one ActBack returns to
        // the menu.
        PopScreen();
        while (!Empty() && CurrentScreen()->Transient) PopScreen();
        return;
    }
    // Codes without a screen (6, above 8) push nothing.
    if (std::unique_ptr<TBasicScreen> screen = MakeScreen(action)) PushScreen(action, std::move(screen));
}

void TScreenStack::PushScreen(uint8_t action, std::unique_ptr<TBasicScreen> screen)
{
    PushEntry(std::make_unique<TScreenEntry>(TScreenEntry{action, std::move(screen)}));
}

void TScreenStack::PopScreen() { Pop(); }

TBasicScreen* TScreenStack::CurrentScreen() const
{
    const TScreenEntry* entry = TopEntry();
    return entry ? entry->Screen.get() : nullptr;
}

void Main(int settingsFolder)
{
    // The context comes first because the display and the noise are given its Preferences; the
    // stack then borrows all four objects.
    auto context = std::make_unique<TContext>(settingsFolder);
    auto display = std::make_unique<TDisplay>(*context->Preferences);
    auto font = std::make_unique<TFont>();
    auto noise = std::make_unique<TNoise>(*context->Preferences);
    auto screens = std::make_unique<TScreenStack>(*display, *context, *font, *noise);
    screens->ApplyAction(ActMainMenu);
    while (TBasicScreen* screen = screens->CurrentScreen()) {
        // The action is kept by value, as ApplyAction may pop this screen; the pointer is not used
        // after Run.
        const uint8_t action = screen->Run();
        noise->ApplySwitches();
        display->ShowLoading();
        screens->ApplyAction(action);
        // Runs between two screens because it may replace Display.Screen. The next screen is
        // already built by now, so a surface pointer saved in its constructor could be stale.
        display->ApplyVideoMode();
    }
    // Reverse of the borrowing: the screens refer to everything below, and the context goes last
    // because the display and the noise were given its Preferences.
    screens.reset();
    display.reset();
    font.reset();
    noise.reset();
    context.reset();
}
