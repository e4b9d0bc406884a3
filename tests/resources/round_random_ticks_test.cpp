// SPDX-License-Identifier: GPL-3.0-or-later
// The rounding helper, the shared generator and the tick clock that every other unit relies on.
#include "u_random.h"
#include "u_round.h"
#include "u_ticks.h"

#include <gtest/gtest.h>

// Pins down rounding, the seeded generator and a clock that a test can drive. Generator and clock
// keep their state between calls, so seeding comes before the draws to be compared, and the driven
// clock is released at the end.
TEST(Round, HalvesToEvenAndTruncTowardZero)
{
    const std::pair<double, int32_t> rounds[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},   {-0.5, 0},
                                                 {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& [x, r] : rounds) EXPECT_EQ(Round(x), r) << x;
    const std::pair<double, int32_t> truncs[] = {{2.9, 2}, {-2.9, -2}, {-0.1, 0}, {7, 7}};
    for (const auto& [x, t] : truncs) EXPECT_EQ(Trunc(x), t) << x;
}

TEST(Random, StaysInRangeAndIsReproducible)
{
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-4), 0);
    RandomSeed(42);
    std::vector<int32_t> first;
    int seen[6] = {};
    for (int i = 0; i < 600; ++i) {
        const int32_t v = Random(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++seen[v];
        first.push_back(v);
    }
    // 600 draws over six values average 100 each, so 60 leaves room for chance.
    for (int count : seen) EXPECT_GT(count, 60);
    RandomSeed(42);
    for (int32_t v : first) ASSERT_EQ(Random(6), v);
}

TEST(Ticks, DrivenClock)
{
    DriveTicks(1000);
    EXPECT_TRUE(TicksDriven());
    EXPECT_EQ(Ticks(), 1000u);
    AdvanceTicks(50);
    EXPECT_EQ(Ticks(), 1050u);
    RandomSeed(9);
    // Randomize replaces seed 9 with one taken from the clock, held at 1050; after seed 10 it does
    // the same, hence equal draws.
    Randomize();
    const int32_t a = Random(1 << 30);
    RandomSeed(10);
    Randomize();
    EXPECT_EQ(Random(1 << 30), a);  // seeded from the driven clock
    ReleaseTicks();
    EXPECT_FALSE(TicksDriven());
}
