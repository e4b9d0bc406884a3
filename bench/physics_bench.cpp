// SPDX-License-Identifier: GPL-3.0-or-later
// The physics step of a busy match: four teams of seven Vumps (kept alive, so all 28 stay in play),
// ten explosive boxes, and every 20 steps a standard explosion and one of the kamikaze's size going
// off among them; beside it, in the same run, the cost of carving the same craters alone.
// The same with four teams of 300 Vumps. Per-step figures are counters in microseconds: median, 99th percentile and
// worst step.
#include "u_data_font.h"
#include "u_data_preferences.h"
#include "u_data_statistics.h"
#include "u_data_surface.h"
#include "u_message_list.h"
#include "u_physics.h"
#include "u_random.h"
#include "u_sound.h"
#include "u_ticks.h"

#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
// Plays headless matches one step at a time and times each step by hand, then carves the same
// craters on a bare terrain to price that part alone. TBusyMatch owns the physics and the objects
// it refers to; StepMatches calls Explode on the first step of a cycle and Frame on every step.
// The run that keeps its craters leaves them in Cycles, and the carving run reads them from there,
// so it has to come later in the same process. Both hand their step times to Report.
constexpr int32_t CycleSteps = 20;
constexpr int32_t CyclesPerMatch = 10;

struct TCrater {
    int32_t X, Y, Size;
};
// The craters of every cycle, in the order the physics run made them.
std::vector<std::vector<TCrater>> Cycles;

class TBenchLayer : public TVumpLayer {
public:
    double GetAim(const TVump&) const override { return 45; }
    void PaintGrave(const TVump&, SDL_Surface*) override {}
};

// Transparent sky over rolling ground, drawn as one-pixel-wide columns. The two sines add up to at
// most 125 either way, so the surface stays between y = 325 and 575 and the column height, 800 -
// top, is always positive.
SurfacePtr Terrain()
{
    SurfacePtr s = CreateSurface(1600, 800, true);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const Uint32 ground = SDL_MapRGBA(s->format, 110, 80, 50, 255);
    for (int x = 0; x < 1600; ++x) {
        const int top = 450 + static_cast<int>(90 * std::sin(x / 120.0) + 35 * std::sin(x / 31.0));
        SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(top), 1, static_cast<Uint16>(800 - top)};
        SDL_FillRect(s.get(), &r, ground);
    }
    return s;
}

class TBusyMatch {
public:
    TBusyMatch(uint64_t seed, int32_t vumps) : Vumps(vumps)
    {
        // Seeding comes before the physics is built, so that random draws made during construction
        // repeat for a given seed, as do those of Explode and Frame.
        RandomSeed(seed);
        Physics =
            std::make_unique<TPhysics>(Noise, Messages, TMatchSetup{.NbTeams = 4, .NbVumps = vumps, .NbExplosifs = 10},
                                       Statistics, nullptr, Terrain());
        Physics->VumpDisplay = &Layer;
        for (auto& team : Physics->Teams->Teams)
            for (TVump& v : team->Vumps) v.Health = 1000000;
    }
    // The members are destroyed only after this body, so the game states are cleared while the
    // physics and all it refers to still exist.
    ~TBusyMatch() { Physics->GameStates->Clear(); }

    // Starts the cycle's two explosions near two Vumps and returns their craters.
    std::vector<TCrater> Explode()
    {
        // Remembers how many explosions were already listed, so that the loop below reads only the
        // new ones. Both random picks may land on the same Vump.
        const size_t first = Physics->Explosions->Explosions.size();
        const TVump& a = Physics->Teams->Teams[Random(4)]->Vumps[Random(Vumps)];
        const TVump& b = Physics->Teams->Teams[Random(4)]->Vumps[Random(Vumps)];
        Physics->Explosions->Explode(a.Pos, 75, 75, 150);
        Physics->Explosions->Explode(b.Pos, 150, 150, 300);
        std::vector<TCrater> craters;
        // NextPuff moves p along from null until it returns false; one explosion can therefore add
        // several craters to the result.
        for (size_t i = first; i < Physics->Explosions->Explosions.size(); ++i)
            for (const TPuff* p = nullptr; Physics->Explosions->Explosions[i]->NextPuff(p);)
                craters.push_back({p->X, p->Y, p->Size});
        return craters;
    }

    // One frame of the game screen without drawing: the current Vump walks about.
    void Frame()
    {
        Physics->TakeNewTurn();
        Physics->GameStates->Update();
        Physics->Move(1, static_cast<uint8_t>(Random(2)));
        Physics->Step();
        AdvanceTicks(50);
    }

    int32_t Vumps;
    // Declaration order matters here: Noise is built from Preferences and Messages from Font, and
    // Physics comes last so that it is destroyed before everything it was given.
    TPreferences Preferences;
    TStatistics Statistics;
    TNoise Noise{Preferences};
    TFont Font;
    TMessageList Messages{Font};
    TBenchLayer Layer;
    std::unique_ptr<TPhysics> Physics;
};

// Takes its own copy, so sorting leaves the caller's order alone. The index is rounded down: with
// 4000 values, q = 0.99 gives 0.99 * 3999 = 3959.01, hence element 3959. The vector must hold at
// least one value.
double Percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * (v.size() - 1))];
}

void Report(benchmark::State& state, const std::vector<double>& us)
{
    state.counters["median_us"] = Percentile(us, 0.5);
    state.counters["p99_us"] = Percentile(us, 0.99);
    state.counters["worst_us"] = *std::max_element(us.begin(), us.end());
}

void StepMatches(benchmark::State& state, int32_t vumps, bool keepCraters)
{
    if (keepCraters) Cycles.clear();
    std::vector<double> us;
    std::unique_ptr<TBusyMatch> match;
    int64_t step = 0;
    for (auto _ : state) {
        // A match lasts 20 * 10 = 200 steps, so new ones start at steps 0, 200, 400 with seeds 1,
        // 201, 401. Building one, and destroying the one before, stays outside the timed span.
        if (step % (CycleSteps * CyclesPerMatch) == 0)
            match = std::make_unique<TBusyMatch>(static_cast<uint64_t>(step + 1), vumps);
        const auto start = std::chrono::steady_clock::now();
        std::vector<TCrater> craters;
        if (step % CycleSteps == 0) craters = match->Explode();
        if (keepCraters && step % CycleSteps == 0) Cycles.push_back(craters);
        match->Frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        us.push_back(seconds * 1e6);
        ++step;
    }
    Report(state, us);
}

void BM_PhysicsStepBusyMatch(benchmark::State& state) { StepMatches(state, 7, true); }

// Four teams of 300 Vumps, the same explosions.
void BM_PhysicsStepCrowd(benchmark::State& state) { StepMatches(state, 300, false); }

void BM_CarveSameCratersAlone(benchmark::State& state)
{
    std::vector<double> us;
    SurfacePtr terrain;
    std::unique_ptr<TScorch> scorch;
    size_t cycle = 0;
    for (auto _ : state) {
        // Renews the terrain every ten cycles, just as StepMatches starts a new match, so the
        // holes pile up on the ground in the same groups.
        if (cycle % CyclesPerMatch == 0) {
            terrain = Terrain();
            scorch = std::make_unique<TScorch>(terrain.get());
        }
        const std::vector<TCrater>& craters = Cycles[cycle % Cycles.size()];
        const auto start = std::chrono::steady_clock::now();
        // Integer arithmetic throughout: a Size of 150 gives 5 * 150 / 6 = 125, then 62 after
        // halving.
        for (const TCrater& c : craters) CarveHole(terrain.get(), *scorch, (5 * c.Size / 6) / 2, 50, c.X, c.Y);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        us.push_back(seconds * 1e6);
        ++cycle;
    }
    Report(state, us);
    // Spreads the mean cost of a cycle over its 20 steps, to compare with the per-step figures:
    // 400 us per cycle shows as 20 us.
    state.counters["per_step_us"] = benchmark::Counter([&] {
        double sum = 0;
        for (double v : us) sum += v;
        return sum / us.size() / CycleSteps;
    }());
}
}

// 4000 steps make 20 matches and 200 cycles, which the 200 iterations of the carving benchmark go
// through exactly once.
BENCHMARK(BM_PhysicsStepBusyMatch)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(4000);
BENCHMARK(BM_PhysicsStepCrowd)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_CarveSameCratersAlone)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

int main(int argc, char** argv)
{
    // The last argument, 0, keeps a driver already chosen in the environment. Both must be set
    // before SDL_Init reads them.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(800, 600, 32, 0)) return 2;
    DriveTicks(1000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseTicks();
    SDL_Quit();
    return 0;
}
