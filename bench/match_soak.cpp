// SPDX-License-Identifier: GPL-3.0-or-later
// Soak run of the match engine: many headless matches on in-memory terrains (and the terrains of
// data/maps when present), each driven by random walking, jumping, rope and explosion commands on a
// driven clock. Counts a fault for every broken invariant and for a match that should end but does
// not. Usage: match_soak [seconds]. Exits non-zero on any fault.
#include "u_data_files.h"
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

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// Frames in which random commands are fed. A match still undecided then has all teams but the
// first killed, and EndBound more frames to finish, so no match runs past 6000 steps.
constexpr int32_t MatchSteps = 4000;
constexpr int32_t EndBound = 2000;  // frames for a decided match to end: a full turn clock and settling

struct TTerrainSource {
    std::string Name;
    // Called once per match, so that craters dug in one match are not there in the next.
    std::function<SurfacePtr()> Make;
};

class TSoakLayer : public TVumpLayer {
public:
    // Aim is held as for a Vump whose Facing is 1 and mirrored for the other side: 45 becomes 135.
    double GetAim(const TVump& vump) const override { return vump.Facing == 1 ? Aim : 180 - Aim; }
    void PaintGrave(const TVump&, SDL_Surface*) override { ++Graves; }
    double Aim = 45;
    int64_t Graves = 0;
};

void Fill(SDL_Surface* s, int x, int y, int w, int h)
{
    SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 110, 80, 50, 255));
}

SurfacePtr Blank(int w, int h)
{
    SurfacePtr s = CreateSurface(w, h, true);
    // Alpha 0 everywhere is open air; the terrains below are then built by filling opaque
    // rectangles into it.
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    return s;
}

SurfacePtr Hills()
{
    SurfacePtr s = Blank(1200, 600);
    for (int x = 0; x < 1200; ++x) {
        // The two waves add up to at most 110 either way, so the surface stays between y 270 and
        // 490 and every column has ground under it.
        const int top = 380 + static_cast<int>(80 * std::sin(x / 90.0) + 30 * std::sin(x / 23.0));
        Fill(s.get(), x, top, 1, 600 - top);
    }
    return s;
}

SurfacePtr Caves()
{
    SurfacePtr s = Blank(1000, 700);
    Fill(s.get(), 0, 0, 1000, 60);
    Fill(s.get(), 0, 500, 1000, 200);
    // Ledges at three heights (y 150, 190, 230), the last ending at x 980, inside the 1000 px
    // width.
    for (int i = 0; i < 8; ++i) Fill(s.get(), 60 + 120 * i, 150 + 40 * (i % 3), 80, 25);
    // A pillar hanging from the ceiling down to y 360, which leaves a gap of 140 px above the
    // floor.
    Fill(s.get(), 480, 60, 40, 300);
    return s;
}

SurfacePtr Islands()
{
    SurfacePtr s = Blank(1400, 500);
    // Gaps of 80 px between islands, with nothing below them down to the bottom edge.
    for (int i = 0; i < 6; ++i) Fill(s.get(), 40 + 230 * i, 300 - 30 * (i % 2), 150, 120);
    return s;
}

SurfacePtr Solid()
{
    SurfacePtr s = Blank(400, 300);
    Fill(s.get(), 0, 0, 400, 300);
    return s;
}

std::vector<TTerrainSource> Terrains()
{
    // The terrains made in code come first and need no files, so the list is never empty even when
    // data/maps cannot be opened.
    std::vector<TTerrainSource> all = {{"hills", Hills},
                                       {"caves", Caves},
                                       {"islands", Islands},
                                       {"empty", [] { return Blank(500, 400); }},
                                       {"solid", Solid}};
    if (DIR* dir = opendir("data/maps")) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            // rfind from position 0 can only match at the start, so this is a prefix test. The
            // lambda copies the name, which is gone at the end of this iteration, long before the
            // image is loaded.
            if (name.rfind("fore_", 0) == 0) all.push_back({name, [name] { return LoadMapImage(name, ConvertAlpha); }});
        }
        closedir(dir);
    }
    return all;
}

struct TTally {
    int64_t Matches = 0;
    int64_t Ended = 0;
    int64_t Steps = 0;
    int64_t Turns = 0;
    int64_t Explosions = 0;
    int64_t Faults = 0;
    std::vector<std::string> Notes;

    void Fault(const std::string& what)
    {
        ++Faults;
        // A broken invariant can recur at every step: all of them are counted, but only the first
        // 20 are kept as text.
        if (Notes.size() < 20) Notes.push_back(what);
    }
};

// The invariants that every step must keep.
void Check(TPhysics& p, const std::string& where, TTally& tally)
{
    for (const auto& team : p.Teams->Teams)
        for (const TVump& v : team->Vumps) {
            if (!std::isfinite(v.Pos.X) || !std::isfinite(v.Pos.Y) || !std::isfinite(v.Speed.X) ||
                !std::isfinite(v.Speed.Y) || !std::isfinite(v.Rotation))
                tally.Fault(where + ": a Vump left the numbers");
            if (v.Health < 0) tally.Fault(where + ": negative health");
        }
    // Written as a negated comparison so that a length that is not a number would count as a fault
    // too; a plain "< 1" would let it pass.
    for (const TRopeNode& n : p.Rope->GetRope().Nodes)
        if (!(n.Length >= 1)) tally.Fault(where + ": rope segment under 1 px");
}

// One random command per frame, weighted: mostly walking, some jumps, rope, Tab, explosions near the
// current Vump, shots (refused without weapons), and an early end of the turn clock.
void Command(TPhysics& p, TSoakLayer& layer, TTally& tally)
{
    // May be null, hence the tests before the explosions, which are placed around its position.
    const TVump* v = p.Teams->GetCurrentVump();
    // Rolls 18 to 39 match no branch, so more than half of the frames carry no command and the
    // match can move on undisturbed.
    const int32_t r = Random(40);
    if (r < 8) {
        p.Move(1, static_cast<uint8_t>(Random(2)));
    } else if (r < 10) {
        p.Move(0, 0);
    } else if (r == 10) {
        layer.Aim = Random(181) - 90;
        p.ToggleRope();
    } else if (r < 13) {
        p.RopeLength(Random(2) == 1);
    } else if (r == 13) {
        p.SwitchVump();
    } else if (r == 14 && v && Random(8) == 0) {
        // Within 150 px sideways and 100 px up or down. One frame in 320 on average, about 12 in
        // the 4000 command frames.
        p.Explosions->Explode(Vector(v->Pos.X + Random(301) - 150, v->Pos.Y + Random(201) - 100), 75, 75, 150);
        ++tally.Explosions;
    } else if (r == 15 && v && Random(10) == 0) {
        // Centred on the Vump itself with every figure doubled, one frame in 400 on average.
        p.Explosions->Explode(v->Pos, 150, 150, 300);
        ++tally.Explosions;
    } else if (r == 16) {
        TShot shot;
        shot.Weapon = static_cast<uint8_t>(Random(18));
        p.Fire(shot);
    } else if (r == 17) {
        // Starts the clock in the past, with all but 1000 of TurnTime already gone.
        p.Timer->StartIn(-TPhysics::TurnTime + 1000);
    }
}

// Can return 0, when the last teams die together; the caller therefore tests for fewer than two,
// not for exactly one.
int32_t AliveTeams(TPhysics& p)
{
    int32_t alive = 0;
    for (const auto& team : p.Teams->Teams) alive += team->TotalHealth() > 0;
    return alive;
}

// One match; true when it came to its end.
void RunMatch(const TTerrainSource& source, uint64_t seed, TTally& tally)
{
    // Must come before the first draw: setup and commands all draw from this seed, which the fault
    // notes name with the terrain. Adding or reordering a draw changes what every seed plays.
    RandomSeed(seed);
    TPreferences prefs;
    prefs.ActiveSounds = Random(2) == 0;
    const int32_t boxes = Random(11);
    TStatistics stats;
    TNoise noise(prefs);
    TFont font;
    TMessageList messages(font);
    TSoakLayer layer;
    const int32_t teams = 2 + Random(3);
    const int32_t vumps = 1 + Random(7);
    // Always below the number of teams, so at least one team is not a computer's.
    const int32_t ai = Random(teams);
    // The null stands where ai_soak.cpp passes its TAiEngines: this match is given no engine for
    // its computer teams. The layer is declared earlier, so it outlives the physics that points to
    // it.
    TPhysics p(noise, messages, TMatchSetup{.NbTeams = teams, .NbVumps = vumps, .NbAi = ai, .NbExplosifs = boxes},
               stats, nullptr, source.Make());
    p.VumpDisplay = &layer;
    ++tally.Matches;
    const std::string where = source.Name + " seed " + std::to_string(seed);
    // The first step after which fewer than two teams had health left, or -1 while the match is
    // open.
    int32_t decided = -1;
    bool running = true;
    for (int32_t step = 0; running && step < MatchSteps + EndBound; ++step) {
        if (p.TakeNewTurn()) ++tally.Turns;
        p.GameStates->Update();
        if (step < MatchSteps) Command(p, layer, tally);
        // Forces a decision, so that the ending of the match is tested even when the random play
        // settled nothing.
        if (step == MatchSteps)
            for (size_t t = 1; t < p.Teams->Teams.size(); ++t)
                for (TVump& v : p.Teams->Teams[t]->Vumps) p.Damage->Kill(v.Id);
        running = p.Step();
        AdvanceTicks(50);
        ++tally.Steps;
        Check(p, where, tally);
        if (decided < 0 && AliveTeams(p) < 2) decided = step;
        // A match decided at step 1000 is faulted at step 3001. One decided at step 3999 or later
        // reaches the loop's own bound first and is caught after the loop.
        if (running && decided >= 0 && step - decided > EndBound) {
            tally.Fault(where + ": decided at step " + std::to_string(decided) + " but still running");
            break;
        }
    }
    if (!running) {
        ++tally.Ended;
        // The end must also show in the statistics, not only in what Step returns.
        if (!stats.Finished) tally.Fault(where + ": ended without the finished mark");
    } else if (decided >= 0) {
        tally.Fault(where + ": did not end");
    }
    p.GameStates->Clear();
}
}

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    // The final 0 keeps a driver already set in the environment. Both must be set before SDL_Init,
    // which reads the video one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(800, 600, 32, 0)) {
        std::fprintf(stderr, "match_soak: no video: %s\n", SDL_GetError());
        return 2;
    }
    // The engine's diagnostic lines would drown the summary: they go to /dev/null during the run.
    std::fflush(stdout);
    // Keeps the real standard output open under another descriptor while stdout points to
    // /dev/null, so that dup2 can put it back for the summary.
    const int out = dup(1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) return 2;
    // Set once for the whole run: the clock carries on from one match to the next.
    DriveTicks(1000);
    const std::vector<TTerrainSource> terrains = Terrains();
    TTally tally;
    const auto start = std::chrono::steady_clock::now();
    uint64_t seed = 1;
    // Looked at only between matches, so the last one always runs to its end and the run can
    // exceed the given time.
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
        RunMatch(terrains[seed % terrains.size()], seed, tally);
        ++seed;
    }
    // Pushes what the engine left in the buffer to /dev/null; after dup2 it would land in the
    // summary.
    std::fflush(stdout);
    dup2(out, 1);
    close(out);
    std::printf(
        "match_soak: %zu terrains, %lld matches (%lld ended), %lld steps, %lld turns, %lld explosions, %lld faults\n",
        terrains.size(), static_cast<long long>(tally.Matches), static_cast<long long>(tally.Ended),
        static_cast<long long>(tally.Steps), static_cast<long long>(tally.Turns),
        static_cast<long long>(tally.Explosions), static_cast<long long>(tally.Faults));
    for (const std::string& note : tally.Notes) std::printf("  fault: %s\n", note.c_str());
    std::fflush(stdout);
    ReleaseTicks();
    // No SDL_Quit: the SDL 1.2 layer would drop its video surface unfreed there, and the leak checker
    // would report that instead of ours. The process ends here.
    return tally.Faults == 0 ? 0 : 1;
}
