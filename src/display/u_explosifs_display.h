// SPDX-License-Identifier: GPL-3.0-or-later
// The explosive boxes: one picture covering each 28 x 28 box, its corner at the box's position.
#pragma once
#include "u_basic_display.h"
#include "u_sdl_handles.h"

class TExplosif;

class TExplosifsDisplay : public TBasicDisplay {
public:
    TExplosifsDisplay(TDisplay& display, TMoves& camera);

    void Draw(const TExplosif& box);

    SurfacePtr Image;
};
