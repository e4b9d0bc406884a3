// SPDX-License-Identifier: GPL-3.0-or-later
// The reduced picture of the whole battlefield in the full info bar: background and terrain scaled
// down, a dot per Vump in its team's colour, and a red frame round what the camera shows, cut at the
// minimap's own frame. A click moves the camera there. The zoomed background is made once (the
// background never changes); the zoomed terrain is made again in the first frame after the terrain
// changed, so craters show at once.
// Both images land on the uniform frame colour, so their blend is kept in the screen's format and
// copied in one opaque blit until the terrain or the screen's format changes.
#pragma once
#include "u_round.h"
#include "u_sdl_handles.h"

#include <cstdint>

class TDisplay;
class TMoves;
class TTeamsManager;

constexpr Uint32 MinimapFrameColor = 0xC0333333;
constexpr Uint32 MinimapBlack = 0xFF000000;
constexpr Uint32 MinimapViewColor = 0xC0FF0000;
Uint32 TeamColor(int32_t team);

class TMinimap {
public:
    TMinimap(TDisplay& display, TMoves& camera, SDL_Surface* terrain, SDL_Surface* background, const SDL_Rect& box,
             int32_t maxWidth, int32_t maxHeight, TTeamsManager& teams);
    TMinimap(const TMinimap&) = delete;
    TMinimap& operator=(const TMinimap&) = delete;

    void Draw();
    // The screen area the last Draw covered: the framed minimap, which holds the camera frame too.
    SDL_Rect Extent() const;
    void HandleEvent(const SDL_Event& event);
    // The terrain changed: zoom it again before the next draw.
    void TerrainChanged() { TerrainStale = true; }
    // The minimap point of a map point, relative to Origin.
    int32_t ToMap(double v) const { return ::Round(v * Scale); }

    TTeamsManager& Teams;
    TDisplay& Display;
    TMoves& Camera;
    SDL_Surface* Background;
    SDL_Surface* Terrain;
    double BackgroundScale = 0;
    double Scale = 0;
    const SDL_Rect& Box;
    Sint16 OriginX = 0;
    Sint16 OriginY = 0;
    Uint16 Width = 0;
    Uint16 Height = 0;
    Sint16 ViewX = 0;
    Sint16 ViewY = 0;
    Uint16 ViewW = 0;
    Uint16 ViewH = 0;
    // Blend the two images onto the screen every frame, as the plain path does.
    bool Layered = false;

private:
    void DrawImages(SDL_Surface* screen);
    void ZoomImages();
    void Layer(SDL_Surface* target, int32_t x, int32_t y);
    void Compose(SDL_Surface* screen);
    void DrawDots(SDL_Surface* screen);
    void DrawViewFrame(SDL_Surface* screen);
    SurfacePtr ZoomedBackground;
    SurfacePtr ZoomedTerrain;
    SurfacePtr Composite;
    bool TerrainStale = true;
};
