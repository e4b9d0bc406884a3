// SPDX-License-Identifier: GPL-3.0-or-later
// The wind gauge of the info bar: in the full bar a percentage over a wind sock that points with the
// wind, in the compact bar a horizontal bar growing from a centre post. Wind values run -500 .. 499.
#pragma once
#include "u_sdl_handles.h"

#include <cstdint>

class TDisplay;
class TFont;

// The percentage shown for a wind value, and the compact gauge's bar for a post at cx.
int32_t WindPercent(int32_t value);
SDL_Rect WindBar(int32_t value, int32_t cx, int32_t y);

class TWindInfo {
public:
    TWindInfo(TDisplay& display, TFont& font);
    TWindInfo(const TWindInfo&) = delete;
    TWindInfo& operator=(const TWindInfo&) = delete;

    void SetValue(int32_t v);
    void Draw(SDL_Rect r, bool full);

    TDisplay& Display;
    TFont& Font;
    SurfacePtr LeftSock;
    SurfacePtr RightSock;
    SDL_Surface* Sock = nullptr;
    SurfacePtr Text;
    SDL_Rect SockRect{0, 0, 0, 0};
    SDL_Rect TextRect{0, 0, 0, 0};
    int32_t Value = -1;

private:
    void DrawCompact(const SDL_Rect& r);
};
