// SPDX-License-Identifier: GPL-3.0-or-later
// Soak run of the match screen: whole matches drawn to a dummy screen, frame after frame, at every
// resolution of the table and on every terrain of data/maps in turn, kept-scene and plain drawing in
// turn, with random keys, clicks, wheel turns, mouse moves, the inventory, the info bar, the escape
// menu (and its Options) and the camera keys fed in on the way. After every frame it checks that presenting sent only
// parts of the screen. Under the sanitizers (make soak) a surface that a layer frees twice or uses after freeing stops
// the run, and one that it leaks shows at exit. Runs for the given number of seconds (default 60); exits non-zero on
// the first fault.
#include "scratch_folder.h"
#include "shipped_terrains.h"
#include "u_ai_engines.h"
#include "u_data_basicscreen.h"
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_data_game_state.h"
#include "u_data_preferences.h"
#include "u_data_resolution.h"
#include "u_game_display.h"
#include "u_map_display.h"
#include "u_random.h"
#include "u_screen_damage.h"
#include "u_sound.h"
#include "u_ticks.h"

#include <SDL/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

// Under the sanitizers, allocations are traced back through SDL's own frames (which keep no frame
// pointers), so that the leak report can tell SDL's from the game's: sdl12-compat loses 40 bytes each
// time a video mode is set again, and every match here opens its own.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:SDL_SetVideoMode\n"; }

namespace {
constexpr int32_t MatchFrameLimit = 3000;

struct TTally {
    int64_t Matches = 0, Ended = 0, Left = 0, Frames = 0, Events = 0, Options = 0, Faults = 0;
};

SDL_Event Key(SDLKey sym, Uint16 unicode, int mod = KMOD_NONE, bool down = true)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.unicode = unicode;
    e.key.keysym.mod = static_cast<SDLMod>(mod);
    return e;
}

SDL_Event Mouse(Uint8 type, Uint8 button, int32_t x, int32_t y)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Uint16>(x);
        e.motion.y = static_cast<Uint16>(y);
    } else {
        e.button.button = button;
        e.button.x = static_cast<Uint16>(x);
        e.button.y = static_cast<Uint16>(y);
    }
    return e;
}

// What a restless player might do in one frame.
SDL_Event RandomEvent(const TGameDisplay& game, int32_t w, int32_t h)
{
    static const SDLKey arrows[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
    static const char letters[] = {'w', 'i', 'r', 'a', 'q', 'c', 'h'};
    const SDLKey arrow = arrows[Random(4)];
    const int32_t r = Random(100);
    if (game.Charging) return Random(3) == 0 ? Key(SDLK_RETURN, 0, KMOD_NONE, false) : Key(SDLK_RETURN, '\r');
    if (r < 30) return Key(arrow, 0);
    if (r < 34) return Key(SDLK_SPACE, ' ');
    if (r < 38) return Key(SDLK_RETURN, '\r');
    if (r < 40) return Key(SDLK_TAB, '\t');
    if (r < 44) return Key(arrow, 0, KMOD_LALT);
    if (r < 48) return Key(arrow, 0, KMOD_LSHIFT);
    if (r < 52) return Key(arrow, 0, KMOD_LCTRL);
    if (r < 60) {
        const char c = letters[Random(sizeof letters)];
        return Key(static_cast<SDLKey>(c), static_cast<Uint16>(c));
    }
    if (r < 63)
        return Mouse(SDL_MOUSEBUTTONDOWN, Random(2) ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN, Random(w), Random(h));
    if (r < 68) return Mouse(SDL_MOUSEBUTTONDOWN, Random(4) ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT, Random(w), Random(h));
    if (r < 75) return Mouse(SDL_MOUSEMOTION, 0, Random(w), Random(h));
    if (r < 76) return Key(SDLK_ESCAPE, 27);
    return Key(SDLK_UNKNOWN, 0);
}

bool SentInside(const TScreenDamage& damage, const SDL_Surface* screen)
{
    for (const SDL_Rect& r : damage.Sent)
        if (r.x < 0 || r.y < 0 || r.x + r.w > screen->w || r.y + r.h > screen->h || r.w == 0 || r.h == 0) return false;
    return true;
}

void WriteConfig(const std::string& resolution, const std::string& map)
{
    const int32_t teams = 2 + Random(3);
    std::ofstream out("config.txt");
    out << "active_music:False\r\nactive_sounds:" << (Random(2) ? "True" : "False")
        << "\r\nscrolling:" << (Random(3) == 0 ? "True" : "False") << "\r\nresolution:" << resolution
        << "\r\nnb_teams:" << teams << "\r\nnb_vumps:" << 1 + Random(7) << "\r\nnb_ai:" << Random(teams + 1)
        << "\r\nnb_explosifs:" << Random(11) << "\r\ngame_map:" << map << "\r\n";
}

// Match after match takes the shipped terrains in turn.
void RunMatch(uint64_t seed, const std::vector<std::string>& maps, TTally& tally)
{
    RandomSeed(seed);
    const std::string resolution = ResolutionToStr(static_cast<TResolution>(Random(ResolutionCount)));
    WriteConfig(resolution, maps[seed % maps.size()]);
    TContext context;
    TDisplay display(*context.Preferences);
    TFont font;
    TNoise noise(*context.Preferences);
    TGameDisplay game(display, context, font, noise, std::make_unique<TAiEngines>());
    game.MapDisplay->Plain = seed % 2 == 1;
    ++tally.Matches;
    SDL_Surface* screen = display.Screen;
    for (int32_t frame = 0; frame < MatchFrameLimit; ++frame) {
        game.GameStates.Update();
        if (Random(4) == 0) {
            ++tally.Events;
            if (!game.HandleEvent(RandomEvent(game, screen->w, screen->h))) {
                if (game.Action != ActSettings) {
                    ++tally.Left;
                    return;
                }
                // The settings panel covered the match and went: the game carries on from the same turn.
                ++tally.Options;
                game.MapDisplay->Scene.Invalidate();
            }
        }
        game.ComposeFrame();
        ++tally.Frames;
        if (game.MapDisplay->MatchOver) {
            ++tally.Ended;
            return;
        }
        game.Present();
        if (!SentInside(game.MapDisplay->Damage, screen)) {
            std::fprintf(stderr, "display_soak: seed %llu frame %d at %s sent a part outside the screen\n",
                         static_cast<unsigned long long>(seed), frame, resolution.c_str());
            ++tally.Faults;
            return;
        }
        AdvanceTicks(50);
    }
}
}

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TScratchFolder scratch;
    if (!scratch.Ready) {
        std::fprintf(stderr, "display_soak: could not prepare a scratch folder with data/\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "display_soak: no video: %s\n", SDL_GetError());
        return 2;
    }
    SDL_EnableUNICODE(1);
    // The game's diagnostic lines would drown the summary: they go to /dev/null during the run.
    std::fflush(stdout);
    const int out = dup(1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) return 2;
    std::vector<std::string> maps = ShippedTerrains();
    if (maps.empty()) maps.push_back(DefaultGameMap);
    DriveTicks(1000);
    TTally tally;
    const auto start = std::chrono::steady_clock::now();
    for (uint64_t seed = 1;
         tally.Faults == 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds;
         ++seed)
        RunMatch(seed, maps, tally);
    std::fflush(stdout);
    dup2(out, 1);
    close(out);
    std::printf("display_soak: %lld matches (%lld ended, %lld left by the menu), %lld frames, %lld events, "
                "%lld trips to Options, %lld faults\n",
                static_cast<long long>(tally.Matches), static_cast<long long>(tally.Ended),
                static_cast<long long>(tally.Left), static_cast<long long>(tally.Frames),
                static_cast<long long>(tally.Events), static_cast<long long>(tally.Options),
                static_cast<long long>(tally.Faults));
    std::fflush(stdout);
    ReleaseTicks();
    // No SDL_Quit: the SDL 1.2 layer would drop its video surface unfreed there, and the leak checker
    // would report that instead of ours. The process ends here.
    return tally.Faults == 0 ? 0 : 1;
}
