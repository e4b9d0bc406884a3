// SPDX-License-Identifier: GPL-3.0-or-later
// Physics frame cost with the heaviest weapons in flight: a fragmentation bomb (up to fifteen
// explosions and eight fragments) and armagedon (eighteen meteorites with smoke trails), on a
// 1920 x 1080 hilly terrain with four teams of four Vumps and five boxes. Beside them, in the same
// run, the floor that every frame pays anyway: the two full-screen blits of background and terrain.
// Each iteration is one physics step; the median and 99th percentile of a step are reported too.
#include "u_data_font.h"
#include "u_data_preferences.h"
#include "u_data_statistics.h"
#include "u_data_surface.h"
#include "u_message_list.h"
#include "u_physics.h"
#include "u_physics_weapons_manager.h"
#include "u_random.h"
#include "u_sound.h"
#include "u_ticks.h"
#include "u_weapons_engines.h"

#include <benchmark/benchmark.h>

#include <SDL/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {
// Times physics steps while a weapon is being played out, and the two blits as a yardstick. A
// TShotMatch fires its weapon as it is built; WeaponInFlight steps it until the game leaves
// StateMotion, then replaces it with one of the next seed. Matches share the settings, sound, font
// and messages of World(), but each has its own engines, physics and terrain. Beside the library's
// timing, each step or pair of blits is clocked separately for ReportPercentiles.
constexpr int32_t MapW = 1920;
constexpr int32_t MapH = 1080;

SurfacePtr HillyTerrain()
{
    SurfacePtr s = CreateSurface(MapW, MapH, true);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const Uint32 ground = SDL_MapRGBA(s->format, 110, 80, 40, 255);
    // Ground starts below y = 540 plus or minus at most 190, so between 350 and 730; at x = 0 both
    // sines are 0 and the first solid row is 541. The pitch counts bytes, hence the Uint8 pointer,
    // and the direct write relies on four-byte pixels.
    for (int32_t y = 0; y < MapH; ++y)
        for (int32_t x = 0; x < MapW; ++x)
            if (y > MapH / 2 + 150 * std::sin(x / 140.0) + 40 * std::sin(x / 31.0))
                *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = ground;
    return s;
}

// The shared objects of every match of the run.
struct TBenchWorld {
    // Noise and Messages are built from Preferences and Font, which therefore have to be declared
    // before them.
    TBenchWorld() : Noise(Preferences), Messages(Font) {}
    TPreferences Preferences;
    TStatistics Statistics;
    TNoise Noise;
    TFont Font;
    TMessageList Messages;
};

// Built on the first call, which comes from a running benchmark, so after main has set up SDL
// rather than during static initialisation.
TBenchWorld& World()
{
    static TBenchWorld world;
    return world;
}

struct TShotMatch {
    explicit TShotMatch(TWeaponId weapon, uint64_t seed)
    {
        RandomSeed(seed);
        TBenchWorld& w = World();
        Physics =
            std::make_unique<TPhysics>(w.Noise, w.Messages, TMatchSetup{.NbTeams = 4, .NbVumps = 4, .NbExplosifs = 5},
                                       w.Statistics, &Engines, HillyTerrain());
        // The turn has to be taken before the shooter is looked up, since the current Vump is
        // dereferenced without a test.
        Physics->TakeNewTurn();
        TVump& shooter = *Physics->Teams->GetCurrentVump();
        TShot shot;
        shot.Weapon = weapon;
        shot.Angle = 70;
        shot.Power = 500;
        shot.Target = shooter.Pos;
        Physics->Fire(shot);
    }
    ~TShotMatch() { Physics->GameStates->Clear(); }
    bool InFlight() const { return Physics->GameStates->Current() == StateMotion; }

    // Declared before Physics, which is given its address, so that the engines are destroyed after
    // it.
    TWeaponsEngines Engines;
    std::unique_ptr<TPhysics> Physics;
};

// Sorts the caller's vector in place. With 1000 samples the median is element 500 and the 99th
// percentile element 990; with none, no counter is set.
void ReportPercentiles(benchmark::State& state, std::vector<double>& us)
{
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

void WeaponInFlight(benchmark::State& state, TWeaponId weapon)
{
    DriveTicks(100000);
    uint64_t seed = 1;
    auto match = std::make_unique<TShotMatch>(weapon, seed);
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(match->Physics->Step());
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        AdvanceTicks(50);
        // Setting up the next shot is kept out of the library's timing. The old match goes first,
        // so its clean-up is over before the new one reseeds the generator.
        if (!match->InFlight()) {
            state.PauseTiming();
            match.reset();
            match = std::make_unique<TShotMatch>(weapon, ++seed);
            state.ResumeTiming();
        }
    }
    // Seeds count up from 1 with each match, so the last seed is also the number of shots fired.
    state.counters["shots"] = static_cast<double>(seed);
    ReportPercentiles(state, us);
    match.reset();
    ReleaseTicks();
}

void BM_FragmentationBombInFlight(benchmark::State& state) { WeaponInFlight(state, WeaponFragmentation); }
void BM_ArmagedonInFlight(benchmark::State& state) { WeaponInFlight(state, WeaponArmagedon); }

void BM_TwoFullScreenBlits(benchmark::State& state)
{
    SurfacePtr screen = CreateSurface(MapW, MapH, false);
    SurfacePtr background = CreateSurface(MapW, MapH, false);
    SDL_FillRect(background.get(), nullptr, SDL_MapRGB(background->format, 90, 140, 200));
    SurfacePtr terrain = HillyTerrain();
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        SDL_BlitSurface(background.get(), nullptr, screen.get(), nullptr);
        SDL_BlitSurface(terrain.get(), nullptr, screen.get(), nullptr);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    ReportPercentiles(state, us);
}

// To reach the minimum time the library may call the function again with more iterations; each
// call starts from seed 1 and so replays the same series of shots.
BENCHMARK(BM_FragmentationBombInFlight)->Unit(benchmark::kMicrosecond)->MinTime(3);
BENCHMARK(BM_ArmagedonInFlight)->Unit(benchmark::kMicrosecond)->MinTime(3);
BENCHMARK(BM_TwoFullScreenBlits)->Unit(benchmark::kMicrosecond)->MinTime(1);
}

int main(int argc, char** argv)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(800, 600, 32, 0)) return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
