// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_stall_guard.h"

#include <gtest/gtest.h>

#include <future>

using namespace std::chrono_literals;

// A call that never returns: the guard says why on standard output, where every diagnostic goes, and
// ends the program with status 1.
TEST(StallGuardDeathTest, EndsTheProgramWithItsLineWhenTheCallNeverReturns)
{
    ::testing::internal::CaptureStdout();
    EXPECT_EXIT(
        {
            std::promise<void> never;
            const TStallGuard guard(20ms, "stalled: the window never came");
            never.get_future().wait();
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("stalled: the window never came"), std::string::npos);
}

// A call that returns ends the guard at once, however long its limit: the watcher is woken, not waited out.
TEST(StallGuard, ACallThatReturnsEndsTheGuardAtOnce)
{
    const auto start = std::chrono::steady_clock::now();
    {
        const TStallGuard guard(1h, "never said");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1min);
}
