// SPDX-License-Identifier: GPL-3.0-or-later
// Blank images in the screen's pixel format and the few shapes drawn on them: grown and shrunk
// rectangles, a two-tone gauge, rounded corners.
#pragma once
#include "u_sdl_handles.h"

#include <cstdint>

// A surface of the video surface's depth and masks, converted to the display format (with per-pixel
// alpha when asked). Without a video mode it is a 32-bit surface with an alpha mask.
SurfacePtr CreateSurface(int32_t width, int32_t height, bool alpha);
void InflateRect(SDL_Rect& rect, int32_t n);
void DrawBar(SDL_Surface* surface, SDL_Rect& rect, Uint32 color, bool horizontal, double fraction);
void RoundCorners(SDL_Surface* surface, int32_t radius);
