// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_explosifs_display.h"

#include "u_data_files.h"
#include "u_data_objects.h"
#include "u_map_moves.h"
#include "u_round.h"
#include "u_window.h"

TExplosifsDisplay::TExplosifsDisplay(TDisplay& display, TMoves& camera)
    : TBasicDisplay(display, camera), Image(LoadGameImage("explosif.png"))
{}

void TExplosifsDisplay::Draw(const TExplosif& box)
{
    const TVector pos = Where(box);
    // The position is rounded before the whole-pixel terrain shift is taken off, still in world
    // coordinates; the camera then turns the corner into a screen position.
    SDL_Rect at{static_cast<Sint16>(Round(pos.X)), static_cast<Sint16>(Round(pos.Y) - TerrainShift), 0, 0};
    Camera.WorldToScreen(at, true, true);
    TBasicDisplay::Blit(Image.get(), nullptr, at.x, at.y);
}
