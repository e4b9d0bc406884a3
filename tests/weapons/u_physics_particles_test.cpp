// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_particles.h"

#include "u_random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// A fountain that emits exactly one particle, on the manager's first step.
TParticlesFountain* SingleSmoke(TParticlesManager& m)
{
    TParticlesFountain* f = m.NewFountain(FountainSmoke, Vector(100, 100));
    // A step emits one more than EmitCount, so 0 gives a single particle.
    f->EmitCount = 0;
    // The countdown comes before the emission and reaches 0 on the second step, so only the first
    // step emits.
    f->Lifetime = 2;
    f->FramePeriod = 3;
    f->Spread = 0;
    return f;
}
}

TEST(Particles, NewFountainStartsWithTheDefaultsAndGoesFirst)
{
    TParticlesManager m;
    TParticlesFountain* a = m.NewFountain(FountainConfetti, Vector(1, 2));
    TParticlesFountain* b = m.NewFountain(FountainTinySmoke, Vector(3, 4));
    // New fountains go to the front, so the oldest is at the back.
    EXPECT_EQ(m.Fountains.front().get(), b);
    EXPECT_EQ(m.Fountains.back().get(), a);
    EXPECT_EQ(a->FrameCount, 5);
    EXPECT_EQ(b->FrameCount, 4);
    EXPECT_EQ(m.NewFountain(FountainSmoke, {})->FrameCount, 6);
    EXPECT_EQ(m.NewFountain(FountainFireSmoke, {})->FrameCount, 6);
    EXPECT_EQ(a->Direction.Y, -30);
    EXPECT_EQ(a->Lifetime, 100);
    EXPECT_EQ(a->ParticleLife, 60);
    EXPECT_EQ(a->EmitCount, 20);
    EXPECT_EQ(a->Spread, 180);
    EXPECT_EQ(a->Loops, 1);
    EXPECT_TRUE(a->Emitting);
    EXPECT_FALSE(a->Dying);
    EXPECT_FALSE(a->Killed);
}

TEST(Particles, SmokeShowsFramesOneToFourAndGoesOnItsTwentyEighthStep)
{
    RandomSeed(7);
    TParticlesManager m;
    TParticlesFountain* f = SingleSmoke(m);
    std::vector<int32_t> frames;
    for (int step = 1; step <= 40 && !m.Fountains.empty(); ++step) {
        m.Step();
        // The manager owns the fountain and destroys it on removal, so the list must be tested
        // before f is touched.
        if (!m.Fountains.empty() && !f->Particles.empty()) frames.push_back(f->Particles.front().Frame);
    }
    // With a period of 3, frames 1 to 3 last three steps each, 9 in all. Frame 4 then holds for
    // 18, which makes 27.
    std::vector<int32_t> expected{1, 1, 1, 2, 2, 2, 3, 3, 3};
    expected.insert(expected.end(), 18, 4);
    EXPECT_EQ(frames, expected);  // 27 steps alive, gone on the 28th
    EXPECT_TRUE(m.Fountains.empty());
}

TEST(Particles, ParticleMovesWithItsAccelerationEveryStep)
{
    TParticlesManager m;
    TParticlesFountain* f = SingleSmoke(m);
    f->Direction = Vector(20, 0);
    f->Acceleration = Vector(0, -200);
    m.Step();
    // A step is 0.05 long and changes the speed before the position. The speed gains -200 * 0.05 =
    // -10, and then y moves by -10 * 0.05 to 99.5 while x moves by 20 * 0.05 to 101. The step of
    // birth already costs one of the 60 units of life.
    const TParticle& p = f->Particles.front();
    EXPECT_DOUBLE_EQ(p.Speed.X, 20);
    EXPECT_DOUBLE_EQ(p.Speed.Y, -10);
    EXPECT_DOUBLE_EQ(p.Pos.X, 101);
    EXPECT_DOUBLE_EQ(p.Pos.Y, 99.5);
    EXPECT_EQ(p.Life, 59);
}

TEST(Particles, LifetimeRunsOutAndTheEmptyFountainIsRemoved)
{
    RandomSeed(3);
    TParticlesManager m;
    TParticlesFountain* f = m.NewFountain(FountainTinySmoke, Vector(0, 0));
    f->Lifetime = 10;
    f->EmitCount = 1;
    f->ParticleLife = 12;
    int emittingSteps = 0;
    size_t before = 0;
    for (int step = 1; step <= 10; ++step) {
        m.Step();
        // Emission is seen as growth of the list. That works because a life of 12 outlasts the ten
        // steps, so no particle dies and hides a birth.
        if (f->Particles.size() > before) ++emittingSteps;
        before = f->Particles.size();
    }
    // The countdown reaches 0 on the tenth step, before that step's emission.
    EXPECT_EQ(emittingSteps, 9);
    EXPECT_TRUE(f->Dying);
    EXPECT_FALSE(f->Emitting);
    // An EmitCount of 1 gives two particles per step, and nine steps give 18.
    EXPECT_EQ(f->Particles.size(), 18u);
    int steps = 0;
    // Reads only the manager's list, because f is destroyed along with its fountain during this
    // loop.
    while (!m.Fountains.empty() && steps < 100) {
        m.Step();
        ++steps;
    }
    // Counting the step of birth, a life of 12 covers steps 9 to 20. Step 20 is the tenth of this
    // loop, so the removal falls on the eleventh.
    EXPECT_EQ(steps, 11);  // the last pair, born on step 9 with 12 steps to live, then the removal
}

TEST(Particles, StoppedTrailKeepsDriftingAndKilledFountainGoesAtOnce)
{
    RandomSeed(5);
    TParticlesManager m;
    TParticlesFountain* trail = m.NewFountain(FountainSmoke, Vector(0, 0));
    trail->Lifetime = -1;
    trail->FramePeriod = 3;
    TParticlesFountain* killed = m.NewFountain(FountainSmoke, Vector(50, 0));
    m.Step();
    m.Step();
    trail->Stop();
    // The next step destroys this fountain, so the pointer must not be used after it.
    killed->Killed = true;
    const size_t count = trail->Particles.size();
    // A copy, not a reference: a reference would follow the particle and make the comparison below
    // meaningless.
    const TVector pos = trail->Particles.back().Pos;
    m.Step();
    ASSERT_EQ(m.Fountains.size(), 1u);
    EXPECT_EQ(m.Fountains.front().get(), trail);
    // An unchanged count shows that Stop ended the emission, and also that back() is still the
    // same particle as before.
    EXPECT_EQ(trail->Particles.size(), count);
    EXPECT_NE(trail->Particles.back().Pos.Y, pos.Y);
}

TEST(Particles, SpreadZeroKeepsTheDirectionAndSpreadThreeSixtyGoesEverywhere)
{
    RandomSeed(11);
    TParticlesManager m;
    TParticlesFountain* straight = m.NewFountain(FountainSmoke, Vector(0, 0));
    straight->Spread = 0;
    straight->Direction = Vector(0, 100);
    TParticlesFountain* confetti = m.NewFountain(FountainConfetti, Vector(0, 0));
    confetti->Spread = 360;
    confetti->Direction = Vector(0, 100);
    m.Step();
    // With no spread each particle has to leave with exactly the fountain's direction.
    for (const TParticle& p : straight->Particles) {
        EXPECT_DOUBLE_EQ(p.Speed.X, 0);
        EXPECT_DOUBLE_EQ(p.Speed.Y, 100);
    }
    int left = 0, right = 0, up = 0;
    for (const TParticle& p : confetti->Particles) {
        // The base direction is (0, 100), so a negative y means a particle thrown the opposite
        // way. The margin of 1 leaves out speeds that are nearly zero.
        left += p.Speed.X < -1;
        right += p.Speed.X > 1;
        up += p.Speed.Y < -1;
        // Spread may turn the direction but not change its length, so the speed stays 100.
        EXPECT_NEAR(std::hypot(p.Speed.X, p.Speed.Y), 100, 1e-9);
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    EXPECT_GT(up, 0);
}

TEST(Particles, ScatterAndLifeJitterStayWithinTheirBounds)
{
    RandomSeed(13);
    TParticlesManager m;
    TParticlesFountain* f = m.NewFountain(FountainSmoke, Vector(100, 100));
    f->Scatter = 10;
    f->LifeJitter = 50;
    f->EmitCount = 200;
    m.Step();
    bool longer = false, shorter = false;
    for (const TParticle& p : f->Particles) {
        // Takes back the one step already made, 0.05 of the speed, to recover where the particle
        // was born.
        const TVector start = VectorAdd(p.Pos, VectorScale(p.Speed, -0.05));
        EXPECT_LT(VectorDistance(start, f->Position), 10 + 1e-9);
        // Adding 1 restores the life spent in the first step. A jitter of 50 percent around 60
        // gives starting lives from 30 to 89, with 90 itself left out.
        EXPECT_GE(p.Life + 1, 30);
        EXPECT_LE(p.Life + 1, 89);
        longer |= p.Life + 1 > 60;
        shorter |= p.Life + 1 < 60;
    }
    // Both must occur, so a jitter that only lengthens or only shortens lives fails.
    EXPECT_TRUE(longer);
    EXPECT_TRUE(shorter);
}
