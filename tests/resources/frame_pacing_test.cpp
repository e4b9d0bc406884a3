// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_frame_pacer.h"
#include "u_step_clock.h"
#include "u_ticks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class Pacing : public ::testing::Test {
protected:
    void SetUp() override { DriveTicks(1000); }
    void TearDown() override { ReleaseTicks(); }
    // Frames that each take workMs of drawing; the moments at which they end.
    std::vector<uint32_t> Frames(TFramePacer& pacer, int n, uint32_t workMs)
    {
        std::vector<uint32_t> ends;
        for (int i = 0; i < n; ++i) {
            AdvanceTicks(workMs);
            pacer.Wait();
            ends.push_back(Ticks());
        }
        return ends;
    }
};
}

// The deadline, not the work, gives the frame's length: 60 frames a second with light or heavy frames.
TEST_F(Pacing, FramesEndOnTheirDeadlineWhateverTheirWork)
{
    for (uint32_t work : {0u, 5u, 16u}) {
        SCOPED_TRACE(work);
        DriveTicks(1000);
        TFramePacer pacer;
        pacer.Start();
        const std::vector<uint32_t> ends = Frames(pacer, 60, work);
        EXPECT_EQ(ends[0], 1017u);
        EXPECT_EQ(ends[2], 1050u);
        EXPECT_EQ(ends.back(), 2000u);
        EXPECT_EQ(pacer.LateFrames, 0);
    }
}

// A late frame is counted and the next one comes a whole period after it: no burst to catch up.
TEST_F(Pacing, ALateFrameIsNotMadeUpByTheNextOnes)
{
    TFramePacer pacer;
    pacer.Start();
    Frames(pacer, 3, 0);
    const std::vector<uint32_t> late = Frames(pacer, 1, 40);
    EXPECT_EQ(late[0], 1090u);
    EXPECT_EQ(pacer.LateFrames, 1);
    const std::vector<uint32_t> after = Frames(pacer, 3, 1);
    EXPECT_EQ(after, (std::vector<uint32_t>{1107, 1124, 1140}));
    EXPECT_EQ(pacer.LateFrames, 1);
}

// However long a frame stood still, game time gains at most 250 ms from it; real time is kept.
TEST_F(Pacing, AStallAddsAtMostAQuarterSecondOfGameTime)
{
    TFramePacer pacer;
    pacer.Start();
    Frames(pacer, 1, 0);
    const uint32_t game = GameTicks();
    Frames(pacer, 1, 5000);
    EXPECT_EQ(Ticks(), 6017u);
    EXPECT_EQ(GameTicks() - game, MaxFrameGapMs);
    Frames(pacer, 1, 0);
    EXPECT_EQ(GameTicks() - game, MaxFrameGapMs + 17);
}

TEST_F(Pacing, HeldGameTimeStandsStillAndGoesOnFromWhereItStood)
{
    const uint32_t start = GameTicks();
    AdvanceTicks(100);
    HoldGameTime(true);
    AdvanceTicks(3000);
    DropGameTime(500);
    EXPECT_EQ(GameTicks() - start, 100u);
    HoldGameTime(false);
    AdvanceTicks(20);
    EXPECT_EQ(GameTicks() - start, 120u);
    EXPECT_EQ(Ticks() - start, 3120u);
}

// One step per 50 ms whatever the frames (the first at once), and the fraction into the next one.
TEST(StepClock, OneStepPerFiftyMillisecondsWhateverTheFrameRate)
{
    struct TCase {
        double Period;
        int Frames;
    };
    for (const TCase& c : {TCase{50, 20}, TCase{1000.0 / 60, 60}, TCase{1000.0 / 144, 144}, TCase{1000.0 / 7, 7}}) {
        SCOPED_TRACE(c.Period);
        TStepClock steps;
        steps.Start(0);
        int total = steps.Advance(0);
        for (int f = 1; f <= c.Frames; ++f) {
            const auto now = static_cast<uint32_t>(f * c.Period + 0.5);
            total += steps.Advance(now);
            EXPECT_DOUBLE_EQ(steps.Fraction(), (now % 50) / 50.0);
        }
        EXPECT_EQ(total, 21);
    }
}

TEST(StepClock, AGapCountsAsAQuarterSecondAtMostAndDueLooksAhead)
{
    TStepClock steps;
    steps.Start(1000);
    EXPECT_TRUE(steps.Due(1000));
    EXPECT_EQ(steps.Advance(1000), 1);
    EXPECT_FALSE(steps.Due(1049));
    EXPECT_TRUE(steps.Due(1050));
    EXPECT_EQ(steps.Advance(1030), 0);
    EXPECT_EQ(steps.Advance(9000), 5);
    EXPECT_EQ(steps.Elapsed(), MaxFrameGapMs);
    EXPECT_DOUBLE_EQ(steps.Fraction(), 30 / 50.0);
}
