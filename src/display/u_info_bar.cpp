// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_info_bar.h"

#include "u_alpha_blit.h"
#include "u_data_font.h"
#include "u_data_surface.h"
#include "u_data_teams.h"
#include "u_minimap.h"
#include "u_physics_external_forces.h"
#include "u_physics_timer.h"
#include "u_round.h"
#include "u_widgets_progress_bar.h"
#include "u_wind_info.h"
#include "u_window.h"

// Paints the bar afresh at each Draw: layout and timer text are made first, then Expanded picks
// the form. The full form composes flags and gauges on its own surface, in positions relative to
// that surface, blits it to the screen, then adds timer, wind and minimap on top in screen
// coordinates. The compact form lays a plain panel on the screen and puts wind and timer over it.
// Timer seconds are cut, not rounded: 1999 ms reads "1 s".
std::string TimerLabel(int32_t remainingMs) { return std::to_string(remainingMs / 1000) + " s"; }

TInfoBar::TInfoBar(TDisplay& display, TFont& font, TTeamsManager& teams, const TTimer& timer,
                   const TExternalForces& forces, TMoves& camera, SDL_Surface* terrain, SDL_Surface* background)
    : Display(display), Font(font), Teams(teams), Timer(timer), Forces(forces)
{
    FullSurface = CreateSurface(600, 100, true);
    CompactSurface = CreateSurface(200, 32, true);
    // Must run before the widgets are made: the gauge takes BarW and BarH, and the minimap takes
    // FullRect, all of them set in Layout.
    Layout();
    HealthBar = std::make_unique<TWidgetProgressBar>(0, 100 * teams.NbVumps, BarW, BarH, 1, true);
    HealthBar->Horizontal = false;
    WindInfo = std::make_unique<TWindInfo>(display, font);
    Minimap = std::make_unique<TMinimap>(display, camera, terrain, background, FullRect, 180, 80, teams);
    TimerText = CreateSurface(0, 0, true);
}

// The header only declares the widget types, so the destructor is defined here, where the types
// are complete and unique_ptr can delete them.
TInfoBar::~TInfoBar()
{
    TimerText.reset();
    Minimap.reset();
    HealthBar.reset();
    WindInfo.reset();
}

void TInfoBar::Layout()
{
    const SDL_Surface* screen = Display.Screen;
    FullRect = SDL_Rect{static_cast<Sint16>((screen->w - 600) / 2), static_cast<Sint16>(screen->h - 100), 600, 100};
    CompactRect = SDL_Rect{static_cast<Sint16>((screen->w - 200) / 2), static_cast<Sint16>(screen->h - 32), 200, 32};
    BarW = 20;
    BarH = 100 - 45;
    // With two teams this gives 600 - 10 - 2 * 40 = 510: the gauges start at 510 and 550, and the
    // last one ends 30 pixels from the panel's right edge.
    BarX = static_cast<Sint16>(600 - 10 - Teams.NbTeams * (BarW + 20));
    BarY = 10;
}

void TInfoBar::Draw()
{
    Layout();
    TimerText = Font.RenderText(TimerLabel(Timer.Remaining()), FontMedium, 0);
    if (Expanded)
        DrawFull();
    else
        DrawCompact();
}

void TInfoBar::Blit(SDL_Surface* image, SDL_Surface* onto, int32_t x, int32_t y)
{
    SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    BlitAlpha(image, nullptr, onto, &at);
}

void TInfoBar::FramedFlag(SDL_Surface* flag, SDL_Surface* onto, int32_t x, int32_t y)
{
    SDL_Rect frame{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(flag->w),
                   static_cast<Uint16>(flag->h)};
    InflateRect(frame, 1);
    SDL_FillRect(onto, &frame, FrameBlack);
    Blit(flag, onto, x, y);
}

void TInfoBar::DrawFull()
{
    SDL_Surface* full = FullSurface.get();
    // The surface is kept between frames, so the fill wipes the last picture, and the corners have
    // to be rounded again after it.
    SDL_FillRect(full, nullptr, PanelColor);
    RoundCorners(full, 6);
    if (TTeam* current = Teams.GetCurrentTeam()) FramedFlag(current->Flag.get(), full, 10, 10);
    for (int32_t i = 0; i < Teams.NbTeams; ++i) {
        TTeam* team = Teams.GetTeam(i);
        const int32_t x = BarX + i * (BarW + 20);
        const int32_t y = BarY;
        // Centres the small flag under its gauge: a flag 30 wide under a bar 20 wide starts 5
        // pixels to the left of the bar.
        FramedFlag(team->SmallFlag.get(), full, x - (team->SmallFlag->w - BarW) / 2, y + BarH + 10);
        // One gauge widget serves every team in turn, so it is placed, set and blitted before the
        // next team's values replace these.
        HealthBar->SetPosition(x, y);
        HealthBar->SetValue(team->TotalHealth());
        SDL_Rect at = HealthBar->Rect;
        BlitAlpha(HealthBar->Surface.get(), nullptr, full, &at);
    }
    SDL_Surface* screen = Display.Screen;
    SDL_Rect at = FullRect;
    BlitAlpha(full, nullptr, screen, &at);
    Blit(TimerText.get(), screen, FullRect.x + 10, FullRect.y + 100 - 10 - TimerText->h);
    WindInfo->SetValue(Round(Forces.Wind.X));
    TTeam* current = Teams.GetCurrentTeam();
    TTeam* last = Teams.GetTeam(Teams.NbTeams - 1);
    const int32_t w1 = current ? current->Flag->w : 0;
    const int32_t w2 = last ? last->SmallFlag->w : 0;
    WindInfo->Draw(
        SDL_Rect{static_cast<Sint16>(FullRect.x + w1 + w2 + 20), static_cast<Sint16>(FullRect.y + 10), 64, 100 - 20},
        true);
    Minimap->Draw();
}

void TInfoBar::DrawCompact()
{
    SDL_Surface* screen = Display.Screen;
    SDL_FillRect(CompactSurface.get(), nullptr, PanelColor);
    SDL_Rect at = CompactRect;
    BlitAlpha(CompactSurface.get(), nullptr, screen, &at);
    WindInfo->SetValue(Round(Forces.Wind.X));
    WindInfo->Draw(SDL_Rect{static_cast<Sint16>(CompactRect.x + 2), static_cast<Sint16>(CompactRect.y + 2), 0, 0},
                   false);
    // Right-aligned with a gap of 2 pixels and centred in height: a text 20 pixels high starts 6
    // pixels down.
    Blit(TimerText.get(), screen, CompactRect.x + 200 - TimerText->w - 2, CompactRect.y + (32 - TimerText->h) / 2);
}
