// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's ladder: a fixed list of two-team matches of 4 Vumps a team, level against level, on
// every terrain of data/maps, with several seeds (every other one with explosive boxes about) and each
// side starting in turn; then a scripted newcomer against levels 1, 2 and 5. Each match has its own
// seed (the shared generator, the driven clock and the computer's own stream), so the report is the same
// whatever the number of worker processes (-j N, 4 by default); --only A:B plays one pair, --round R the
// list with the next seeds, --list adds a line per match. A draw, or a match cut at the turn limit, is no
// one's win.
//
// The newcomer: each of its turns it picks the nearest enemy (the nearest beyond its own blast's
// reach, when there is one), works out the bazooka's aim a player would want (the flight over the
// terrain without the wind, which it ignores), misjudges it by up to 10 degrees and 25 % of the power,
// and enters it as the keys allow: the angle in the aim key's steps of 6 degrees, the power as the
// nearest value of the charge sequence. It never walks nor ropes.
#include "ai_match.h"
#include "shipped_terrains.h"
#include "u_ai.h"
#include "u_ai_engines.h"
#include "u_physics_gifts.h"
#include "u_random.h"
#include "u_round.h"
#include "u_ticks.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr int32_t VumpsPerTeam = 4;
constexpr int32_t SeedsPerTerrain = 4;
// Every other seed lays explosive boxes about, so that both a plain field and one with boxes are played.
constexpr int32_t BoxesOnField = 6;
constexpr int32_t TurnLimit = 120;
constexpr int32_t MaxSteps = 200000;
constexpr uint32_t FrameMs = 50;
constexpr int32_t Newcomer = 0;  // the newcomer's place where a level goes
constexpr int32_t ThinkFrames = 20;
constexpr double AimKeyStep = 6;
constexpr double AngleSlip = 10;
constexpr double PowerSlip = 0.25;

struct TSideFigures {
    int64_t Shots = 0, Hurting = 0, Taken = 0, OwnLoss = 0, Crates = 0, BoxShots = 0, HurtingAtBox = 0;
    std::array<int64_t, WeaponCount> Weapons{}, HurtingBy{}, OwnLossBy{};
};

// What one match gave, by side (0 the first level named, 1 the second), plain data for the pipe.
struct TResult {
    int32_t Index = 0;
    int32_t Winner = -1;  // side, or -1
    int32_t Turns = 0;
    std::array<int32_t, 2> Left{};  // health standing at the end
    std::array<TSideFigures, 2> Sides{};
};

struct TFixture {
    std::string Map;
    uint64_t Seed = 0;
    std::array<int32_t, 2> Levels{};  // side 0 plays as team 0 unless Swapped
    bool Swapped = false;
    int32_t Boxes = 0;
};

// The charge sequence of the power gauge, as the held Return key climbs it.
std::vector<int32_t> ChargeSequence()
{
    std::vector<int32_t> powers{0};
    while (powers.back() < PowerMax) powers.push_back(std::min(powers.back() + powers.back() / 15 + 50, PowerMax));
    return powers;
}

int32_t NearestCharge(double power)
{
    static const std::vector<int32_t> powers = ChargeSequence();
    return *std::min_element(powers.begin(), powers.end(),
                             [&](int32_t a, int32_t b) { return std::fabs(a - power) < std::fabs(b - power); });
}

// The player's newcomer, playing the team whose turn it is; one shot per turn.
class TNewcomer {
public:
    TNewcomer(TPhysics& physics, TAi& ai, uint64_t seed) : Physics(physics), Ai(ai) { Dice.Seed(seed); }

    void Play()
    {
        TTeamsManager& teams = *Physics.Teams;
        if (Physics.GameStates->Current() != StateNormal || Physics.NewTurn) {
            Frame = 0;
            return;
        }
        if (++Frame != ThinkFrames) return;
        TVump* vump = teams.GetCurrentVump();
        if (vump == nullptr) return;
        BuildTargets(teams, Targets);
        if (Targets.empty()) return;
        // Nobody fires a rocket at an enemy beside their own feet while another stands further off.
        const auto far = std::find_if(Targets.begin(), Targets.end(), [&](const TVump* t) {
            return VectorDistance(t->Pos, vump->Pos) > TAiShoot::BlastRadius;
        });
        const TVump& target = far != Targets.end() ? **far : *Targets.front();
        double angle = 0, power = 0;
        Want(*vump, target, angle, power);
        angle += (Dice.Uniform() * 2 - 1) * AngleSlip;
        power *= 1 + (Dice.Uniform() * 2 - 1) * PowerSlip;
        // The keys: a facing, then the aim in its steps from level, folded to that side.
        const bool right = std::cos(angle * Pi / 180) >= 0;
        const double folded = std::clamp(Round(FoldAimAngle(angle) / AimKeyStep) * AimKeyStep, -90.0, 90.0);
        vump->Facing = right ? DirectionRight : DirectionLeft;
        TShot shot;
        shot.Weapon = WeaponBazooka;
        shot.Angle = right ? folded : 180 - folded;
        shot.Power = NearestCharge(power);
        shot.Facing = vump->Facing;
        Physics.Fire(shot);
    }

private:
    // The aim it means: the windless flight over the terrain, or when none clears it, the windless
    // 45-degree arc a player would try.
    void Want(const TVump& vump, const TVump& target, double& angle, double& power)
    {
        const TVector still{0, Physics.Forces->Gravity.Y}, goal = TAiShoot::AimPoint(target);
        TAiAim aim;
        Ai.Shooter->Survey();
        if (Ai.Shooter->SolveLaunch(vump, &target, goal, still, WeaponBazooka, aim)) {
            angle = aim.Angle;
            power = aim.Power;
            return;
        }
        const TVector from = vump.GetLaunchPoint(45);
        const double dx = std::fabs(goal.X - from.X), up = from.Y - goal.Y;
        angle = goal.X >= from.X ? 45 : 135;
        power = dx > up ? std::sqrt(still.Y * dx * dx / (dx - up)) : PowerMax;
    }

    TPhysics& Physics;
    TAi& Ai;
    TAiRandom Dice;
    TTargetList Targets;
    int32_t Frame = 0;
};

// One turn as the ladder watches it.
struct TTurn {
    int32_t Team = -1;
    std::vector<int32_t> Before;
    bool Fired = false;
    bool Aimed = false;
    bool AtBox = false;  // aimed at a box, to set it off beside enemies
    uint8_t Weapon = WeaponBazooka;
};

// Where the crates lay before a step: one gone after it from under the current Vump was picked up by
// it, one gone elsewhere drowned.
struct TCrateSpot {
    const TGift* Crate;
    TVector Pos;
    double Width, Height;
};

std::vector<TCrateSpot> CrateSpots(TPhysics& physics)
{
    std::vector<TCrateSpot> spots;
    for (const auto& crate : static_cast<TGiftsManager&>(*physics.Gifts).Gifts)
        spots.push_back(
            {crate.get(), crate->Pos, static_cast<double>(crate->Width), static_cast<double>(crate->Height)});
    return spots;
}

int64_t CratesPickedUp(TPhysics& physics, const std::vector<TCrateSpot>& before)
{
    const TVump* vump = physics.Teams->GetCurrentVump();
    if (vump == nullptr) return 0;
    const std::vector<TCrateSpot> after = CrateSpots(physics);
    constexpr double Slack = 4;
    int64_t taken = 0;
    for (const TCrateSpot& s : before) {
        const bool gone =
            std::none_of(after.begin(), after.end(), [&](const TCrateSpot& a) { return a.Crate == s.Crate; });
        taken += gone && vump->Pos.X < s.Pos.X + s.Width + Slack && s.Pos.X < vump->Pos.X + vump->Width + Slack &&
            vump->Pos.Y < s.Pos.Y + s.Height + Slack && s.Pos.Y < vump->Pos.Y + vump->Height + Slack;
    }
    return taken;
}

// The shot is aimed at the centre of a box lying about.
bool AimedAtBox(TAi& ai)
{
    const std::vector<TVector> boxes = ai.Surroundings->BoxCenters();
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](TVector box) { return VectorDistance(box, ai.Shooter->Goal) < 0.5; });
}

void CloseTurn(const TTurn& turn, TPhysics& physics, const TFixture& fixture, TResult& result)
{
    if (turn.Team < 0 || !turn.Fired || !turn.Aimed) return;
    TTeamsManager& teams = *physics.Teams;
    TSideFigures& side = result.Sides[turn.Team ^ static_cast<int32_t>(fixture.Swapped)];
    const std::vector<int32_t> after = Health(teams);
    ++side.Shots;
    const int64_t taken = HealthLost(teams, turn.Team, false, turn.Before, after);
    const bool hurt = taken > 0;
    side.Hurting += hurt;
    side.Taken += taken;
    side.HurtingBy[turn.Weapon] += hurt;
    const int64_t own = HealthLost(teams, turn.Team, true, turn.Before, after);
    side.OwnLoss += own;
    side.OwnLossBy[turn.Weapon] += own;
    ++side.Weapons[turn.Weapon];
    side.BoxShots += turn.AtBox;
    side.HurtingAtBox += turn.AtBox && hurt;
}

bool Alive(TTeam& team)
{
    for (const TVump& v : team.Vumps)
        if (v.Health > 0) return true;
    return false;
}

TResult PlayMatch(TMatchGround& ground, const TFixture& fixture, int32_t index)
{
    TResult result;
    result.Index = index;
    RandomSeed(fixture.Seed);
    DriveTicks(0);
    TAiEngines engines;
    TPhysics physics(
        ground.Noise, ground.Messages,
        TMatchSetup{.NbTeams = 2, .NbVumps = VumpsPerTeam, .NbAi = 2, .NbExplosifs = fixture.Boxes, .GameMap = fixture.Map},
        ground.Statistics, &engines, nullptr);
    TTeamsManager& teams = *physics.Teams;
    engines.Ai->Dice.Seed(fixture.Seed * 7 + 1);
    std::unique_ptr<TNewcomer> newcomer;
    for (int32_t side = 0; side < 2; ++side) {
        TTeam& team = *teams.Teams[side ^ static_cast<int32_t>(fixture.Swapped)];
        const int32_t level = fixture.Levels[side];
        team.IsAi = level != Newcomer;
        team.AiLevel = level == Newcomer ? AiLevelExact : level;
        if (level == Newcomer) newcomer = std::make_unique<TNewcomer>(physics, *engines.Ai, fixture.Seed * 13 + 5);
    }
    TTurn turn;
    bool going = true;
    for (int32_t steps = 0; going && steps < MaxSteps && result.Turns < TurnLimit; ++steps) {
        AdvanceTicks(FrameMs);
        physics.GameStates->Update();
        const TTeam* current = teams.GetCurrentTeam();
        if (newcomer && current != nullptr && !current->IsAi) newcomer->Play();
        const std::vector<TCrateSpot> crates = CrateSpots(physics);
        going = physics.Step();
        if (current != nullptr)
            result.Sides[current->Index ^ static_cast<int32_t>(fixture.Swapped)].Crates += CratesPickedUp(physics, crates);
        if (!turn.Fired && physics.GameStates->Current() == StateMotion) {
            turn.Fired = true;
            const bool human = current != nullptr && !current->IsAi;
            turn.Aimed = human || engines.Ai->Mode != TAiShoot::ModeNone;
            turn.Weapon = human ? TWeaponId{WeaponBazooka} : engines.Ai->Shot.Weapon;
            turn.AtBox = !human && AimedAtBox(*engines.Ai);
        }
        if (physics.TakeNewTurn()) {
            CloseTurn(turn, physics, fixture, result);
            ++result.Turns;
            turn = TTurn{teams.Current.Team, Health(teams)};
        }
    }
    CloseTurn(turn, physics, fixture, result);
    physics.GameStates->Clear();
    for (int32_t side = 0; side < 2; ++side)
        result.Left[side] = static_cast<int32_t>(teams.Teams[side ^ static_cast<int32_t>(fixture.Swapped)]->TotalHealth());
    if (!going) {
        const bool first = Alive(*teams.Teams[0]), second = Alive(*teams.Teams[1]);
        if (first != second) result.Winner = (first ? 0 : 1) ^ static_cast<int32_t>(fixture.Swapped);
    }
    return result;
}

// Every pair of neighbouring levels, then the newcomer against levels 1, 2 and 5; the higher level (or
// the newcomer) first. Each pair plays every terrain with each seed, each side starting in turn.
// Round R plays the same list with the next seeds, for the spread of the figures.
std::vector<TFixture> Fixtures(const std::vector<std::string>& maps, int32_t round)
{
    std::vector<std::array<int32_t, 2>> pairs;
    for (int32_t level = AiLevelMin + 1; level <= AiLevelMax; ++level) pairs.push_back({level, level - 1});
    for (int32_t level : {1, 2, 5}) pairs.push_back({Newcomer, level});
    std::vector<TFixture> fixtures;
    for (const auto& pair : pairs)
        for (size_t m = 0; m < maps.size(); ++m)
            for (int32_t seed = round * SeedsPerTerrain; seed < (round + 1) * SeedsPerTerrain; ++seed)
                for (bool swapped : {false, true})
                    fixtures.push_back({maps[m], 1000003ULL * (m + 1) + 7919ULL * seed + 17, pair, swapped,
                                     seed % 2 == 1 ? BoxesOnField : 0});
    return fixtures;
}

// Plays the matches of one worker (every Workers-th from First) and writes their results to the pipe.
void Work(const std::vector<TFixture>& fixtures, size_t first, size_t workers, int out)
{
    TMatchGround ground;
    TQuietStdout quiet;
    for (size_t i = first; i < fixtures.size(); i += workers) {
        const TResult r = PlayMatch(ground, fixtures[i], static_cast<int32_t>(i));
        if (write(out, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) break;
    }
}

std::vector<TResult> PlayAll(const std::vector<TFixture>& fixtures, size_t workers)
{
    std::vector<TResult> results(fixtures.size());
    std::vector<int> pipes;
    std::vector<pid_t> children;
    for (size_t w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) break;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            Work(fixtures, w, workers, fds[1]);
            close(fds[1]);
            SDL_Quit();
            _exit(0);
        }
        close(fds[1]);
        pipes.push_back(fds[0]);
        children.push_back(child);
    }
    for (int fd : pipes) {
        TResult r;
        while (read(fd, &r, sizeof r) == static_cast<ssize_t>(sizeof r))
            if (r.Index >= 0 && static_cast<size_t>(r.Index) < results.size()) results[r.Index] = r;
        close(fd);
    }
    for (pid_t child : children) waitpid(child, nullptr, 0);
    return results;
}

struct TLevelFigures {
    TSideFigures Sides;
    std::vector<int32_t> WinTurns;
};

int32_t Median(std::vector<int32_t> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Share(int64_t part, int64_t whole) { return whole ? 100.0 * part / whole : 0.0; }

void Add(TSideFigures& to, const TSideFigures& from)
{
    to.Shots += from.Shots, to.Hurting += from.Hurting, to.Taken += from.Taken, to.OwnLoss += from.OwnLoss, to.Crates += from.Crates;
    to.BoxShots += from.BoxShots, to.HurtingAtBox += from.HurtingAtBox;
    for (size_t w = 0; w < to.Weapons.size(); ++w)
        to.Weapons[w] += from.Weapons[w], to.HurtingBy[w] += from.HurtingBy[w], to.OwnLossBy[w] += from.OwnLossBy[w];
}

std::string Name(int32_t level) { return level == Newcomer ? "the newcomer" : "level " + std::to_string(level); }

void PrintSide(const char* name, const TSideFigures& s)
{
    std::printf("  %s: %lld shots, %.0f %% hurt an enemy, %.1f enemy health taken and %.1f own health lost per 100 "
                "shots, %lld crates taken\n",
                name, static_cast<long long>(s.Shots), Share(s.Hurting, s.Shots),
                s.Shots ? 100.0 * s.Taken / s.Shots : 0.0,
                s.Shots ? 100.0 * s.OwnLoss / s.Shots : 0.0, static_cast<long long>(s.Crates));
    std::printf("   ");
    for (int32_t w = 0; w < WeaponCount; ++w)
        if (s.Weapons[w] > 0)
            std::printf(" %s %lld (%.0f %% hurt, own loss %lld);", WeaponLabel(static_cast<TWeaponId>(w)).c_str(),
                        static_cast<long long>(s.Weapons[w]), Share(s.HurtingBy[w], s.Weapons[w]),
                        static_cast<long long>(s.OwnLossBy[w]));
    std::printf(" of them at a box beside enemies %lld (%.0f %% hurt)\n", static_cast<long long>(s.BoxShots),
                Share(s.HurtingAtBox, s.BoxShots));
}

void Report(const std::vector<TFixture>& fixtures, const std::vector<TResult>& results)
{
    std::array<TLevelFigures, AiLevelMax + 1> levels{};
    std::array<TSideFigures, 2> head{};
    for (size_t i = 0; i < fixtures.size(); ++i)
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t level = fixtures[i].Levels[side];
            if (level == Newcomer || fixtures[i].Levels[1 - side] == Newcomer) continue;
            Add(levels[level].Sides, results[i].Sides[side]);
            if (results[i].Winner == side) levels[level].WinTurns.push_back(results[i].Turns);
            if (fixtures[i].Levels == std::array<int32_t, 2>{5, 4}) Add(head[side], results[i].Sides[side]);
        }
    // One line per pair, in the fixtures' order.
    for (size_t i = 0; i < fixtures.size();) {
        size_t j = i;
        int32_t wins = 0;
        for (; j < fixtures.size() && fixtures[j].Levels == fixtures[i].Levels; ++j) wins += results[j].Winner == 0;
        const int32_t played = static_cast<int32_t>(j - i);
        std::printf("%s beats %s in %d of %d matches (%.0f %%)\n", Name(fixtures[i].Levels[0]).c_str(),
                    Name(fixtures[i].Levels[1]).c_str(), wins, played, Share(wins, played));
        i = j;
    }
    std::printf("matches neither side won (a draw, or cut at the turn limit), and the newcomer's play:\n");
    for (size_t i = 0; i < fixtures.size();) {
        size_t j = i;
        int32_t open = 0;
        std::array<TSideFigures, 2> sides{};
        for (; j < fixtures.size() && fixtures[j].Levels == fixtures[i].Levels; ++j) {
            open += results[j].Winner < 0;
            for (int32_t side = 0; side < 2; ++side) Add(sides[side], results[j].Sides[side]);
        }
        std::printf("  %s against %s: %d\n", Name(fixtures[i].Levels[0]).c_str(), Name(fixtures[i].Levels[1]).c_str(), open);
        if (fixtures[i].Levels[0] == Newcomer)
            for (int32_t side = 0; side < 2; ++side) PrintSide(Name(fixtures[i].Levels[side]).c_str(), sides[side]);
        i = j;
    }
    std::printf("per level, over its ladder matches against other levels:\n");
    for (int32_t level = AiLevelMin; level <= AiLevelMax; ++level) {
        const TLevelFigures& f = levels[level];
        std::printf("  level %d: %.0f %% of %lld shots hurt an enemy, %.1f own health lost per 100 shots, median %d "
                    "turns to win (%zu wins)\n",
                    level, Share(f.Sides.Hurting, f.Sides.Shots), static_cast<long long>(f.Sides.Shots),
                    f.Sides.Shots ? 100.0 * f.Sides.OwnLoss / f.Sides.Shots : 0.0, Median(f.WinTurns),
                    f.WinTurns.size());
    }
    std::printf("level 5 against level 4, head to head:\n");
    PrintSide("level 5", head[0]);
    PrintSide("level 4", head[1]);
}

// --list: one line per match, for seeing where a level loses. The rotation starts after the first team,
// so the side that plays the second team starts.
void List(const std::vector<TFixture>& fixtures, const std::vector<TResult>& results)
{
    for (size_t i = 0; i < fixtures.size(); ++i) {
        const TFixture& f = fixtures[i];
        const TResult& r = results[i];
        const std::string map = f.Map.substr(f.Map.find_last_of('/') + 1);
        std::printf("%s against %s on %s, seed %llu, %d boxes, %s starts: %s after %d turns, health left %d to %d\n",
                    Name(f.Levels[0]).c_str(), Name(f.Levels[1]).c_str(), map.c_str(),
                    static_cast<unsigned long long>(f.Seed), f.Boxes, Name(f.Levels[f.Swapped ? 0 : 1]).c_str(),
                    r.Winner < 0 ? "nobody wins" : (Name(f.Levels[r.Winner]) + " wins").c_str(), r.Turns, r.Left[0],
                    r.Left[1]);
    }
}
}

// Under the leak checker: SDL itself keeps a few hundred bytes of its video state past SDL_Quit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2"; }

int main(int argc, char** argv)
{
    size_t workers = 4;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-j") == 0) workers = static_cast<size_t>(std::max(1, std::atoi(argv[i + 1])));
    if (!StartHeadlessSdl()) return 1;
    const std::vector<std::string> maps = ShippedTerrains();
    if (maps.empty()) {
        std::printf("data/maps holds no terrain (fore_*.png): the ladder plays the shipped terrains only\n");
        SDL_Quit();
        return 1;
    }
    int32_t round = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--round") == 0) round = std::max(0, std::atoi(argv[i + 1]));
    std::vector<TFixture> fixtures = Fixtures(maps, round);
    // --only A:B keeps one pair of the list (0 is the newcomer), for tuning a row.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--only") == 0) {
            int a = -1, b = -1;
            if (std::sscanf(argv[i + 1], "%d:%d", &a, &b) == 2)
                std::erase_if(fixtures, [&](const TFixture& s) { return s.Levels != std::array<int32_t, 2>{a, b}; });
        }
    std::printf(
        "computer ladder: %zu matches on %zu terrains, %d seeds each (every other one with %d boxes), each side "
        "starting in turn, %d Vumps a team, cut at %d turns\n",
        fixtures.size(), maps.size(), SeedsPerTerrain, BoxesOnField, VumpsPerTeam, TurnLimit);
    const std::vector<TResult> results = PlayAll(fixtures, workers);
    Report(fixtures, results);
    if (std::find_if(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "--list") == 0; }) != argv + argc)
        List(fixtures, results);
    SDL_Quit();
    return 0;
}
