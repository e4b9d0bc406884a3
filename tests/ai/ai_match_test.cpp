// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai.h"
#include "u_ai_engines.h"
#include "u_ai_world.h"
#include "u_data_files.h"
#include "u_physics_gifts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr int32_t FloorY = 500;
// 459: a standing Vump's position lies 41 pixels above the floor.
constexpr double StandY = FloorY - 41;

SurfacePtr OpenField()
{
    SurfacePtr t = MakeTerrain(2400, 800);
    Ground(t.get(), 0, FloorY, 2400, 300);
    return t;
}

// Frames until Done says so or the match ends; the frames run, or -1 when Limit was not enough.
template <typename TDone>
int32_t RunFrames(TMatchFixture& match, int32_t limit, TDone done)
{
    // A match that ends also returns its frame number, so a positive result alone does not prove
    // that done() came true.
    for (int32_t frame = 1; frame <= limit; ++frame)
        if (!match.Frame() || done()) return frame;
    return -1;
}

// Team 0 plays by hand, team 1 is the computer's, one Vump each unless the test asks for more.
struct TComputerMatch {
    explicit TComputerMatch(int32_t nbVumps = 1) : World{OpenField(), 2, nbVumps, 1, &Engines} {}

    // The computer's turn begins as the driver begins it.
    void ComputerTurn()
    {
        // Team 0 goes first so that NextTurn hands the turn to team 1.
        World.MakeCurrent(0, 0);
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(World.Physics->NextTurn());
        World.Physics->TakeNewTurn();
        ASSERT_EQ(World.Physics->Teams->Current.Team, 1);
    }
    bool TurnOver() const { return World.Physics->Teams->Current.Team != 1; }

    // Declaration order matters: World takes the address of Engines, and Ai dereferences a pointer
    // in Engines after World has been built.
    TAiEngines Engines;
    TAiWorld World;
    TAi& Ai = *Engines.Ai;
};

// A cell round the Vump standing at X with walls thicker than the reach of its launch point: nothing
// it fires gets out.
void ShutIn(SDL_Surface* terrain, int32_t x)
{
    Ground(terrain, x - 100, 320, 196, 40);
    Ground(terrain, x - 100, 320, 40, 180);
    Ground(terrain, x + 56, 320, 40, 180);
}

// Walls round the Vump standing at X: nothing gets in, nothing gets out.
void BoxIn(SDL_Surface* terrain, int32_t x)
{
    // For x 300 the roof spans 270 to 336 at height 380; the two walls run from there down to the
    // floor at 500.
    Ground(terrain, x - 30, 380, 66, 10);
    Ground(terrain, x - 30, 380, 10, 120);
    Ground(terrain, x + 26, 380, 10, 120);
}
}

TEST(AiMatch, BallisticShotThroughTheRealWeaponLandsOnItsTarget)
{
    // The arrow hurts only the Vump whose box it strikes: it shows that the flight planned is the flight flown.
    for (TWeaponId weapon : {WeaponBazooka, WeaponBow})
        for (int32_t wind : {-450, 0, 450}) {
            for (double dx : {-700.0, 350.0, 900.0}) {
                SCOPED_TRACE(testing::Message() << WeaponLabel(weapon) << ", wind " << wind << ", target at " << dx);
                TComputerMatch match;
                TPhysics& physics = *match.World.Physics;
                TVump& shooter = match.World.Stand(1, 0, 1200, StandY);
                TVump& target = match.World.Stand(0, 0, 1200 + dx, StandY);
                match.World.MakeCurrent(1, 0);
                physics.Teams->GetTeam(1)->Munitions[weapon == WeaponBow ? WeaponBazooka : WeaponBow] = 0;
                physics.Forces->Wind = {static_cast<double>(wind), 0};
                BuildTargets(*physics.Teams, match.Ai.Targets);
                ASSERT_TRUE(match.Ai.Shooter->Plan());
                ASSERT_EQ(match.Ai.Mode, TAiShoot::ModeBallistic);
                ASSERT_EQ(match.Ai.Shot.Weapon, weapon);
                physics.TakeNewTurn();
                physics.Fire(match.Ai.Shot);
                ASSERT_EQ(physics.GameStates->Current(), StateMotion);
                EXPECT_TRUE(match.World.UntilNextTurn(2000));
                if (weapon == WeaponBow) {
                    EXPECT_EQ(target.Health, 70);
                } else {
                    EXPECT_LT(target.Health, 100);
                }
                EXPECT_EQ(shooter.Health, 100);
            }
        }
}

// The planned shot fired through the real weapon, with only the given ballistic weapon in hand.
void FirePlannedShot(TComputerMatch& match, TWeaponId weapon)
{
    TPhysics& physics = *match.World.Physics;
    TTeam& team = *physics.Teams->GetTeam(1);
    // Emptying the other ballistic weapon leaves the planner just the one under test.
    team.Munitions[weapon == WeaponBow ? WeaponBazooka : WeaponBow] = 0;
    match.World.MakeCurrent(1, 0);
    // Built after the Vumps are in place, since Plan works from this list.
    BuildTargets(*physics.Teams, match.Ai.Targets);
    ASSERT_TRUE(match.Ai.Shooter->Plan());
    ASSERT_EQ(match.Ai.Shot.Weapon, weapon);
    physics.TakeNewTurn();
    physics.Fire(match.Ai.Shot);
    ASSERT_EQ(physics.GameStates->Current(), StateMotion);
    EXPECT_TRUE(match.World.UntilNextTurn(2000));
}

TEST(AiMatch, ShotsFromBehindAStepOrOverAMateHurtOnlyTheTarget)
{
    for (TWeaponId weapon : {WeaponBazooka, WeaponBow}) {
        SCOPED_TRACE(WeaponLabel(weapon));
        {
            // A step 30 pixels high just in front: the rocket starts below its top.
            TComputerMatch match;
            TVump& shooter = match.World.Stand(1, 0, 1000, StandY);
            // The raised ground begins 30 pixels right of the shooter at 1000 and reaches the
            // map's right edge; the target stands on it, 30 higher.
            Ground(match.World.Terrain(), 1030, FloorY - 30, 1370, 30);
            TVump& target = match.World.Stand(0, 0, 1600, StandY - 30);
            FirePlannedShot(match, weapon);
            EXPECT_EQ(shooter.Health, 100);
            EXPECT_LT(target.Health, 100);
        }
        {
            // A mate halfway to the enemy on level ground.
            TComputerMatch match(2);
            // With the shooter at 1000 and the target at 1600, a flat shot would have to pass this
            // mate.
            TVump& mate = match.World.Stand(1, 1, 1300, StandY);
            match.World.Stand(1, 0, 1000, StandY);
            TVump& target = match.World.Stand(0, 0, 1600, StandY);
            FirePlannedShot(match, weapon);
            EXPECT_EQ(mate.Health, 100);
            EXPECT_LT(target.Health, 100);
        }
    }
}

namespace {
// The computer plays its turns, the human team's turns pass by at once, until the enemy has lost
// health or Turns computer turns have gone by; the computer turns played, or -1 when none hurt it.
// Lines collects what the match said. Wind, when given, is the wind of every computer turn.
int32_t TurnsUntilHurt(TComputerMatch& match, const TVump& enemy, int32_t turns, std::vector<std::string>& lines,
                       std::optional<double> wind = std::nullopt)
{
    for (int32_t turn = 1; turn <= turns; ++turn) {
        match.ComputerTurn();
        if (wind) match.World.Physics->Forces->Wind = {*wind, 0};
        TStdoutCapture capture;
        const int32_t frames = RunFrames(match.World, 2000, [&] { return match.TurnOver(); });
        const auto said = capture.Lines();
        lines.insert(lines.end(), said.begin(), said.end());
        if (frames < 0) return -1;
        if (enemy.Health < 100) return turn;
    }
    return -1;
}

bool Said(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), "* Message * : " + line) != lines.end();
}

// No gun, no telepod: what is left must still find the enemy.
void Disarm(TComputerMatch& match, std::initializer_list<TWeaponId> weapons)
{
    TTeam& team = *match.World.Physics->Teams->GetTeam(1);
    for (TWeaponId w : weapons) team.Munitions[w] = 0;
}

}

TEST(AiMatch, APlayerStandingCloseIsAttackedWithinItsNextTurns)
{
    for (double dx : {-150.0, -120.0, -90.0, -60.0, -40.0, 40.0, 60.0, 90.0, 120.0, 150.0}) {
        SCOPED_TRACE(testing::Message() << "the player " << dx << " pixels across");
        TComputerMatch match;
        TVump& computer = match.World.Stand(1, 0, 1200, StandY);
        const TVump& player = match.World.Stand(0, 0, 1200 + dx, StandY);
        Disarm(match, {WeaponGun, WeaponTelepod});
        std::vector<std::string> lines;
        const int32_t turns = TurnsUntilHurt(match, player, 3, lines);
        EXPECT_GT(turns, 0);
        EXPECT_FALSE(Said(lines, "You pass your turn, loser!"));
        EXPECT_FALSE(Said(lines, "Not enough munitions for Gun"));
        EXPECT_GE(100 - player.Health, 100 - computer.Health);
    }
}

namespace {
// Drawn situations the computer must answer with a move that hurts the enemy within a few turns.
struct TSituation {
    const char* Name;
    void (*Draw)(TComputerMatch& match);
    int32_t Turns;
    std::optional<double> Wind;  // of every computer turn; otherwise drawn as in the game
};

const TSituation Situations[] = {
    {"an enemy beside a grave of the computer's team",
     [](TComputerMatch& match) {
         match.World.Stand(1, 0, 1200, StandY);
         match.World.Stand(0, 0, 1700, StandY);
         match.World.Stand(1, 1, 1740, StandY).Health = 0;  // a grave beside the enemy
     },
     1, std::nullopt},
    {"an enemy at the bottom of a pit",
     [](TComputerMatch& match) {
         SDL_Surface* t = match.World.Terrain();
         Ground(t, 0, FloorY - 200, 1500, 200);
         Ground(t, 1560, FloorY - 200, 840, 200);
         match.World.Stand(1, 0, 1000, StandY - 200);
         match.World.Stand(0, 0, 1527, StandY);
         Disarm(match, {WeaponBow, WeaponKrisboul, WeaponBombarVump});
     },
     1, 0},
    {"a strong head wind",
     [](TComputerMatch& match) {
         match.World.Stand(1, 0, 1600, StandY);
         match.World.Stand(0, 0, 800, StandY);
         Disarm(match, {WeaponGun});
     },
     1, 450},
    {"an enemy boxed in, out of the rockets' way",
     [](TComputerMatch& match) {
         match.World.Stand(1, 0, 1200, StandY);
         match.World.Stand(0, 0, 400, StandY);
         BoxIn(match.World.Terrain(), 400);
         Disarm(match, {WeaponKrisboul, WeaponBombarVump, WeaponTelepod});
     },
     4, std::nullopt},
    {"both boxed in, the computer with weapons that strike from above",
     [](TComputerMatch& match) {
         match.World.Stand(1, 0, 1200, StandY);
         match.World.Stand(0, 0, 400, StandY);
         BoxIn(match.World.Terrain(), 400);
         BoxIn(match.World.Terrain(), 1200);
         Disarm(match, {WeaponTelepod});
     },
     2, std::nullopt},
};
}

TEST(AiMatch, EverySituationGetsAMoveThatHurtsTheEnemy)
{
    for (const TSituation& situation : Situations) {
        SCOPED_TRACE(situation.Name);
        TComputerMatch match(2);
        situation.Draw(match);
        std::vector<std::string> lines;
        const int32_t turns = TurnsUntilHurt(match, match.World.Vump(0, 0), situation.Turns, lines, situation.Wind);
        EXPECT_GT(turns, 0);
        EXPECT_FALSE(Said(lines, "You pass your turn, loser!"));
        EXPECT_EQ(match.World.Vump(1, 0).Health, 100);
    }
}

TEST(AiMatch, WalledInWithNothingElseItTeleportsToAStandingPlaceAwayFromItsTeam)
{
    // Both of the computer's Vumps in one cell: whichever plays leaves the other behind.
    TComputerMatch match(2);
    match.World.Stand(1, 0, 1180, StandY);
    match.World.Stand(1, 1, 1220, StandY);
    match.World.Stand(0, 0, 300, StandY);
    ShutIn(match.World.Terrain(), 1200);
    Disarm(match, {WeaponKrisboul, WeaponBombarVump});
    match.ComputerTurn();
    EXPECT_GT(RunFrames(match.World, 2000, [&] { return match.TurnOver(); }), 0);
    EXPECT_EQ(match.World.Physics->Teams->GetTeam(1)->Munitions[WeaponTelepod], 2);
    const TVump& a = match.World.Vump(1, 0);
    const TVump& b = match.World.Vump(1, 1);
    const TVump& moved = a.Pos.X != 1180 ? a : b;
    EXPECT_TRUE(a.Pos.X == 1180 || b.Pos.X == 1220);
    TVector contact;
    EXPECT_FALSE(match.World.Physics->Collisions->HitsTerrain(moved, contact));
    EXPECT_TRUE(match.World.Physics->Collisions->IsOnGround(moved, contact));
    EXPECT_GT(VectorDistance(a.Pos, b.Pos), TAiShoot::BlastRadius);
}

TEST(AiMatch, ComputerOnlyMatchesEndOnEveryMap)
{
    std::vector<std::string> maps;
    std::error_code error;
    // With an error code, a missing folder gives no entries instead of throwing, and the test then
    // skips. The path is relative to the working directory.
    for (const auto& entry : std::filesystem::directory_iterator("data/maps", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("fore_", 0) == 0 && entry.path().extension() == ".png") maps.push_back(name);
    }
    if (maps.empty()) GTEST_SKIP() << "data/maps holds no terrain (fore_*.png); nothing to play on";
    for (const std::string& map : maps) {
        SCOPED_TRACE(map);
        TAiEngines engines;
        TMatchFixture match(LoadMapImage(map, ConvertAlpha), TMatchOptions{2, 2, 2, 0, 1, &engines});
        // The lambda never stops the run, so a positive count means that the match itself ended
        // within 100000 frames.
        EXPECT_GT(RunFrames(match, 100000, [] { return false; }), 0);
        EXPECT_TRUE(match.Statistics.Finished);
    }
}

TEST(AiMatch, AComputerTeamOnTheFirstTurnHasNotStartedAndAbandons)
{
    // Every team is the computer's; the first turn is dealt out before any computer turn starts.
    TAiEngines engines;
    TAiWorld world(OpenField(), 2, 1, 2, &engines);
    world.Stand(0, 0, 600, StandY);
    world.Stand(1, 0, 1600, StandY);
    world.Physics->Teams->GetTeam(0)->Munitions[WeaponTelepod] = 0;
    TStdoutCapture capture;
    EXPECT_TRUE(world.UntilNextTurn(10));
    const auto lines = capture.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "* Message * : The AI abandons!"), lines.end());
    EXPECT_EQ(world.Physics->Teams->Current.Team, 1);
    // The AI that gave up the first turn is running for the next one.
    EXPECT_TRUE(engines.Ai->Active);
}

TEST(AiMatch, WithNothingToFireItWalksToACrateCloseByAndPicksItUp)
{
    TComputerMatch match;
    match.World.Stand(1, 0, 1200, StandY);
    match.World.Stand(0, 0, 300, StandY);
    ShutIn(match.World.Terrain(), 300);
    Disarm(match, {WeaponBazooka, WeaponBow, WeaponGun, WeaponKrisboul, WeaponBombarVump, WeaponTelepod});
    auto& crates = static_cast<TGiftsManager&>(*match.World.Physics->Gifts).Gifts;
    auto crate = std::make_unique<TGift>();
    crate->Pos = {1000, FloorY - 33.0};
    crate->Landed = true;
    crate->Parachute = false;
    crate->Kind = GiftHealth;
    crates.push_front(std::move(crate));
    match.ComputerTurn();
    EXPECT_GT(RunFrames(match.World, 2000, [&] { return match.TurnOver(); }), 0);
    // Crates may have fallen as the turns began; the one that lay there is gone.
    EXPECT_EQ(std::count_if(crates.begin(), crates.end(),
                            [](const auto& c) { return std::fabs(c->Pos.X - 1000) < 40 && c->Landed; }),
              0);
    EXPECT_LT(match.World.Vump(1, 0).Pos.X, 1040);
}
