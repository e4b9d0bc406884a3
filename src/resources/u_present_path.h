// SPDX-License-Identifier: GPL-3.0-or-later
// How the window shows the screen. sdl12-compat presents through an SDL2 renderer: on a machine without
// a GPU its default GL renderer draws the whole window through a software GL every frame, so the
// software framebuffer is the default, and whatever the user has set in these variables wins. Even
// then sdl12-compat converts, redraws and sends its whole window on every present, whatever changed;
// so where its window is presented by SDL2's software renderer at the screen's own size, the changed
// parts of the screen are copied straight into that window's framebuffer and only they are sent.
// Everywhere else (a scaled window, another renderer, SDL2 not reachable) sdl12-compat's own present
// is used, and a line on standard output says why, once.
#pragma once
#include "u_present_path_sdl2.h"

#include <SDL/SDL.h>

#include <memory>
#include <string>
#include <vector>

// Sets the present path's SDL2 variables that the user left unset. Call before SDL_Init.
void ChoosePresentPath();

// What a present copies and sends of a Width x Height screen: each part cut to the screen, and only the
// parts left with some area; the whole screen when Parts is null. Rects is refilled.
void PartsToSend(const SDL_Rect* parts, int count, int width, int height, std::vector<TSdl2Rect>& rects);

class TPresentPath {
public:
    // Shows these parts of the screen in the window, or the whole screen when parts is null. Every
    // present of the program goes through here, so that the window's framebuffer is written by one
    // path at a time.
    void Present(SDL_Surface* screen, const SDL_Rect* parts, int count);
    // The window lost what it showed (a new video mode, an expose): the next present sends everything.
    void Invalidate() { Stale = true; }
    // The last present copied into the window's framebuffer itself.
    bool Direct() const { return LastDirect; }

private:
    bool PresentDirect(SDL_Surface* screen, const SDL_Rect* parts, int count);
    void Say(const std::string& why);

    std::unique_ptr<TSdl2Window> Window;
    bool Stale = true;
    bool LastDirect = false;
    const void* LastIdentity = nullptr;
    const Uint8* LastPixels = nullptr;
    std::string Said;
    std::vector<TSdl2Rect> Rects;  // kept from frame to frame, so a present allocates nothing
};
