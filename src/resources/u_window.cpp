// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_window.h"

#include "u_data_files.h"
#include "u_data_preferences.h"
#include "u_diag.h"
#include "u_present_path_sdl2.h"
#include "u_stall_guard.h"

#include <algorithm>
#include <cstdlib>

// Opens the game's window at a size the desktop can hold, and sends each finished frame to it.
// TDisplay measures the desktop before the first mode is set, then ApplyVideoMode calls OpenMode
// until the applied mode matches the preferences or the fallback fails too. Drawing goes into
// Screen, which each mode change replaces, and leaves through SendToWindow. PresentPath is
// invalidated after a mode change or an exposure, before the next frame goes out.
TVumpCursor::TVumpCursor(TDisplay& display) : Display(display)
{
    SDL_ShowCursor(0);
    Image = LoadOtherImage("cursor.png", ConvertAlpha);
}

TVumpCursor::~TVumpCursor() { SDL_ShowCursor(1); }

void TVumpCursor::Draw()
{
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    Position.x = static_cast<Sint16>(x);
    Position.y = static_cast<Sint16>(y);
    // The blit writes the clipped rectangle back into its argument, so a copy keeps Position as
    // the mouse gave it.
    SDL_Rect at = Position;
    if (Display.Screen) SDL_BlitSurface(Image.get(), nullptr, Display.Screen, &at);
}

TResolution FitWorkArea(TResolution chosen, const TWorkArea& area)
{
    const int32_t roomW = area.W - area.Left - area.Right, roomH = area.H - area.Top - area.Bottom;
    int32_t w = 0, h = 0;
    ResolutionToSize(chosen, w, h);
    TResolution fitting = chosen;
    // An empty area means the desktop is unknown, and the chosen size passes untested.
    // LargestResolutionWithin is reached only when the chosen size is too wide or too high for the
    // room inside the frame.
    if (area.W <= 0 || area.H <= 0 || (w <= roomW && h <= roomH) || !LargestResolutionWithin(roomW, roomH, fitting))
        return chosen;
    return fitting;
}

SDL_Rect PlaceInWorkArea(const TWorkArea& area, int32_t w, int32_t h)
{
    const int32_t roomW = area.W - area.Left - area.Right, roomH = area.H - area.Top - area.Bottom;
    // For a 1280 x 770 area at (0, 30) with a frame of 28 on top and 2 on the other sides, the
    // room is 1276 x 740, so an 800 x 600 window goes to (240, 128). The max keeps an oversized
    // window from moving above or left of that room.
    return SDL_Rect{static_cast<Sint16>(area.X + area.Left + std::max(0, (roomW - w) / 2)),
                    static_cast<Sint16>(area.Y + area.Top + std::max(0, (roomH - h) / 2)), static_cast<Uint16>(w),
                    static_cast<Uint16>(h)};
}

// AppliedFullscreen starts as the opposite of the setting, so the first ApplyVideoMode sees a
// difference and opens a window.
TDisplay::TDisplay(TPreferences& preferences)
    : AppliedFullscreen(!preferences.Fullscreen), AppliedResolution(preferences.Resolution), Preferences(preferences)
{
    // Before any mode is set, SDL reports the desktop's own size; SDL2 knows what panels leave of it.
    char driver[32] = "";
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info && SDL_VideoDriverName(driver, sizeof driver) && std::string(driver) != "dummy") {
        Area.W = info->current_w;
        Area.H = info->current_h;
        int x = 0, y = 0, w = 0, h = 0;
        if (Sdl2UsableArea(x, y, w, h)) Area = TWorkArea{x, y, w, h};
    }
    ApplyVideoMode();
    Cursor = std::make_unique<TVumpCursor>(*this);
    LoadingImage = LoadOtherImage("loading.png", ConvertOpaque);
}

TDisplay::~TDisplay()
{
    Cursor.reset();
    Icon.reset();
    LoadingImage.reset();
}

// The frame is known only once a window is open: a first window that does not fit with it opens again,
// smaller.
bool TDisplay::OpenMode()
{
    const bool windowed = !Preferences.Fullscreen;
    TResolution size = windowed ? FittedResolution() : Preferences.Resolution;
    int32_t w = 0, h = 0;
    ResolutionToSize(size, w, h);
    const Uint32 flags = windowed ? 0 : SDL_FULLSCREEN;
    // Both opens below: the second is the first window made to fit its frame.
    const TStallGuard guard(
        std::chrono::seconds(30),
        "The window did not appear within 30 s: is a window manager still starting? The game stops.");
    Screen = SDL_SetVideoMode(w, h, 32, flags);
    // LearnFrame stores the frame in Area before comparing, so FittedResolution gives the smaller
    // size here. The second open is not measured again, which limits this to two opens.
    if (Screen && windowed && LearnFrame(size)) {
        size = FittedResolution();
        ResolutionToSize(size, w, h);
        Screen = SDL_SetVideoMode(w, h, 32, flags);
    }
    if (Screen && windowed) {
        ReportFit(size);
        PlaceWindow();
    }
    // Done even when opening failed, since SDL_SetVideoMode may already have replaced the earlier
    // surface.
    PresentPath.Invalidate();
    return Screen != nullptr;
}

TResolution TDisplay::FittedResolution() const { return FitWorkArea(Preferences.Resolution, Area); }

bool TDisplay::LearnFrame(TResolution opened)
{
    int top = 0, left = 0, bottom = 0, right = 0;
    // Returning before the assignments keeps the margins learned from an earlier window.
    if (Area.W <= 0 || !Sdl2WindowFrame(top, left, bottom, right)) return false;
    Area.Top = top;
    Area.Left = left;
    Area.Bottom = bottom;
    Area.Right = right;
    return FittedResolution() != opened;
}

void TDisplay::PlaceWindow() const
{
    // Without a known frame the window manager's own placement stands.
    if (!Area.Framed()) return;
    const SDL_Rect at = PlaceInWorkArea(Area, Screen->w, Screen->h);
    Sdl2PlaceWindow(at.x, at.y);
}

void TDisplay::ReportFit(TResolution fitted) const
{
    if (fitted == Preferences.Resolution) return;
    const std::string chosen = ResolutionToStr(Preferences.Resolution);
    DiagLine("A window of " + chosen + (Area.Framed() ? " with its frame" : "") + " does not fit the desktop of " +
             std::to_string(Area.W) + " x " + std::to_string(Area.H) + ": it opens at " + ResolutionToStr(fitted) +
             ", and the setting stays " + chosen + ".");
}

void TDisplay::ApplyVideoMode()
{
    // Ends after at most two tries: a failed mode falls back to resolution 0 with the same
    // full-screen setting, and a failure at 0 exits the program.
    while (Preferences.Fullscreen != AppliedFullscreen || Preferences.Resolution != AppliedResolution) {
        Icon.reset();
        if (OpenMode()) {
            Icon = LoadOtherImage("icon.png", ConvertAlpha);
            SDL_WM_SetCaption(WindowCaption, WindowCaption);
            SDL_WM_SetIcon(Icon.get(), nullptr);
            // sdl12-compat grabs the input in full screen while the cursor is hidden, and keeps the grab in
            // the window that follows: the pointer would stay frozen there, every click lost.
            if (!Preferences.Fullscreen) SDL_WM_GrabInput(SDL_GRAB_OFF);
            // Recorded only on success, so these two always describe a mode that did open.
            AppliedFullscreen = Preferences.Fullscreen;
            AppliedResolution = Preferences.Resolution;
            return;
        }
        // The fallback is 800 x 600; when even that fails, retrying would never end.
        if (Preferences.Resolution == 0) {
            DiagLine(std::string("Could not open an 800 x 600 window: ") + SDL_GetError());
            SDL_Quit();
            std::exit(1);
        }
        // Forces a mismatch, so the loop runs again even if AppliedResolution is already 0.
        AppliedFullscreen = !Preferences.Fullscreen;
        Preferences.Resolution = 0;
    }
}

void TDisplay::ShowLoading()
{
    if (!Screen) return;
    SDL_FillRect(Screen, nullptr, SDL_MapRGB(Screen->format, 0, 0, 0));
    // Only the position of a destination rectangle counts in a blit, so its size can stay 0 x 0.
    SDL_Rect at{static_cast<Sint16>((Screen->w - LoadingImage->w) / 2),
                static_cast<Sint16>((Screen->h - LoadingImage->h) / 2), 0, 0};
    SDL_BlitSurface(LoadingImage.get(), nullptr, Screen, &at);
    SendToWindow(nullptr, 0);
}

void TDisplay::Present()
{
    if (!Screen) return;
    // The cursor is drawn into Screen itself and stays in those pixels until the screen paints
    // over them.
    Cursor->Draw();
    SendToWindow(nullptr, 0);
}

void TDisplay::SendToWindow(const SDL_Rect* parts, int count)
{
    // Must come before Present, so that this very send takes the exposure into account.
    if (Events.TakeExposed()) PresentPath.Invalidate();
    PresentPath.Present(Screen, parts, count);
}
