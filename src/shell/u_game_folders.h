// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game reads its data and keeps config.txt. The portable game works in the folder of its
// own program: data/ and config.txt beside it. The installed game works in the installed data's
// folder, found from the program's own place, and keeps config.txt in the player's own folder
// $XDG_CONFIG_HOME/fracassor (by default ~/.config/fracassor): made with mode 0700, reached without
// following a link, and refused when another user owns it or may write in it, or could change the path to
// it (a link of theirs, a folder of theirs or one they may write without the sticky bit, on the way). The
// earlier version's folder is held to the same rules. Called once, first.
#pragma once
#include <string>

struct TGameFolders {
    int Settings = -1;  // the open folder of config.txt, for the whole run
    std::string Error;  // why the game cannot start, when it cannot
};

// Enters the program's folder (links followed to the end); with installedData, the folder at that path
// relative to it, and opens the player's settings folder from the environment.
TGameFolders EnterGameFolders(const char* argv0, const char* installedData);

// The player's settings folder under an XDG_CONFIG_HOME and a HOME (either may be null): the path to it
// checked, made when missing, its missing parents with mode 0700 too, and checked on the open folder itself.
TGameFolders OpenPlayerSettings(const char* xdgConfigHome, const char* home);

// The first version of the package ran the game from a copy in $XDG_DATA_HOME/fracassor (by default
// ~/.local/share/fracassor), with config.txt beside it. A player's first start without settings of
// their own takes that config.txt as them, once, and says so; the old folder is left to the player. Another
// user's file, a link, or a folder that breaks the rules above is not read, and the line says why.
void CarryOverSettings(int settings, const char* xdgDataHome, const char* home);
