// How long the computer player freezes the frame it plans in: the worst time of one Plan, and of the
// whole planning step (Plan and, when nothing is found, the teleport search), for the current Vump of
// one team against three enemy teams of seven Vumps on a 2000 x 1000 map, over random positions and
// winds. Two terrains: open hills, and the same hills with every enemy boxed in, where every arc is
// flown nearly to its end before it is refused.
#include "ai_match.h"
#include "u_ai.h"
#include "u_random.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
constexpr int32_t MapW = 2000;
constexpr int32_t MapH = 1000;
constexpr int32_t Teams = 4;
constexpr int32_t VumpsPerTeam = 7;
constexpr int32_t Trials = 200;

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

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct TFigures {
    std::vector<double> Plan;
    std::vector<double> Step;
    int32_t Found = 0;
};

void Measure(TMatchGround& ground, bool boxed, TFigures& figures)
{
    for (int32_t trial = 0; trial < Trials; ++trial) {
        TPhysics physics(ground.Noise, ground.Messages, ground.Preferences, ground.Statistics, Teams, VumpsPerTeam,
                         Teams, nullptr, HillsTerrain(MapW, MapH, trial));
        PlaceStanding(physics, boxed);
        physics.Forces->NewWind();
        physics.Teams->Current = {0, Random(VumpsPerTeam)};
        TAi ai(*physics.Callback, *physics.Teams, *physics.Collisions, physics.Terrain.get());
        BuildTargets(*physics.Teams, ai.Targets);
        auto start = std::chrono::steady_clock::now();
        figures.Found += ai.Shooter->Plan();
        figures.Plan.push_back(Ms(std::chrono::steady_clock::now() - start));
        ai.State = TAi::StatePlan;
        start = std::chrono::steady_clock::now();
        ai.Step();
        figures.Step.push_back(Ms(std::chrono::steady_clock::now() - start));
    }
}

void Report(const char* name, std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    std::printf("  %-28s median %7.3f ms   p99 %7.3f ms   worst %7.3f ms\n", name, times[times.size() / 2],
                times[times.size() * 99 / 100], times.back());
}
}

int main()
{
    if (!StartHeadlessSdl()) return 1;
    RandomSeed(20261220);
    double worst = 0;
    {
        TMatchGround ground;
        for (bool boxed : {false, true}) {
            TFigures figures;
            Measure(ground, boxed, figures);
            std::printf("%s terrain, %d trials, %d plans found a shot\n", boxed ? "boxed-in" : "open", Trials,
                        figures.Found);
            Report("Plan", figures.Plan);
            Report("planning step (with teleport)", figures.Step);
            worst = std::max({worst, figures.Plan.back(), figures.Step.back()});
        }
    }
    std::printf("worst %.3f ms against a budget of 20 ms: %s\n", worst, worst < 20 ? "within" : "OVER");
    SDL_Quit();
    return 0;
}
