/*
 * Checks the edges of the pointer hit test and the two key repeat settings that SDL reports back.
 */
#include "u_data_events.h"

#include <gtest/gtest.h>

TEST(PointInRect, HalfOpenGrownByTheMargin)
{
    const SDL_Rect r{10, 20, 5, 4};  // x 10..14, y 20..23
    // The margin moves every edge outwards: with 2 the accepted x are 8 to 16, with -1 they are 11
    // to 13.
    const struct {
        int32_t X, Y, Margin;
        bool Inside;
    } cases[] = {
        {10, 20, 0, true},  {14, 23, 0, true},  {15, 20, 0, false}, {10, 24, 0, false}, {9, 20, 0, false},
        {10, 19, 0, false}, {15, 24, 2, true},  {16, 25, 2, true},  {17, 20, 2, false}, {8, 18, 2, true},
        {7, 20, 2, false},  {12, 22, -1, true}, {14, 22, -1, false}, {11, 21, -1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointInRect(c.X, c.Y, c.Margin, r), c.Inside) << c.X << ',' << c.Y << " margin " << c.Margin;
}

TEST(PointInRect, EmptyRectangleHoldsNothingWithoutMargin)
{
    const SDL_Rect r{5, 5, 0, 0};
    EXPECT_FALSE(PointInRect(5, 5, 0, r));
    EXPECT_TRUE(PointInRect(5, 5, 1, r));
}

TEST(SetKeyRepeat, FastAndSlow)
{
    // Zero is none of the expected values, so a query that filled nothing in would fail.
    int delay = 0, interval = 0;
    SetKeyRepeat(true);
    SDL_GetKeyRepeat(&delay, &interval);
    EXPECT_EQ(delay, 1);
    EXPECT_EQ(interval, 50);
    SetKeyRepeat(false);
    SDL_GetKeyRepeat(&delay, &interval);
    EXPECT_EQ(delay, 500);
    EXPECT_EQ(interval, 500);
}
