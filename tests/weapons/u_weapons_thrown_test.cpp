// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapons_match.h"

#include "u_weapon_fragmentation_bomb.h"
#include "u_weapon_krisboul.h"

#include <gtest/gtest.h>

namespace {
// The shooter (team 0) at X 200 and the enemy (team 1) at X 600, standing on flat ground at row 400.
struct TDuel {
    // The three frames let the placed Vumps go through the physics before a shot. A test that
    // brings its own terrain has to check that these places still have ground, and move the Vumps
    // if not.
    explicit TDuel(SurfacePtr terrain = FlatGround()) : M(std::move(terrain))
    {
        M.Place(0, 0, 200, 359);
        M.Place(1, 0, 600, 359);
        M.Match.Frames(3);
    }
    TWeaponsMatch M;
};

// Works because the manager puts new projectiles at the front of List. List must not be empty, so
// call it only while the weapon still has a projectile.
TProjectile& Newest(TWeaponsMatch& m) { return *m.Projectiles().List.front(); }
}

TEST(ThrownWeapons, RocketExplodesOnTheGroundAndLeavesItsSmoke)
{
    TDuel d;
    d.M.Fire(d.M.Shot(WeaponBazooka, 45, 400));
    ASSERT_EQ(d.M.State(), StateMotion);
    EXPECT_EQ(d.M.Played(SoundFire), 1);
    EXPECT_EQ(CountFountains(d.M.Particles(), FountainSmoke), 1);
    const int32_t steps = d.M.RunWeapon();
    EXPECT_LT(steps, 60);
    EXPECT_EQ(d.M.ExplosionCount(), 1u);
    // A copy taken by RunWeapon, since the manager has freed the rocket itself by the time the
    // weapon ends.
    const TProjectile& rocket = d.M.LastSeen();
    EXPECT_TRUE(rocket.HitTerrain);
    EXPECT_GT(rocket.Pos.X, 300);
    // The trail is stopped, not killed: its smoke drifts on; a puff of tiny smoke marks the impact.
    const TParticlesFountain* trail = nullptr;
    // The pointer is borrowed from the particle manager and is read before the next frame, which
    // may free a fountain that has died out.
    for (const auto& f : d.M.Particles().Fountains)
        if (f->Kind == FountainSmoke) trail = f.get();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->Dying);
    EXPECT_FALSE(trail->Emitting);
    EXPECT_FALSE(trail->Particles.empty());
    EXPECT_EQ(CountFountains(d.M.Particles(), FountainTinySmoke), 1);
    const TVector impact = rocket.Pos;
    // The crater is looked for only after these frames, when the explosion has had time to dig
    // into the ground ten rows below the impact.
    d.M.Match.Frames(15);
    EXPECT_TRUE(d.M.Projectiles().List.empty());
    EXPECT_FALSE(SolidAt(d.M.Map(), Round(impact.X), Round(impact.Y) + 10));
    EXPECT_EQ(d.M.Played(SoundExplosion), 1);
}

TEST(ThrownWeapons, ArrowSticksInTheGroundOrHurtsTheVumpItHits)
{
    TDuel ground;
    // A negative angle points down, so the arrow meets the ground well before the enemy at 600.
    ground.M.Fire(ground.M.Shot(WeaponBow, -20, 300));
    EXPECT_EQ(ground.M.Played(SoundArrow), 1);
    ground.M.RunWeapon();
    const TProjectile& arrow = ground.M.LastSeen();
    EXPECT_TRUE(arrow.Stuck);
    EXPECT_TRUE(arrow.HitTerrain);
    EXPECT_TRUE(ground.M.Projectiles().List.empty());
    EXPECT_EQ(ground.M.Played(SoundPlant), 1);
    EXPECT_EQ(ground.M.ExplosionCount(), 0u);
    EXPECT_EQ(ground.M.Team(0).Munitions[WeaponBow], 11);

    TDuel close;
    // At 60 pixels a fast level shot reaches the enemy before it can drop to the ground. An arrow
    // takes 30, which leaves 70 of 100.
    close.M.Place(1, 0, 260, 359);
    close.M.Fire(close.M.Shot(WeaponBow, 0, 1000));
    close.M.RunWeapon();
    EXPECT_EQ(close.M.Vump(1, 0).Health, 70);
    EXPECT_EQ(close.M.Played(VoiceSuffer), 1);
    EXPECT_FALSE(close.M.LastSeen().Stuck);
    EXPECT_TRUE(close.M.LastSeen().HitVump);
}

TEST(ThrownWeapons, AShotIntoTheGroundAtTheShootersFeetStrikesOnlyTheGround)
{
    // Two weapons, four angles and four powers make 32 shots, each in a fresh duel so that no
    // crater or lost Health carries over.
    for (const TWeaponId weapon : {WeaponBazooka, WeaponBow})
        for (const double angle : {-45.0, -50.0, -55.0, -60.0})
            for (const int32_t power : {300, 800, 1500, 2500}) {
                TDuel d;
                d.M.Fire(d.M.Shot(weapon, angle, power));
                d.M.RunWeapon();
                const TProjectile& shot = d.M.LastSeen();
                const std::string what =
                    std::to_string(weapon) + " at " + std::to_string(angle) + ", " + std::to_string(power);
                EXPECT_TRUE(shot.HitTerrain) << what;
                EXPECT_FALSE(shot.HitVump) << what;
                EXPECT_EQ(d.M.ExplosionCount(), weapon == WeaponBazooka ? 1u : 0u) << what;
                EXPECT_EQ(d.M.Played(VoiceSuffer), 0) << what;
                // An arrow could take Health only by striking the shooter. A rocket bursting at
                // its feet may do so by its blast, so Health is not checked for it.
                if (weapon == WeaponBow) {
                    EXPECT_EQ(d.M.Vump(0, 0).Health, 100) << what;
                }
            }
}

TEST(ThrownWeapons, GrenadeInTheWaterSinksWithoutExploding)
{
    // A shelf from X 150 to 260, only 20 rows thick, with water beyond it. Thrown to the right
    // from 200, the grenade leaves the shelf and falls in.
    TDuel d(TerrainFromRects(800, 600, {{150, 400, 110, 20}}));
    d.M.Place(1, 0, 160, 359);
    d.M.Fire(d.M.Shot(WeaponGrenade, 45, 300));
    EXPECT_EQ(d.M.Played(SoundThrow), 1);
    const int32_t steps = d.M.RunWeapon();
    // Fewer than 50 steps shows that the water ended the weapon and not the fuse.
    EXPECT_LT(steps, 50);
    EXPECT_TRUE(d.M.LastSeen().InWater);
    EXPECT_EQ(d.M.Played(SoundWaterfall), 1);
    // Extra frames, in case an explosion came late.
    d.M.Match.Frames(20);
    EXPECT_EQ(d.M.ExplosionCount(), 0u);
}

TEST(ThrownWeapons, GrenadeExplodesWhenItsFuseHasBurntDown)
{
    TDuel d;
    d.M.Fire(d.M.Shot(WeaponGrenade, 45, 250));
    d.M.Match.Frames(40);
    // At rest on the ground it touches it at every step, but only a fast contact makes a sound.
    const int32_t bounces = d.M.Played(SoundBounce);
    // Without at least one bounce the equal counts below would prove nothing.
    EXPECT_GT(bounces, 0);
    // These ten bring the total to 50 frames, when the grenade is armed but has not exploded yet.
    for (int i = 0; i < 10; ++i) {
        d.M.Match.Frame();
        EXPECT_TRUE(Newest(d.M).HitTerrain);
    }
    EXPECT_EQ(d.M.Played(SoundBounce), bounces);
    EXPECT_TRUE(Newest(d.M).Armed);
    EXPECT_EQ(d.M.ExplosionCount(), 0u);
    EXPECT_EQ(d.M.State(), StateMotion);
    d.M.Match.Frame();  // the weapon sees it armed on its next step
    EXPECT_EQ(d.M.ExplosionCount(), 1u);
    EXPECT_NE(d.M.State(), StateMotion);
}

TEST(ThrownWeapons, FragmentationBombBurstsThreeTimesIntoFifteenExplosions)
{
    // A walled pit with a thick floor, so that no fragment can reach the water.
    TDuel d(TerrainFromRects(600, 1000, {{0, 0, 50, 1000}, {550, 0, 50, 1000}, {0, 400, 600, 600}}));
    d.M.Place(0, 0, 300, 359);
    d.M.Place(1, 0, 100, 359);
    d.M.Fire(d.M.Shot(WeaponFragmentation, 80, 300));
    EXPECT_EQ(d.M.Played(SoundThrow), 1);
    const auto* bomb = dynamic_cast<const TWeaponFragmentationBomb*>(d.M.Weapons().Current.get());
    ASSERT_NE(bomb, nullptr);
    // After 51 frames the first burst has just happened: one explosion, and two fragments to go on
    // with.
    d.M.Match.Frames(51);
    EXPECT_EQ(bomb->Stage, 1);
    EXPECT_EQ(bomb->Count, 2);
    EXPECT_EQ(d.M.ExplosionCount(), 1u);
    const int32_t steps = d.M.RunWeapon();
    EXPECT_LT(steps, 200);
    // The number of bombs doubles at each of the three bursts, and 1 + 2 + 4 + 8 gives 15
    // explosions.
    EXPECT_EQ(d.M.ExplosionCount(), 15u);
    // One throw for each projectile made. Eight in all fits a burst that reuses the bombs in
    // flight and adds 1, then 2, then 4 new ones.
    EXPECT_EQ(d.M.Played(SoundThrow), 8);
    EXPECT_EQ(d.M.Team(0).Munitions[WeaponFragmentation], 8);
}

TEST(ThrownWeapons, FragmentationBombDrownedBeforeItsFuseMakesNothing)
{
    TDuel d(TerrainFromRects(800, 600, {{150, 400, 110, 20}}));
    d.M.Fire(d.M.Shot(WeaponFragmentation, 45, 300));
    d.M.RunWeapon();
    // Runs on after the weapon has ended, so that a burst from a drowned bomb would still be
    // noticed.
    d.M.Match.Frames(20);
    EXPECT_EQ(d.M.ExplosionCount(), 0u);
    // The single throw is the bomb's own launch; fragments would have added more.
    EXPECT_EQ(d.M.Played(SoundThrow), 1);
}

TEST(ThrownWeapons, GunShotStraightUpFliesOffTheTopWithoutTurning)
{
    TDuel d;
    d.M.Fire(d.M.Shot(WeaponGun, 90, 50));
    // Kept from before the flight, to show below that the bullet does not drift sideways.
    const double x = Newest(d.M).Pos.X;
    EXPECT_NEAR(Newest(d.M).Speed.Y, -2500, 1e-9);  // the power is ignored
    // 125 pixels a step from row 345: above the top after three steps, seen by the weapon on the fourth.
    EXPECT_EQ(d.M.RunWeapon(), 4);
    const TProjectile& bullet = d.M.LastSeen();
    EXPECT_TRUE(bullet.LeftMap);
    EXPECT_NEAR(bullet.Pos.X, x, 1e-9);
    EXPECT_EQ(d.M.Vump(0, 0).Health, 100);
    EXPECT_EQ(d.M.Team(0).Munitions[WeaponGun], 21);
}

TEST(ThrownWeapons, GunDigsASmallHoleWhereItMeetsTheGround)
{
    TDuel d;
    d.M.Fire(d.M.Shot(WeaponGun, -5, 0));
    d.M.RunWeapon();
    const TProjectile& bullet = d.M.LastSeen();
    ASSERT_TRUE(bullet.HitTerrain);
    const int32_t x = Trunc(bullet.Pos.X);
    const int32_t y = Trunc(bullet.Pos.Y);
    EXPECT_GE(y + 5, 399);
    // The hole is probed in the bullet's own column: 12 rows below Pos is open and 40 rows below
    // is still solid, so its depth is bounded from both sides.
    EXPECT_FALSE(SolidAt(d.M.Map(), x, y + 12));
    EXPECT_TRUE(SolidAt(d.M.Map(), x, y + 40));
    EXPECT_EQ(d.M.Vump(0, 0).Health, 100);
}

TEST(ThrownWeapons, BatStrikesOnlyOnTheFacingSide)
{
    TWeaponsMatch m(FlatGround(), {.Teams = 2, .Vumps = 2});
    m.Place(0, 0, 200, 359);
    m.Place(0, 1, 40, 359);
    m.Place(1, 0, 260, 359);
    m.Place(1, 1, 150, 359);
    m.Match.Frames(3);
    // Has to be set before the shot is built, because Shot copies the shooter's Facing.
    m.Vump(0, 0).Facing = 1;
    m.Fire(m.Shot(WeaponBat));
    EXPECT_EQ(m.RunWeapon(), 1);
    // 60 pixels right of the centre (200, 369) and 10 above it: d = sqrt(3700).
    const double d = std::sqrt(3700.0);
    // The root is about 60.83, so the loss is 39.17 * 80 / 100 = 31.3, rounded to 31, and 69
    // remains.
    EXPECT_EQ(m.Vump(1, 0).Health, 100 - Round((100 - d) * 80 / 100));
    EXPECT_GT(m.Vump(1, 0).Speed.X, 0);
    // This enemy at X 150 is nearer than the one struck, but it stands behind the shooter.
    EXPECT_EQ(m.Vump(1, 1).Health, 100);
    EXPECT_EQ(m.Vump(0, 0).Health, 100);
    EXPECT_EQ(m.Team(0).Munitions[WeaponBat], -1);
    EXPECT_DOUBLE_EQ(m.Weapons().GetFocus().Y, 369);
}

TEST(ThrownWeapons, KrisboulCrushesTwentyOneTimesKillsWhatItTouchesAndIsPainted)
{
    // The map is 2000 rows deep so that the block can dig through all its crushes without coming
    // out into the water.
    TDuel d(FlatGround(800, 2000, 400));
    // At X 60 the shooter is clear of the block, which will cover about 250 to 550.
    d.M.Place(0, 0, 60, 359);
    d.M.Place(1, 0, 400, 359);
    d.M.Match.Frames(3);
    TShot shot = d.M.Shot(WeaponKrisboul);
    shot.Target = Vector(400, 250);
    d.M.Fire(shot);
    const auto* krisboul = dynamic_cast<const TWeaponKrisboul*>(d.M.Weapons().Current.get());
    ASSERT_NE(krisboul, nullptr);
    const TProjectile& block = Newest(d.M);
    // The block is centred on the target: 400 less half its width of 300 gives 250. It starts at
    // the top of the map, whatever the target's Y.
    EXPECT_DOUBLE_EQ(block.Pos.X, 250);
    EXPECT_DOUBLE_EQ(block.Pos.Y, 0);
    EXPECT_EQ(d.M.Played(SoundFire) + d.M.Played(SoundThrow) + d.M.Played(SoundArrow), 0);
    int32_t steps = 0;
    // Done is set on the last crush while the weapon is still current, so krisboul and block can
    // be read until the frame after it.
    while (!krisboul->Done && steps < 200) {
        d.M.Match.Frame();
        ++steps;
    }
    EXPECT_EQ(krisboul->Crushes, 21);
    EXPECT_EQ(d.M.Played(SoundEarthquake), 21);
    EXPECT_TRUE(block.Stuck);
    EXPECT_EQ(d.M.State(), StateMotion);
    d.M.Match.Frame();
    EXPECT_NE(d.M.State(), StateMotion);  // the weapon ends on the step after its last crush
    EXPECT_LE(d.M.Vump(1, 0).Health, 0);
    EXPECT_EQ(d.M.Vump(0, 0).Health, 100);
    EXPECT_FALSE(SolidAt(d.M.Map(), 400, 450));
    // The shaft is probed ten pixels inside its left edge, then ten outside the edges at 250 and
    // 550, where the ground must be whole.
    EXPECT_FALSE(SolidAt(d.M.Map(), 260, 700));
    EXPECT_TRUE(SolidAt(d.M.Map(), 240, 700));
    EXPECT_TRUE(SolidAt(d.M.Map(), 560, 700));
}

TEST(ThrownWeapons, KrisboulOverEmptyColumnFallsIntoTheWater)
{
    TDuel d(TerrainFromRects(800, 600, {{0, 400, 250, 200}}));
    d.M.Place(0, 0, 100, 359);
    TShot shot = d.M.Shot(WeaponKrisboul);
    // The block comes down over X 450 to 750, while the ground ends at 250. Meeting no ground, it
    // never crushes, hence no earthquake sound.
    shot.Target = Vector(600, 300);
    d.M.Fire(shot);
    const int32_t steps = d.M.RunWeapon();
    EXPECT_LT(steps, 100);
    EXPECT_TRUE(d.M.LastSeen().InWater);
    EXPECT_EQ(d.M.Played(SoundEarthquake), 0);
}

TEST(ThrownWeapons, DynamiteFuseLightsAtFifteenAndBlowsAtFiftyWhileTheShooterWalksAway)
{
    TDuel d;
    TVump& shooter = d.M.Vump(0, 0);
    shooter.Facing = 1;
    d.M.Fire(d.M.Shot(WeaponDynamite));
    // Dynamite lets the shooter walk while the weapon is running, which the loop below makes use
    // of.
    EXPECT_TRUE(d.M.Weapons().CanMove());
    const TProjectile& stick = Newest(d.M);
    EXPECT_DOUBLE_EQ(stick.Pos.X, 200);
    EXPECT_DOUBLE_EQ(stick.Pos.Y, 384);
    const double startX = shooter.Pos.X;
    for (int frame = 1; frame <= 15; ++frame) {
        d.M.Physics().Move(1, 1);
        d.M.Match.Frame();
    }
    EXPECT_EQ(CountFountains(d.M.Particles(), FountainSmoke), 0);
    // The 16th frame: the weapon steps before the stick ages, so it sees the age of 15 one frame
    // later.
    d.M.Match.Frame();
    ASSERT_EQ(CountFountains(d.M.Particles(), FountainSmoke), 1);
    EXPECT_EQ(d.M.Particles().Fountains.front()->SpeedJitter, 50);
    EXPECT_GT(shooter.Pos.X, startX + 30);
    // 16 + 34 makes 50 frames. The stick is armed by now, but the weapon has not seen it yet.
    d.M.Match.Frames(34);
    EXPECT_EQ(d.M.ExplosionCount(), 0u);
    EXPECT_EQ(d.M.State(), StateMotion);
    d.M.Match.Frame();  // the 51st: the weapon sees the stick armed
    EXPECT_EQ(d.M.ExplosionCount(), 1u);
    EXPECT_NE(d.M.State(), StateMotion);
    // The fuse's smoke is killed at once and is gone after the next frame, unlike the rocket's
    // trail, which is left to drift on.
    EXPECT_TRUE(d.M.Particles().Fountains.front()->Killed);
    d.M.Match.Frame();
    EXPECT_EQ(CountFountains(d.M.Particles(), FountainSmoke), 0);
    EXPECT_EQ(d.M.Team(0).Munitions[WeaponDynamite], 9);
}
