// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_map_moves.h"

#include "u_round.h"
#include "u_window.h"

#include <algorithm>
#include <cmath>

namespace {
// Places the view over the terrain and derives the background's source and both destinations from
// it, one axis at a time. Centring, following and slides all end in SetPosition, which clamps the
// view to the terrain. Elapse belongs before a frame's smooth moves, since it sets the time that
// they cover. A null surface counts as one of size zero.
SDL_Rect ClipOf(SDL_Surface* s)
{
    return SDL_Rect{0, 0, static_cast<Uint16>(s ? s->w : 0), static_cast<Uint16>(s ? s->h : 0)};
}

// One axis of SetPosition: the view coordinate, the background source, and both destinations.
void PlaceAxis(bool smooth, double keep, double target, int32_t screen, int32_t terrain, int32_t background,
               Sint16& view, Sint16& backgroundSource, Sint16& terrainDest, Sint16& backgroundDest)
{
    // The strict comparison keeps maxView at 1 or more, so the parallax division below never
    // divides by zero.
    if (terrain > screen) {
        const int32_t maxView = terrain - screen;
        // A target beyond an edge puts the view on that edge at once, even in a smooth move.
        // Otherwise, with keep at 0.75, a view at 100 and a target of 200 give 200 - 75 = 125.
        if (target < 0)
            view = 0;
        else if (target > maxView)
            view = static_cast<Sint16>(maxView);
        else if (smooth)
            view = static_cast<Sint16>(Round(target + (view - target) * keep));
        else
            view = static_cast<Sint16>(Round(target));
        // The background covers its own spare width while the view covers the terrain's:
        // background 1000, screen 800, terrain 1600 and view 400 give 200 * 400 / 800 = 100.
        backgroundSource = static_cast<Sint16>((background - screen) * view / maxView);
        terrainDest = 0;
        backgroundDest = 0;
        return;
    }
    view = 0;
    terrainDest = static_cast<Sint16>((screen - terrain) / 2);
    if (terrain < background) {
        backgroundDest = 0;
        backgroundSource = 0;
    }
}
}

TMoves::TMoves(TDisplay& display, SDL_Surface* terrain, SDL_Surface* background)
    : Display(display), TerrainClip(ClipOf(terrain)), BackgroundClip(ClipOf(background))
{
    SetPosition(false, ScreenW() / 2, ScreenH() / 2);
    TerrainOffsetX = ScreenW() > TerrainClip.w ? ScreenW() / 2 - TerrainClip.w / 2 : 0;
    TerrainOffsetY = ScreenH() > TerrainClip.h ? ScreenH() / 2 - TerrainClip.h / 2 : 0;
    Manual = false;
}

int32_t TMoves::ScreenW() const { return Display.Screen ? Display.Screen->w : 0; }
int32_t TMoves::ScreenH() const { return Display.Screen ? Display.Screen->h : 0; }

// Takes the top-left corner of the view, not its centre. The share kept of the distance is 0.75 to
// the power of GlideMs / 50, so a frame of 100 ms keeps 0.5625, as two frames of 50 ms would apart
// from rounding.
bool TMoves::SetPosition(bool smooth, double x, double y)
{
    View.w = BackgroundSource.w = static_cast<Uint16>(ScreenW());
    View.h = BackgroundSource.h = static_cast<Uint16>(ScreenH());
    const Sint16 oldX = View.x;
    const Sint16 oldY = View.y;
    // A quarter of the way per 50 ms, whatever the frame's length.
    const double keep = GlideMs == 50 ? 0.75 : std::pow(0.75, GlideMs / 50);
    PlaceAxis(smooth, keep, x, ScreenW(), TerrainClip.w, BackgroundClip.w, View.x, BackgroundSource.x, TerrainDest.x,
              BackgroundDest.x);
    PlaceAxis(smooth, keep, y, ScreenH(), TerrainClip.h, BackgroundClip.h, View.y, BackgroundSource.y, TerrainDest.y,
              BackgroundDest.y);
    return View.x != oldX || View.y != oldY;
}

void TMoves::CenterOn(bool smooth, double x, double y) { SetPosition(smooth, x - ScreenW() / 2, y - ScreenH() / 2); }

// What is left of an earlier slide joins the new distance, and the sum gets a fresh 50 ms.
void TMoves::Slide(double dx, double dy)
{
    SlideX += dx;
    SlideY += dy;
    SlideMs = 50;
}

void TMoves::GlideTo(double x, double y) { Slide((x - ScreenW() / 2 - View.x) / 4, (y - ScreenH() / 2 - View.y) / 4); }

void TMoves::Elapse(uint32_t ms)
{
    GlideMs = ms;
    if (SlideMs <= 0) return;
    // With 20 of 50 ms gone, a slide of 10 pixels moves 4 and leaves 6 for the last 30 ms. A frame
    // longer than the rest of the slide takes all of it.
    const double share = std::min(1.0, ms / SlideMs);
    const Sint16 oldX = View.x, oldY = View.y;
    SetPosition(false, View.x + SlideX * share, View.y + SlideY * share);
    // What the view could not take (an edge, a rounding) stays for the rest of the slide only.
    SlideX -= View.x - oldX;
    SlideY -= View.y - oldY;
    SlideMs -= ms;
    if (SlideMs <= 0) SlideX = SlideY = 0;
}

// Treats the point as the corner of a box 16 wide and 50 high, kept 200 pixels from the sides and
// 125 from top and bottom. With an 800 wide view at 0, x = 700 gives 116, which puts the box's
// right edge exactly on the margin. Inside the margins the target is the present view.
void TMoves::Follow(bool smooth, double x, double y)
{
    double nx = View.x;
    double ny = View.y;
    if (x < View.x + 200)
        nx = Round(x) - 200;
    else if (x + 16 > View.x + View.w - 200)
        nx = Round(x) - View.w + 216;
    if (y < View.y + 125)
        ny = Round(y) - 125;
    else if (y + 50 > View.y + View.h - 125)
        ny = Round(y) - View.h + 175;
    SetPosition(smooth, nx, ny);
}

// Converts in place and leaves the size alone; an axis whose flag is false keeps its map
// coordinate. The offsets are zero unless the terrain is smaller than the screen.
void TMoves::WorldToScreen(SDL_Rect& r, bool doX, bool doY) const
{
    if (doX) r.x = static_cast<Sint16>(r.x - View.x + TerrainOffsetX);
    if (doY) r.y = static_cast<Sint16>(r.y - View.y + TerrainOffsetY);
}

SDL_Rect TMoves::GetBackgroundDest() const
{
    SDL_Rect r = BackgroundDest;
    if (ScreenW() > BackgroundClip.w) r.x = static_cast<Sint16>((ScreenW() - BackgroundClip.w) / 2);
    if (ScreenH() > BackgroundClip.h) r.y = static_cast<Sint16>((ScreenH() - BackgroundClip.h) / 2);
    return r;
}

SDL_Rect TMoves::GetBackgroundSource() const
{
    // With a background smaller than the screen the parallax formula can turn negative, so the
    // source starts at 0 and GetBackgroundDest centres the image instead.
    SDL_Rect r = BackgroundSource;
    if (BackgroundClip.w < ScreenW()) r.x = 0;
    if (BackgroundClip.h < ScreenH()) r.y = 0;
    return r;
}
