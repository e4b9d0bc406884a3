// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_font.h"
#include "u_message_list.h"
#include "u_physics_timer.h"
#include "u_test_env.h"
#include "u_ticks.h"

#include <gtest/gtest.h>

// Steps a hand-driven clock past a timer's end, then overfills a message list and walks its ring
// of slots to see which texts remain.
TEST(Timer, CountsDownOnTheClockAndStartsLater)
{
    DriveTicks(5000);
    TTimer t(42000);
    EXPECT_EQ(t.Remaining(), 42000);
    AdvanceTicks(41999);
    EXPECT_TRUE(t.IsRunning());
    AdvanceTicks(1);
    EXPECT_FALSE(t.IsRunning());
    AdvanceTicks(500);
    EXPECT_EQ(t.Remaining(), -500);
    // The 2000 delay counts on top of the full 42000, and the timer reads as running during the
    // delay.
    t.StartIn(2000);
    EXPECT_EQ(t.Remaining(), 44000);
    EXPECT_TRUE(t.IsRunning());
    t.SetDuration(100);
    t.Restart();
    AdvanceTicks(100);
    EXPECT_FALSE(t.IsRunning());
    ReleaseTicks();
}

TEST(MessageList, KeepsTheLastFiveOldestFirst)
{
    TScratchDir dir;
    TFont font;
    TMessageList list(font);
    {
        TStdoutCapture out;
        for (int i = 1; i <= 10; ++i) list.Add("m" + std::to_string(i));
        const std::vector<std::string> lines = out.Lines();
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[0], "* Message * : m1");
    }
    std::vector<std::string> shown;
    // The walk goes from First to Last inclusive and wraps at Slots; the exit test comes after the
    // push, since Last holds a message too.
    for (int k = list.First;; k = (k + 1) % TMessageList::Slots) {
        shown.push_back(list.Texts[k]);
        EXPECT_NE(list.Images[k], nullptr);
        if (k == list.Last) break;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"m6", "m7", "m8", "m9", "m10"}));
}
