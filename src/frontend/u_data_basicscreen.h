// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its frame surface, the picture shown between screens, the software cursor, and the
// base of every screen. A screen reads Display.Screen afresh for every frame: ApplyVideoMode
// replaces it between screens.
#pragma once
#include "u_data_events.h"
#include "u_data_resolution.h"
#include "u_present_path.h"
#include "u_sdl_handles.h"

#include <cstdint>
#include <memory>

class TPreferences;
class TContext;
class TFont;
class TNoise;
class TDisplay;

constexpr const char* WindowCaption = "Fracassor - il va y avoir de l'A-Vump !";

class TVumpCursor {
public:
    explicit TVumpCursor(TDisplay& display);
    ~TVumpCursor();
    TVumpCursor(const TVumpCursor&) = delete;
    TVumpCursor& operator=(const TVumpCursor&) = delete;

    void Draw();

    TDisplay& Display;
    SurfacePtr Image;
    SDL_Rect Position{10, 10, 0, 0};
};

class TDisplay {
public:
    explicit TDisplay(TPreferences& preferences);
    ~TDisplay();
    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    void ApplyVideoMode();
    void ShowLoading();
    // Ends a frame the way every screen does: the cursor on top of everything, then the whole surface.
    void Present();
    // The one way to the window: these parts of the screen, or all of it when parts is null.
    void SendToWindow(const SDL_Rect* parts, int count);

    bool AppliedFullscreen;
    TResolution AppliedResolution;
    SurfacePtr Icon;
    TPreferences& Preferences;
    SurfacePtr LoadingImage;
    SDL_Surface* Screen = nullptr;  // owned by SDL
    std::unique_ptr<TVumpCursor> Cursor;
    // Every screen reads its events here.
    TEventSource Events;
    TPresentPath PresentPath;

private:
    bool OpenMode();
    // A window never opens larger than the desktop: the largest size of the table that fits it, said so.
    void FitDesktop(int32_t& w, int32_t& h) const;

    // The desktop's size when the first window opens; 0 where the driver has no desktop (dummy).
    int DesktopW = 0;
    int DesktopH = 0;
};

// A frame lasts its drawing time plus this.
constexpr Uint32 FrameDelayMs = 50;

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
// cursor on top, present, 50 ms), until an event asked to stop in that frame or the screen is done;
// then Leave. A screen gives only its hooks.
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

protected:
    // The window's close ends every screen with ActQuit; Escape ends a menu screen with escapeAction.
    // True when the event ends the screen.
    static bool EndsOnQuit(const SDL_Event& event, uint8_t& action);
    static bool EndsOnQuitOrEscape(const SDL_Event& event, uint8_t& action, uint8_t escapeAction = ActBack);
    // Draws the frame and, unless the drawing ended the screen, presents it and waits; false when ended.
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
