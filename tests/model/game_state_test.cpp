// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_game_state.h"
#include "u_test_env.h"
#include "u_ticks.h"

#include <gtest/gtest.h>

namespace {
// Runs the state stack on a clock the tests move by hand, so a countdown can be checked one tick
// before its end and exactly on it. Time passes through AdvanceTicks, and the stack is then given
// Update to act on it. Misuse is checked through the lines printed to standard output, compared
// whole and in order.
class GameStates : public ::testing::Test {
protected:
    void SetUp() override { DriveTicks(1000); }
    void TearDown() override
    {
        // A stack destroyed with states left on it prints a report, so it is emptied first.
        Stack.Clear();
        ReleaseTicks();
    }
    TGameStateStack Stack;
};
}

TEST_F(GameStates, CurrentOnAnEmptyStackIsNormalAndSaysSo)
{
    TStdoutCapture out;
    EXPECT_EQ(Stack.Current(), StateNormal);
    EXPECT_EQ(Stack.Current(), StateNormal);
    EXPECT_EQ(out.Lines(),
              (std::vector<std::string>{"Game stack was empty while current", "Game stack was empty while current"}));
}

TEST_F(GameStates, CountdownExpiresOnTheFirstUpdateAtItsEnd)
{
    Stack.PushState(StateNormal);
    Stack.PushState(StateAfterMotion);
    Stack.SetTimer(2000);
    AdvanceTicks(1999);
    Stack.Update();
    EXPECT_EQ(Stack.Current(), StateAfterMotion);
    // 1999 + 1 reaches the 2000 set above: expiry at equality pops the state and uncovers the one
    // below.
    AdvanceTicks(1);
    Stack.Update();
    EXPECT_EQ(Stack.Current(), StateNormal);
}

TEST_F(GameStates, ALowerCountdownPausesAndResumes)
{
    Stack.PushState(StateNormal);
    Stack.SetTimer(1000);
    AdvanceTicks(400);
    Stack.Update();
    Stack.PushState(StateMotion);
    EXPECT_FALSE(Stack.HasTimer());
    // The 400 ticks already used leave 600, and these 5000 must not count while another state lies
    // on top; hence 599 + 1 below.
    AdvanceTicks(5000);
    Stack.Update();
    EXPECT_TRUE(Stack.Pop());
    EXPECT_TRUE(Stack.HasTimer());
    AdvanceTicks(599);
    Stack.Update();
    EXPECT_EQ(Stack.Current(), StateNormal);
    EXPECT_FALSE(Stack.Empty());
    AdvanceTicks(1);
    Stack.Update();
    EXPECT_TRUE(Stack.Empty());
}

TEST_F(GameStates, ClearPrintAndMisuse)
{
    {
        TStdoutCapture out;
        Stack.Clear();
        Stack.SetTimer(10);
        EXPECT_FALSE(Stack.HasTimer());
        EXPECT_TRUE(out.Lines().empty());
    }
    Stack.PushState(StateNormal);
    Stack.PushState(StateGift);
    TStdoutCapture out;
    Stack.Print();
    Stack.Clear();
    EXPECT_FALSE(Stack.Pop());
    EXPECT_EQ(out.Lines(),
              (std::vector<std::string>{"TStack.print --->", "StateGift", "StateNormal", "<---",
                                        "Stack was empty while pop !"}));
    EXPECT_EQ(StateName(4), "");
}

TEST(GameStateStack, DestroyedWhileNotEmptyReportsIt)
{
    TStdoutCapture out;
    {
        // The inner scope runs the destructor while the output is still captured.
        TGameStateStack stack;
        stack.PushState(StateMotion);
    }
    EXPECT_EQ(out.Lines(),
              (std::vector<std::string>{"Stack wasn't empty !", "TStack.print --->", "StateMotion", "<---"}));
}
