// Keyboard repeat and the mouse hit test that every screen uses.
#pragma once
#include <SDL/SDL.h>

#include <cstdint>

// Fast: held keys act every 50 ms at once (the match); slow: menus, where a key acts once per press.
void SetKeyRepeat(bool fast);
// Half-open test grown by Margin on every side.
bool PointInRect(int32_t x, int32_t y, int32_t margin, const SDL_Rect& rect);
