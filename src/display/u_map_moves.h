// SPDX-License-Identifier: GPL-3.0-or-later
// The camera of a match: which part of the terrain is on screen, the background's parallax, and the
// conversion from map to screen that every layer shares. The terrain is drawn 47 pixels higher than
// objects convert, so each layer subtracts those 47 itself before WorldToScreen. The screen size is
// read from the display on every use, so a change of video mode is followed at once. The camera moves
// by game time: a smooth move covers a quarter of the way per 50 ms (GlideMs says how long the current
// frame lasts), and a slide (the camera keys, a click's glide) spreads its distance over 50 ms.
#pragma once
#include <SDL/SDL.h>

#include <cstdint>

class TDisplay;

constexpr int32_t TerrainShift = 47;

class TMoves {
public:
    TMoves(TDisplay& display, SDL_Surface* terrain, SDL_Surface* background);
    virtual ~TMoves() = default;
    TMoves(const TMoves&) = delete;
    TMoves& operator=(const TMoves&) = delete;

    // True when the view moved.
    bool SetPosition(bool smooth, double x, double y);
    void CenterOn(bool smooth, double x, double y);
    // The view moves this far over the next 50 ms of game time, on top of any slide under way.
    void Slide(double dx, double dy);
    // A smooth move of a quarter of the way to the view centred on the map point, as a slide.
    void GlideTo(double x, double y);
    // A frame of this many milliseconds of game time: the smooth moves' length and the slide's share.
    void Elapse(uint32_t ms);
    // Keeps the map point inside a margin of the view.
    void Follow(bool smooth, double x, double y);
    void WorldToScreen(SDL_Rect& r, bool doX, bool doY) const;
    SDL_Rect GetBackgroundDest() const;
    SDL_Rect GetBackgroundSource() const;

    TDisplay& Display;
    SDL_Rect TerrainClip{0, 0, 0, 0};
    SDL_Rect BackgroundClip{0, 0, 0, 0};
    SDL_Rect BackgroundSource{0, 0, 0, 0};
    SDL_Rect View{0, 0, 0, 0};
    SDL_Rect BackgroundDest{0, 0, 0, 0};
    SDL_Rect TerrainDest{0, 0, 0, 0};
    int32_t TerrainOffsetX = 0;
    int32_t TerrainOffsetY = 0;
    bool Manual = false;
    double GlideMs = 50;
    double SlideX = 0;
    double SlideY = 0;
    double SlideMs = 0;

private:
    int32_t ScreenW() const;
    int32_t ScreenH() const;
};
