// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every screen, the one frame loop that they all run, and the action codes that a
// screen's Run returns to the screen stack.
#pragma once
#include "u_frame_pacer.h"
#include "u_window.h"

#include <cstdint>

class TContext;
class TFont;
class TNoise;

// Action codes that a screen's Run returns.
enum : uint8_t {
    ActQuit = 0,
    ActBack = 1,
    ActMainMenu = 2,
    ActGameSetup = 3,
    ActGame = 4,
    ActStatistics = 5,
    ActSettings = 7,
    ActCredits = 8
};

// The base of every screen and the one frame loop that they all run. Run calls Enter once, then, frame
// after frame: BeginFrame, every pending event through ScreenEvent, and ShowFrame (DrawScreen, the
// cursor on top, present, wait for the next frame's deadline), until an event asked to stop in that
// frame or the screen is done; then Leave. A screen gives only its hooks.
class TBasicScreen {
public:
    TBasicScreen(TDisplay& display, TContext& context, TFont& font, TNoise& noise);
    virtual ~TBasicScreen() = default;
    TBasicScreen(const TBasicScreen&) = delete;
    TBasicScreen& operator=(const TBasicScreen&) = delete;

    // Runs again each time the screen comes back to the top: the loop re-arms itself here.
    virtual uint8_t Run();
    // Marks this screen to leave together with the one it hands over to.
    uint8_t HandOver(uint8_t action);

    TDisplay& Display;
    TContext& Context;
    TFont& Font;
    TNoise& Noise;
    bool Transient = false;
    // The code that Run returns, set by the events that end the screen.
    uint8_t Action = ActBack;
    // The loop's pace, started afresh by each Run.
    TFramePacer Pacer;

protected:
    // The window's close ends every screen with ActQuit; Escape ends a menu screen with escapeAction.
    // True when the event ends the screen.
    static bool EndsOnQuit(const SDL_Event& event, uint8_t& action);
    static bool EndsOnQuitOrEscape(const SDL_Event& event, uint8_t& action, uint8_t escapeAction = ActBack);
    // Draws the frame and, unless the drawing ended the screen, presents it and waits for the next
    // frame's deadline; false when ended.
    bool ShowFrame();

    // Before the loop: menus act once per key press.
    virtual void Enter();
    virtual void BeginFrame() {}
    // One event; false ends the screen after this frame. Repeated: see TEventSource. By default the
    // screen leaves on the window's close and on Escape.
    virtual bool ScreenEvent(const SDL_Event& event, bool repeated);
    // After the events: a screen with nothing more to show ends before drawing.
    virtual bool Done() const { return false; }
    // The frame's picture; false when the drawing ended the screen, which then shows nothing more.
    virtual bool DrawScreen() { return true; }
    virtual void PresentScreen();
    virtual void Leave() {}

private:
    bool PollEvents();
};
