// SPDX-License-Identifier: GPL-3.0-or-later
// How long the computer player freezes the frame it plans in: the worst time of one Plan, and of each
// planning step (the shots, the throws' search spread over frames at the levels that throw, and when
// none is found the rocket that opens the way, the walk with its plans on the way, and the last resorts
// with the teleport search, each in a frame of its own), at every level, for the current Vump of one
// team against three enemy teams of seven Vumps on a 2000 x 1000 map, over random positions and winds.
// Terrains: open hills, the same hills with every enemy boxed in (where every arc is flown nearly to its
// end before it is refused), and every map of data/maps of that size. No frame may plan for longer
// than the budget, at any level.
#include "ai_match.h"
#include "u_ai.h"
#include "u_data_files.h"
#include "u_random.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int32_t MapW = 2000;
constexpr int32_t MapH = 1000;
constexpr int32_t Teams = 4;
constexpr int32_t VumpsPerTeam = 7;
constexpr int32_t Trials = 200;
constexpr int32_t StageFrames = 400;
constexpr double BudgetMs = 8;

// The top of the ground in column x.
int32_t SurfaceY(SDL_Surface* t, int32_t x)
{
    for (int32_t y = MapH / 2; y < MapH; ++y)
        if (IsSolid(t, {static_cast<double>(x), static_cast<double>(y)})) return y;
    return MapH;
}

void PlaceStanding(TPhysics& physics, bool boxed)
{
    SDL_Surface* t = physics.Terrain.get();
    for (auto& team : physics.Teams->Teams)
        for (TVump& vump : team->Vumps) {
            const int32_t x = 20 + Random(MapW - 40);
            vump.Pos = {static_cast<double>(x), static_cast<double>(SurfaceY(t, x + 3) - 41)};
            vump.Health = 100;
            if (boxed && team->Index != 0) {
                FillGround(t, x - 30, static_cast<int32_t>(vump.Pos.Y) - 30, 66, 10);
                FillGround(t, x - 30, static_cast<int32_t>(vump.Pos.Y) - 30, 10, 71);
                FillGround(t, x + 26, static_cast<int32_t>(vump.Pos.Y) - 30, 10, 71);
            }
        }
}

// The terrains of data/maps of the benchmark's size.
std::vector<std::string> SizedMaps()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("data/maps", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("fore_", 0) != 0) continue;
        SurfacePtr image = LoadMapImage(name, ConvertAlpha);
        if (image->w == MapW && image->h == MapH) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Wall-clock and this thread's processor time of one call, in milliseconds. On a shared machine the
// wall clock also counts the time others had the processor; the processor time is the call's own work.
struct TTiming {
    double Wall = 0;
    double Cpu = 0;
};

template <typename TCall>
TTiming Time(TCall call)
{
    const auto wall = std::chrono::steady_clock::now();
    const double cpu = CpuNowMs();
    call();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count(),
            CpuNowMs() - cpu};
}

struct TFigures {
    std::vector<TTiming> Plan;
    std::vector<TTiming> Step;
    int32_t Found = 0;
};

enum TScene { SceneOpen, SceneBoxed, SceneMap };

// One trial per match: on drawn hills the Vumps are stood on the surface, on a map of data/maps they
// stay where the match placed them.
void Measure(TMatchGround& ground, TScene scene, int32_t level, TFigures& figures)
{
    for (int32_t trial = 0; trial < Trials; ++trial) {
        SurfacePtr terrain = scene == SceneMap ? nullptr : HillsTerrain(MapW, MapH, trial);
        TPhysics physics(ground.Noise, ground.Messages,
                         TMatchSetup{.NbTeams = Teams, .NbVumps = VumpsPerTeam, .NbAi = Teams, .GameMap = ground.Map},
                         ground.Statistics, nullptr, std::move(terrain));
        if (scene != SceneMap) PlaceStanding(physics, scene == SceneBoxed);
        physics.Forces->NewWind();
        physics.Teams->Current = {0, Random(VumpsPerTeam)};
        for (auto& team : physics.Teams->Teams) team->AiLevel = level;
        TAi ai(*physics.Callback, *physics.Teams, *physics.Collisions, physics.Terrain.get(), nullptr,
               &physics.Explosifs);
        ai.Dice.Seed(static_cast<uint64_t>(trial));
        BuildTargets(*physics.Teams, ai.Targets);
        figures.Plan.push_back(Time([&] { figures.Found += ai.Shooter->Plan(); }));
        ai.Active = true;
        ai.State = TAi::StatePlan;
        // Every stage in its own frame: the shots, the throws, the rocket that opens the way, the walk
        // with its plans on the way, the last resorts.
        for (int32_t frame = 0; frame < StageFrames && ai.Planning(); ++frame)
            figures.Step.push_back(Time([&] { ai.Step(); }));
        physics.GameStates->Clear();
    }
}

// The longest teleport search: a map where no place has ground under it, so every draw is made.
double BarrenTeleport(TMatchGround& ground)
{
    SurfacePtr barren = CreateSurface(MapW, MapH, true);
    SDL_FillRect(barren.get(), nullptr, SDL_MapRGBA(barren->format, 0, 0, 0, 0));
    TPhysics physics(ground.Noise, ground.Messages, TMatchSetup{.NbTeams = 2, .NbVumps = 1, .NbAi = 2},
                     ground.Statistics, nullptr, std::move(barren));
    TAi ai(*physics.Callback, *physics.Teams, *physics.Collisions, physics.Terrain.get());
    bool found = false;
    const TTiming t = Time([&] { found = ai.Shooter->PlanTeleport(); });
    physics.GameStates->Clear();
    std::printf("barren terrain: teleport search of %d draws %s in %.3f ms (processor %.3f ms)\n",
                TAiShoot::TeleportDraws, found ? "found a place" : "gave up", t.Wall, t.Cpu);
    return t.Cpu;
}

// Prints the figures of one kind of call; returns its worst processor time.
double Report(const char* name, const std::vector<TTiming>& timings)
{
    std::vector<double> wall, cpu;
    for (const TTiming& t : timings) {
        wall.push_back(t.Wall);
        cpu.push_back(t.Cpu);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("  %-30s processor: median %6.3f  p99 %6.3f  worst %6.3f ms;  wall: worst %6.3f ms\n", name,
                cpu[cpu.size() / 2], cpu[cpu.size() * 99 / 100], cpu.back(), wall.back());
    return cpu.back();
}
}

int main()
{
    if (!StartHeadlessSdl()) return 1;
    RandomSeed(20261220);
    double worst = 0;
    {
        TMatchGround ground;
        std::vector<std::pair<TScene, std::string>> scenes{{SceneOpen, "open hills"}, {SceneBoxed, "boxed-in hills"}};
        for (const std::string& map : SizedMaps()) scenes.emplace_back(SceneMap, map);
        if (scenes.size() == 2) std::printf("data/maps holds no %d x %d terrain: drawn hills only\n", MapW, MapH);
        for (int32_t level = AiLevelMin; level <= AiLevelMax; ++level) {
            double levelWorst = 0;
            for (const auto& [scene, name] : scenes) {
                if (scene == SceneMap) ground.Map = name;
                TFigures figures;
                Measure(ground, scene, level, figures);
                std::printf("level %d, %s, %d trials, %d plans found a shot\n", level, name.c_str(), Trials,
                            figures.Found);
                levelWorst = std::max(levelWorst, Report("Plan", figures.Plan));
                levelWorst = std::max(levelWorst, Report("planning steps (every stage)", figures.Step));
            }
            std::printf("level %d: worst planning time in one frame %.3f ms\n", level, levelWorst);
            worst = std::max(worst, levelWorst);
        }
        worst = std::max(worst, BarrenTeleport(ground));
    }
    std::printf("worst processor time %.3f ms against a budget of %.0f ms per frame: %s\n", worst, BudgetMs,
                worst < BudgetMs ? "within" : "OVER");
    SDL_Quit();
    return 0;
}
