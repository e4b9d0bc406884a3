// SPDX-License-Identifier: GPL-3.0-or-later
// The CPU time of one frame of each front-end screen at 1920 x 1080, headless (dummy video and audio),
// beside a plain full-screen fill and update as the floor of any frame. Run from a folder holding data/;
// the settings file is written into a scratch folder, never beside the program.
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_main_menu.h"
#include "u_panel_game.h"
#include "u_panel_settings.h"
#include "u_sound.h"
#include "u_window.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
// Holds the one environment that all the benchmarks share, built by the first call of Env and torn
// down when the process exits. Each benchmark builds its screen before its loop, so only drawing
// and Present are timed. The constructor moves into the scratch folder before it makes the
// context, and sets the resolution before the display reads the preferences. The destructor goes
// the other way and removes the folder last.
struct TBenchEnv {
    TBenchEnv()
    {
        char cwd[PATH_MAX];
        // The path is made absolute because a relative link target would be looked up from the
        // scratch folder, where the link lies.
        const std::string data = std::string(getcwd(cwd, sizeof cwd) ? cwd : ".") + "/data";
        // A writable array, since mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/fracassor-bench-XXXXXX";
        Dir = mkdtemp(pattern);
        if (symlink(data.c_str(), (Dir + "/data").c_str()) != 0 || chdir(Dir.c_str()) != 0) std::abort();
        SDL_Init(SDL_INIT_VIDEO);
        Context = std::make_unique<TContext>();
        // Looks the resolution up by its size instead of naming a value. If no entry is 1920 x
        // 1080, the preference stays as it was.
        for (int i = 0; i < ResolutionCount; ++i) {
            int32_t w = 0, h = 0;
            ResolutionToSize(static_cast<TResolution>(i), w, h);
            if (w == 1920 && h == 1080) Context->Preferences->Resolution = static_cast<TResolution>(i);
        }
        Display = std::make_unique<TDisplay>(*Context->Preferences);
        Font = std::make_unique<TFont>();
        Noise = std::make_unique<TNoise>(*Context->Preferences);
    }
    ~TBenchEnv()
    {
        // Released by hand because members are destroyed only after this body, which would be
        // after SDL_Quit. The context goes last, as the display and the noise were made from its
        // preferences.
        Noise.reset();
        Font.reset();
        Display.reset();
        Context.reset();
        SDL_Quit();
        if (std::system(("rm -rf '" + Dir + "'").c_str()) != 0) std::abort();
    }
    std::string Dir;
    std::unique_ptr<TContext> Context;
    std::unique_ptr<TDisplay> Display;
    std::unique_ptr<TFont> Font;
    std::unique_ptr<TNoise> Noise;
};

TBenchEnv& Env()
{
    // Built on first use and not at program start; each benchmark calls Env before its loop, so
    // the set-up is never timed.
    static TBenchEnv env;
    return env;
}

void BM_FillAndPresentFloor(benchmark::State& state)
{
    TBenchEnv& e = Env();
    for (auto _ : state) {
        SDL_FillRect(e.Display->Screen, nullptr, 0);
        e.Display->Present();
    }
}

void BM_MainMenuFrame(benchmark::State& state)
{
    TBenchEnv& e = Env();
    TMainMenu menu(*e.Display, *e.Context, *e.Font, *e.Noise);
    SDL_Event down{};
    // The rest of the event is zeroed. The same event is sent again on every sixth frame.
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_DOWN;
    int frame = 0;
    for (auto _ : state) {
        // Keeps the list scrolling, the costliest state of the menu.
        if (++frame % 6 == 0) menu.Menu->ProcessEvent(down);
        menu.DrawFrame();
        e.Display->Present();
    }
}

void BM_SettingsFrame(benchmark::State& state)
{
    TBenchEnv& e = Env();
    TPanelSettings panel(*e.Display, *e.Context, *e.Font, *e.Noise);
    for (auto _ : state) {
        panel.Draw();
        e.Display->Present();
    }
}

void BM_GameSetupFrame(benchmark::State& state)
{
    TBenchEnv& e = Env();
    TPanelGame panel(*e.Display, *e.Context, *e.Font, *e.Noise);
    for (auto _ : state) {
        panel.Draw();
        panel.Draw();
        e.Display->Present();
    }
}
}

BENCHMARK(BM_FillAndPresentFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameSetupFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
