// SPDX-License-Identifier: GPL-3.0-or-later
// Soak run of the weapon side: headless matches on several terrains in which every turn fires a
// random weapon at a random aim, power or target (with some walking, steering and crates on the way),
// checking the invariants of the weapons after every frame. Runs for the given number of seconds
// (default 60) and reports what it fired; exits non-zero on the first broken invariant.
#include "u_data_font.h"
#include "u_data_preferences.h"
#include "u_data_statistics.h"
#include "u_data_surface.h"
#include "u_data_weapons.h"
#include "u_message_list.h"
#include "u_physics.h"
#include "u_physics_gifts.h"
#include "u_physics_particles.h"
#include "u_physics_projectiles.h"
#include "u_physics_weapons_manager.h"
#include "u_random.h"
#include "u_sound.h"
#include "u_ticks.h"
#include "u_weapons_engines.h"

#include <SDL/SDL.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

namespace {
// Plays random matches until the time is up or a check fails. In each frame PlayMatch takes a new
// turn if one is due, updates the game states, lets Act do at most a little steering, walking,
// crate dropping or firing, steps the physics, advances the clock and calls Check. The soak's own
// choices come from one mt19937 passed by reference, while the game draws from the generator
// seeded by RandomSeed. TCounts gathers the totals over all matches for the final report.
constexpr int32_t WeaponFrameLimit = 6000;  // far beyond the longest weapon (armagedon, ~300)
// Counted from the frame in which TakeNewTurn last started a turn, so it covers walking, the shot
// and whatever follows it.
constexpr int32_t TurnFrameLimit = 12000;

// Shots and ByWeapon count only the shots that put the game in motion; the others go to Refused.
// Crates holds just those dropped by Act, not the ones a new turn brings.
struct TCounts {
    int64_t Matches = 0, Turns = 0, Frames = 0, Shots = 0, Refused = 0, Crates = 0, Pickups = 0, Keys = 0;
    std::array<int64_t, WeaponCount> ByWeapon{};
};

using TPainter = std::function<bool(int32_t x, int32_t y, int32_t w, int32_t h)>;

// Calls solid once per pixel and leaves the rest fully transparent. The pixels are written
// directly, which relies on four bytes each.
SurfacePtr Paint(int32_t w, int32_t h, const TPainter& solid)
{
    SurfacePtr s = CreateSurface(w, h, true);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const Uint32 ground = SDL_MapRGBA(s->format, 110, 80, 40, 255);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (solid(x, y, w, h))
                *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = ground;
    return s;
}

SurfacePtr MakeTerrain(int32_t kind, std::mt19937& rng)
{
    // Drawn for every kind, even the flat one that ignores it. It shifts the main wave by up to
    // about one period, so terrains of the same kind differ from match to match.
    const double phase = std::uniform_real_distribution<double>(0, 6.28)(rng);
    switch (kind % 4) {
    case 0: return Paint(900, 600, [](int32_t, int32_t y, int32_t, int32_t) { return y >= 420; });
    // Hills: with h = 700 the surface lies at 350 plus or minus at most 160, so between y = 190
    // and 510.
    case 1:
        return Paint(1200, 700, [phase](int32_t x, int32_t y, int32_t, int32_t h) {
            return y >= h / 2 + 120 * std::sin(x / 90.0 + phase) + 40 * std::sin(x / 23.0);
        });
    case 2:  // a cave: ground above and below, pillars, holes to the water
        return Paint(1000, 800, [phase](int32_t x, int32_t y, int32_t, int32_t) {
            const bool roof = y < 140 + 40 * std::sin(x / 70.0 + phase);
            // The floor is missing where x / 150 is 3, that is for x from 450 to 599. The pillar
            // at x = 520 to 549 stands alone in that gap.
            const bool floor = y > 560 + 50 * std::sin(x / 50.0) && (x / 150) % 4 != 3;
            const bool pillar = (x % 260) < 30 && y > 300;
            return roof || floor || pillar;
        });
    default:  // islands floating over the water
        return Paint(1100, 650, [phase](int32_t x, int32_t y, int32_t, int32_t) {
            // Five islands, one per 220 columns. Each leaves its first 41 columns open and fills
            // the other 179, 89 rows deep; the tops lie around 300, 360, 420, 300 and 360, give or
            // take 20.
            const int32_t island = x / 220;
            const int32_t top = 300 + (island % 3) * 60 + static_cast<int32_t>(20 * std::sin(x / 30.0 + phase));
            return (x % 220) > 40 && y > top && y < top + 90;
        });
    }
}

class TSoak {
public:
    TSoak(TCounts& counts, std::mt19937& rng) : Counts(counts), Rng(rng) {}

    // Plays one match to its end; false when an invariant broke.
    bool PlayMatch(int32_t terrainKind, const std::chrono::steady_clock::time_point& deadline)
    {
        TPreferences preferences;
        const int32_t boxes = Pick(0, 6);
        preferences.ActiveSounds = true;
        TStatistics statistics;
        TNoise noise(preferences);
        TFont font;
        TMessageList messages(font);
        // Declared before the physics, which keeps working with these engines through the pointer
        // below, so that they are destroyed after it.
        TWeaponsEngines engines;
        const int32_t vumps = Pick(1, 4);
        const int32_t teams = Pick(2, 4);
        TPhysics physics(noise, messages, TMatchSetup{.NbTeams = teams, .NbVumps = vumps, .NbExplosifs = boxes},
                         statistics, &engines, MakeTerrain(terrainKind, Rng));
        ++Counts.Matches;
        bool running = true;
        int32_t turnFrames = 0, weaponFrames = 0;
        // Running out of time also ends the match and returns true: a match cut short is not a
        // fault.
        while (running && std::chrono::steady_clock::now() < deadline) {
            if (physics.TakeNewTurn()) {
                ++Counts.Turns;
                turnFrames = 0;
            }
            physics.GameStates->Update();
            Act(physics, engines);
            running = physics.Step();
            AdvanceTicks(50);
            ++Counts.Frames;
            ++turnFrames;
            // Length of the current unbroken run of frames with a live weapon; one frame without
            // any sets it back to 0.
            weaponFrames = engines.Weapons->Current ? weaponFrames + 1 : 0;
            // Checked after the last step of a match too, since running is only tested at the top
            // of the loop.
            if (!Check(physics, engines, turnFrames, weaponFrames)) return false;
        }
        physics.GameStates->Clear();
        return true;
    }

private:
    int32_t Pick(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(Rng); }

    // Acts according to the game state: in motion it may steer the weapon and move the Vump, in
    // the normal state it walks, drops a crate or fires, and in any other state, or between turns,
    // it leaves the game alone.
    void Act(TPhysics& physics, TWeaponsEngines& engines)
    {
        const TGameState state = physics.GameStates->Current();
        if (state == StateMotion) {
            // Pick includes both bounds, so Pick(0, 3) == 0 steers in one frame out of four on
            // average.
            if (engines.Weapons->CurrentAcceptsInput() && Pick(0, 3) == 0) {
                physics.SendKey(Pick(0, 1) ? KeyLeft : KeyRight);
                ++Counts.Keys;
            }
            if (engines.Weapons->CanMove()) physics.Move(1, static_cast<uint8_t>(Pick(0, 1)));
            return;
        }
        if (state != StateNormal || physics.TurnEnding || physics.NewTurn) return;
        if (Pick(0, 4) != 0) {  // walk or jump for a while first
            // Moving can open a crate, which shows only as a shorter list of gifts; hence the
            // count taken before the move.
            const size_t gifts = engines.Gifts->Gifts.size();
            physics.Move(static_cast<uint8_t>(Pick(0, 6) == 0 ? 0 : 1), static_cast<uint8_t>(Pick(0, 1)));
            if (engines.Gifts->Gifts.size() < gifts) ++Counts.Pickups;
            return;
        }
        // Reached in one idle frame out of five, and then true once in 41: about one crate per 205
        // such frames. The remaining 40 in 41 go on to fire.
        if (Pick(0, 40) == 0) {  // an extra crate, dropped as a new turn drops one
            engines.Gifts->DropGift();
            physics.GameStates->PushState(StateGift);
            ++Counts.Crates;
            return;
        }
        Fire(physics);
    }

    void Fire(TPhysics& physics)
    {
        TVump* shooter = physics.Teams->GetCurrentVump();
        if (!shooter) return;
        TShot shot;
        shot.Weapon = static_cast<TWeaponId>(Pick(0, WeaponCount - 1));
        shot.Angle = Pick(-180, 180);
        shot.Power = Pick(50, 2500);
        shot.Facing = shooter->Facing;
        const SDL_Surface* map = physics.Terrain.get();
        // Weapons aimed at a point get one anywhere on the map, with the edges w and h included,
        // just past the last pixel. The others get the shooter's own position.
        shot.Target = WeaponAimKind(shot.Weapon) == AimPoint ? Vector(Pick(0, map->w), Pick(0, map->h)) : shooter->Pos;
        physics.Fire(shot);
        // Act calls this only in StateNormal, so finding StateMotion right after the call means
        // that the shot was taken.
        if (physics.GameStates->Current() == StateMotion) {
            ++Counts.Shots;
            ++Counts.ByWeapon[shot.Weapon];
        } else {
            ++Counts.Refused;
        }
    }

    // Returns false so that Check can report and give up in a single statement.
    static bool Fail(const std::string& what)
    {
        std::fprintf(stderr, "FAULT: %s\n", what.c_str());
        return false;
    }

    bool Check(TPhysics& physics, TWeaponsEngines& engines, int32_t turnFrames, int32_t weaponFrames)
    {
        // A weapon may be live only while StateMotion is the current state; this catches a state
        // that ended or was covered before its weapon finished.
        if (engines.Weapons->Current && physics.GameStates->Current() != StateMotion)
            return Fail("a weapon (" + WeaponLabel(engines.Weapons->Context.Shot.Weapon) + ") is live in state " +
                        StateName(physics.GameStates->Current()));
        if (weaponFrames > WeaponFrameLimit) return Fail("a weapon never finished");
        if (turnFrames > TurnFrameLimit) return Fail("a turn never ended");
        // The level may differ from its start value as long as a weapon is live, so it is compared
        // only when there is none.
        if (!engines.Weapons->Current && physics.WaterLevel != TPhysics::StartWaterLevel)
            return Fail("the water level was not put back");
        // A NaN or an infinity would spread through later arithmetic without stopping the run, so
        // each position is tested in every frame.
        for (const auto& p : engines.Projectiles->List)
            if (!std::isfinite(p->Pos.X) || !std::isfinite(p->Pos.Y)) return Fail("a projectile left the numbers");
        for (const auto& team : physics.Teams->Teams) {
            // -1 stands for an unlimited supply, so it is the lowest value allowed.
            for (int32_t c : team->Munitions)
                if (c < -1) return Fail("a munition count below unlimited");
            for (const TVump& v : team->Vumps)
                if (v.Health > 100 || v.Health < 0) return Fail("a health outside 0..100");
        }
        return true;
    }

    TCounts& Counts;
    std::mt19937& Rng;
};
}

// SDL 2 under the 1.2 layer keeps a few hundred bytes of its own until the process ends; the leak
// checker is told to look at ours only.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2\n"; }

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(800, 600, 32, 0)) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 2;
    }
    // The match's diagnostic and message lines would drown the report.
    if (!std::freopen("/dev/null", "w", stdout)) return 2;
    DriveTicks(100000);
    // Both generators start from fixed seeds, so runs begin with the same matches; the time given
    // decides how far they get.
    RandomSeed(20261220);
    std::mt19937 rng(20261220);
    TCounts counts;
    TSoak soak(counts, rng);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(seconds);
    bool sound = true;
    // kind rises with every match and MakeTerrain takes it modulo 4, so the four terrains come
    // round in turn.
    for (int32_t kind = 0; sound && std::chrono::steady_clock::now() < deadline; ++kind)
        sound = soak.PlayMatch(kind, deadline);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr,
                 "weapons soak: %.0f s, %lld matches, %lld turns, %lld frames, %lld shots (%lld refused), "
                 "%lld extra crates, %lld opened while walking, %lld steering keys, %s\n",
                 elapsed, static_cast<long long>(counts.Matches), static_cast<long long>(counts.Turns),
                 static_cast<long long>(counts.Frames), static_cast<long long>(counts.Shots),
                 static_cast<long long>(counts.Refused), static_cast<long long>(counts.Crates),
                 static_cast<long long>(counts.Pickups), static_cast<long long>(counts.Keys),
                 sound ? "no fault" : "FAULT");
    for (int32_t w = 0; w < WeaponCount; ++w)
        std::fprintf(stderr, "  %-20s %lld\n", WeaponLabel(static_cast<TWeaponId>(w)).c_str(),
                     static_cast<long long>(counts.ByWeapon[w]));
    SDL_Quit();
    // 0 means no invariant broke and 1 that one did; 2 is returned above when the set-up fails.
    return sound ? 0 : 1;
}
