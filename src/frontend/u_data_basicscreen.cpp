// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_basicscreen.h"

// Runs a screen as a loop of events, drawing and waiting, and returns the code that its events
// left in Action. Derived screens fill in the hooks, and the static helpers translate the window's
// close and Escape into action codes. A stop request lets the current pass finish, so ShowFrame
// still runs once before Leave.
TBasicScreen::TBasicScreen(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : Display(display), Context(context), Font(font), Noise(noise)
{}

uint8_t TBasicScreen::HandOver(uint8_t action)
{
    Transient = true;
    return action;
}

uint8_t TBasicScreen::Run()
{
    Enter();
    // The same screen can run again, so a code left from its last run must not be returned.
    Action = ActBack;
    Pacer.Start();
    for (bool goOn = true; goOn;) {
        BeginFrame();
        goOn = PollEvents();
        if (Done()) goOn = false;
        // A false from ShowFrame means that nothing was presented or waited for in this pass.
        if (!ShowFrame()) goOn = false;
    }
    Leave();
    return Action;
}

// Every pending event is handled: a later one cannot cancel the stop that an earlier one asked for.
bool TBasicScreen::PollEvents()
{
    bool goOn = true;
    SDL_Event event;
    while (Display.Events.Poll(event))
        if (!ScreenEvent(event, Display.Events.Repeated())) goOn = false;
    return goOn;
}

bool TBasicScreen::ShowFrame()
{
    if (!DrawScreen()) return false;
    PresentScreen();
    Pacer.Wait();
    return true;
}

bool TBasicScreen::ScreenEvent(const SDL_Event& event, bool) { return !EndsOnQuitOrEscape(event, Action); }

void TBasicScreen::Enter() { SetKeyRepeat(false); }

void TBasicScreen::PresentScreen() { Display.Present(); }

bool TBasicScreen::EndsOnQuit(const SDL_Event& event, uint8_t& action)
{
    if (event.type != SDL_QUIT) return false;
    action = ActQuit;
    return true;
}

bool TBasicScreen::EndsOnQuitOrEscape(const SDL_Event& event, uint8_t& action, uint8_t escapeAction)
{
    if (EndsOnQuit(event, action)) return true;
    if (event.type != SDL_KEYDOWN || event.key.keysym.sym != SDLK_ESCAPE) return false;
    action = escapeAction;
    return true;
}
