// SPDX-License-Identifier: GPL-3.0-or-later
// The match screen's frames as the player pays them: the real program's match in a real X window (run it
// under Xvfb with the x11 driver; `make bench` does), driven the way the game screen drives it: frames
// paced at 60 a second on a deadline, the world stepping every 50 ms of game time and drawn between its
// steps. Per run: pictures shown per second, frames that missed their deadline, the game speed (physics
// steps x 50 ms over wall time), frame work (from the end of one wait to the start of the next, the
// present included), the CPU time of all the process's threads per second of play, how far a shot and
// the camera move between two pictures (and what the shot's speed allows in a picture's time, 10 %
// margin), and three references measured in the same run and window after the match: a memcpy of the
// whole screen, the present of an unchanged screen through sdl12-compat and a present of the whole
// screen through the game's own path. The line ends with the path the frames took: "direct" (the changed
// parts copied into the window) or "through sdl12-compat" (SDL_RENDER_DRIVER=opengl, for example).
// WINDOW_BENCH_SECONDS sets the measured time (20 s). One scenario per run, so that the resident memory
// figures are the scenario's own:
//   busy-1080, busy-1536  four teams of seven Vumps (three played by the computer), ten boxes, a shot
//                         every turn, on the stock map at 1920 x 1080 and 2048 x 1536
//   big-1080              the same on a large terrain (the map named by the second argument)
//   crowd-1080            four teams of 300 Vumps, the rest as busy-1080
//   load-1080             busy-1080 with 30 ms of extra work in each of 60 frames, and the speed after it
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
#include "u_data_projectiles.h"
#include "u_frame_pacer.h"
#include "u_map_moves.h"
#include "u_present_path.h"
#include "u_random.h"
#include "u_screen_damage.h"
#include "u_sound.h"
#include "u_step_clock.h"
#include "u_step_interpolation.h"
#include "u_ticks.h"
#include "u_window.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
constexpr int WarmUpFrames = 30;
constexpr int WaitMs = 50;

struct TScenario {
    const char* Name;
    const char* Resolution;
    int Vumps;
    const char* Map;
};

const TScenario Scenarios[] = {
    {"busy-1080", "1920 x 1080", 7, "fore_basic.png"}, {"busy-1536", "2048 x 1536", 7, "fore_basic.png"},
    {"big-1080", "1920 x 1080", 7, nullptr},           {"crowd-1080", "1920 x 1080", 300, "fore_basic.png"},
    {"load-1080", "1920 x 1080", 7, "fore_basic.png"},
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

// The references, in the same run and the same window, after the match's frames.
struct TReferences {
    std::vector<double> Copy, Present, Whole;
    std::vector<uint8_t> Buffer;

    void Take(TDisplay& display)
    {
        SDL_Surface* screen = display.Screen;
        const size_t bytes = static_cast<size_t>(screen->pitch) * screen->h;
        Buffer.resize(bytes);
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

// How far things move between two shown pictures: the shots (drawn between their steps) against what
// their speed allows in one picture's time, and the camera, with the first step of each of its moves.
struct TMotion {
    std::unordered_map<const TProjectile*, TVector> Shots;
    double ShotMove = 0, ShotAllowed = 0, CameraMove = 0, FirstCameraStep = 0, SameGlideStep = 0;
    bool CameraMoving = false;
    SDL_Rect View{0, 0, 0, 0};

    void Note(TGameDisplay& game, double frameMs)
    {
        std::unordered_map<const TProjectile*, TVector> now;
        for (const auto& p : game.MapDisplay->Match.Projectiles()) {
            const TVector at = game.MapDisplay->Motion.At(*p);
            if (const auto before = Shots.find(p.get()); before != Shots.end() && !p->HitTerrain) {
                ShotMove = std::max(ShotMove, VectorDistance(at, before->second));
                ShotAllowed = std::max(ShotAllowed, VectorLength(p->Speed) * frameMs / 1000 * 1.1);
            }
            now[p.get()] = at;
        }
        Shots = std::move(now);
        const SDL_Rect view = game.MapDisplay->Camera->View;
        const double step = std::hypot(view.x - View.x, view.y - View.y);
        CameraMove = std::max(CameraMove, step);
        // A glide (the camera's smooth moves of a normal turn) covers a quarter of the way per 50 ms:
        // what one 50 ms step of the same glide would move. While a shot flies the camera keeps it in
        // view, and jumps when the thing it keeps in view changes.
        const double ms = game.MapDisplay->Steps.Elapsed();
        const bool glide = game.GameStates.Current() == StateNormal && !game.MapDisplay->Camera->Manual;
        if (glide && step > FirstCameraStep && !CameraMoving && ms > 0) {
            FirstCameraStep = step;
            SameGlideStep = step * 0.25 / (1 - std::pow(0.75, ms / 50));
        }
        CameraMoving = step > 0;
        View = view;
    }
};

// Spins the processor for the given time: a load that makes the frames late.
void Load(double ms)
{
    const double until = NowMs() + ms;
    while (NowMs() < until) {}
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

// The match played as the game's loop plays it: frames paced at 60 a second by the loop's own pacer, the
// physics stepping every 50 ms of game time, the script acting at the steps as commands do. Frame work
// runs from the end of one wait to the start of the next, the present included. Game speed is physics
// steps x 50 ms over the wall time of the measured frames. With load, frames 60 to 120 of the measured
// ones carry 30 ms of extra work each, and the speed is also given over the frames after them.
int Run(const TScenario& s, const std::string& map, bool load)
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
    TMotion motion;
    std::vector<double> work, cpuMain, wholeWork;
    std::vector<std::string> notes;
    game.MapDisplay->Scene.Invalidate();
    TFramePacer pacer;
    pacer.Start();
    double frameStart = NowMs(), runStart = 0, cpuStart = 0, afterLoadStart = 0, lastFrameEnd = NowMs();
    int64_t stepsStart = 0, stepsAfterLoad = 0;
    int lateStart = 0;
    const char* wanted = std::getenv("WINDOW_BENCH_SECONDS");
    const int frames = WarmUpFrames + static_cast<int>(FramesPerSecond) * (wanted ? std::atoi(wanted) : 20);
    for (int frame = 0; frame < frames && !game.MapDisplay->MatchOver; ++frame) {
        if (frame == WarmUpFrames) {
            runStart = frameStart;
            cpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
            stepsStart = game.MapDisplay->StepsRun;
            lateStart = pacer.LateFrames;
        }
        const int measured = frame - WarmUpFrames;
        if (load && measured == 121) {
            afterLoadStart = frameStart;
            stepsAfterLoad = game.MapDisplay->StepsRun;
        }
        const double mainStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        const bool stepDue = game.MapDisplay->Steps.Due(GameTicks());
        if (stepDue) {
            script.Play();
            game.GameStates.Update();
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) game.HandleEvent(event);
        if (load && measured >= 60 && measured < 120) Load(30);
        game.ComposeFrame();
        if (game.MapDisplay->MatchOver) break;
        game.Present();
        SDL_Delay(0);
        const double frameEnd = NowMs(), mainEnd = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        if (measured >= 0) {
            motion.Note(game, frameEnd - lastFrameEnd);
            work.push_back(frameEnd - frameStart);
            cpuMain.push_back(mainEnd - mainStart);
            if (game.MapDisplay->Damage.SentAll) wholeWork.push_back(work.back());
            notes.push_back(Note(game, work.back(), cpuMain.back()));
        }
        lastFrameEnd = frameEnd;
        pacer.Wait();
        frameStart = NowMs();
    }
    const double runEnd = frameStart, cpuAll = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    const int64_t steps = game.MapDisplay->StepsRun - stepsStart;
    if (work.size() < 10) {
        std::printf("%s: the match ended after %zu frames\n", s.Name, work.size());
        return 1;
    }
    for (int i = 0; i < 60; ++i) references.Take(display);
    if (std::getenv("WINDOW_BENCH_SLOW")) ShowSlowest(work, notes);
    double rss = 0, peak = 0;
    Memory(rss, peak);
    const double seconds = (runEnd - runStart) / 1000;
    const TFigures w = Summarise(work), m = Summarise(cpuMain);
    const TFigures copy = Summarise(references.Copy), present = Summarise(references.Present),
                   whole = Summarise(references.Whole);
    const double wholeMedian = wholeWork.empty() ? 0 : Summarise(wholeWork).Median;
    std::printf("%-10s %-11s %-18s frames %4zu in %5.2f s: %5.1f pictures/s, %4d late | game speed %6.2f %% | work "
                "median %5.2f p99 %5.2f worst %6.2f | cpu all threads %6.1f ms per s of play, main median %5.2f (p99 "
                "%5.2f) | whole-screen frames %4.1f %% median %5.2f | memcpy %4.2f unchanged present %5.2f whole "
                "present (game's path) %4.2f | shot per picture %5.1f px (speed allows %5.1f) camera %5.1f px, first "
                "step %5.1f (one 50 ms step of that glide %5.1f) | load %5.2f s | rss %4.0f MB peak %4.0f MB | %s\n",
                s.Name, s.Resolution, map.c_str(), work.size(), seconds, static_cast<double>(work.size()) / seconds,
                pacer.LateFrames - lateStart, 100.0 * static_cast<double>(steps) * StepMs / (runEnd - runStart),
                w.Median, w.P99, w.Worst, cpuAll / seconds, m.Median, m.P99,
                100.0 * static_cast<double>(wholeWork.size()) / static_cast<double>(work.size()), wholeMedian,
                copy.Median, present.Median, whole.Median, motion.ShotMove, motion.ShotAllowed, motion.CameraMove,
                motion.FirstCameraStep, motion.SameGlideStep, loadMs / 1000, rss, peak,
                display.PresentPath.Direct() ? "direct" : "through sdl12-compat");
    if (load)
        std::printf("%-10s after the load: game speed %6.2f %% over %5.2f s\n", s.Name,
                    100.0 * static_cast<double>(game.MapDisplay->StepsRun - stepsAfterLoad) * StepMs /
                        (runEnd - afterLoadStart),
                    (runEnd - afterLoadStart) / 1000);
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
        std::printf("usage: window_bench busy-1080|busy-1536|crowd-1080|load-1080 | window_bench big-1080 MAP | "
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
    const int result = exact ? ShowExactly(output, shown, argc > 4 ? std::atoi(argv[4]) : 60)
                             : Run(*scenario, map, std::strcmp(name, "load-1080") == 0);
    SDL_Quit();
    return result;
}
