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
