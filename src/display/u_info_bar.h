// SPDX-License-Identifier: GPL-3.0-or-later
// The head-up bar at the bottom centre during a normal turn. Full form (600 x 100): the current
// team's flag, a vertical health gauge with the small flag of every team, the turn timer, the wind
// gauge and the minimap. Compact form (200 x 32): the horizontal wind gauge and the timer. The layout
// is worked out again at every draw, so the bar follows a change of screen size.
#pragma once
#include "u_sdl_handles.h"

#include <cstdint>
#include <memory>
#include <string>

class TDisplay;
class TFont;
class TTeamsManager;
class TTimer;
class TExternalForces;
class TMoves;
class TMinimap;
class TWindInfo;
class TWidgetProgressBar;

constexpr Uint32 PanelColor = 0x40FFFFFF;
constexpr Uint32 FrameBlack = 0xFF000000;

// The text of the turn timer for the remaining milliseconds.
std::string TimerLabel(int32_t remainingMs);

class TInfoBar {
public:
    TInfoBar(TDisplay& display, TFont& font, TTeamsManager& teams, const TTimer& timer, const TExternalForces& forces,
             TMoves& camera, SDL_Surface* terrain, SDL_Surface* background);
    ~TInfoBar();
    TInfoBar(const TInfoBar&) = delete;
    TInfoBar& operator=(const TInfoBar&) = delete;

    void Layout();
    void Toggle() { Expanded = !Expanded; }
    void Draw();
    // Where the current form lies on the screen: clicks there do not reach the map.
    const SDL_Rect& CurrentRect() const { return Expanded ? FullRect : CompactRect; }

    TDisplay& Display;
    TFont& Font;
    TTeamsManager& Teams;
    const TTimer& Timer;
    const TExternalForces& Forces;
    Sint16 BarX = 0;
    Sint16 BarY = 0;
    Uint16 BarW = 0;
    Uint16 BarH = 0;
    std::unique_ptr<TWidgetProgressBar> HealthBar;
    std::unique_ptr<TWindInfo> WindInfo;
    SurfacePtr TimerText;
    bool Expanded = true;
    std::unique_ptr<TMinimap> Minimap;
    SurfacePtr FullSurface;
    SurfacePtr CompactSurface;
    SDL_Rect FullRect{0, 0, 600, 100};
    SDL_Rect CompactRect{0, 0, 200, 32};

private:
    void DrawFull();
    void DrawCompact();
    void Blit(SDL_Surface* image, SDL_Surface* onto, int32_t x, int32_t y);
    void FramedFlag(SDL_Surface* flag, SDL_Surface* onto, int32_t x, int32_t y);
};
