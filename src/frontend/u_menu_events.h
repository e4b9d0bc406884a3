// The event source of the front-end screens. SDL 1.2 on sdl12-compat, with Unicode translation and
// key repeat both on, keeps repeating a key after it was released; such a key press is dropped here:
// a key press counts only while the key is held or while its release is still queued (a quick tap).
#pragma once
#include <SDL/SDL.h>

// Like SDL_PollEvent, without the key presses of released keys.
bool PollMenuEvent(SDL_Event& event);
bool IsReleasedKeyRepeat(const SDL_Event& event);
