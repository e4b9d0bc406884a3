// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_str.h"

#include <gtest/gtest.h>

// Runs StrSlice over a table: skipping 5 of the 14 characters and asking for 100 gives the
// remaining 9, while a skip of 14 or more gives an empty string.
TEST(StrSlice, SkipsThenTakesAtMostCount)
{
    const struct {
        const char* Text;
        int Skip, Count;
        const char* Expected;
    } cases[] = {
        {"fore_basic.png", 5, 5, "basic"},
        {"fore_basic.png", 5, 100, "basic.png"},
        {"fore_basic.png", 0, 4, "fore"},
        {"fore_basic.png", 14, 3, ""},
        {"fore_basic.png", 20, 3, ""},
        {"fore_basic.png", 2, 0, ""},
        {"", 0, 5, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StrSlice(c.Text, c.Skip, c.Count), c.Expected) << c.Skip << ' ' << c.Count;
}
