// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the player has turned away from the window: it is minimised, or it has lost the keyboard
// focus it held. A window that never had the focus (an X server without a window manager gives none)
// is not away. Read from SDL's application state once per frame.
#pragma once
#include <SDL/SDL.h>

class TWindowFocus {
public:
    void Note(Uint8 appState);
    void Update() { Note(SDL_GetAppState()); }
    bool Away() const { return Minimised || (HadFocus && !Focused); }

    bool Minimised = false;
    bool Focused = false;
    bool HadFocus = false;
};
