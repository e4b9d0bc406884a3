// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_window.h"

#include "u_data_files.h"
#include "u_data_preferences.h"
#include "u_diag.h"
#include "u_stall_guard.h"

#include <cstdlib>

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
    SDL_Rect at = Position;
    if (Display.Screen) SDL_BlitSurface(Image.get(), nullptr, Display.Screen, &at);
}

TDisplay::TDisplay(TPreferences& preferences)
    : AppliedFullscreen(!preferences.Fullscreen), AppliedResolution(preferences.Resolution), Preferences(preferences)
{
    // Before any mode is set, SDL reports the desktop's own.
    char driver[32] = "";
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info && SDL_VideoDriverName(driver, sizeof driver) && std::string(driver) != "dummy") {
        DesktopW = info->current_w;
        DesktopH = info->current_h;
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

bool TDisplay::OpenMode()
{
    int32_t w = 0, h = 0;
    ResolutionToSize(Preferences.Resolution, w, h);
    if (!Preferences.Fullscreen) FitDesktop(w, h);
    const Uint32 flags = Preferences.Fullscreen ? SDL_FULLSCREEN : 0;
    const TStallGuard guard(
        std::chrono::seconds(30),
        "The window did not appear within 30 s: is a window manager still starting? The game stops.");
    Screen = SDL_SetVideoMode(w, h, 32, flags);
    PresentPath.Invalidate();
    return Screen != nullptr;
}

void TDisplay::FitDesktop(int32_t& w, int32_t& h) const
{
    TResolution fitting = 0;
    if (DesktopW <= 0 || DesktopH <= 0 || (w <= DesktopW && h <= DesktopH) ||
        !LargestResolutionWithin(DesktopW, DesktopH, fitting))
        return;
    const std::string chosen = ResolutionToStr(Preferences.Resolution);
    ResolutionToSize(fitting, w, h);
    DiagLine("A window of " + chosen + " does not fit the desktop of " + std::to_string(DesktopW) + " x " +
             std::to_string(DesktopH) + ": it opens at " + ResolutionToStr(fitting) + ", and the setting stays " +
             chosen + ".");
}

void TDisplay::ApplyVideoMode()
{
    while (Preferences.Fullscreen != AppliedFullscreen || Preferences.Resolution != AppliedResolution) {
        Icon.reset();
        if (OpenMode()) {
            Icon = LoadOtherImage("icon.png", ConvertAlpha);
            SDL_WM_SetCaption(WindowCaption, WindowCaption);
            SDL_WM_SetIcon(Icon.get(), nullptr);
            // sdl12-compat grabs the input in full screen while the cursor is hidden, and keeps the grab in
            // the window that follows: the pointer would stay frozen there, every click lost.
            if (!Preferences.Fullscreen) SDL_WM_GrabInput(SDL_GRAB_OFF);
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
        AppliedFullscreen = !Preferences.Fullscreen;
        Preferences.Resolution = 0;
    }
}

void TDisplay::ShowLoading()
{
    if (!Screen) return;
    SDL_FillRect(Screen, nullptr, SDL_MapRGB(Screen->format, 0, 0, 0));
    SDL_Rect at{static_cast<Sint16>((Screen->w - LoadingImage->w) / 2),
                static_cast<Sint16>((Screen->h - LoadingImage->h) / 2), 0, 0};
    SDL_BlitSurface(LoadingImage.get(), nullptr, Screen, &at);
    SendToWindow(nullptr, 0);
}

void TDisplay::Present()
{
    if (!Screen) return;
    Cursor->Draw();
    SendToWindow(nullptr, 0);
}

void TDisplay::SendToWindow(const SDL_Rect* parts, int count)
{
    if (Events.TakeExposed()) PresentPath.Invalidate();
    PresentPath.Present(Screen, parts, count);
}
