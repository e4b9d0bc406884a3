// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_minimap.h"

#include "u_alpha_blit.h"
#include "u_data_teams.h"
#include "u_map_moves.h"
#include "u_window.h"

#include <SDL/SDL_rotozoom.h>

#include <algorithm>

namespace {
// Draws a scaled copy of the battlefield with a dot for each Vump on the map and a frame for the
// camera's view, and turns clicks on it into camera moves. The scaled images are kept between
// frames: changed terrain marks them stale, the next Draw zooms the terrain again and blends it
// with the background into one composite, and later frames only blit that. Dots and view frame are
// painted fresh on top each time, as they move without the terrain changing.
void Fill(SDL_Surface* screen, int32_t x, int32_t y, int32_t w, int32_t h, Uint32 color)
{
    SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(screen, &r, color);
}

// The part of the rectangle (x, y, w, h) inside the clip rectangle; nothing where they do not meet.
void FillWithin(SDL_Surface* screen, const SDL_Rect& clip, int32_t x, int32_t y, int32_t w, int32_t h, Uint32 color)
{
    const int32_t left = std::max<int32_t>(x, clip.x);
    const int32_t top = std::max<int32_t>(y, clip.y);
    const int32_t right = std::min<int32_t>(x + w, clip.x + clip.w);
    const int32_t bottom = std::min<int32_t>(y + h, clip.y + clip.h);
    // The test comes before the sizes are narrowed to unsigned 16 bits, where a negative width
    // would turn into a huge one.
    if (right > left && bottom > top) Fill(screen, left, top, right - left, bottom - top, color);
}

int32_t WidthOf(SDL_Surface* s) { return s ? s->w : 0; }
int32_t HeightOf(SDL_Surface* s) { return s ? s->h : 0; }

// A zoom factor that leaves an empty image empty rather than dividing by its size.
double Fit(double target, int32_t size) { return size > 0 ? target / size : 0; }

// Compares depth and masks, which decide whether the kept composite still suits the screen.
bool SameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask && a->Bmask == b->Bmask &&
        a->Amask == b->Amask;
}
}

// These are finished pixel values, filled in without conversion to the screen's format. Team 0
// falls under the default.
Uint32 TeamColor(int32_t team)
{
    switch (team) {
    case 1: return 0xFFD73224;
    case 2: return 0xFFFFBD00;
    case 3: return 0xFF46B02A;
    default: return 0xFF2853E1;
    }
}

TMinimap::TMinimap(TDisplay& display, TMoves& camera, SDL_Surface* terrain, SDL_Surface* background,
                   const SDL_Rect& box, int32_t maxWidth, int32_t maxHeight, TTeamsManager& teams)
    : Teams(teams), Display(display), Camera(camera), Background(background), Terrain(terrain), Box(box)
{
    // The smaller factor makes the whole terrain fit: 2000 x 1000 into at most 200 x 150 gives 0.1
    // and 0.15, so the map becomes 200 x 100.
    Scale = std::min(Fit(maxHeight, HeightOf(terrain)), Fit(maxWidth, WidthOf(terrain)));
    OriginX = static_cast<Sint16>(box.x + (box.w - maxWidth) / 2);
    OriginY = static_cast<Sint16>(box.y + (box.h - maxHeight) / 2);
    Width = static_cast<Uint16>(Trunc(WidthOf(terrain) * Scale));
    Height = static_cast<Uint16>(Trunc(HeightOf(terrain) * Scale));
    // The larger factor makes the background cover the map: 800 x 600 over 200 x 100 gives 0.25,
    // hence 200 x 150, and Layer cuts off the lowest 50 rows.
    BackgroundScale = std::max(Fit(Height, HeightOf(background)), Fit(Width, WidthOf(background)));
    ViewW = static_cast<Uint16>(display.Screen ? display.Screen->w : 0);
    ViewH = static_cast<Uint16>(display.Screen ? display.Screen->h : 0);
}

// The order is from back to front. The first fill is one pixel larger on each side, and what the
// images leave uncovered of it is the border.
void TMinimap::Draw()
{
    SDL_Surface* screen = Display.Screen;
    Fill(screen, OriginX - 1, OriginY - 1, Width + 2, Height + 2, MinimapFrameColor);
    DrawImages(screen);
    DrawDots(screen);
    DrawViewFrame(screen);
}

void TMinimap::DrawImages(SDL_Surface* screen)
{
    // A missing or empty terrain has size zero and ends here, before ZoomImages would try to zoom
    // it.
    if (Width == 0 || Height == 0) return;
    // Has to be read before ZoomImages, which clears the flag; afterwards nothing would show that
    // the composite is out of date.
    const bool stale = TerrainStale || !ZoomedTerrain;
    ZoomImages();
    // The zoomed terrain, rounded where the minimap truncates, may reach one pixel into the frame.
    const bool framed = !ZoomedTerrain || (ZoomedTerrain->w <= Width + 1 && ZoomedTerrain->h <= Height + 1);
    // The composite serves only while the zoomed terrain stays within the border. Beyond it the
    // frame colour would no longer be the right ground for the blend.
    const bool kept = !Layered && framed;
    if (kept && (stale || !Composite || !SameFormat(Composite->format, screen->format))) Compose(screen);
    // Also the way out when the composite could not be created: both layers are then blended
    // straight onto the screen.
    if (!kept || !Composite) {
        Layer(screen, OriginX, OriginY);
        return;
    }
    SDL_Rect at{OriginX, OriginY, 0, 0};
    BlitAlpha(Composite.get(), nullptr, screen, &at);
}

void TMinimap::ZoomImages()
{
    // The background never changes, so it is zoomed once, while the terrain is zoomed again after
    // each change.
    if (!ZoomedBackground && WidthOf(Background) > 0)
        ZoomedBackground.reset(rotozoomSurface(Background, 0, BackgroundScale, SMOOTHING_ON));
    if (TerrainStale) {
        ZoomedTerrain.reset(rotozoomSurface(Terrain, 0, Scale, SMOOTHING_ON));
        TerrainStale = false;
    }
}

// The zoomed background, then the zoomed terrain over it, with the top-left corner at (x, y).
void TMinimap::Layer(SDL_Surface* target, int32_t x, int32_t y)
{
    SDL_Rect part{0, 0, Width, Height};
    SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    if (ZoomedBackground) BlitAlpha(ZoomedBackground.get(), &part, target, &at);
    // Set afresh so that nothing the first blit may have left in the rectangle can shift the
    // terrain.
    at = SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    if (ZoomedTerrain) BlitAlpha(ZoomedTerrain.get(), nullptr, target, &at);
}

// The blend of the screen's minimap area: the frame colour under both layers, in the screen's own
// format so that the blits pick the same blenders, then copied without alpha or colour key.
void TMinimap::Compose(SDL_Surface* screen)
{
    const SDL_PixelFormat* f = screen->format;
    // Takes the larger size so that the extra pixel isn't lost: a map width of 200 with a zoomed
    // terrain of 201 gives 201.
    const int32_t w = std::max<int32_t>(Width, WidthOf(ZoomedTerrain.get()));
    const int32_t h = std::max<int32_t>(Height, HeightOf(ZoomedTerrain.get()));
    Composite.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask));
    if (!Composite) return;
    SDL_SetAlpha(Composite.get(), 0, SDL_ALPHA_OPAQUE);
    SDL_FillRect(Composite.get(), nullptr, MinimapFrameColor);
    Layer(Composite.get(), 0, 0);
}

void TMinimap::DrawDots(SDL_Surface* screen)
{
    const TVump* current = Teams.GetCurrentVump();
    for (int32_t t = 0; t < Teams.NbTeams; ++t) {
        TTeam* team = Teams.GetTeam(t);
        for (const TVump& v : team->Vumps) {
            // Removed Vumps and those outside the terrain get no dot, which could otherwise land
            // outside the minimap.
            if (v.Removed || v.Pos.X < 0 || v.Pos.X > WidthOf(Terrain) || v.Pos.Y < 0 || v.Pos.Y > HeightOf(Terrain))
                continue;
            // At a scale of 0.1 a position of 1234.6 becomes 1235 and then 123.
            const int32_t mx = Trunc(::Round(v.Pos.X) * Scale);
            const int32_t my = Trunc(::Round(v.Pos.Y) * Scale);
            // Compares addresses, so the loop must go over the team's own Vumps by reference; a
            // copy would never match.
            const bool isCurrent = &v == current;
            // A black square of 5 with a square of 3 in the team's colour inside; the current Vump
            // has the two colours swapped.
            Fill(screen, OriginX + mx - 2, OriginY + my - 2, 5, 5, isCurrent ? TeamColor(t) : MinimapBlack);
            Fill(screen, OriginX + mx - 1, OriginY + my - 1, 3, 3, isCurrent ? MinimapBlack : TeamColor(t));
        }
    }
}

void TMinimap::DrawViewFrame(SDL_Surface* screen)
{
    OriginX = static_cast<Sint16>(Box.x + (Box.w - Width) / 2);
    OriginY = static_cast<Sint16>(Box.y + (Box.h - Height) / 2);
    ViewW = static_cast<Uint16>(screen->w);
    ViewH = static_cast<Uint16>(screen->h);
    ViewX = Camera.View.x;
    ViewY = Camera.View.y;
    const int32_t left = ToMap(ViewX) + OriginX - 1;
    const int32_t top = ToMap(ViewY) + OriginY - 1;
    // A view larger than the map (a map smaller than the screen) stays inside the minimap's frame.
    const SDL_Rect box = Extent();
    FillWithin(screen, box, left, top, 2, ToMap(ViewH), MinimapViewColor);
    // The right and bottom bars are two pixels longer than their opposites, which closes the
    // corner where they meet.
    FillWithin(screen, box, ToMap(ViewX + ViewW) + OriginX - 1, top, 2, ToMap(ViewH) + 2, MinimapViewColor);
    FillWithin(screen, box, left, top, ToMap(ViewW), 2, MinimapViewColor);
    FillWithin(screen, box, left, ToMap(ViewY + ViewH) + OriginY - 1, ToMap(ViewW) + 2, 2, MinimapViewColor);
}

void TMinimap::HandleEvent(const SDL_Event& event)
{
    // Any mouse button counts. A scale of zero, as an empty terrain gives, must end here because
    // the click is divided by it below.
    if (event.type != SDL_MOUSEBUTTONDOWN || Scale <= 0) return;
    const int32_t mx = event.button.x - OriginX;
    const int32_t my = event.button.y - OriginY;
    if (mx < 0 || my < 0 || mx > ToMap(WidthOf(Terrain)) || my > ToMap(HeightOf(Terrain))) return;
    // Back from minimap to map pixels: 50 at a scale of 0.1 is 500. The view jumps there without
    // gliding, and the camera is marked as moved by hand.
    Camera.CenterOn(false, ::Round(mx / Scale), ::Round(my / Scale));
    Camera.Manual = true;
}

// The map with its border of one pixel, the same area that Draw fills first; it also bounds the
// view frame and is the part reported as screen damage.
SDL_Rect TMinimap::Extent() const
{
    return SDL_Rect{static_cast<Sint16>(OriginX - 1), static_cast<Sint16>(OriginY - 1), static_cast<Uint16>(Width + 2),
                    static_cast<Uint16>(Height + 2)};
}
