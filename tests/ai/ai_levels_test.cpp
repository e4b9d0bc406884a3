// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai.h"
#include "u_ai_engines.h"
#include "u_ai_level_table.h"
#include "u_ai_world.h"
#include "u_physics_explosion.h"
#include "u_physics_gifts.h"
#include "u_physics_projectiles.h"
#include "u_ticks.h"
#include "u_weapons_engines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr int32_t FloorY = 500;
constexpr double StandY = FloorY - 41;

SurfacePtr Floor()
{
    SurfacePtr t = MakeTerrain(3000, 700);
    Ground(t.get(), 0, FloorY, 3000, 200);
    return t;
}

// Team 1 is the computer's, at the level each test gives it; team 0 the enemy.
struct LevelsFixture : ::testing::Test {
    TAiWorld World{Floor(), 2, 2, 1};
    TRecordingCallback Callback{*World.Physics->Teams};
    std::unique_ptr<TAi> Ai = std::make_unique<TAi>(Callback, *World.Physics->Teams, *World.Physics->Collisions,
                                                    World.Terrain(), nullptr, &World.Physics->Explosifs);

    void AtLevel(int32_t level) { World.Physics->Teams->GetTeam(1)->AiLevel = level; }

    // Steps, a frame of 50 ms at a time, through the plans until the computer fires.
    bool UntilFire()
    {
        for (int32_t frame = 0; frame < 4000 && Ai->State != TAi::StateFire; ++frame) {
            AdvanceTicks(50);
            Ai->Step();
        }
        Ai->Step();
        return Ai->State == TAi::StateFire && !Callback.Shots.empty();
    }

    // The shot the computer fires this turn, from a fresh turn of a match where Vumps are being hurt
    // (turn after turn in a test nobody is, which would count as a match standing still).
    TShot TurnShot()
    {
        Callback.Shots.clear();
        Ai->StartTurn();
        Ai->Stalled = 0;
        World.MakeCurrent(1, 0);
        EXPECT_TRUE(UntilFire());
        return Callback.Shots.empty() ? TShot{} : Callback.Shots.back();
    }

    TExplosif& Box(double x, double y)
    {
        TExplosif& box = World.Physics->Explosifs->Items.emplace_back();
        box.Pos = {x, y};
        return box;
    }
};
}

// Below the exact level the error grows with distance and wind; pauses grow as the level falls.
TEST(AiLevelRows, ErrorsGrowWithDistanceAndWindAndBeginnersThinkLonger)
{
    for (const TAiLevelRow& row : AiLevelRows) {
        SCOPED_TRACE(row.Name);
        EXPECT_GT(std::string(row.Name).size(), 0u);
        EXPECT_LE(row.Angle.At(300, 0), row.Angle.At(1500, 0));
        EXPECT_LE(row.Angle.At(1500, 0), row.Angle.At(1500, -400));
        EXPECT_LE(row.Power.At(300, 0), row.Power.At(1500, 400));
        EXPECT_GE(row.PausePercent, 100);
        if (row.Level < AiLevelExact) {
            EXPECT_LT(row.Angle.At(300, 0), row.Angle.At(1500, 400));
            EXPECT_GT(row.PausePercent, AiLevelOf(row.Level + 1).PausePercent);
        }
    }
    EXPECT_EQ(AiLevelOf(0).Level, AiLevelMin);
    EXPECT_EQ(AiLevelOf(9).Level, AiLevelMax);
}

// A near shot in calm air and a far one in a gale, at every level: the exact levels hit the solver's
// shot every time and draw nothing from their stream; below them the shot strays, within the row's
// bound, and further on the far shot than on the near one.
TEST_F(LevelsFixture, AimErrorsByLevelNearAndFarInWind)
{
    struct TSituation {
        double EnemyX;
        double Wind;
    };
    const TSituation near{1300, 0}, far{2600, 400};
    World.Stand(1, 0, 1000, StandY);
    for (const TAiLevelRow& row : AiLevelRows) {
        double spread[2] = {0, 0};
        for (int32_t s = 0; s < 2; ++s) {
            const TSituation& situation = s == 0 ? near : far;
            SCOPED_TRACE(std::string(row.Name) + (s == 0 ? " near" : " far"));
            World.Stand(0, 0, situation.EnemyX, StandY);
            Callback.Forces = {situation.Wind, 989};
            World.MakeCurrent(1, 0);
            AtLevel(AiLevelExact);
            BuildTargets(*World.Physics->Teams, Ai->Targets);
            ASSERT_TRUE(Ai->Shooter->Plan());
            const TShot exact = Ai->Shot;
            const double bound = row.Angle.At(std::fabs(situation.EnemyX - 1000), situation.Wind);
            AtLevel(row.Level);
            for (uint64_t seed = 1; seed <= 20; ++seed) {
                Ai->Dice.Seed(seed);
                const TShot shot = TurnShot();
                if (shot.Weapon != exact.Weapon) continue;  // the bow or the bazooka, drawn
                const double off = std::fabs(shot.Angle - exact.Angle);
                EXPECT_LE(off, bound + 0.5);
                EXPECT_LE(std::abs(shot.Power - exact.Power),
                          row.Power.At(std::fabs(situation.EnemyX - 1000), situation.Wind) * exact.Power + 1);
                spread[s] = std::max(spread[s], off);
            }
        }
        if (row.Angle.At(0, 0) == 0) {
            EXPECT_EQ(spread[0] + spread[1], 0) << row.Name;
        } else {
            EXPECT_GT(spread[1], spread[0]) << row.Name;
        }
    }
}

TEST_F(LevelsFixture, TheExactLevelDrawsNothingFromItsStream)
{
    World.Stand(1, 0, 1000, StandY);
    World.Stand(0, 0, 1400, StandY);
    AtLevel(AiLevelExact);
    Ai->Dice.Seed(5);
    TAiRandom fresh;
    fresh.Seed(5);
    TurnShot();
    EXPECT_EQ(Ai->Dice.Uniform(), fresh.Uniform());
}

// Once nobody has been hurt for long, the novice's far shot in a gale is the exact level's shot.
TEST_F(LevelsFixture, OnceTheMatchStandsStillEveryLevelAimsTrue)
{
    World.Stand(1, 0, 1000, StandY);
    World.Stand(0, 0, 2600, StandY);
    Callback.Forces = {400, 989};
    World.MakeCurrent(1, 0);
    BuildTargets(*World.Physics->Teams, Ai->Targets);
    ASSERT_TRUE(Ai->Shooter->Plan());
    const TShot exact = Ai->Shot;
    AtLevel(AiLevelMin);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        Ai->Dice.Seed(seed);
        Callback.Shots.clear();
        Ai->StartTurn();
        World.MakeCurrent(1, 0);
        Ai->Stalled = TAi::TrueAimTurns;
        ASSERT_TRUE(UntilFire());
        if (Callback.Shots.back().Weapon != exact.Weapon) continue;
        EXPECT_EQ(Callback.Shots.back().Angle, exact.Angle);
        EXPECT_EQ(Callback.Shots.back().Power, exact.Power);
    }
}

// Walled in, nothing to shoot, no telepod, nobody hurt for long: every level lets the armagedon loose,
// and once it has none passes; no level stalls a match.
TEST_F(LevelsFixture, EveryLevelEndsAMatchThatStandsStill)
{
    World.Stand(1, 0, 1000, StandY);
    World.Stand(0, 0, 300, StandY);
    Ground(World.Terrain(), 900, 320, 196, 40);
    Ground(World.Terrain(), 900, 320, 40, 180);
    Ground(World.Terrain(), 1056, 320, 40, 180);
    TTeam& team = *World.Physics->Teams->GetTeam(1);
    team.Munitions[WeaponBombarVump] = team.Munitions[WeaponKrisboul] = team.Munitions[WeaponTelepod] = 0;
    for (const TAiLevelRow& row : AiLevelRows) {
        SCOPED_TRACE(row.Name);
        AtLevel(row.Level);
        for (const TWeaponId expected : {WeaponArmagedon, WeaponAbandonment}) {
            team.Munitions[WeaponArmagedon] = expected == WeaponArmagedon ? 1 : 0;
            Callback.Shots.clear();
            Ai->StartTurn();
            World.MakeCurrent(1, 0);
            Ai->Stalled = TAi::StallTurns;
            ASSERT_TRUE(UntilFire());
            EXPECT_EQ(Callback.Shots.back().Weapon, expected);
        }
    }
}

// An enemy beside a box that stands beside the computer's own Vump: today's reckoning sees only the
// rocket's blast, which spares its Vump, and fires; the top level sees the box go off and holds back.
// A box beside two enemies adds to what a rocket there takes from them.
TEST_F(LevelsFixture, BoxesInTheTopLevelsReckoning)
{
    World.Stand(1, 0, 700, StandY);
    World.Stand(1, 1, 1620, StandY);
    World.Stand(0, 0, 1390, StandY);
    Box(1500, FloorY - 28);
    Callback.Forces = {0, 989};
    World.Physics->Teams->GetTeam(1)->Munitions[WeaponBow] = 0;
    World.Physics->Teams->GetTeam(1)->Munitions[WeaponGun] = 0;
    AtLevel(AiLevelExact);
    World.MakeCurrent(1, 0);
    BuildTargets(*World.Physics->Teams, Ai->Targets);
    EXPECT_TRUE(Ai->Shooter->Plan());
    AtLevel(AiLevelMax);
    EXPECT_FALSE(Ai->Shooter->Plan());

    World.Stand(1, 1, 2500, StandY);
    World.Stand(0, 1, 1610, StandY);
    const TVector beside{1390, FloorY - 20};
    AtLevel(AiLevelExact);
    const double plain = Ai->Shooter->BurstToll(beside).Enemy;
    AtLevel(AiLevelMax);
    EXPECT_GT(Ai->Shooter->BurstToll(beside).Enemy, plain + 10);
}

// The rotation's Vump stands walled in, its mate in the open within a rocket's flight of the enemy.
// The top level plays the mate, as a player clicks it; the exact level plays the rotation's Vump.
TEST_F(LevelsFixture, TheTopLevelPlaysTheVumpThatHasTheShot)
{
    SDL_Surface* t = World.Terrain();
    Ground(t, 800, FloorY - 120, 540, 20);
    Ground(t, 800, FloorY - 120, 20, 120);
    Ground(t, 1320, FloorY - 120, 20, 120);
    World.Stand(0, 0, 2200, StandY);
    World.HoldOnly(1, {WeaponBazooka});
    Callback.Forces = {0, 989};
    for (int32_t level : {AiLevelExact, AiLevelMax}) {
        SCOPED_TRACE(level);
        World.Stand(1, 0, 1000, StandY);
        World.Stand(1, 1, 1700, StandY);
        AtLevel(level);
        const TShot shot = TurnShot();
        const int32_t player = level == AiLevelMax ? 1 : 0;
        EXPECT_EQ(World.Physics->Teams->Current.Index, player);
        if (level == AiLevelMax) {
            EXPECT_EQ(shot.Weapon, WeaponBazooka);
            EXPECT_EQ(Ai->Mode, TAiShoot::ModeBallistic);
        }
    }
}

// An enemy in the open at full health and an arrow that reaches it: the exact level shoots the arrow
// and keeps the krisboul for when it has no shot; the top level weighs the block, which crushes the
// enemy, against the arrow, and shoots the arrow when the block would crush its own mate too.
TEST_F(LevelsFixture, TheTopLevelWeighsTheBlockAgainstItsShot)
{
    struct TCase {
        int32_t Level;
        bool MateInColumn;
        TWeaponId Fired;
    };
    for (const TCase c : {TCase{AiLevelExact, false, WeaponBow}, TCase{AiLevelMax, false, WeaponKrisboul},
                          TCase{AiLevelMax, true, WeaponBow}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.Level << (c.MateInColumn ? ", mate in the column" : ""));
        World.Stand(1, 0, 1000, StandY);
        World.Stand(0, 0, 1600, StandY);
        if (c.MateInColumn)
            World.Stand(1, 1, 1740, StandY);
        else
            World.Vump(1, 1).Health = 0;
        World.HoldOnly(1, {WeaponBow, WeaponKrisboul});
        World.Physics->Teams->GetTeam(1)->Munitions[WeaponBow] = 5;
        World.Physics->Teams->GetTeam(1)->Munitions[WeaponKrisboul] = 1;
        Callback.Forces = {0, 989};
        AtLevel(c.Level);
        const TShot shot = TurnShot();
        EXPECT_EQ(shot.Weapon, c.Fired);
        if (c.Fired == WeaponKrisboul) {
            EXPECT_NEAR(shot.Target.X, 1600, 1);
        }
    }
}

// On a shelf that ends above the sea: a blast throws a Vump standing at the edge into the water, not
// one standing inland. The top level counts the enemy it throws in as killed; today's reckoning sees a
// scratch.
TEST_F(LevelsFixture, TheTopLevelReckonsWhoTheBlastThrowsIntoTheWater)
{
    SDL_Surface* t = World.Terrain();
    SDL_FillRect(t, nullptr, SDL_MapRGBA(t->format, 0, 0, 0, 0));
    Ground(t, 0, FloorY, 1200, 200);
    World.Stand(1, 0, 400, StandY);
    TVump& edge = World.Stand(0, 0, 1185, StandY);
    TVump& inland = World.Stand(0, 1, 940, StandY);
    World.MakeCurrent(1, 0);
    const TVector blast{1060, FloorY - 23};
    EXPECT_TRUE(Ai->Surroundings->Drowns(edge, blast, StandardBlast, 989));
    EXPECT_FALSE(Ai->Surroundings->Drowns(inland, blast, StandardBlast, 989));
    inland.Health = 0;
    AtLevel(AiLevelExact);
    const double scratch = Ai->Shooter->BurstToll(blast).Enemy;
    EXPECT_LT(scratch, edge.Health);
    AtLevel(AiLevelMax);
    EXPECT_GT(Ai->Shooter->BurstToll(blast).Enemy, edge.Health);
}

// An enemy in a pit behind a wall, roofed over on the computer's side: no rocket, arrow or bullet
// reaches it, so today's computer finds no shot; the top level throws, and the grenade bursts where
// its flight, stepped with its bounces, said it would, and hurts the enemy.
TEST(AiLevelsInAMatch, TheTopLevelThrowsIntoAPitBehindAWall)
{
    TWeaponsEngines engines;
    TAiWorld world(Floor(), 2, 2, 1, &engines);
    SDL_Surface* t = world.Terrain();
    Ground(t, 1300, 200, 30, 300);  // the wall
    Ground(t, 1330, 200, 90, 20);   // its roof over the pit's near half
    SDL_Rect pit{1330, static_cast<Sint16>(FloorY), 120, 60};
    SDL_FillRect(t, &pit, SDL_MapRGBA(t->format, 0, 0, 0, 0));
    world.Stand(1, 0, 800, StandY);
    TVump& enemy = world.Stand(0, 0, 1340, FloorY + 60 - 41);
    TTeam& team = *world.Physics->Teams->GetTeam(1);
    team.Munitions[WeaponBombarVump] = team.Munitions[WeaponKrisboul] = 0;
    TRecordingCallback callback{*world.Physics->Teams};
    TAi ai(callback, *world.Physics->Teams, *world.Physics->Collisions, t);
    world.MakeCurrent(1, 0);
    BuildTargets(*world.Physics->Teams, ai.Targets);
    ASSERT_FALSE(ai.Shooter->Plan());

    team.AiLevel = AiLevelMax;
    ai.StartTurn();
    world.MakeCurrent(1, 0);
    for (int32_t frame = 0; frame < 4000 && callback.Shots.empty(); ++frame) {
        AdvanceTicks(50);
        ai.Step();
    }
    ASSERT_FALSE(callback.Shots.empty());
    const TShot shot = callback.Shots.front();
    ASSERT_EQ(ai.Mode, TAiShoot::ModeThrow);
    const std::vector<TVector> predicted = ai.Thrower->Bursts(world.Vump(1, 0), shot.Weapon, shot.Angle, shot.Power);
    ASSERT_FALSE(predicted.empty());

    // The same throw through the match, fired by hand in the calm the plan assumed.
    team.IsAi = false;
    ASSERT_TRUE(world.UntilPlayable());
    world.MakeCurrent(1, 0);
    world.Physics->Forces->Wind = {0, 0};
    const int32_t before = enemy.Health;
    world.Physics->Fire(shot);
    ASSERT_EQ(world.State(), StateMotion);
    // Each burst lies where a projectile was when it went: the grenade, or the fragments of its stage.
    auto& flying = static_cast<TProjectilesManager&>(*world.Physics->Projectiles).List;
    std::vector<TVector> last;
    std::vector<TVector> bursts;
    for (int32_t frame = 0; frame < 600 && !(bursts.size() >= predicted.size() && flying.empty()); ++frame) {
        std::vector<TVector> now;
        for (const auto& p : flying) now.push_back(p->Pos);
        const size_t explosions = world.Physics->Explosions->Explosions.size();
        world.Frame();
        if (world.Physics->Explosions->Explosions.size() > explosions && bursts.empty()) bursts = now;
    }
    ASSERT_FALSE(bursts.empty());
    EXPECT_NEAR(bursts[0].X, predicted[0].X, 2);
    EXPECT_NEAR(bursts[0].Y, predicted[0].Y, 2);
    world.Frames(200);
    EXPECT_LT(enemy.Health, before);
}

// The air strike's bombs scatter as the plane lets them go: beside the first column where today's
// reckoning finds that a strike on the enemy spares the computer's Vump, the top level, which allows
// for the scatter, still holds back.
TEST_F(LevelsFixture, TheTopLevelAllowsForTheAirStrikesScatter)
{
    World.Stand(0, 0, 1400, StandY);
    TVump& mate = World.Stand(1, 1, 1400, StandY);
    World.Stand(1, 0, 400, StandY);
    Callback.Forces = {0, 989};
    World.MakeCurrent(1, 0);
    TVector landing;
    AtLevel(AiLevelExact);
    while (mate.Pos.X < 2000 && !Ai->Strikes->StrikeSpares(1400, landing)) World.Stand(1, 1, mate.Pos.X + 5, StandY);
    ASSERT_LT(mate.Pos.X, 2000);
    AtLevel(AiLevelMax);
    EXPECT_FALSE(Ai->Strikes->StrikeSpares(1400, landing));
    World.Stand(1, 1, mate.Pos.X + 2 * TAiStrikes::StrikeScatter + 10, StandY);
    EXPECT_TRUE(Ai->Strikes->StrikeSpares(1400, landing));
}

// A crate on the floor within its reach: a hurt Vump of the top level walks to it before it shoots,
// an unhurt one shoots from where it stands; today's computer shoots at once either way.
TEST_F(LevelsFixture, AHurtVumpOfTheTopLevelFetchesACrateFirst)
{
    TCrateList crates;
    TGift& crate = *crates.emplace_back(std::make_unique<TGift>());
    crate.Pos = {1250, FloorY - 33};
    crate.Landed = true;
    Ai = std::make_unique<TAi>(Callback, *World.Physics->Teams, *World.Physics->Collisions, World.Terrain(), &crates,
                               &World.Physics->Explosifs);
    TVump& vump = World.Stand(1, 0, 1000, StandY);
    World.Stand(0, 0, 1700, StandY);
    struct TCase {
        int32_t Level;
        int32_t Health;
        bool Walks;
    };
    for (const TCase& c :
         {TCase{AiLevelMax, 60, true}, TCase{AiLevelMax, 100, false}, TCase{AiLevelExact, 60, false}}) {
        SCOPED_TRACE(std::to_string(c.Level) + " at " + std::to_string(c.Health));
        AtLevel(c.Level);
        World.Stand(1, 0, 1000, StandY);
        vump.Health = c.Health;
        Ai->StartTurn();
        World.MakeCurrent(1, 0);
        for (int32_t frame = 0; frame < 400 && Ai->State != TAi::StateWalk && Ai->State != TAi::StateAim; ++frame) {
            AdvanceTicks(50);
            Ai->Step();
        }
        EXPECT_EQ(Ai->State == TAi::StateWalk, c.Walks);
    }
}

// Through the real match on a drawn field, an enemy beside the computer's Vump: the top level drops its
// dynamite there and walks out of the blast while the fuse burns, so the burst hurts only the enemy;
// the exact level knows no dynamite. A crate on each way out may be a trap: the top level then drops
// no stick.
TEST(AiLevelsFuse, TopLevelDropsDynamiteBesideAnEnemyAndIsClearOfTheBurst)
{
    struct TCase {
        int32_t Level;
        bool CratesOnTheWaysOut;
        bool Drops;
    };
    for (const TCase c :
         {TCase{AiLevelMax, false, true}, TCase{AiLevelExact, false, false}, TCase{AiLevelMax, true, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.Level
                                        << (c.CratesOnTheWaysOut ? ", crates on the ways out" : ""));
        TAiEngines engines;
        TAiWorld world{Floor(), 2, 1, 1, &engines};
        TVump& own = world.Stand(1, 0, 1000, StandY);
        TVump& enemy = world.Stand(0, 0, 1070, StandY);
        world.Physics->Teams->GetTeam(1)->AiLevel = c.Level;
        for (const double x : {850.0, 1120.0})
            if (c.CratesOnTheWaysOut) {
                auto crate = std::make_unique<TGift>();
                crate->Pos = {x, FloorY - 33.0};
                crate->Landed = true;
                static_cast<TGiftsManager&>(*world.Physics->Gifts).Gifts.push_back(std::move(crate));
            }
        world.MakeCurrent(0, 0);
        ASSERT_TRUE(world.Physics->NextTurn());
        world.Physics->TakeNewTurn();
        for (int32_t frame = 0; frame < 2000 && world.State() != StateMotion; ++frame) world.Frame();
        ASSERT_EQ(world.State(), StateMotion);
        if (!c.Drops) {
            EXPECT_NE(engines.Ai->Shot.Weapon, WeaponDynamite);
            continue;
        }
        ASSERT_EQ(engines.Ai->Shot.Weapon, WeaponDynamite);
        for (int32_t frame = 0; frame < 200 && world.State() == StateMotion; ++frame) world.Frame();
        ASSERT_NE(world.State(), StateMotion);
        EXPECT_GT(std::fabs(own.Pos.X - 1000), 200);
        EXPECT_TRUE(world.UntilNextTurn(2000));
        EXPECT_EQ(own.Health, 100);
        EXPECT_LT(enemy.Health, 100);
    }
}
