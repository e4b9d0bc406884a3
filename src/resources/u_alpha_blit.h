// SPDX-License-Identifier: GPL-3.0-or-later
// SDL_BlitSurface for the blits the match screen makes most: an image with per-pixel alpha onto a
// 32-bit surface of the same colour layout (the screen, the kept scene, the panels), blended four
// pixels at a time with SDL's own arithmetic: each byte (s * a >> 8) + (d * (255 - a) >> 8), the
// alpha byte weighed by 255, pixels of alpha 0 left alone and of alpha 255 copied. A target with its
// own alpha keeps it, as SDL 1.2 does. For any other pairing it is SDL_BlitSurface itself. Its tests
// hold it to SDL's result for every alpha and every pair of channel values, and to the kept alpha.
#pragma once
#include <SDL/SDL.h>

// Same arguments, clipping and dstrect result as SDL_BlitSurface.
int BlitAlpha(SDL_Surface* src, SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect);
