// SPDX-License-Identifier: GPL-3.0-or-later
// The match screen's frame as the player pays it: the real program's match in a real X window (run it
// under Xvfb with the x11 driver; `make bench` does), driven the way the game screen drives it. Frame
// work runs from the end of one 50 ms wait to the start of the next and includes the present (and, on
// sdl12-compat's path, the part of it deferred into the wait). Beside it, per frame: the CPU time of all
// the process's threads over the whole frame (wait included, where other threads work) and the main
// thread's CPU time over the frame work; and, in the same run and the same window, three references
// measured inside the wait: a memcpy of the whole screen, the present of an unchanged screen through
// sdl12-compat (what every frame paid before the game presented by itself) and a present of the whole
// screen through the game's own path (which also puts the window back as the screen is, since
// sdl12-compat's present drew it from a texture the game no longer fills). The line ends with the path
// the frames took: "direct" (the changed parts copied into the window) or "through sdl12-compat". One
// scenario per run, so that the resident memory figures are the scenario's own:
//   busy-1080, busy-1536  four teams of seven Vumps (three played by the computer), ten boxes, a shot
//                         every turn, on the stock map at 1920 x 1080 and 2048 x 1536
//   big-1080              the same on a large terrain (the map named by the second argument)
//   crowd-1080            four teams of 300 Vumps, the rest as busy-1080
// And one check: `window_bench exact FILE [SCENARIO [FRAMES]]` plays 60 frames (or FRAMES) of busy-1080
// (or SCENARIO, one with its own map) on a driven clock, presents the whole screen, writes the screen
// surface to FILE (BMP) and keeps the window up for six seconds, so that a screenshot of the window can
// be compared with what the game drew (bench/present_paths.sh does).
#include "match_script.h"
#include "scratch_folder.h"
#include "u_ai.h"
#include "u_ai_engines.h"
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_present_path.h"
#include "u_random.h"
#include "u_screen_damage.h"
#include "u_sound.h"
#include "u_ticks.h"
#include "u_window.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 400;
constexpr int WaitMs = 50;

struct TScenario {
    const char* Name;
    const char* Resolution;
    int Vumps;
    const char* Map;
};

const TScenario Scenarios[] = {
    {"busy-1080", "1920 x 1080", 7, "fore_basic.png"},
    {"busy-1536", "2048 x 1536", 7, "fore_basic.png"},
    {"big-1080", "1920 x 1080", 7, nullptr},
    {"crowd-1080", "1920 x 1080", 300, "fore_basic.png"},
};

double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct TFigures {
    double Median = 0, P99 = 0, Worst = 0;
};

TFigures Summarise(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return TFigures{v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], v.back()};
}

// Resident memory of the process now and at its peak, in megabytes.
void Memory(double& now, double& peak)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kb)
            now = kb / 1024;
        else if (key == "VmHWM:" && status >> kb)
            peak = kb / 1024;
    }
}

void WriteConfig(const TScenario& s, const std::string& map)
{
    std::ofstream out("config.txt");
    out << "active_music:False\r\nactive_sounds:False\r\nscrolling:False\r\nresolution:" << s.Resolution
        << "\r\nnb_teams:4\r\nnb_vumps:" << s.Vumps << "\r\nnb_ai:3\r\nnb_explosifs:10\r\ngame_map:" << map
        << "\r\ngame_background:back_day.png\r\n";
}

// The references, taken inside the frame's wait so that the frame itself is played as the game plays it.
struct TReferences {
    std::vector<double> Copy, Present, Whole;
    std::vector<uint8_t> Buffer;
    // CPU time of all threads spent on the last references: the bench's, not the game's.
    double Cpu = 0;

    void Take(TDisplay& display)
    {
        SDL_Surface* screen = display.Screen;
        const size_t bytes = static_cast<size_t>(screen->pitch) * screen->h;
        Buffer.resize(bytes);
        const double cpu0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double t0 = NowMs();
        std::memcpy(Buffer.data(), screen->pixels, bytes);
        const double t1 = NowMs();
        SDL_UpdateRect(screen, 0, 0, 1, 1);
        SDL_Delay(0);
        const double t2 = NowMs();
        // sdl12-compat's present overwrote the window with its own texture: the game's path puts the
        // screen back, whole.
        display.SendToWindow(nullptr, 0);
        SDL_Delay(0);
        const double t3 = NowMs();
        Cpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        Copy.push_back(t1 - t0);
        Present.push_back(t2 - t1);
        Whole.push_back(t3 - t2);
    }
};

// What a frame did, for telling the slowest frames apart.
std::string Note(TGameDisplay& game, double work, double cpu)
{
    const TScreenDamage& damage = game.MapDisplay->Damage;
    long area = 0;
    for (const SDL_Rect& r : damage.Sent) area += static_cast<long>(r.w) * r.h;
    const auto* ai = dynamic_cast<const TAi*>(game.Physics->Ai.get());
    char line[200];
    std::snprintf(line, sizeof line,
                  "work %6.2f main cpu %6.2f | %s %3zu rects %5.1f %% of the screen | state %d ai %d/%d", work, cpu,
                  damage.SentAll ? "whole" : "parts", damage.Sent.size(),
                  100.0 * static_cast<double>(area) / (game.Display.Screen->w * game.Display.Screen->h),
                  static_cast<int>(game.GameStates.Current()), ai && ai->Active ? 1 : 0, ai ? ai->State : -1);
    return line;
}

void ShowSlowest(const std::vector<double>& work, const std::vector<std::string>& notes)
{
    std::vector<size_t> order(work.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return work[a] > work[b]; });
    for (size_t i = 0; i < std::min<size_t>(order.size(), 12); ++i)
        std::printf("  slow: %s\n", notes[order[i]].c_str());
}

int ShowExactly(const std::string& file, const TScenario& s, int frames)
{
    WriteConfig(s, s.Map);
    RandomSeed(42);
    DriveTicks(1000);
    TMatchScreen screen;
    TDisplay& display = screen.Display;
    TGameDisplay& game = screen.Game;
    TMatchScript script(game);
    for (int frame = 0; frame < frames && !game.MapDisplay->MatchOver; ++frame) {
        script.Play();
        game.GameStates.Update();
        game.ComposeFrame();
        game.Present();
        SDL_Delay(1);
        AdvanceTicks(WaitMs);
    }
    display.SendToWindow(nullptr, 0);
    SDL_Delay(200);
    if (SDL_SaveBMP(display.Screen, file.c_str()) != 0) return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (int i = 0; i < 60; ++i) {
        SDL_PumpEvents();
        SDL_Delay(100);
    }
    ReleaseTicks();
    return 0;
}

int Run(const TScenario& s, const std::string& map)
{
    WriteConfig(s, map);
    RandomSeed(42);
    TContext context;
    TDisplay display(*context.Preferences);
    TFont font;
    TNoise noise(*context.Preferences);
    const double loadStart = NowMs();
    TGameDisplay game(display, context, font, noise, std::make_unique<TAiEngines>());
    const double loadMs = NowMs() - loadStart;
    TMatchScript script(game);
    TReferences references;
    std::vector<double> work, cpuAll, cpuMain, wholeWork;
    std::vector<std::string> notes;
    game.MapDisplay->Scene.Invalidate();
    double frameStart = NowMs(), allStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    for (int frame = 0; frame < WarmUpFrames + MeasuredFrames && !game.MapDisplay->MatchOver; ++frame) {
        const double mainStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        script.Play();
        game.GameStates.Update();
        SDL_Event event;
        while (SDL_PollEvent(&event)) game.HandleEvent(event);
        game.ComposeFrame();
        if (game.MapDisplay->MatchOver) break;
        game.Present();
        // sdl12-compat hands the screen to the window at the start of the wait; the frame pays for it.
        SDL_Delay(0);
        const double frameEnd = NowMs(), mainEnd = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        SDL_Delay(WaitMs / 2);
        references.Take(display);
        SDL_Delay(WaitMs / 2);
        const double allEnd = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        if (frame >= WarmUpFrames) {
            work.push_back(frameEnd - frameStart);
            cpuMain.push_back(mainEnd - mainStart);
            cpuAll.push_back(allEnd - allStart - references.Cpu);
            if (game.MapDisplay->Damage.SentAll) wholeWork.push_back(work.back());
            notes.push_back(Note(game, work.back(), cpuMain.back()));
        }
        frameStart = NowMs();
        allStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    }
    if (work.size() < 10) {
        std::printf("%s: the match ended after %zu frames\n", s.Name, work.size());
        return 1;
    }
    if (std::getenv("WINDOW_BENCH_SLOW")) ShowSlowest(work, notes);
    double rss = 0, peak = 0;
    Memory(rss, peak);
    const TFigures w = Summarise(work), a = Summarise(cpuAll), m = Summarise(cpuMain);
    const TFigures copy = Summarise(references.Copy), present = Summarise(references.Present),
                   whole = Summarise(references.Whole);
    const double wholeMedian = wholeWork.empty() ? 0 : Summarise(wholeWork).Median;
    std::printf("%-10s %-11s %-18s frames %3zu | work median %5.2f p99 %5.2f worst %6.2f | memcpy %4.2f "
                "unchanged present %5.2f | median/present %4.2f p99/present %4.2f | cpu all threads %5.2f main %5.2f "
                "(p99 %5.2f) ratio %4.2f | whole-screen frames %4.1f %% median %5.2f | game speed %5.1f %% | load "
                "%5.2f s | rss %4.0f MB peak %4.0f MB | whole present (game's path) %4.2f %s\n",
                s.Name, s.Resolution, map.c_str(), work.size(), w.Median, w.P99, w.Worst, copy.Median, present.Median,
                w.Median / present.Median, w.P99 / present.Median, a.Median, m.Median, m.P99, a.Median / m.Median,
                100.0 * static_cast<double>(wholeWork.size()) / static_cast<double>(work.size()), wholeMedian,
                100.0 * WaitMs / (WaitMs + w.Median), loadMs / 1000, rss, peak, whole.Median,
                display.PresentPath.Direct() ? "direct" : "through sdl12-compat");
    std::fflush(stdout);
    return 0;
}
}

int main(int argc, char** argv)
{
    const TScenario* scenario = nullptr;
    const bool exact = argc > 2 && std::strcmp(argv[1], "exact") == 0;
    const char* name = exact ? (argc > 3 ? argv[3] : "") : argc > 1 ? argv[1] : "";
    for (const TScenario& s : Scenarios)
        if (std::strcmp(name, s.Name) == 0) scenario = &s;
    if (!exact && (!scenario || (!scenario->Map && argc < 3))) {
        std::printf("usage: window_bench busy-1080|busy-1536|crowd-1080 | window_bench big-1080 MAP | "
                    "window_bench exact FILE [SCENARIO [FRAMES]]\n");
        return 2;
    }
    const std::string output = exact ? std::filesystem::absolute(argv[2]).string() : "";
    const std::string map = exact ? "" : scenario->Map ? scenario->Map : argv[2];
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TScratchFolder scratch;
    if (!scratch.Ready) {
        std::printf("Could not prepare a scratch folder with data/.\n");
        return 1;
    }
    ChoosePresentPath();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("SDL_Init failed: %s\n", SDL_GetError());
        return 1;
    }
    SDL_EnableUNICODE(1);
    const TScenario& shown = argc > 3 && scenario && scenario->Map ? *scenario : Scenarios[0];
    const int result = exact ? ShowExactly(output, shown, argc > 4 ? std::atoi(argv[4]) : 60) : Run(*scenario, map);
    SDL_Quit();
    return result;
}
