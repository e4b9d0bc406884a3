// SPDX-License-Identifier: GPL-3.0-or-later
// The animated water at the bottom of the map: a back strip drawn before the terrain, a front strip
// and the water body after every layer. Both strips tile every 350 pixels and drift 3 pixels per
// physics step in opposite directions, drawn between steps as the battlefield's objects are. The water
// is placed without the terrain's 47-pixel shift; its body reaches the screen's bottom edge.
#pragma once
#include "u_basic_display.h"
#include "u_sdl_handles.h"

#include <cstdint>

constexpr int32_t WaterTile = 350;
constexpr Uint32 WaterColor = 0x023975;

class TWaterDisplay : public TBasicDisplay {
public:
    TWaterDisplay(TDisplay& display, TMoves& camera, SDL_Surface* terrain);

    // The back strip goes onto the screen, or onto the compositor's copy of the scene.
    void DrawBack(int32_t level, SDL_Surface* target = nullptr);
    void DrawFront(int32_t level);
    // Where the water's body lies on the screen at this level; empty when it is below the screen.
    SDL_Rect Body(int32_t level) const;
    // One physics step of the strips' drift.
    void Drift();
    static constexpr int32_t DriftPerStep = 3;
    // The screen rows that the back strip covers at this level.
    SDL_Rect BackBand(int32_t level) const;

    SurfacePtr FrontImage;
    SurfacePtr BackImage;
    SDL_Surface* Terrain;
    bool Narrow;
    int32_t BackOffset = 0;
    int32_t FrontOffset = 380;
    // The water body is an opaque fill over everything, so its pixels change only when it moves.
    SDL_Rect LastBody{0, 0, 0, 0};

private:
    void DrawStrip(SDL_Surface* image, int32_t x0, int32_t y, SDL_Surface* target);
    int32_t TerrainW() const;
    int32_t TerrainH() const;
    // How far the strips have drifted since the last step.
    int32_t Drifted() const;
    void NoteBody(const SDL_Rect& body);
};
