// SPDX-License-Identifier: GPL-3.0-or-later
// What every screen shares besides the display, fonts and sound: the settings and the statistics of
// the last match. Writes the settings file when destroyed, at the very end of the run.
#pragma once
#include "u_data_preferences.h"
#include "u_data_statistics.h"

#include <memory>

class TContext {
public:
    explicit TContext(int settingsFolder = AT_FDCWD);
    ~TContext();
    TContext(const TContext&) = delete;
    TContext& operator=(const TContext&) = delete;

    std::unique_ptr<TPreferences> Preferences;
    std::unique_ptr<TStatistics> Statistics;
};

// Reports an input/output error of the settings file and ends the program with its code.
[[noreturn]] void EndOnInOutError(const TInOutError& e);
