// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its frame surface, the picture shown between screens, and the software cursor. A
// screen reads Display.Screen afresh for every frame: ApplyVideoMode replaces it between screens.
#pragma once
#include "u_data_events.h"
#include "u_data_resolution.h"
#include "u_present_path.h"
#include "u_sdl_handles.h"

#include <cstdint>
#include <memory>

class TPreferences;
class TDisplay;

constexpr const char* WindowCaption = "Fracassor - il va y avoir de l'A-Vump !";

// What the desktop leaves a window: the usable area (0 x 0 where nothing is known) and the frame the
// window manager draws around it (0 where it draws none, or before it is known).
struct TWorkArea {
    int32_t X = 0, Y = 0, W = 0, H = 0;
    int32_t Top = 0, Left = 0, Bottom = 0, Right = 0;
    bool Framed() const { return Top || Left || Bottom || Right; }
};
// The size a window opens at: the chosen one when it fits the area with its frame, else the largest
// size of the table that does; the chosen one where the area is not known or nothing fits.
TResolution FitWorkArea(TResolution chosen, const TWorkArea& area);
// Where the inside of a window of this size goes for the window and its frame to be centred in the area
// (at the area's top-left corner when they do not fit).
SDL_Rect PlaceInWorkArea(const TWorkArea& area, int32_t w, int32_t h);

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
    // The window's size in the work area; says so when it is not the chosen one.
    TResolution FittedResolution() const;
    void ReportFit(TResolution fitted) const;
    // Takes the frame of the window now open; true when it changes the size the window fits at.
    bool LearnFrame(TResolution opened);
    // A window manager places a window that grows or shrinks as it likes, its frame off the screen too.
    void PlaceWindow() const;

    // The desktop's usable area when the first window opens (the whole desktop where SDL2 does not say);
    // 0 x 0 where the driver has no desktop (dummy). The frame is learned from the first window.
    TWorkArea Area;
};
