// SPDX-License-Identifier: GPL-3.0-or-later
// The context: reads the settings when created, writes them when destroyed, and stops the program with
// a report when the settings file cannot be written.
#include "u_data_context.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(Context, ReadsOnCreationAndWritesOnDestruction)
{
    TScratchDir dir(false);
    WriteFile("config.txt", "nb_teams:3\r\n");
    {
        TContext context;
        ASSERT_NE(context.Preferences, nullptr);
        ASSERT_NE(context.Statistics, nullptr);
        EXPECT_EQ(context.Preferences->NbTeams, 3);
        context.Preferences->NbVumps = 40;
        EXPECT_EQ(ReadFile("config.txt"), "nb_teams:3\r\n");  // nothing written before the end
    }
    const std::string written = ReadFile("config.txt");
    EXPECT_NE(written.find("\r\nnb_teams:3\r\nnb_vumps:40\r\n"), std::string::npos);
}

TEST(ContextDeathTest, UnwritableSettingsEndTheProgramWithAReport)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TScratchDir dir(false);
    ASSERT_EQ(mkdir("config.txt", 0755), 0);  // the new file cannot take its place
    WriteFile("config.txt/kept", "x");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            TContext context;
        },
        ::testing::ExitedWithCode(5),
        "Runtime error 5: config\\.txt\\.[A-Za-z0-9]+ could not be renamed to config\\.txt");
    EXPECT_EQ(ReadFile("config.txt/kept"), "x");
}

TEST(ContextDeathTest, ReportNamesTheCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            EndOnInOutError(TInOutError(101, "disk full"));
        },
        ::testing::ExitedWithCode(101), "^Runtime error 101: disk full\n$");
}
