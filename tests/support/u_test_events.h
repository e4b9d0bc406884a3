// SPDX-License-Identifier: GPL-3.0-or-later
// SDL events built the way SDL delivers them, for handing to screens and widgets or for queueing.
#pragma once
#include <SDL/SDL.h>

SDL_Event KeyEvent(SDLKey sym, bool down, Uint16 unicode = 0, SDLMod mod = KMOD_NONE);
SDL_Event KeyDown(SDLKey sym, Uint16 unicode = 0, SDLMod mod = KMOD_NONE);
SDL_Event KeyUp(SDLKey sym);
SDL_Event MouseDown(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
SDL_Event MouseMotion(int x, int y);
SDL_Event QuitEvent();
