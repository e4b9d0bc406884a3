// The window and its frame surface, the picture shown between screens, the software cursor, and the
// base of every screen. A screen reads Display.Screen afresh for every frame: ApplyVideoMode
// replaces it between screens.
#pragma once
#include "u_data_events.h"
#include "u_data_resolution.h"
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

    bool AppliedFullscreen;
    TResolution AppliedResolution;
    SurfacePtr Icon;
    TPreferences& Preferences;
    SurfacePtr LoadingImage;
    SDL_Surface* Screen = nullptr;  // owned by SDL
    std::unique_ptr<TVumpCursor> Cursor;
    // Every screen reads its events here.
    TEventSource Events;

private:
    bool OpenMode();
};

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

class TBasicScreen {
public:
    TBasicScreen(TDisplay& display, TContext& context, TFont& font, TNoise& noise);
    virtual ~TBasicScreen() = default;
    TBasicScreen(const TBasicScreen&) = delete;
    TBasicScreen& operator=(const TBasicScreen&) = delete;

    virtual uint8_t Run() = 0;
    // Marks this screen to leave together with the one it hands over to.
    uint8_t HandOver(uint8_t action);

    TDisplay& Display;
    TContext& Context;
    TFont& Font;
    TNoise& Noise;
    bool Transient = false;
};
