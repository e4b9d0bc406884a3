// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapons_match.h"

#include <gtest/gtest.h>

namespace {
// Two teams of two Vumps on flat ground whose top row is 400. From left to right stand 0/0 at X
// 100, 1/0 at 300, 0/1 at 600 and 1/1 at 700, so a level shot to the right from the first meets an
// enemy, a teammate and another enemy.
struct TTwoByTwo {
    TTwoByTwo() : M(FlatGround(), {.Teams = 2, .Vumps = 2})
    {
        M.Place(0, 0, 100, 359);
        M.Place(0, 1, 600, 359);
        M.Place(1, 0, 300, 359);
        M.Place(1, 1, 700, 359);
        M.Match.Frames(3);
    }
    TWeaponsMatch M;
};

// Puts a projectile into flight without firing a weapon, so a test sees the projectile step alone.
// NewProjectile has already played the launch sound when Pos and Speed are overwritten. The
// reference must not be used once the manager has dropped the projectile from its List.
TProjectile& Launch(TWeaponsMatch& m, TProjectileKind kind, TVector pos, TVector speed)
{
    TProjectile& p = *m.Projectiles().NewProjectile(kind);
    p.Pos = pos;
    p.Speed = speed;
    return p;
}
}

TEST(Projectiles, LaunchSoundsByKind)
{
    const struct {
        TProjectileKind Kind;
        TSoundId Sound;
    } launches[] = {{ProjectileBazooka, SoundFire},       {ProjectileGun, SoundFire},
                    {ProjectileGuidedMissile, SoundFire}, {ProjectileBow, SoundArrow},
                    {ProjectileGrenade, SoundThrow},      {ProjectileFragmentation, SoundThrow}};
    TWeaponsMatch m(FlatGround());
    for (const auto& l : launches) {
        // Several kinds share a sound, so the count is compared with its value just before the
        // launch, not with 1.
        const int32_t before = m.Played(l.Sound);
        m.Projectiles().NewProjectile(l.Kind);
        EXPECT_EQ(m.Played(l.Sound), before + 1) << int(l.Kind);
    }
    const int32_t fire = m.Played(SoundFire), arrow = m.Played(SoundArrow), thr = m.Played(SoundThrow);
    for (TProjectileKind k : {ProjectileKrisboul, ProjectilePlane, ProjectileDynamite, ProjectileMeteorite}) {
        const TProjectile& p = *m.Projectiles().NewProjectile(k);
        EXPECT_EQ(p.Pos.X, 0);
        EXPECT_EQ(p.Speed.Y, 0);
    }
    EXPECT_EQ(m.Played(SoundFire) + m.Played(SoundArrow) + m.Played(SoundThrow), fire + arrow + thr);
    // New projectiles go to the front of List, so the last kind launched by the loop stands first.
    EXPECT_EQ(m.Projectiles().List.front()->Kind, ProjectileMeteorite);
    m.Projectiles().Clear();
    EXPECT_TRUE(m.Projectiles().List.empty());
}

TEST(Projectiles, BulletStrikesOnlyTheFirstLivingVumpInTeamOrder)
{
    TTwoByTwo t;
    t.M.Place(0, 1, 310, 359);  // behind the enemy on the line of fire, but first in team order
    t.M.Fire(t.M.Shot(WeaponGun, 0, 0));
    int32_t frames = 0;
    // Stops at the first frame that hurts either Vump, so the checks below see a single step with
    // both, 10 pixels apart, on the line. The limit of 20 frames turns a miss into a failed check
    // instead of an endless loop.
    while (t.M.Vump(0, 1).Health == 100 && t.M.Vump(1, 0).Health == 100 && frames < 20) {
        t.M.Match.Frame();
        ++frames;
    }
    EXPECT_EQ(t.M.Vump(0, 1).Health, 50);
    EXPECT_EQ(t.M.Vump(1, 0).Health, 100);
    EXPECT_EQ(t.M.Played(VoiceSuffer), 1);
}

TEST(Projectiles, ABulletHurtsEveryVumpOnItsLineOnceAndFliesOn)
{
    TTwoByTwo t;  // the shooter at X 100; Vumps at 300, 600 and 700 on the line of a level shot
    t.M.Fire(t.M.Shot(WeaponGun, 0, 0));
    t.M.RunWeapon();
    EXPECT_TRUE(t.M.LastSeen().LeftMap);
    EXPECT_EQ(t.M.Vump(1, 0).Health, 50);
    EXPECT_EQ(t.M.Vump(0, 1).Health, 50);
    EXPECT_EQ(t.M.Vump(1, 1).Health, 50);
    EXPECT_EQ(t.M.Vump(0, 0).Health, 100);
    // Three cries for three Vumps: none was struck again while the bullet was still passing
    // through it.
    EXPECT_EQ(t.M.Played(VoiceSuffer), 3);
}

TEST(Projectiles, EventFlagsAreClearedAtEveryStepButWaterStays)
{
    TTwoByTwo t;
    // Speed 250 is 12.5 pixels a step, so 40 steps take the bullet from X 200 to 700: through the
    // Vump at 300, then across the gap before the one at 600, where HitVump has to drop again.
    TProjectile& bullet = Launch(t.M, ProjectileGun, Vector(200, 370), Vector(250, 0));
    bool touched = false, clearedAfter = false;
    for (int i = 0; i < 40; ++i) {
        t.M.Match.Frame();
        if (bullet.HitVump)
            touched = true;
        else if (touched)
            clearedAfter = true;
    }
    EXPECT_TRUE(touched);
    EXPECT_TRUE(clearedAfter);
    // A projectile marked Dead is freed by the next frame, so bullet must not be read after it.
    bullet.Dead = true;
    t.M.Match.Frame();
    EXPECT_TRUE(t.M.Projectiles().List.empty());

    // Beyond the right edge there is no ground: the arrow falls straight into the raised water.
    TProjectile& arrow = Launch(t.M, ProjectileBow, Vector(850, 460), Vector(0, 0));
    // The level counts up from the bottom: 150 on a map of 600 rows puts the surface at row 450,
    // just above the arrow at 460.
    t.M.Physics().WaterLevel = 150;
    t.M.Match.Frame();
    EXPECT_TRUE(arrow.InWater);
    EXPECT_TRUE(arrow.HitTerrain);
    EXPECT_EQ(t.M.Played(SoundWaterfall), 1);
    // The surface sinks to row 595, well below the arrow, yet InWater has to hold while the other
    // event flags are renewed at each step.
    t.M.Physics().WaterLevel = 5;
    t.M.Match.Frame();
    EXPECT_TRUE(arrow.InWater);
}

TEST(Projectiles, ThePlaneNeverTouchesTheWater)
{
    TWeaponsMatch m(FlatGround());
    // Row 580 is under the surface, which level 100 puts at row 500. Age reaching 5 shows that the
    // plane was stepped all the same.
    TProjectile& plane = Launch(m, ProjectilePlane, Vector(300, 580), Vector(0, 0));
    m.Physics().WaterLevel = 100;
    m.Match.Frames(5);
    EXPECT_FALSE(plane.InWater);
    EXPECT_FALSE(plane.HitTerrain);
    EXPECT_DOUBLE_EQ(plane.Pos.Y, 580);
    EXPECT_EQ(plane.Age, 5);
}

TEST(Projectiles, GrenadePassesThroughAVumpAndAMeteoriteTouchesOneHarmlessly)
{
    TTwoByTwo t;
    // Speed 600 is 30 pixels a step: in three steps the grenade goes from 250 to about 340, past
    // the Vump at 300, and the meteorite from 650 to about 740, past the one at 700.
    TProjectile& grenade = Launch(t.M, ProjectileGrenade, Vector(250, 365), Vector(600, 0));
    TProjectile& meteor = Launch(t.M, ProjectileMeteorite, Vector(650, 365), Vector(600, 0));
    bool meteorTouched = false;
    for (int i = 0; i < 3; ++i) {
        t.M.Match.Frame();
        EXPECT_FALSE(grenade.HitVump);
        meteorTouched |= meteor.HitVump;
    }
    EXPECT_TRUE(meteorTouched);
    EXPECT_GT(grenade.Pos.X, 310);
    EXPECT_EQ(t.M.Vump(1, 0).Health, 100);
    EXPECT_EQ(t.M.Vump(1, 1).Health, 100);
    EXPECT_EQ(t.M.ExplosionCount(), 0u);
    EXPECT_EQ(t.M.Played(VoiceSuffer), 0);
}

TEST(Projectiles, KrisboulBlockKillsTheVumpItTouches)
{
    TTwoByTwo t;
    // Pos.X is the left edge of a block about 300 wide, so 150 centres it over the enemy at 300
    // and leaves the shooter at 100 outside. It starts at rest and gravity brings it down.
    TProjectile& block = Launch(t.M, ProjectileKrisboul, Vector(150, 200), Vector(0, 0));
    int frames = 0;
    while (t.M.Vump(1, 0).Health > 0 && frames < 40) {
        t.M.Match.Frame();
        ++frames;
    }
    EXPECT_EQ(t.M.Vump(1, 0).Health, 0);
    EXPECT_EQ(t.M.Match.Statistics.Teams[1].Deads, 1);
    EXPECT_EQ(t.M.Played(VoiceSuffer), 1);
    EXPECT_EQ(block.Kind, ProjectileKrisboul);
}

namespace {
enum class TOnGround { Passes, Touches, Blast, Sticks, Holes };
enum class TOnVump { Passes, Touches, Blast, Hurt, Kills };

// One form for a row's settings and for the hand-written facts. Both fill it by position, so a new
// or moved field must be carried through RowSays and Facts.
struct TKindBehaviour {
    TProjectileKind Kind;
    bool Falls, Drifts;
    TOnGround Ground;
    bool BouncesUp;
    TOnVump Vump;
    int32_t Hurt;  // what a Vump it hurts loses
    bool Drowns, FlagsLeavingTheMap;
    // Compares every field, which is why RowSays sets Hurt to 0 for a kind that hurts no Vump: a
    // leftover number in its row would otherwise count as a difference.
    bool operator==(const TKindBehaviour&) const = default;
};

// What a kind's row says it does, seen from outside: in the wind, dropped hard on flat ground, flown
// into a Vump, dropped into the water and flown off the side of the map. What its weapon does on
// top (the krisboul's block cutting its way down) is the weapon's.
TKindBehaviour RowSays(const TProjectileRow& row)
{
    // HitsTerrain is read first: without it a kind passes, whatever OnTerrain holds. The Vump side
    // below works the same way.
    const TOnGround ground = !row.HitsTerrain ? TOnGround::Passes
        : row.OnTerrain == TerrainBlast       ? TOnGround::Blast
        : row.OnTerrain == TerrainStick       ? TOnGround::Sticks
        : row.OnTerrain == TerrainHole        ? TOnGround::Holes
                                              : TOnGround::Touches;
    const TOnVump vump = !row.HitsVumps ? TOnVump::Passes
        : row.OnVump == VumpBlast       ? TOnVump::Blast
        : row.OnVump == VumpHurt        ? TOnVump::Hurt
        : row.OnVump == VumpKill        ? TOnVump::Kills
                                        : TOnVump::Touches;
    return {row.Kind,
            row.Gravity,
            row.Windborne,
            ground,
            row.Bounces,
            vump,
            vump == TOnVump::Hurt ? row.Hurt : 0,
            row.DrownsInWater,
            row.ChecksBounds};
}

// What a player sees of a few kinds.
const TKindBehaviour Facts[] = {
    {ProjectileBazooka, true, true, TOnGround::Blast, false, TOnVump::Blast, 0, true, false},
    {ProjectileBow, true, true, TOnGround::Sticks, false, TOnVump::Hurt, 30, true, false},
    {ProjectileGrenade, true, true, TOnGround::Touches, true, TOnVump::Passes, 0, true, false},
    {ProjectileGun, false, false, TOnGround::Holes, false, TOnVump::Hurt, 50, true, true},
    {ProjectileKrisboul, true, false, TOnGround::Touches, false, TOnVump::Kills, 0, true, false},
    {ProjectilePlane, false, false, TOnGround::Passes, false, TOnVump::Passes, 0, false, false},
    {ProjectileGuidedMissile, false, false, TOnGround::Blast, false, TOnVump::Blast, 0, true, false},
    {ProjectileMeteorite, true, true, TOnGround::Blast, false, TOnVump::Touches, 0, true, false},
};

// From rest, one frame is enough: downward speed can come only from gravity and sideways speed
// only from the wind.
void ExpectFlight(const TKindBehaviour& b)
{
    TWeaponsMatch m(FlatGround());
    m.Physics().Forces->Wind = Vector(300, 0);
    TProjectile& p = Launch(m, b.Kind, Vector(400, 100), Vector(0, 0));
    m.Match.Frame();
    EXPECT_EQ(p.Speed.Y > 0, b.Falls);
    EXPECT_EQ(p.Speed.X != 0, b.Drifts);
}

void ExpectGround(const TKindBehaviour& b)
{
    TWeaponsMatch m(FlatGround());
    TProjectile& p = Launch(m, b.Kind, Vector(400, 0), Vector(0, 400));
    // Kinds differ in height, so the start is set by the lower edge, two rows above the ground. At
    // speed 400 the first step covers 20 pixels and makes the contact.
    p.Pos.Y = 398 - p.Height;
    // Has to stop on the frame of contact, because the next step clears HitTerrain.
    for (int i = 0; i < 10 && !p.HitTerrain; ++i) m.Match.Frame();
    const bool blast = m.ExplosionCount() > 0;
    // An explosion opens the ground too, so a hole counts as the kind's own only when there was
    // none.
    const bool hole = !blast && !IsSolid(m.Map(), Vector(Trunc(p.Pos.X), 405));
    const TOnGround seen = !p.HitTerrain ? TOnGround::Passes
        : blast                          ? TOnGround::Blast
        : p.Stuck                        ? TOnGround::Sticks
        : hole                           ? TOnGround::Holes
                                         : TOnGround::Touches;
    EXPECT_EQ(seen, b.Ground);
    EXPECT_EQ(p.Stuck, m.Played(SoundPlant) == 1);
    if (p.HitTerrain) {
        EXPECT_EQ(p.Speed.Y < 0, b.BouncesUp);
    }
}

void ExpectVump(const TKindBehaviour& b)
{
    TWeaponsMatch m(FlatGround());
    m.Place(1, 0, 400, 359);
    const TVump& target = m.Vump(1, 0);
    TProjectile& p = Launch(m, b.Kind, Vector(340, 375), Vector(800, 0));
    // The wide block cannot be flown in from the side like the others; it is centred over the
    // target and dropped at 20 pixels a step or more.
    if (b.Kind == ProjectileKrisboul) p.Pos = Vector(target.Pos.X - 150, target.Pos.Y - 130), p.Speed = Vector(0, 400);
    bool reported = false;
    for (int i = 0; i < 6 && !reported; ++i) {
        m.Match.Frame();
        reported = p.HitVump;
    }
    // The blast is looked for before Health, since an explosion can take Health as well.
    const TOnVump seen = !reported ? TOnVump::Passes
        : m.ExplosionCount() > 0   ? TOnVump::Blast
        : target.Health == 0       ? TOnVump::Kills
        : target.Health < 100      ? TOnVump::Hurt
                                   : TOnVump::Touches;
    EXPECT_EQ(seen, b.Vump);
    if (seen == TOnVump::Hurt) {
        EXPECT_EQ(target.Health, 100 - b.Hurt);
    }
    EXPECT_EQ(m.Played(VoiceSuffer), seen == TOnVump::Passes || seen == TOnVump::Touches ? 0 : 1);
}

void ExpectWater(const TKindBehaviour& b)
{
    TWeaponsMatch m(FlatGround());
    m.Physics().WaterLevel = 150;
    // X 850 is off the map, where no ground can raise a flag or set off a blast, and row 460 is
    // already under the surface.
    TProjectile& p = Launch(m, b.Kind, Vector(850, 460), Vector(0, 0));
    m.Match.Frame();
    EXPECT_EQ(p.InWater, b.Drowns);
    EXPECT_EQ(m.Played(SoundWaterfall), b.Drowns ? 1 : 0) << "the splash";
    EXPECT_EQ(m.ExplosionCount(), 0u);
}

void ExpectEdge(const TKindBehaviour& b)
{
    TWeaponsMatch m(FlatGround());
    // At 40 pixels a step the first one ends at 820, past the edge at 800. The flag is gathered
    // over the frames because a later step may clear it.
    TProjectile& p = Launch(m, b.Kind, Vector(780, 100), Vector(800, 0));
    bool left = false;
    for (int i = 0; i < 3; ++i) {
        m.Match.Frame();
        left |= p.LeftMap;
    }
    EXPECT_EQ(left, b.FlagsLeavingTheMap);
}
}

TEST(Projectiles, EachKindBehavesAsItsRowSaysInFlightOnGroundOnAVumpAndInTheWater)
{
    for (const TProjectileRow& row : ProjectileRows) {
        SCOPED_TRACE(row.Name);
        // Each check builds its own match, so a crater, a death or raised water cannot carry over
        // to the next.
        const TKindBehaviour b = RowSays(row);
        ExpectFlight(b);
        ExpectGround(b);
        ExpectVump(b);
        ExpectWater(b);
        ExpectEdge(b);
    }
}

// Guards the rows themselves. The test above takes its expectations from them, so a row and its
// behaviour changed together would still agree there; Facts is written out by hand and would not.
TEST(Projectiles, RowsSayWhatAPlayerSeesOfTheirKinds)
{
    for (const TKindBehaviour& f : Facts) EXPECT_TRUE(RowSays(ProjectileRowOf(f.Kind)) == f) << ProjectileName(f.Kind);
}
