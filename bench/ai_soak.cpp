// SPDX-License-Identifier: GPL-3.0-or-later
// Computer teams only, match after match on every terrain of data/maps (or on terrains drawn in code
// when there is none), for the given number of seconds (600 by default), or for a fixed number of matches
// (--matches N), whose report is the same run after run but for its timings. Every computer team plays
// at the exact level, at the level given (--level N), or at each level in turn (--level all: each round
// of the terrains at the next level, with a report per level). Each frame runs as the game
// screen runs it, on a clock driven 50 ms per frame. Reports how the computer plays, in all and per
// terrain: turns, shots, the share of shots that hurt an enemy Vump (per weapon too), the health its
// shots cost the shooter's own team, teleports and passes, idle turns (nothing fired; the first turn
// of every match is one, as the computer player has not started yet) and turns per match. A match in
// which no Vump has lost health for StaleTurns turns is a stalemate (nobody can reach anybody, or a shot
// is refused turn after turn) and is stopped. Faults, which make the exit status
// non-zero: a stalemate, a turn longer than its bound, a match that does not end within its bound of steps.
#include "ai_match.h"
#include "shipped_terrains.h"
#include "u_ai.h"
#include "u_ai_engines.h"
#include "u_physics_gifts.h"
#include "u_random.h"
#include "u_ticks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
constexpr int32_t MaxStepsPerMatch = 200000;
// 42 s of turn clock, the flight and the settling of a shot, and a crate that may fall first.
constexpr int32_t MaxStepsPerTurn = 3000;
constexpr int32_t StaleTurns = 40;
constexpr uint32_t FrameMs = 50;

struct TTally {
    int64_t Matches = 0, Ended = 0, Stalemates = 0, Turns = 0, Steps = 0;
    int64_t Shots = 0, Hurting = 0, Teleports = 0, Passes = 0, Refused = 0, Idle = 0, Faults = 0;
    // Health the team of the shooter lost in the turns of its aimed shots, its own Vump included.
    int64_t OwnDamage = 0, OwnHurting = 0;
    int64_t CratesLeft = 0;       // crates lying on the field when a match ends or is stopped
    double WorstPlanFrameMs = 0;  // the whole physics step in which the computer planned
    std::array<int64_t, WeaponCount> ShotsBy{}, HurtingBy{}, OwnDamageBy{};
    std::vector<int32_t> MatchTurns;

    TTally& operator+=(const TTally& o)
    {
        Matches += o.Matches, Ended += o.Ended, Stalemates += o.Stalemates, Turns += o.Turns, Steps += o.Steps;
        Shots += o.Shots, Hurting += o.Hurting, Teleports += o.Teleports, Passes += o.Passes;
        Refused += o.Refused, Idle += o.Idle, Faults += o.Faults;
        OwnDamage += o.OwnDamage, OwnHurting += o.OwnHurting, CratesLeft += o.CratesLeft;
        MatchTurns.insert(MatchTurns.end(), o.MatchTurns.begin(), o.MatchTurns.end());
        WorstPlanFrameMs = std::max(WorstPlanFrameMs, o.WorstPlanFrameMs);
        for (size_t w = 0; w < ShotsBy.size(); ++w)
            ShotsBy[w] += o.ShotsBy[w], HurtingBy[w] += o.HurtingBy[w], OwnDamageBy[w] += o.OwnDamageBy[w];
        return *this;
    }
};

// One turn as the soak watches it: the shot the driver accepted, or the one it kept refusing.
struct TTurnWatch {
    int32_t Team = -1;
    std::vector<int32_t> Before;
    int32_t Steps = 0;
    bool Fired = false;
    bool Offered = false;
    uint8_t Mode = TAiShoot::ModeNone;
    uint8_t Weapon = WeaponBazooka;
};

// Called after every step; the computer player's shot is read when the driver accepts it.
void Watch(TTurnWatch& turn, const TPhysics& physics, const TAi& ai)
{
    ++turn.Steps;
    if (ai.State == TAi::StateFire) turn.Offered = true;
    if (turn.Fired || physics.GameStates->Current() != StateMotion) return;
    turn.Fired = true;
    turn.Mode = ai.Mode;
    turn.Weapon = ai.Shot.Weapon;
}

// Tallies the turn; true when some Vump lost health during it.
bool CloseTurn(const TTurnWatch& turn, TTeamsManager& teams, TTally& tally)
{
    if (turn.Team < 0) return true;
    const std::vector<int32_t> after = Health(teams);
    if (turn.Fired && turn.Mode != TAiShoot::ModeNone) {
        const bool hurt = HealthLost(teams, turn.Team, false, turn.Before, after) > 0;
        const int64_t ownLoss = HealthLost(teams, turn.Team, true, turn.Before, after);
        tally.OwnDamage += ownLoss;
        tally.OwnHurting += ownLoss > 0;
        ++tally.Shots;
        tally.Hurting += hurt;
        ++tally.ShotsBy[turn.Weapon];
        tally.HurtingBy[turn.Weapon] += hurt;
        tally.OwnDamageBy[turn.Weapon] += ownLoss;
    } else if (turn.Fired && turn.Weapon == WeaponTelepod) {
        ++tally.Teleports;
    } else if (turn.Fired) {
        ++tally.Passes;
    } else {
        ++tally.Idle;
        tally.Refused += turn.Offered;
    }
    if (turn.Steps > MaxStepsPerTurn) {
        ++tally.Faults;
        std::fprintf(stderr, "fault: a turn of team %d lasted %d steps\n", turn.Team, turn.Steps);
    }
    return after != turn.Before;
}

void PlayMatch(TMatchGround& ground, SurfacePtr terrain, int32_t nbTeams, int32_t nbVumps, int32_t level, uint64_t seed,
               TTally& tally)
{
    TAiEngines engines;
    TPhysics physics(ground.Noise, ground.Messages,
                     TMatchSetup{.NbTeams = nbTeams, .NbVumps = nbVumps, .NbAi = nbTeams, .GameMap = ground.Map},
                     ground.Statistics, &engines, std::move(terrain));
    TTeamsManager& teams = *physics.Teams;
    for (auto& team : teams.Teams) team->AiLevel = level;
    engines.Ai->Dice.Seed(seed);
    TTurnWatch turn;
    int32_t steps = 0, stale = 0, turns = 0;
    bool going = true;
    while (going && steps < MaxStepsPerMatch && stale < StaleTurns) {
        AdvanceTicks(FrameMs);
        physics.GameStates->Update();
        const bool planning = engines.Ai->Planning();
        const double frame = CpuNowMs();
        going = physics.Step();
        if (planning) tally.WorstPlanFrameMs = std::max(tally.WorstPlanFrameMs, CpuNowMs() - frame);
        ++steps;
        Watch(turn, physics, *engines.Ai);
        if (physics.TakeNewTurn()) {
            stale = CloseTurn(turn, teams, tally) ? 0 : stale + 1;
            ++tally.Turns;
            ++turns;
            turn = TTurnWatch{teams.Current.Team, Health(teams)};
        }
    }
    if (going) stale = CloseTurn(turn, teams, tally) ? 0 : stale;
    physics.GameStates->Clear();
    ++tally.Matches;
    tally.MatchTurns.push_back(turns);
    tally.CratesLeft += static_cast<int64_t>(static_cast<TGiftsManager&>(*physics.Gifts).Gifts.size());
    tally.Steps += steps;
    if (!going) {
        ++tally.Ended;
    } else if (stale >= StaleTurns) {
        ++tally.Stalemates;
        ++tally.Faults;
        std::fprintf(stderr, "fault: a match of %d teams of %d on %s stood still for %d turns; living Vumps:", nbTeams,
                     nbVumps, ground.Map.c_str(), StaleTurns);
        for (auto& t : teams.Teams)
            for (const TVump& v : t->Vumps)
                if (v.Health > 0) std::fprintf(stderr, " team %d at (%.0f, %.0f)", t->Index, v.Pos.X, v.Pos.Y);
        std::fprintf(stderr, "\n");
    } else {
        ++tally.Faults;
        std::fprintf(stderr, "fault: a match of %d teams of %d did not end within %d steps\n", nbTeams, nbVumps,
                     MaxStepsPerMatch);
    }
}

}

// Under the leak checker: SDL itself keeps a few hundred bytes of its video state past SDL_Quit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2"; }

namespace {
long long Count(int64_t n) { return static_cast<long long>(n); }

double Percent(int64_t part, int64_t whole) { return whole ? 100.0 * part / whole : 0.0; }

double PerMatch(int64_t n, const TTally& t) { return t.Matches ? double(n) / t.Matches : 0.0; }

// Median and worst of the turns per match.
std::pair<int32_t, int32_t> TurnSpread(std::vector<int32_t> turns)
{
    if (turns.empty()) return {0, 0};
    std::sort(turns.begin(), turns.end());
    return {turns[turns.size() / 2], turns.back()};
}

// One line per terrain; the columns are those of the whole run's report.
void ReportTerrain(const std::string& name, const TTally& t)
{
    const auto [median, worst] = TurnSpread(t.MatchTurns);
    std::printf("  %-18s %5lld %4lld %6lld %5.1f %5.1f %5.1f %5.1f %7lld %5.1f %6lld %5.1f %4d %5d %5lld %5lld %6.1f\n",
                name.c_str(), Count(t.Matches), Count(t.Stalemates), Count(t.Shots), Percent(t.Hurting, t.Shots),
                Percent(t.HurtingBy[WeaponBazooka], t.ShotsBy[WeaponBazooka]),
                Percent(t.HurtingBy[WeaponBow], t.ShotsBy[WeaponBow]),
                Percent(t.HurtingBy[WeaponGun], t.ShotsBy[WeaponGun]), Count(t.OwnDamage),
                Percent(t.OwnHurting, t.Shots), Count(t.Idle), PerMatch(t.Turns, t), median, worst, Count(t.Teleports),
                Count(t.Passes), PerMatch(t.CratesLeft, t));
}

void Report(const TTally& t, double seconds, size_t terrains)
{
    std::printf("computer-only soak: %.0f s, %zu terrains\n", seconds, terrains);
    std::printf("  matches %lld: ended %lld, stalemates %lld; turns %lld, steps %lld\n", Count(t.Matches),
                Count(t.Ended), Count(t.Stalemates), Count(t.Turns), Count(t.Steps));
    std::printf("  shots %lld, damaging an enemy %lld (%.1f%%); teleports %lld, passes %lld\n", Count(t.Shots),
                Count(t.Hurting), Percent(t.Hurting, t.Shots), Count(t.Teleports), Count(t.Passes));
    std::printf("  idle turns %lld (%lld with a shot refused)\n", Count(t.Idle), Count(t.Refused));
    std::printf("  own side: %lld health lost to its own shots, %lld shots (%.1f%%) hurting it\n", Count(t.OwnDamage),
                Count(t.OwnHurting), Percent(t.OwnHurting, t.Shots));
    for (int32_t w = 0; w < WeaponCount; ++w)
        if (t.ShotsBy[w] > 0)
            std::printf("    %-18s %6lld shots, %5.1f%% damaging an enemy, %6lld own health lost\n",
                        WeaponLabel(static_cast<TWeaponId>(w)).c_str(), Count(t.ShotsBy[w]),
                        Percent(t.HurtingBy[w], t.ShotsBy[w]), Count(t.OwnDamageBy[w]));
    const auto [median, worst] = TurnSpread(t.MatchTurns);
    std::printf("  turns per match: average %.1f, median %d, worst %d\n", PerMatch(t.Turns, t), median, worst);
    std::printf("  per 100 shots %.1f own health lost; per 100 turns %.1f passes; crates left per match %.1f\n",
                t.Shots ? 100.0 * t.OwnDamage / t.Shots : 0.0, Percent(t.Passes, t.Turns), PerMatch(t.CratesLeft, t));
    std::printf("  worst physics step in which the computer planned: %.3f ms of processor time\n", t.WorstPlanFrameMs);
    std::printf("  faults %lld\n", Count(t.Faults));
}

void ReportLevel(int32_t level, const TTally& t)
{
    std::printf(
        "  level %d: %5lld matches, %lld stalemates, %lld faults; %5.1f%% of %lld shots hurt an enemy, %5.1f own "
        "health lost per 100 shots, %4.1f turns per match; worst planning step %.3f ms\n",
        level, Count(t.Matches), Count(t.Stalemates), Count(t.Faults), Percent(t.Hurting, t.Shots), Count(t.Shots),
        t.Shots ? 100.0 * t.OwnDamage / t.Shots : 0.0, PerMatch(t.Turns, t), t.WorstPlanFrameMs);
}
}

int main(int argc, char** argv)
{
    double seconds = 600;
    int32_t matches = 0;
    int32_t fixedLevel = AiLevelExact;
    bool everyLevel = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--matches" && i + 1 < argc)
            matches = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--level" && i + 1 < argc && std::string(argv[i + 1]) == "all")
            everyLevel = ++i > 0;
        else if (arg == "--level" && i + 1 < argc)
            fixedLevel = AiLevelOf(std::atoi(argv[++i])).Level;
        else
            seconds = std::atof(argv[i]);
    }
    if (!StartHeadlessSdl()) return 1;
    DriveTicks(0);
    RandomSeed(42);
    const std::vector<std::string> maps = ShippedTerrains();
    if (maps.empty()) std::printf("data/maps holds no terrain (fore_*.png): playing on terrains drawn in code\n");
    const size_t terrains = maps.empty() ? 3 : maps.size();
    std::vector<TTally> byTerrain(terrains), byLevel(AiLevelMax + 1);
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    {
        TMatchGround ground;
        TQuietStdout quiet;
        const auto more = [&](int32_t match) {
            return matches > 0 ? match < matches : elapsed() < seconds || match < static_cast<int32_t>(terrains);
        };
        for (int32_t match = 0; more(match); ++match) {
            const int32_t nbTeams = 2 + match % 3;
            const int32_t nbVumps = 2 + (match / 3) % 3;
            SurfacePtr terrain;
            if (maps.empty())
                terrain = HillsTerrain(1600 + 200 * (match % 3), 900, match);
            else
                ground.Map = maps[match % maps.size()];
            const int32_t level =
                everyLevel ? AiLevelMin + (match / static_cast<int32_t>(terrains)) % AiLevelMax : fixedLevel;
            TTally played;
            PlayMatch(ground, std::move(terrain), nbTeams, nbVumps, level, static_cast<uint64_t>(match), played);
            byTerrain[match % terrains] += played;
            byLevel[level] += played;
        }
    }
    TTally tally;
    for (const TTally& t : byTerrain) tally += t;
    Report(tally, elapsed(), terrains);
    std::printf("  %-18s %5s %4s %6s %5s %5s %5s %5s %7s %5s %6s %5s %4s %5s %5s %5s %6s\n", "terrain", "games", "stal",
                "shots", "hit%", "baz%", "bow%", "gun%", "ownhp", "own%", "idle", "turns", "med", "worst", "tele",
                "pass", "crates");
    for (size_t i = 0; i < terrains; ++i) ReportTerrain(maps.empty() ? "drawn hills" : maps[i], byTerrain[i]);
    if (everyLevel)
        for (int32_t level = AiLevelMin; level <= AiLevelMax; ++level) ReportLevel(level, byLevel[level]);
    SDL_Quit();
    return tally.Faults == 0 ? 0 : 1;
}
