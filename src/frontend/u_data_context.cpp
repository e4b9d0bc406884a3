// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_context.h"

#include "u_diag.h"

#include <SDL/SDL.h>
#include <cstdlib>

// Holds the settings and the statistics; its destructor saves the settings, and a TInOutError
// there ends the program with its code.
TContext::TContext(int settingsFolder)
    : Preferences(std::make_unique<TPreferences>(settingsFolder)), Statistics(std::make_unique<TStatistics>())
{}

TContext::~TContext()
{
    try {
        Preferences->Save();
    } catch (const TInOutError& e) {
        EndOnInOutError(e);
    }
}

void EndOnInOutError(const TInOutError& e)
{
    DiagLine("Runtime error " + std::to_string(e.Code) + ": " + e.what());
    // std::exit does not destroy objects on the stack, so SDL is shut down first.
    SDL_Quit();
    std::exit(e.Code);
}
