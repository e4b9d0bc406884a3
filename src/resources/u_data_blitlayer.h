// SPDX-License-Identifier: GPL-3.0-or-later
// Copies an image with per-pixel alpha onto another such image, combining both alphas, so that
// sprites and text can be built on transparent layers before they reach the screen.
#pragma once
#include <SDL/SDL.h>

#include <cstdint>

int32_t MinInt(int32_t a, int32_t b);
int32_t MaxInt(int32_t a, int32_t b);
// A null rectangle means the surface's clip rectangle. Only the source output's size counts.
void ClipBlitRects(SDL_Surface* src, SDL_Surface* dst, const SDL_Rect* srcRect, const SDL_Rect* dstRect,
                   SDL_Rect& srcOut, SDL_Rect& dstOut);
void BlitLayer(SDL_Surface* src, const SDL_Rect* srcRect, SDL_Surface* dst, const SDL_Rect* dstRect);
