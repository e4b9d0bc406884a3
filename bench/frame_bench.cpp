// SPDX-License-Identifier: GPL-3.0-or-later
// Frame benchmark of the match screen: a scripted busy match (four teams of seven Vumps, ten boxes,
// shots every turn with their explosions, craters and smoke, the full info bar with its minimap) on
// the dummy video driver at three screen sizes. Each frame's work (state countdowns, the physics step,
// every layer, the panels, the messages, the cursor and presenting) is timed beside the two plain
// full-screen blits of background and terrain measured in the same run, the floor to beat, and beside
// the cost of sending an unchanged screen to the window, which every frame pays whatever it drew. Each
// frame here is one that falls on a physics step (the driven clock moves 50 ms a frame). Its "game
// speed", 50 / (50 + work), is what a loop waiting 50 ms after each frame's work would run at; the
// game's loop, paced by a deadline, keeps 100 % while its frames keep their deadline.
#include "match_script.h"
#include "scratch_folder.h"
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_data_surface.h"
#include "u_data_teams.h"
#include "u_game_display.h"
#include "u_map_display.h"
#include "u_map_moves.h"
#include "u_physics.h"
#include "u_random.h"
#include "u_sound.h"
#include "u_ticks.h"
#include "u_vump_display.h"
#include "u_window.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {
constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 600;

double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct TFigures {
    double Median = 0, P99 = 0;
};

TFigures Summarise(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return TFigures{v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)]};
}

void WriteConfig(const std::string& resolution)
{
    std::ofstream out("config.txt");
    out << "active_music:False\r\nactive_sounds:False\r\nscrolling:False\r\nresolution:" << resolution
        << "\r\nnb_teams:4\r\nnb_vumps:7\r\nnb_ai:0\r\nnb_explosifs:10\r\ngame_map:fore_basic.png\r\n"
           "game_background:back_day.png\r\n";
}

void Measure(const std::string& resolution, bool plain)
{
    WriteConfig(resolution);
    RandomSeed(42);
    DriveTicks(1000);
    TMatchScreen screen;
    TDisplay& display = screen.Display;
    TGameDisplay& game = screen.Game;
    game.MapDisplay->Plain = plain;
    TMatchScript script(game);
    std::vector<double> work, floor, send;
    SDL_Surface* terrain = game.Physics->Terrain.get();
    SDL_Surface* background = game.MapDisplay->BackgroundImage.get();
    // The floor is drawn beside the screen, so that the game's own screen keeps its last frame.
    SurfacePtr floorScreen = CreateSurface(display.Screen->w, display.Screen->h, false);
    for (int frame = 0; frame < WarmUpFrames + MeasuredFrames; ++frame) {
        script.Play();
        SDL_Event event;
        while (SDL_PollEvent(&event)) game.HandleEvent(event);
        const double t0 = NowMs();
        game.GameStates.Update();
        game.ComposeFrame();
        game.Present();
        // sdl12-compat sends a partly updated screen to the window in the next delay or event pump; the
        // game's own 50 ms wait pays for it, so the frame's work does too.
        SDL_Delay(0);
        const double t1 = NowMs();
        TMoves& camera = *game.MapDisplay->Camera;
        SDL_Rect source = camera.GetBackgroundSource();
        SDL_Rect dest = camera.GetBackgroundDest();
        SDL_Rect terrainSource{camera.View.x, static_cast<Sint16>(camera.View.y + TerrainShift), camera.View.w,
                               camera.View.h};
        SDL_Rect terrainDest{camera.TerrainDest.x, camera.TerrainDest.y, 0, 0};
        const double t2 = NowMs();
        SDL_BlitSurface(background, &source, floorScreen.get(), &dest);
        SDL_BlitSurface(terrain, &terrainSource, floorScreen.get(), &terrainDest);
        const double t3 = NowMs();
        // What sending an unchanged screen to the window costs, whatever was drawn.
        SDL_UpdateRect(display.Screen, 0, 0, 1, 1);
        SDL_Delay(0);
        const double t4 = NowMs();
        if (frame >= WarmUpFrames) {
            work.push_back(t1 - t0);
            floor.push_back(t3 - t2);
            send.push_back(t4 - t3);
        }
        AdvanceTicks(50);
        if (game.MapDisplay->MatchOver) break;
    }
    const TFigures w = Summarise(work), f = Summarise(floor), s = Summarise(send);
    std::printf("%-12s %-9s frames %4zu  work median %6.2f ms p99 %6.2f ms | floor median %5.2f ms | "
                "sending alone median %5.2f ms | median/floor %4.2f p99/floor %4.2f | game speed %5.1f %%\n",
                resolution.c_str(), plain ? "plain" : "optimised", work.size(), w.Median, w.P99, f.Median, s.Median,
                w.Median / f.Median, w.P99 / f.Median, 100 * 50 / (50 + w.Median));
    std::fflush(stdout);
}
}

int main()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TScratchFolder scratch;
    if (!scratch.Ready) {
        std::printf("Could not prepare a scratch folder with data/.\n");
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_EnableUNICODE(1);
    for (const char* resolution : {"800 x 600", "1920 x 1080", "2048 x 1536"}) {
        Measure(resolution, false);
        Measure(resolution, true);
    }
    SDL_Quit();
    return 0;
}
