// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_water_display.h"

#include "u_alpha_blit.h"
#include "u_data_files.h"
#include "u_map_moves.h"
#include "u_round.h"
#include "u_screen_damage.h"
#include "u_step_interpolation.h"
#include "u_window.h"

#include <algorithm>

// Narrow is settled once, here. Its initialiser reads Terrain through TerrainW, so Terrain must
// stay declared before it in the class.
TWaterDisplay::TWaterDisplay(TDisplay& display, TMoves& camera, SDL_Surface* terrain)
    : TBasicDisplay(display, camera), FrontImage(LoadGameImage("water_front.png")),
      BackImage(LoadGameImage("water_back.png")), Terrain(terrain),
      Narrow(TerrainW() < (display.Screen ? display.Screen->w : 0))
{}

int32_t TWaterDisplay::TerrainW() const { return Terrain ? Terrain->w : 0; }
int32_t TWaterDisplay::TerrainH() const { return Terrain ? Terrain->h : 0; }

// Lays tiles from x0 until the limit is passed: from -53 to a limit of 1000 they start at -53,
// 297, 647 and 997. On a narrow map the strip spans the screen and ignores the camera's horizontal
// position.
void TWaterDisplay::DrawStrip(SDL_Surface* image, int32_t x0, int32_t y, SDL_Surface* target)
{
    SDL_Surface* screen = Display.Screen;
    const int32_t limit = Narrow ? screen->w : TerrainW();
    for (int32_t x = x0; x < limit; x += WaterTile) {
        SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
        Camera.WorldToScreen(at, !Narrow, true);
        if (target == screen) {
            Blit(image, nullptr, at.x, at.y);
        } else {
            BlitAlpha(image, nullptr, target, &at);
        }
    }
}

void TWaterDisplay::NoteBody(const SDL_Rect& body)
{
    const bool same = body.x == LastBody.x && body.y == LastBody.y && body.w == LastBody.w && body.h == LastBody.h;
    if (!same && Damage) {
        // The old place is reported as well, since a body that moved may have left rows that must
        // be painted again.
        Damage->Add(LastBody);
        Damage->Add(body);
    }
    LastBody = body;
}

void TWaterDisplay::DrawBack(int32_t level, SDL_Surface* target)
{
    // Subtracting the offset starts the first tile at or left of the edge and moves the strip left
    // as it grows.
    DrawStrip(BackImage.get(), -BackOffset - Drifted(), TerrainH() - 62 - level - 15, target ? target : Display.Screen);
}

SDL_Rect TWaterDisplay::BackBand(int32_t level) const
{
    // The same height formula as in DrawBack; the two must change together, or the band misses the
    // strip.
    SDL_Rect band{0, static_cast<Sint16>(TerrainH() - 62 - level - 15), 0, static_cast<Uint16>(BackImage->h)};
    Camera.WorldToScreen(band, false, true);
    band.w = static_cast<Uint16>(Display.Screen->w);
    return band;
}

// From the water's surface down to the screen's bottom edge, so that no background shows beneath the
// sea where the terrain ends above the screen's last rows.
SDL_Rect TWaterDisplay::Body(int32_t level) const
{
    SDL_Surface* screen = Display.Screen;
    SDL_Rect body{0, static_cast<Sint16>(TerrainH() - level), static_cast<Uint16>(screen->w), 0};
    Camera.WorldToScreen(body, false, true);
    // A surface above the screen's top counts as row 0, so the body then fills the whole screen.
    const int32_t top = std::max<int32_t>(body.y, 0);
    if (top >= screen->h) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{0, static_cast<Sint16>(top), body.w, static_cast<Uint16>(screen->h - top)};
}

void TWaterDisplay::DrawFront(int32_t level)
{
    SDL_Surface* screen = Display.Screen;
    DrawStrip(FrontImage.get(), -FrontOffset + Drifted(), TerrainH() - 62 - level, screen);
    // Sets LastBody, which the fill below uses, so it must come first.
    NoteBody(Body(level));
    if (LastBody.h > 0) {
        // SDL_FillRect may clip the rectangle it is given in place; the copy keeps LastBody fit
        // for comparing with the next frame.
        SDL_Rect at = LastBody;
        SDL_FillRect(screen, &at, WaterColor);
    }
}

// A third of the way to the next step gives 1 pixel; without Motion the strips move only in whole
// steps.
int32_t TWaterDisplay::Drifted() const { return Motion ? Round(DriftPerStep * Motion->Fraction) : 0; }

void TWaterDisplay::Drift()
{
    BackOffset += DriftPerStep;
    // Both offsets wrap within a tile's width: the back one goes from 348 to 351 and so to 0, the
    // front one from 2 to -1 and so to 350.
    if (BackOffset >= WaterTile) BackOffset = 0;
    FrontOffset -= DriftPerStep;
    if (FrontOffset < 1) FrontOffset = WaterTile;
}
