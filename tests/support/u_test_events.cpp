// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_test_events.h"

// Builds SDL events in memory without queueing them. Each starts zeroed, so a field that is not
// set reads as 0. KeyDown and KeyUp both go through KeyEvent, which keeps the event type and the
// pressed state in agreement.
SDL_Event KeyEvent(SDLKey sym, bool down, Uint16 unicode, SDLMod mod)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.unicode = unicode;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event KeyDown(SDLKey sym, Uint16 unicode, SDLMod mod) { return KeyEvent(sym, true, unicode, mod); }

SDL_Event KeyUp(SDLKey sym) { return KeyEvent(sym, false); }

SDL_Event MouseDown(int x, int y, Uint8 button)
{
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    e.button.button = button;
    // The cast wraps negative coordinates: -1 becomes 65535.
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    return e;
}

SDL_Event MouseMotion(int x, int y)
{
    // Only the position is filled in; the relative movement and the button state stay 0.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Uint16>(x);
    e.motion.y = static_cast<Uint16>(y);
    return e;
}

SDL_Event QuitEvent()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}
