// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_window_focus.h"

// HadFocus is a latch: no later call clears it, so Away can tell a loss.
void TWindowFocus::Note(Uint8 appState)
{
    Minimised = !(appState & SDL_APPACTIVE);
    Focused = (appState & SDL_APPINPUTFOCUS) != 0;
    if (Focused) HadFocus = true;
}
