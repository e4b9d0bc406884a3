// SPDX-License-Identifier: GPL-3.0-or-later
// Animation strips: frames stacked vertically in one picture, cut into separate alpha images.
#pragma once
#include "u_sdl_handles.h"

#include <cstdint>
#include <string>
#include <vector>

// Frame i is the full-width band at row i x (height div count), copied onto a transparent image.
std::vector<SurfacePtr> CutFrames(SDL_Surface* strip, int32_t count);
std::vector<SurfacePtr> LoadFrames(const std::string& gameImage, int32_t count);
