// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_events.h"

namespace {
// Reads SDL's event queue for the caller, dropping key repeats that arrive after their key was let
// go. Poll discards those and passes each other event through Note, which keeps the held keys, the
// repeat mark and the expose flag in step with what the caller has received. The stale check
// relies on SDL's key state and the queue, not on Down.
bool ReleaseQueued(SDLKey key)
{
    std::array<SDL_Event, 64> queued;
    const int n = SDL_PeepEvents(queued.data(), static_cast<int>(queued.size()), SDL_PEEKEVENT, SDL_KEYUPMASK);
    for (int i = 0; i < n; ++i)
        if (queued[static_cast<size_t>(i)].key.keysym.sym == key) return true;
    return false;
}

bool KnownKey(SDLKey key) { return key >= 0 && key < SDLK_LAST; }
}

bool IsReleasedKeyRepeat(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN) return false;
    const SDLKey key = event.key.keysym.sym;
    int count = 0;
    const Uint8* held = SDL_GetKeyState(&count);
    if (key >= 0 && key < count && held[key]) return false;
    // A quick tap may be over before its press is read; its key-up still waiting in the queue
    // shows the press is genuine.
    return !ReleaseQueued(key);
}

bool TEventSource::Poll(SDL_Event& event)
{
    while (SDL_PollEvent(&event)) {
        if (IsReleasedKeyRepeat(event)) continue;
        Note(event);
        return true;
    }
    return false;
}

void TEventSource::Note(const SDL_Event& event)
{
    LastRepeated = false;
    if (event.type == SDL_VIDEOEXPOSE) Exposed = true;
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    const SDLKey key = event.key.keysym.sym;
    if (!KnownKey(key)) return;
    const bool down = event.type == SDL_KEYDOWN;
    // Must be read before Down is overwritten: a second press with no release between them is a
    // repeat.
    LastRepeated = down && Down[static_cast<size_t>(key)];
    Down[static_cast<size_t>(key)] = down;
}

void SetKeyRepeat(bool fast)
{
    if (fast)
        SDL_EnableKeyRepeat(1, 50);
    else
        SDL_EnableKeyRepeat(500, 500);
}

bool IsButtonPress(const SDL_Event& event, Uint8 button)
{
    return event.type == SDL_MOUSEBUTTONDOWN && event.button.button == button;
}

bool PointInRect(int32_t x, int32_t y, int32_t margin, const SDL_Rect& rect)
{
    // With rect.x = 10 and w = 5, margin 0 accepts x from 10 to 14, and margin 2 from 8 to 16.
    return rect.x <= x + margin && rect.x + rect.w > x - margin && rect.y <= y + margin && rect.y + rect.h > y - margin;
}
