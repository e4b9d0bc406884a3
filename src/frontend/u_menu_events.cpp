/*
 * Filters SDL's event queue by checking each key press against the current key state and the
 * releases still waiting behind it.
 */
#include "u_menu_events.h"

#include <array>

namespace {
bool ReleaseQueued(SDLKey key)
{
    std::array<SDL_Event, 64> queued;
    // Peeking leaves the releases queued for the screens; a failed peek returns -1, and the loop
    // is skipped.
    const int n = SDL_PeepEvents(queued.data(), static_cast<int>(queued.size()), SDL_PEEKEVENT, SDL_KEYUPMASK);
    for (int i = 0; i < n; ++i)
        if (queued[static_cast<size_t>(i)].key.keysym.sym == key) return true;
    return false;
}
}

bool IsReleasedKeyRepeat(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN) return false;
    const SDLKey key = event.key.keysym.sym;
    int count = 0;
    const Uint8* held = SDL_GetKeyState(&count);
    if (key >= 0 && key < count && held[key]) return false;
    return !ReleaseQueued(key);
}

bool PollMenuEvent(SDL_Event& event)
{
    while (SDL_PollEvent(&event))
        if (!IsReleasedKeyRepeat(event)) return true;
    return false;
}
