// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapons_match.h"

#include "u_weapon_armagedon.h"
#include "u_weapon_bombarvump.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The shooter, team 0, at X 200 and the enemy, team 1, at 600, both placed for ground at row 400.
// A test with another terrain or more Vumps has to place them again after construction.
struct TDuel {
    explicit TDuel(SurfacePtr terrain = FlatGround(), const TMatchOptions& options = {})
        : M(std::move(terrain), options)
    {
        M.Place(0, 0, 200, 359);
        M.Place(1, 0, 600, 359);
        M.Match.Frames(3);
    }
    TWeaponsMatch M;
};

// Shot aims at the shooter's own position by default, so weapons that act on a clicked point get
// their target here.
TShot AimAt(TWeaponsMatch& m, TWeaponId weapon, TVector target)
{
    TShot s = m.Shot(weapon);
    s.Target = target;
    return s;
}
}

TEST(OddWeapons, TelepodHidesTheShooterAndPutsItOnTheClickedPointAtStepThirty)
{
    TDuel d;
    TVump& shooter = d.M.Vump(0, 0);
    d.M.Fire(AimAt(d.M, WeaponTelepod, Vector(500, 300)));
    // The shooter is seen during steps 1 to 9 and hidden from 10 to 29. One confetti burst marks
    // the place it leaves on step 1, another the place it will reach on step 20.
    for (int step = 1; step <= 29; ++step) {
        d.M.Match.Frame();
        ASSERT_EQ(d.M.State(), StateMotion) << step;
        EXPECT_EQ(shooter.Visible, step < 10) << step;
        if (step == 1 || step == 20) {
            const TParticlesFountain& confetti = *d.M.Particles().Fountains.front();
            EXPECT_EQ(confetti.Kind, FountainConfetti);
            EXPECT_DOUBLE_EQ(confetti.Position.X, step == 1 ? 200 : 500);
            EXPECT_EQ(confetti.Spread, 360);
        }
    }
    EXPECT_DOUBLE_EQ(d.M.Weapons().GetFocus().X, 500);
    // Until step 29 the shooter is hidden but not moved; the jump itself belongs to step 30.
    EXPECT_NEAR(shooter.Pos.X, 200, 1e-9);
    d.M.Match.Frame();
    EXPECT_NE(d.M.State(), StateMotion);
    EXPECT_TRUE(shooter.Visible);
    // The physics step that follows the weapon's has already let it fall a little.
    EXPECT_DOUBLE_EQ(shooter.Pos.X, 500);
    EXPECT_NEAR(shooter.Pos.Y, 300, 3);
    EXPECT_EQ(d.M.Played(SoundTelepod), 1);
    EXPECT_EQ(d.M.Team(0).Munitions[WeaponTelepod], 2);
}

TEST(OddWeapons, BomberDropsThreeRocketsOnceFiftyPixelsBeforeTheTarget)
{
    TDuel d;
    d.M.Fire(AimAt(d.M, WeaponBombarVump, Vector(300, 380)));
    // The cast gives access to the weapon's own state. The pointer is borrowed from Current, which
    // is emptied when the weapon ends, so it must not be used after RunWeapon.
    const auto* bomber = dynamic_cast<const TWeaponBombarVump*>(d.M.Weapons().Current.get());
    ASSERT_NE(bomber, nullptr);
    EXPECT_EQ(d.M.Played(SoundFire), 0);
    // The plane's X is its age times 20, and the weapon steps before the plane ages: 260 on step 14.
    d.M.Match.Frames(13);
    // The drop is due at X 250, which is 300 less 50. Step 13 still sees the plane at 240.
    EXPECT_FALSE(bomber->Dropped);
    d.M.Match.Frame();
    ASSERT_TRUE(bomber->Dropped);
    EXPECT_DOUBLE_EQ(bomber->Plane->Pos.X, 260);
    EXPECT_EQ(d.M.Played(SoundFire), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(bomber->Bombs[i], nullptr);
        // Takes off the part of the start that is fixed, 10 pixels more for each bomb; what
        // remains is a scatter from 0 up to 50.
        const double dx = bomber->Bombs[i]->Pos.X - 262.5 - 10 * i;
        EXPECT_GE(dx, 0);
        EXPECT_LT(dx, 50);
    }
    EXPECT_EQ(d.M.Played(SoundPlane), 14);
    d.M.RunWeapon();
    EXPECT_EQ(d.M.ExplosionCount(), 3u);
    EXPECT_GT(d.M.Played(SoundFuiii), 0);
    EXPECT_TRUE(d.M.Projectiles().List.empty());
}

TEST(OddWeapons, BomberAimedNearTheLeftEdgeDropsAtOnceAndABombInTheWaterOnlySplashes)
{
    // A single pillar from X 150 to 260 with open water on both sides. The enemy is moved onto it
    // because nothing would hold it at 600.
    TDuel d(TerrainFromRects(800, 600, {{150, 400, 110, 200}}));
    d.M.Place(1, 0, 160, 359);
    // Fifty pixels before 20 is -30, which the plane has passed from the start, so the first step
    // drops the bombs, left of the pillar.
    d.M.Fire(AimAt(d.M, WeaponBombarVump, Vector(20, 300)));
    d.M.Match.Frame();
    const auto* bomber = dynamic_cast<const TWeaponBombarVump*>(d.M.Weapons().Current.get());
    ASSERT_NE(bomber, nullptr);
    EXPECT_TRUE(bomber->Dropped);
    d.M.RunWeapon();
    EXPECT_EQ(d.M.ExplosionCount(), 0u);
    EXPECT_EQ(d.M.Played(SoundWaterfall), 3);
}

TEST(OddWeapons, GuidedMissileTurnsByAHundredAndSeventyRadiansPerArrowKey)
{
    TDuel d;
    // The speed of 750 checked below does not follow the power of 2000 given here.
    d.M.Fire(d.M.Shot(WeaponGuidedMissile, 45, 2000));
    ASSERT_TRUE(d.M.Weapons().CurrentAcceptsInput());
    TProjectile& missile = *d.M.Projectiles().List.front();
    EXPECT_FALSE(missile.Gravity);
    EXPECT_FALSE(missile.Windborne);
    EXPECT_NEAR(VectorLength(missile.Speed), 750, 1e-9);
    d.M.Match.Frame();
    // Only left and right turn the missile. The other keys are taken in and used up without any
    // effect on Speed.
    const struct {
        int32_t Key;
        double Turn;
    } keys[] = {{SDLK_RIGHT, 170}, {SDLK_LEFT, -170}, {SDLK_UP, 0}, {SDLK_DOWN, 0}, {'a', 0}};
    for (const auto& k : keys) {
        // Read anew for every key, as the turns add up from one key to the next.
        const TVector before = missile.Speed;
        d.M.Physics().SendKey(k.Key);
        d.M.Match.Frame();
        const TVector expected = VectorRotate(before, k.Turn);
        EXPECT_NEAR(missile.Speed.X, expected.X, 1e-9) << k.Key;
        EXPECT_NEAR(missile.Speed.Y, expected.Y, 1e-9) << k.Key;
        EXPECT_FALSE(d.M.Weapons().Context.InputPending);
    }
    // 170 radians is 27 turns and about 20.28 degrees, clockwise on screen for the right arrow.
    EXPECT_NEAR(std::remainder(170.0, 2 * M_PI) * 180 / M_PI, 20.28, 0.01);
}

TEST(OddWeapons, GuidedMissileLostPastTheEdgeStillLeavesItsPuff)
{
    TDuel d;
    // Angle 180 flies left. After 12 steps the missile is at 178 - 450 = -272, still within the
    // limit; the 13th brings it to -309.5.
    d.M.Fire(d.M.Shot(WeaponGuidedMissile, 180, 0));
    const int32_t steps = d.M.RunWeapon();
    // From X 178 at 37.5 pixels a step: below -300 after 13 steps, seen by the weapon on the 14th.
    EXPECT_EQ(steps, 14);
    EXPECT_EQ(d.M.LastMessage(), "You lost control !");
    EXPECT_EQ(CountFountains(d.M.Particles(), FountainTinySmoke), 1);
    EXPECT_EQ(d.M.ExplosionCount(), 0u);
    EXPECT_EQ(d.M.Team(0).Munitions[WeaponGuidedMissile], 1);
}

TEST(OddWeapons, GuidedMissileExplodesOnAVump)
{
    TDuel d;
    // Power 0 still flies, since the missile has its own speed, and angle 0 leads straight to the
    // enemy.
    d.M.Fire(d.M.Shot(WeaponGuidedMissile, 0, 0));
    d.M.RunWeapon();
    EXPECT_TRUE(d.M.LastSeen().HitVump);
    EXPECT_EQ(d.M.ExplosionCount(), 1u);
    EXPECT_EQ(d.M.Played(VoiceSuffer), 1);
}

TEST(OddWeapons, KeysAreOnlyStoredForASteerableWeapon)
{
    TDuel d;
    d.M.Fire(d.M.Shot(WeaponBazooka, 45, 300));
    d.M.Physics().SendKey(SDLK_RIGHT);
    EXPECT_FALSE(d.M.Weapons().Context.InputPending);
    EXPECT_EQ(d.M.Weapons().Context.InputKey, SDLK_UP) << "what a fresh context holds";
}

TEST(OddWeapons, RisingTideClimbsToTwoHundredSinksToZeroAndComesBackToFive)
{
    TDuel d;
    d.M.Fire(d.M.Shot(WeaponRisingTide));
    int32_t& level = d.M.Physics().WaterLevel;
    // From 5 to 200 in 39 steps is 5 a step, and the way down to 0 in 20 steps is 10 a step. The
    // 60th step restores 5 and ends the weapon.
    d.M.Match.Frames(39);
    EXPECT_EQ(level, 200);
    d.M.Match.Frames(20);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(d.M.State(), StateMotion);
    d.M.Match.Frame();
    EXPECT_EQ(level, 5);
    EXPECT_NE(d.M.State(), StateMotion);
    EXPECT_DOUBLE_EQ(d.M.Weapons().GetFocus().X, 400);
    EXPECT_DOUBLE_EQ(d.M.Weapons().GetFocus().Y, 600);
    EXPECT_EQ(d.M.Team(0).Munitions[WeaponRisingTide], 0);
}

TEST(OddWeapons, RisingTideDrownsTheVumpsItReaches)
{
    // Low ground at row 520 on the left, high ground at row 300 on the right. The tide's peak of
    // 200 puts the surface at row 400, over the enemy at 479 and below the shooter at 259.
    TDuel d(TerrainFromRects(800, 600, {{0, 520, 400, 80}, {400, 300, 400, 300}}));
    d.M.Place(0, 0, 600, 259);
    d.M.Place(1, 0, 200, 479);
    d.M.Match.Frames(3);
    d.M.Fire(d.M.Shot(WeaponRisingTide));
    d.M.RunWeapon();
    EXPECT_LE(d.M.Vump(1, 0).Health, 0);
    EXPECT_TRUE(d.M.Vump(1, 0).Removed);
    EXPECT_EQ(d.M.Vump(0, 0).Health, 100);
    EXPECT_EQ(d.M.Physics().WaterLevel, 5);
}

TEST(OddWeapons, PassGivesUpTheTurnWithItsMessage)
{
    TDuel d;
    d.M.Fire(d.M.Shot(WeaponAbandonment));
    EXPECT_EQ(d.M.RunWeapon(), 1);
    EXPECT_EQ(d.M.LastMessage(), "You pass your turn, loser!");
    EXPECT_TRUE(d.M.Match.UntilNextTurn());
    EXPECT_EQ(d.M.Physics().Teams->Current.Team, 1);
    // A negative count means unlimited and is not reduced by firing.
    EXPECT_EQ(d.M.Team(0).Munitions[WeaponAbandonment], -1);
}

TEST(OddWeapons, WhiteFlagKillsTheWholeTeamAndEndsTheMatch)
{
    TDuel d(FlatGround(), {.Teams = 2, .Vumps = 3});
    d.M.Place(0, 1, 300, 359);
    d.M.Place(0, 2, 400, 359);
    d.M.Match.Frames(3);
    d.M.Fire(d.M.Shot(WeaponSurrender));
    EXPECT_EQ(d.M.RunWeapon(), 1);
    EXPECT_EQ(d.M.LastMessage(), "You really are a L-O-S-E-R!");
    for (int j = 0; j < 3; ++j) EXPECT_EQ(d.M.Vump(0, j).Health, 0);
    EXPECT_EQ(d.M.Match.Statistics.Teams[0].Deads, 3);
    // Deaths brought about by the team itself count both as Deads and as Suicides.
    EXPECT_EQ(d.M.Match.Statistics.Teams[0].Suicides, 3);
    // UntilNextTurn also returns true when the match ends instead of passing to another team, so
    // Running is checked separately.
    EXPECT_TRUE(d.M.Match.UntilNextTurn());
    EXPECT_FALSE(d.M.Match.Running);
    EXPECT_TRUE(d.M.Match.Statistics.Finished);
}

TEST(OddWeapons, KamikazeBlowsUpOnTheShootersOwnSpot)
{
    TDuel d;
    // Sixty pixels from the shooter, near enough for the explosion to reach both.
    d.M.Place(1, 0, 260, 359);
    d.M.Match.Frames(3);
    d.M.Fire(d.M.Shot(WeaponKamikaze));
    EXPECT_EQ(d.M.RunWeapon(), 1);
    ASSERT_EQ(d.M.ExplosionCount(), 1u);
    const TExplosion& e = *d.M.Physics().Explosions->Explosions[0];
    EXPECT_EQ(e.Scatter, 150);
    EXPECT_EQ(e.Floor, 150);
    EXPECT_EQ(e.Size, 300);
    // Gives the explosion time to run before Health is read; the weapon itself is over after one
    // step.
    d.M.Match.Frames(15);
    EXPECT_LT(d.M.Vump(0, 0).Health, 100);
    EXPECT_LT(d.M.Vump(1, 0).Health, 100);
    EXPECT_EQ(d.M.Team(0).Munitions[WeaponKamikaze], 41);
}

TEST(OddWeapons, ArmagedonRainsEighteenMeteoritesOneEveryFifteenSteps)
{
    // Ground 700 rows thick, so that the many craters do not open a way to the water.
    TDuel d(FlatGround(800, 1000, 300));
    d.M.Place(0, 0, 200, 259);
    d.M.Place(1, 0, 600, 259);
    d.M.Match.Frames(3);
    d.M.Fire(d.M.Shot(WeaponArmagedon));
    const auto* weapon = dynamic_cast<const TWeaponArmagedon*>(d.M.Weapons().Current.get());
    ASSERT_NE(weapon, nullptr);
    EXPECT_DOUBLE_EQ(d.M.Weapons().GetFocus().Y, 0);
    int32_t meteors = 0;
    int32_t launched = 0;
    // 270 steps are 18 launches of 15 steps each.
    for (int step = 1; step <= 270; ++step) {
        d.M.Match.Frame();
        // Meteorites land and vanish while others are launched, so the largest number seen at once
        // is kept.
        meteors = std::max(meteors, CountProjectiles(d.M.Projectiles(), ProjectileMeteorite));
        if (step % 15 == 0) {
            ++launched;
            // The counter runs one ahead of the launches: 2 after the first, at step 15, and 19
            // after the eighteenth, at step 270.
            ASSERT_EQ(weapon->Launched, launched + 1) << step;
            const TProjectile& m = *d.M.Projectiles().List.front();
            EXPECT_GE(m.Pos.X, 50 - 100);  // one step of flight from its start
            EXPECT_EQ(CountFountains(d.M.Particles(), FountainSmoke) >= 1, true);
        }
    }
    EXPECT_EQ(weapon->Launched, 19);
    EXPECT_EQ(d.M.Played(SoundFuiii), 18);
    EXPECT_GE(meteors, 1);
    // Runs out the meteorites still in the air; the sound count must stay at 18, as no more are
    // launched.
    d.M.RunWeapon();
    EXPECT_NE(d.M.State(), StateMotion);
    EXPECT_EQ(d.M.Played(SoundFuiii), 18);
    EXPECT_EQ(d.M.Team(0).Munitions[WeaponArmagedon], 0);
    for (const auto& f : d.M.Particles().Fountains) EXPECT_FALSE(f->Emitting);
}
