// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_shoot.h"
#include "u_ai_world.h"
#include "u_physics_data.h"
#include "u_random.h"
#include "u_round.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr int32_t FloorY = 500;
constexpr double StandY = FloorY - 41;  // a Vump's feet row lies just above the ground
constexpr double BlastReach = 150;      // of the standard explosion

// Flat ground under open sky: two teams of two, team 0 plays.
struct ShootFixture : ::testing::Test {
    TAiWorld World{[] {
                       SurfacePtr t = MakeTerrain(3000, 700);
                       Ground(t.get(), 0, FloorY, 3000, 200);
                       return t;
                   }(),
                   2, 2};
    std::unique_ptr<TAi> Ai = World.MakeAi();

    TAiShoot& Shooter()
    {
        Ai->Shooter->Survey();
        return *Ai->Shooter;
    }

    bool Plan()
    {
        BuildTargets(*World.Physics->Teams, Ai->Targets);
        return Ai->Shooter->Plan();
    }
};
}

TEST_F(ShootFixture, TargetsAreNearestFirstAndOnlyLivingEnemies)
{
    TAiWorld world(MakeTerrain(2000, 700), 3, 2);
    world.Stand(0, 0, 1000, 100);
    world.Stand(0, 1, 1010, 100);
    TVump& far = world.Stand(1, 0, 1500, 100);
    TVump& near = world.Stand(1, 1, 1100, 100);
    TVump& tieEarly = world.Stand(2, 0, 700, 100);
    world.Stand(2, 1, 1000, 400).Health = 0;
    world.MakeCurrent(0, 0);
    TTargetList targets;
    BuildTargets(*world.Physics->Teams, targets);
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0], &near);
    EXPECT_EQ(targets[1], &tieEarly);
    EXPECT_EQ(targets[2], &far);

    // Equal distances: the later Vump goes before the one already listed.
    TVump& tieLate = world.Stand(2, 1, 1300, 100);
    BuildTargets(*world.Physics->Teams, targets);
    ASSERT_EQ(targets.size(), 4u);
    EXPECT_EQ(targets[1], &tieLate);
    EXPECT_EQ(targets[2], &tieEarly);
}

TEST(AiAngles, LaunchAndSightAnglesFollowTheAimConvention)
{
    struct Case {
        double X, Y;
        int32_t Launch, Sight;
    } cases[] = {
        {100, -100, 45, 45},                        // up and right
        {-100, -100, 135, -225},                    // up and left: the two conventions differ by a turn
        {-100, 100, -135, 225},                     // down and left
        {100, 100, -45, -45},                       // down and right
        {0, -100, 90, 90},       {0, 100, 90, 90},  // straight below still reads 90
        {-100, 0, 180, -180},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LaunchAngle(c.X, c.Y), c.Launch) << c.X << "," << c.Y;
        EXPECT_EQ(SightAngle(c.X, c.Y), c.Sight) << c.X << "," << c.Y;
    }
    EXPECT_EQ(FoldAimAngle(135), 45);
    EXPECT_EQ(FoldAimAngle(-135), -45);
    EXPECT_EQ(FoldAimAngle(225), -45);
    EXPECT_EQ(FoldAimAngle(-225), 45);
    EXPECT_EQ(FoldAimAngle(-90), -90);
}

TEST_F(ShootFixture, WithinItsOwnBlastTheGunGoesBeforeARocket)
{
    World.Stand(0, 0, 1000, StandY);
    World.Stand(1, 0, 1100, StandY);
    World.MakeCurrent(0, 0);
    World.Physics->Teams->GetTeam(0)->Munitions[WeaponBow] = 0;
    ASSERT_TRUE(Plan());
    EXPECT_EQ(Ai->Mode, TAiShoot::ModeDirect);
    EXPECT_EQ(Ai->Shot.Weapon, WeaponGun);
    EXPECT_EQ(Ai->Shot.Power, 2500);
    EXPECT_NEAR(Ai->Shot.Angle, 0, 1);
    EXPECT_EQ(World.Vump(0, 0).Facing, 1);

    // Out of the reach of the blast's scattered puffs the same target gets a rocket...
    World.Stand(1, 0, 1220, StandY);
    ASSERT_TRUE(Plan());
    EXPECT_EQ(Ai->Mode, TAiShoot::ModeBallistic);
    // ...unless a living team mate stands near it (on a ledge above, out of the bullet's way); a grave
    // protects nobody.
    Ground(World.Terrain(), 1240, 400, 40, 10);
    TVump& mate = World.Stand(0, 1, 1260, 359);
    ASSERT_TRUE(Plan());
    EXPECT_EQ(Ai->Mode, TAiShoot::ModeDirect);
    mate.Health = 0;
    ASSERT_TRUE(Plan());
    EXPECT_EQ(Ai->Mode, TAiShoot::ModeBallistic);
}

TEST_F(ShootFixture, BallisticWeaponIsTheBowOneTimeInThree)
{
    World.Stand(0, 0, 1000, StandY);
    World.Stand(1, 0, 1400, StandY);
    World.MakeCurrent(0, 0);
    int bows = 0;
    RandomSeed(7);
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(Plan());
        ASSERT_EQ(Ai->Mode, TAiShoot::ModeBallistic);
        ASSERT_TRUE(Ai->Shot.Weapon == 0 || Ai->Shot.Weapon == 1);
        bows += Ai->Shot.Weapon == 0;
    }
    EXPECT_GT(bows, 70);
    EXPECT_LT(bows, 130);
}

TEST_F(ShootFixture, FlatGroundTargetAtTheSameHeightIsReached)
{
    TAiAim aim;
    ASSERT_TRUE(Shooter().SolveBallistic({1000, StandY}, {1400, StandY}, {0, 989}, aim));
    EXPECT_LE(aim.Power, 2500);
    EXPECT_GT(aim.Angle, 0);
    EXPECT_LT(aim.Angle, 90);
    ASSERT_TRUE(Shooter().SolveBallistic({1400, StandY}, {1000, StandY}, {0, 989}, aim));
    EXPECT_GT(aim.Angle, 90);
}

TEST_F(ShootFixture, StraightAboveWithoutWindIsFiredStraightUp)
{
    TAiAim aim;
    ASSERT_TRUE(Shooter().SolveBallistic({1000, StandY}, {1000, 100}, {0, 989}, aim));
    EXPECT_EQ(aim.Angle, 90);
    // As the engine steps it, the shot climbs to the height and no more than a little beyond.
    double y = StandY, speed = -aim.Power, top = y;
    for (int32_t step = 0; step < 100; ++step) {
        speed += 989 * 0.05;
        y += speed * 0.05;
        top = std::min(top, y);
    }
    EXPECT_LE(top, 100);
    EXPECT_GT(top, 100 - 30);
}

TEST_F(ShootFixture, TargetOutOfReachOfEveryLaunchUnder2500IsRefused)
{
    // The longest throw at 2500 pixels per second covers 2500^2 / 989, about 6320 pixels.
    TAiAim aim;
    EXPECT_TRUE(Shooter().SolveBallistic({0, 0}, {6000, 0}, {0, 989}, aim));
    EXPECT_LE(aim.Power, 2500);
    EXPECT_FALSE(Shooter().SolveBallistic({0, 0}, {6600, 0}, {0, 989}, aim));
    // A head wind shortens it; a tail wind lengthens it.
    EXPECT_FALSE(Shooter().SolveBallistic({0, 0}, {6000, 0}, {-300, 989}, aim));
    EXPECT_TRUE(Shooter().SolveBallistic({0, 0}, {6600, 0}, {300, 989}, aim));
    // Higher than the least upward speed of 2500 can climb.
    EXPECT_FALSE(Shooter().SolveBallistic({0, 4000}, {0, 800}, {0, 989}, aim));
}

TEST_F(ShootFixture, WindIsCompensatedOverTheWholeFlight)
{
    const TVector s{1000, StandY}, t{1500, StandY}, a{-400, 989};
    TAiAim calm, windy;
    ASSERT_TRUE(Shooter().SolveBallistic(s, t, {0, 989}, calm));
    ASSERT_TRUE(Shooter().SolveBallistic(s, t, a, windy));
    EXPECT_GT(windy.Power, calm.Power);  // against the wind it takes more speed
}

TEST_F(ShootFixture, WallInTheWayIsClearedByAHigherArcOrRefused)
{
    const TVector s{1000, StandY}, t{1400, StandY};
    TAiAim open;
    ASSERT_TRUE(Shooter().SolveBallistic(s, t, {0, 989}, open));

    Ground(World.Terrain(), 1195, 200, 10, FloorY - 200);  // a wall 300 pixels high halfway
    TAiAim over;
    ASSERT_TRUE(Shooter().SolveBallistic(s, t, {0, 989}, over));
    EXPECT_GT(over.Angle, open.Angle);
    const TVector u = VectorFromPolar(over.Power, over.Angle);
    // The arc it found passes above the wall's top.
    const double tWall = (1200 - s.X) / u.X;
    EXPECT_LT(s.Y + u.Y * tWall + 989 * tWall * tWall / 2, 200 - 10);

    Ground(World.Terrain(), 1350, 380, 100, 10);  // a roof just over the target's head
    EXPECT_FALSE(Shooter().SolveBallistic(s, t, {0, 989}, over));
}

TEST_F(ShootFixture, FlightClearRejectsGroundOnEitherSideOfThePath)
{
    const TVector s{1000, 300}, u{200, 0}, a{0, 0};
    EXPECT_TRUE(Shooter().FlightClear(s, u, a, 1));
    Ground(World.Terrain(), 1100, 309, 1, 1);  // about 9 pixels below the straight path
    EXPECT_FALSE(Shooter().FlightClear(s, u, a, 1));
}

TEST_F(ShootFixture, GunNeedsAClearLineWithin500Pixels)
{
    World.Stand(0, 0, 1000, StandY);
    TVump& shooter = World.Vump(0, 0);
    TAiAim aim;
    struct Case {
        double X, Y;
        bool Clear;
    } cases[] = {{1499, StandY, true}, {1500, StandY, false}, {700, StandY - 300, true}, {1000, StandY - 200, true}};
    for (const Case& c : cases) {
        TVump& target = World.Stand(1, 0, c.X, c.Y);
        EXPECT_EQ(Shooter().SolveDirect(shooter, target, aim), c.Clear) << c.X << "," << c.Y;
    }
    TVump& target = World.Stand(1, 0, 700, StandY - 300);
    ASSERT_TRUE(Shooter().SolveDirect(shooter, target, aim));
    EXPECT_EQ(aim.Power, 2500);
    EXPECT_NEAR(aim.Angle, -225, 2);
    Ground(World.Terrain(), 850, 320, 10, 10);
    EXPECT_FALSE(Shooter().SolveDirect(shooter, target, aim));
}

TEST_F(ShootFixture, GunFallsBackWhenTheArcIsBlocked)
{
    // The target under a long roof, the way under it shut by a wall with a slit too narrow for any
    // arc, and in plain sight of the shooter through the slit.
    World.Stand(0, 0, 1000, StandY);
    World.Stand(1, 0, 1300, StandY);
    World.MakeCurrent(0, 0);
    Ground(World.Terrain(), 1100, 440, 400, 10);
    Ground(World.Terrain(), 1120, 440, 60, 30);
    Ground(World.Terrain(), 1120, 486, 60, 14);
    ASSERT_TRUE(Plan());
    EXPECT_EQ(Ai->Mode, TAiShoot::ModeDirect);
    EXPECT_EQ(Ai->Shot.Weapon, 5);
}

TEST_F(ShootFixture, NothingReachableMakesPlanFail)
{
    World.Stand(0, 0, 1000, StandY);
    World.Stand(1, 0, 1300, StandY);
    World.MakeCurrent(0, 0);
    Ground(World.Terrain(), 1250, 380, 100, 10);
    Ground(World.Terrain(), 1250, 380, 10, 120);
    EXPECT_FALSE(Plan());
    EXPECT_EQ(Ai->Mode, TAiShoot::ModeNone);
}

TEST_F(ShootFixture, TeleportFindsAFreeStandingPlaceAndLeavesTheVumpHome)
{
    TVump& vump = World.Stand(0, 0, 1000, StandY);
    World.MakeCurrent(0, 0);
    ASSERT_TRUE(Ai->Shooter->PlanTeleport());
    EXPECT_DOUBLE_EQ(vump.Pos.X, 1000);
    EXPECT_DOUBLE_EQ(vump.Pos.Y, StandY);
    const TVector place = Ai->Shot.Target;
    EXPECT_EQ(place.Y, StandY);
    EXPECT_GE(place.X, 0);
    EXPECT_LT(place.X, 3000 - 16);
}

TEST(AiTeleport, NoStandingPlaceAnywhereEndsTheSearch)
{
    TAiWorld world(MakeTerrain(400, 300), 2, 1);
    world.Stand(0, 0, 100, 100);
    world.MakeCurrent(0, 0);
    auto ai = world.MakeAi();
    ai->Shot.Target = {-1, -1};
    EXPECT_FALSE(ai->Shooter->PlanTeleport());
    EXPECT_EQ(ai->Shot.Target.X, -1);
    EXPECT_EQ(world.Vump(0, 0).Pos.X, 100);
}

TEST(AiAirTiles, NeverHideGround)
{
    TAiWorld world(MakeTerrain(100, 70), 2, 1);
    SDL_Surface* t = world.Terrain();
    const auto pixel = [&](int x, int y, Uint8 alpha) { PutPixelAt(t, x, y, SDL_MapRGBA(t->format, 9, 9, 9, alpha)); };
    pixel(0, 0, 255);
    pixel(37, 21, 128);  // just solid
    pixel(70, 50, 127);  // just empty
    pixel(99, 69, 200);
    TAirTiles air;
    air.Build(t);
    int32_t marked = 0;
    for (int y = -2; y < 72; ++y)
        for (int x = -2; x < 102; ++x) {
            const bool solid = IsSolid(t, {static_cast<double>(x), static_cast<double>(y)});
            if (solid) {
                EXPECT_TRUE(air.MayBeSolid(x, y)) << x << "," << y;
            }
            marked += air.MayBeSolid(x, y);
        }
    EXPECT_GE(marked, 3 * 16 * 16);
    EXPECT_LE(marked, 4 * 16 * 16);  // the empty tiles stay empty
}

TEST(AiFlight, MatchesTheFlightSampledInOrderPointByPoint)
{
    // Uneven ground with overhangs and thin ledges, and flights of every kind across it.
    TAiWorld world(MakeTerrain(1200, 800), 2, 1);
    SDL_Surface* t = world.Terrain();
    for (int32_t x = 0; x < 1200; x += 4) Ground(t, x, 500 + static_cast<int32_t>(80 * std::sin(x / 60.0)), 4, 300);
    for (int32_t i = 0; i < 12; ++i) Ground(t, 80 * i + 30, 150 + 23 * i, 20 + 7 * i, 1 + i % 3);
    auto ai = world.MakeAi();
    ai->Shooter->Survey();
    const auto plain = [&](TVector s, TVector u, TVector a, double tau) {
        for (int32_t i = 1; i <= 1000; ++i) {
            const double time = i * tau / 1000;
            const TVector p = VectorAdd(VectorAdd(s, VectorScale(u, time)), VectorScale(a, time * time / 2));
            const TVector e = VectorScale(VectorNormalize(VectorAdd(VectorNeg(u), VectorScale(a, -time / 2))), 10);
            if (IsSolid(t, p) || IsSolid(t, VectorAdd(p, VectorRotate(e, 90))) ||
                IsSolid(t, VectorAdd(p, VectorRotate(e, -90))))
                return false;
        }
        return true;
    };
    RandomSeed(3);
    int32_t clear = 0, blocked = 0;
    for (int32_t n = 0; n < 600; ++n) {
        const TVector s{static_cast<double>(Random(1200)), static_cast<double>(100 + Random(450))};
        const TVector u{static_cast<double>(Random(1600) - 800), static_cast<double>(-Random(1200))};
        const TVector a{static_cast<double>(Random(1000) - 500), 989};
        const double tau = 0.2 + Random(200) / 100.0;
        const bool expected = plain(s, u, a, tau);
        ASSERT_EQ(ai->Shooter->FlightClear(s, u, a, tau), expected) << n;
        (expected ? clear : blocked) += 1;
    }
    EXPECT_GT(clear, 50);
    EXPECT_GT(blocked, 50);
}

namespace {
// The planned shot as the weapon fires it: from the launch point of its angle, at its power, sampled
// finely under the fixture's calm gravity until it is over the target.
struct TFiredFlight {
    bool HitsGround = false;
    double ClosestToMate = 1e9;  // from the projectile to the mate's position
    bool TouchesMate = false;
};

TFiredFlight FlyPlannedShot(TAiWorld& world, const TShot& shot, const TVump& shooter, const TVump& target,
                            const TVump* mate)
{
    TFiredFlight flight;
    const TVector start = shooter.GetLaunchPoint(shot.Angle);
    const TVector u = VectorFromPolar(shot.Power, shot.Angle);
    for (double time = 0.001; time < 10; time += 0.001) {
        const TVector p{start.X + u.X * time, start.Y + u.Y * time + 989 * time * time / 2};
        if ((p.X - target.Pos.X) * (start.X - target.Pos.X) <= 0) break;  // over the target
        flight.HitsGround |= IsSolid(world.Terrain(), p);
        if (mate == nullptr) continue;
        flight.ClosestToMate = std::min(flight.ClosestToMate, VectorDistance(p, mate->Pos));
        flight.TouchesMate |= p.X + 5 >= mate->Pos.X && p.X <= mate->Pos.X + mate->Width && p.Y + 5 >= mate->Pos.Y &&
            p.Y <= mate->Pos.Y + mate->Height;
    }
    return flight;
}
}

TEST_F(ShootFixture, BallisticShotIsPlannedFromTheLaunchPointOverAStepInFront)
{
    // A step 30 pixels high from 24 pixels in front of the shooter: above the Vump's position, below
    // the point where the weapon starts its projectile.
    const TVump& shooter = World.Stand(0, 0, 1000, StandY);
    Ground(World.Terrain(), 1030, FloorY - 30, 1970, 30);
    const TVump& target = World.Stand(1, 0, 1600, StandY - 30);
    World.MakeCurrent(0, 0);
    RandomSeed(1);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(Plan());
        ASSERT_EQ(Ai->Mode, TAiShoot::ModeBallistic);
        EXPECT_FALSE(FlyPlannedShot(World, Ai->Shot, shooter, target, nullptr).HitsGround) << Ai->Shot.Angle;
    }
}

TEST_F(ShootFixture, ShotsKeepClearOfTheShootersTeam)
{
    struct Case {
        double Mate, Target;
        bool Gun;  // a shot is left only for the gun, or for nothing at all
    } cases[] = {
        {1300, 1600, false},  // a mate halfway on level ground
        {1450, 1700, false},
        {1060, 1130, true},  // the gun's line through a mate in front...
        {1250, 1100, true},  // ...or behind the target, where the bullet flies on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mate at " << c.Mate << ", target at " << c.Target);
        const TVump& shooter = World.Stand(0, 0, 1000, StandY);
        const TVump& mate = World.Stand(0, 1, c.Mate, StandY);
        const TVump& target = World.Stand(1, 0, c.Target, StandY);
        World.MakeCurrent(0, 0);
        RandomSeed(5);
        for (int i = 0; i < 6; ++i) {
            if (!Plan()) continue;
            ASSERT_FALSE(c.Gun);
            ASSERT_EQ(Ai->Mode, TAiShoot::ModeBallistic);
            const TFiredFlight flight = FlyPlannedShot(World, Ai->Shot, shooter, target, &mate);
            EXPECT_FALSE(flight.TouchesMate);
            if (Ai->Shot.Weapon == WeaponBazooka) {
                EXPECT_GT(flight.ClosestToMate, BlastReach) << Ai->Shot.Angle;
            }
        }
    }
    // A dead mate is no obstacle.
    World.Physics->Teams->GetTeam(0)->Munitions[WeaponBow] = 0;
    World.Stand(0, 0, 1000, StandY);
    World.Stand(0, 1, 1060, StandY).Health = 0;
    World.Stand(1, 0, 1130, StandY);
    ASSERT_TRUE(Plan());
    EXPECT_EQ(Ai->Shot.Weapon, WeaponGun);
}

TEST_F(ShootFixture, OnlyWeaponsTheTeamHoldsAreChosen)
{
    World.Stand(0, 0, 1000, StandY);
    TVump& target = World.Stand(1, 0, 1400, StandY);
    World.MakeCurrent(0, 0);
    TTeam& team = *World.Physics->Teams->GetTeam(0);
    team.Munitions[WeaponBow] = 0;
    RandomSeed(7);
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(Plan());
        EXPECT_EQ(Ai->Shot.Weapon, WeaponBazooka);
    }
    // Within its own reach the target is for the gun alone; without bullets there is no shot.
    target.Pos.X = 1100;
    ASSERT_TRUE(Plan());
    EXPECT_EQ(Ai->Shot.Weapon, WeaponGun);
    team.Munitions[WeaponGun] = 0;
    EXPECT_FALSE(Plan());
    EXPECT_EQ(Ai->Mode, TAiShoot::ModeNone);
}

TEST_F(ShootFixture, AnEnemyCloserThanTheLaunchPointIsNoGunTarget)
{
    const TVump& shooter = World.Stand(0, 0, 1000, StandY);
    TAiAim aim;
    struct Case {
        double X;
        bool Target;
    } cases[] = {{1020, false}, {1030, false}, {980, false}, {1050, true}, {950, true}};
    for (const Case& c : cases) {
        const TVump& target = World.Stand(1, 0, c.X, StandY);
        EXPECT_EQ(Shooter().SolveDirect(shooter, target, aim), c.Target) << c.X;
    }
}
