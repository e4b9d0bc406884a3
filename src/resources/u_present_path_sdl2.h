// SPDX-License-Identifier: GPL-3.0-or-later
// sdl12-compat's own SDL2 window, reached at run time: the window getter that sdl12-compat's public
// header declares (SDL12COMPAT_GetWindow) and the few SDL2 functions that copy pixels into that
// window's framebuffer and send some rectangles of it to the screen. Only the SDL2 library that
// sdl12-compat has already loaded is used (never a second copy), and the window is written to only
// while it is presented by SDL2's software renderer at the game's own size, so that its framebuffer
// holds exactly the game's screen, pixel for pixel. Everything else stays on the SDL 1.2 API.
#pragma once
#include <SDL/SDL.h>

#include <string>

// SDL2's rectangle (stable across SDL 2.x).
struct TSdl2Rect {
    int x, y, w, h;
};

class TSdl2Window {
public:
    // Looks the functions up; Missing() says which one is not there.
    TSdl2Window();
    const std::string& Missing() const { return Lacking; }

    // Why the screen cannot be copied into the window as it is, "" when it can. On "", Pixels, Pitch
    // and Identity describe the window's framebuffer until the next call.
    std::string Check(const SDL_Surface* screen);
    // Sends these rectangles of the framebuffer to the window.
    bool Send(const TSdl2Rect* rects, int count);

    Uint8* Pixels = nullptr;
    int Pitch = 0;
    // Changes when SDL2 replaces the framebuffer (its content is then unknown).
    const void* Identity = nullptr;

private:
    struct TFunctions;
    const TFunctions* Calls = nullptr;
    void* Window = nullptr;
    std::string Lacking;
};

// What SDL2 knows of the desktop around sdl12-compat's window, for fitting the window to it: the usable
// area of the display (without the panels and docks the window manager keeps free), and the frame the
// window manager draws around the window once it has one. False where SDL2 does not say.
bool Sdl2UsableArea(int& x, int& y, int& w, int& h);
bool Sdl2WindowFrame(int& top, int& left, int& bottom, int& right);
// Puts the window's inside at this desktop point (the frame goes around it); false where it cannot.
bool Sdl2PlaceWindow(int x, int y);
