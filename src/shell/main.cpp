// SPDX-License-Identifier: GPL-3.0-or-later
// Program body: enters the game's folders, seeds the generator, opens SDL's video and runs Main.
#include "u_data_context.h"
#include "u_diag.h"
#include "u_game_folders.h"
#include "u_main.h"
#include "u_present_path.h"
#include "u_random.h"

#include <SDL/SDL.h>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {
// The installed game's build names the installed data's place, relative to the program's folder.
#ifdef FRACASSOR_INSTALLED_DATA
constexpr const char* InstalledData = FRACASSOR_INSTALLED_DATA;
#else
constexpr const char* InstalledData = nullptr;
#endif

// A closed terminal is a quit like any other: SIGHUP becomes the SIGTERM that SDL turns into its quit event.
void HangUp(int) { kill(getpid(), SIGTERM); }
}

int main(int, char** argv)
{
    // SDL turns SIGTERM and SIGINT into its quit event once it is up, and SIGHUP is made a SIGTERM; one that
    // comes earlier waits for it instead of ending the program on the spot, so that every way to end goes
    // through the normal exit and writes the settings. Output to a reader that has gone (a pipe closed with
    // its terminal) fails instead of ending the program.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGTERM);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGHUP);
    sigprocmask(SIG_BLOCK, &quitSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    const TGameFolders folders = EnterGameFolders(argv[0], InstalledData);
    if (!folders.Error.empty()) {
        DiagLine(folders.Error);
        return 1;
    }
    // The window's class is the one the menu entry names, whatever the program file is called.
    setenv("SDL_VIDEO_X11_WMCLASS", "fracassor", 0);
    Randomize();
    ChoosePresentPath();
    SDL_Init(SDL_INIT_VIDEO);
    struct sigaction hangUp {};
    hangUp.sa_handler = HangUp;
    sigaction(SIGHUP, &hangUp, nullptr);
    sigprocmask(SIG_UNBLOCK, &quitSignals, nullptr);
    SDL_EnableUNICODE(1);
    try {
        Main(folders.Settings);
    } catch (const TInOutError& e) {
        EndOnInOutError(e);
    }
    SDL_Quit();
    return 0;
}
