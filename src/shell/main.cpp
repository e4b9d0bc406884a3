// Program body: runs from its own directory, seeds the generator, opens SDL's video and runs Main.
#include "u_data_context.h"
#include "u_main.h"
#include "u_present_path.h"
#include "u_random.h"

#include <SDL/SDL.h>
#include <climits>
#include <csignal>
#include <string>
#include <unistd.h>

namespace {
void EnterProgramDirectory(const char* argv0)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string(argv0 ? argv0 : "");
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && chdir(path.substr(0, slash + 1).c_str()) != 0) return;
}
}

int main(int, char** argv)
{
    // SDL turns SIGTERM and SIGINT into its quit event once it is up; one that comes earlier waits for it
    // instead of ending the program on the spot, so that every way to end goes through the normal exit.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGTERM);
    sigaddset(&quitSignals, SIGINT);
    sigprocmask(SIG_BLOCK, &quitSignals, nullptr);
    EnterProgramDirectory(argv[0]);
    Randomize();
    ChoosePresentPath();
    SDL_Init(SDL_INIT_VIDEO);
    sigprocmask(SIG_UNBLOCK, &quitSignals, nullptr);
    SDL_EnableUNICODE(1);
    try {
        Main();
    } catch (const TInOutError& e) {
        EndOnInOutError(e);
    }
    SDL_Quit();
    return 0;
}
