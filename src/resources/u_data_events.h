// SPDX-License-Identifier: GPL-3.0-or-later
// The event source that every screen reads, the keyboard repeat and the mouse hit test. SDL 1.2 on
// sdl12-compat, with Unicode translation and key repeat both on, keeps repeating a key tapped within
// one frame after it was released: a key-down counts only while its key is held or while its release
// is still queued (a quick tap). The one source of the display sees every key event of the program,
// so it also tells the first key-down of a press from the repeats that follow it, across screens.
#pragma once
#include <SDL/SDL.h>

#include <array>
#include <cstdint>
#include <utility>

// Shift, Ctrl or Alt, on either side.
constexpr Uint16 ModifierMask = KMOD_SHIFT | KMOD_CTRL | KMOD_ALT;

class TEventSource {
public:
    // Like SDL_PollEvent, without the key-downs of released keys.
    bool Poll(SDL_Event& event);
    // The event last polled is a key-down of a key whose press was already under way.
    bool Repeated() const { return LastRepeated; }
    // The window was exposed since the last call: what it showed is lost.
    bool TakeExposed() { return std::exchange(Exposed, false); }

private:
    void Note(const SDL_Event& event);

    std::array<bool, SDLK_LAST> Down{};
    bool LastRepeated = false;
    bool Exposed = false;
};

// A key-down of a key neither held nor released in the queue: a repeat that outlived its key.
bool IsReleasedKeyRepeat(const SDL_Event& event);
// Fast: held keys act every 50 ms at once (the match); slow: menus, where a key acts once per press.
void SetKeyRepeat(bool fast);
bool IsButtonPress(const SDL_Event& event, Uint8 button);
// Half-open test grown by Margin on every side.
bool PointInRect(int32_t x, int32_t y, int32_t margin, const SDL_Rect& rect);
