/*
 * Plays computer turns on real matches and checks how they end. Some tests call the planner and
 * then fire its shot by hand, others let the match run until the turn changes or the match is
 * over. Most put Vumps on a flat field, sometimes with a step or a box added, and read the outcome
 * from health, positions, munitions and printed messages. One test plays on the terrains found in
 * data/maps instead.
 */
#include "u_ai.h"
#include "u_ai_engines.h"
#include "u_ai_world.h"
#include "u_data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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
    for (int32_t wind : {-450, 0, 450}) {
        for (double dx : {-700.0, 350.0, 900.0}) {
            SCOPED_TRACE(testing::Message() << "wind " << wind << ", target at " << dx);
            TComputerMatch match;
            TPhysics& physics = *match.World.Physics;
            TVump& shooter = match.World.Stand(1, 0, 1200, StandY);
            TVump& target = match.World.Stand(0, 0, 1200 + dx, StandY);
            match.World.MakeCurrent(1, 0);
            physics.Forces->Wind = {static_cast<double>(wind), 0};
            BuildTargets(*physics.Teams, match.Ai.Targets);
            ASSERT_TRUE(match.Ai.Shooter->Plan());
            ASSERT_EQ(match.Ai.Mode, TAiShoot::ModeBallistic);
            // The plan may have picked another ballistic weapon; the rest of the shot stays as
            // planned.
            match.Ai.Shot.Weapon = WeaponBazooka;
            physics.TakeNewTurn();
            physics.Fire(match.Ai.Shot);
            ASSERT_EQ(physics.GameStates->Current(), StateMotion);
            EXPECT_TRUE(match.World.UntilNextTurn(2000));
            EXPECT_LT(target.Health, 100);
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

TEST(AiMatch, NothingToShootAndNoTelepodPassesTheTurn)
{
    TComputerMatch match;
    match.World.Stand(1, 0, 1200, StandY);
    match.World.Stand(0, 0, 300, StandY);
    // The enemy is walled in and the telepod is emptied below, which leaves passing as the way to
    // end the turn.
    BoxIn(match.World.Terrain(), 300);
    match.World.Physics->Teams->GetTeam(1)->Munitions[WeaponTelepod] = 0;
    match.ComputerTurn();
    TStdoutCapture capture;
    EXPECT_GT(RunFrames(match.World, 2000, [&] { return match.TurnOver(); }), 0);
    const auto lines = capture.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "* Message * : You pass your turn, loser!"), lines.end());
    EXPECT_EQ(match.World.Vump(1, 0).Pos.X, 1200);
}

TEST(AiMatch, NothingToShootTeleportsToAStandingPlace)
{
    TComputerMatch match;
    match.World.Stand(1, 0, 1200, StandY);
    match.World.Stand(0, 0, 300, StandY);
    BoxIn(match.World.Terrain(), 300);
    match.ComputerTurn();
    EXPECT_GT(RunFrames(match.World, 2000, [&] { return match.TurnOver(); }), 0);
    EXPECT_EQ(match.World.Physics->Teams->GetTeam(1)->Munitions[WeaponTelepod], 2);
    const TVump& vump = match.World.Vump(1, 0);
    EXPECT_NE(vump.Pos.X, 1200);
    // Landing at StandY shows that the Vump was put on the floor, not in the air or inside the
    // ground.
    EXPECT_EQ(vump.Pos.Y, StandY);
}

TEST(AiMatch, AUsedUpGunIsNotChosenAndTheTurnGoesOnToATeleport)
{
    TComputerMatch match;
    match.World.Stand(1, 0, 1200, StandY);
    match.World.Stand(0, 0, 1300, StandY);  // within its own reach: for the gun alone
    match.World.Physics->Teams->GetTeam(1)->Munitions[WeaponGun] = 0;
    match.ComputerTurn();
    TStdoutCapture capture;
    const int32_t frames = RunFrames(match.World, 2000, [&] { return match.TurnOver(); });
    const auto lines = capture.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("* Message * : Not enough munitions for Gun")), 0);
    // Well before the 42 s of the turn clock, at 50 ms a frame.
    EXPECT_GT(frames, 0);
    // 42000 / 50 is 840 frames for a full turn; the limit is half of that, 420.
    EXPECT_LT(frames, 42000 / 50 / 2);
    EXPECT_EQ(match.World.Physics->Teams->GetTeam(1)->Munitions[WeaponTelepod], 2);
    EXPECT_EQ(match.World.Vump(0, 0).Health, 100);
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
