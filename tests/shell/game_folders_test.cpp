// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings folder of the installed game: made with mode 0700 under XDG_CONFIG_HOME or
// ~/.config, refused when it is a link, another user's or open to others; and the settings kept there.
#include "u_data_preferences.h"
#include "u_game_folders.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}
}

TEST(GameFolders, MakesTheSettingsFolderAndItsMissingParentsPrivate)
{
    TScratchDir dir(false);
    const std::string home = dir.Path() + "/home";
    ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
    struct Case {
        const char* XdgConfigHome;
        std::string Folder;
    };
    const std::string xdg = dir.Path() + "/xdg/config";
    for (const Case& c : {Case{nullptr, home + "/.config/fracassor"}, Case{"relative", home + "/.config/fracassor"},
                          Case{xdg.c_str(), xdg + "/fracassor"}}) {
        const TGameFolders folders = OpenPlayerSettings(c.XdgConfigHome, home.c_str());
        ASSERT_GE(folders.Settings, 0) << folders.Error;
        EXPECT_EQ(folders.Error, "");
        EXPECT_EQ(ModeOf(c.Folder), 0700u) << c.Folder;
        close(folders.Settings);
    }
    EXPECT_EQ(ModeOf(home + "/.config"), 0700u);
    EXPECT_EQ(ModeOf(dir.Path() + "/xdg"), 0700u);
}

TEST(GameFolders, RefusesAFolderThatIsNotThePlayersOwn)
{
    TScratchDir dir(false);
    const std::string base = dir.Path() + "/shared";
    const std::string folder = base + "/fracassor";
    ASSERT_EQ(mkdir(base.c_str(), 0777), 0);
    ASSERT_EQ(mkdir((dir.Path() + "/mine").c_str(), 0700), 0);
    struct Case {
        const char* Why;
        std::string Expected;
    };
    for (const Case& c :
         {Case{"link", folder + " is a link or not a folder"}, Case{"open", folder + " may be written by other users"},
          Case{"file", folder + " is a link or not a folder"}}) {
        const std::string why = c.Why;
        int made = 0;
        if (why == "link") made = symlink((dir.Path() + "/mine").c_str(), folder.c_str());
        if (why == "open") made = mkdir(folder.c_str(), 0700) + chmod(folder.c_str(), 0770);
        if (why == "file") WriteFile(folder, "x");
        ASSERT_EQ(made, 0) << c.Why;
        const TGameFolders folders = OpenPlayerSettings(base.c_str(), nullptr);
        EXPECT_EQ(folders.Settings, -1) << c.Why;
        EXPECT_NE(folders.Error.find(c.Expected), std::string::npos) << folders.Error;
        if (why == "open")
            rmdir(folder.c_str());
        else
            unlink(folder.c_str());
    }
    for (const char* relative : {static_cast<const char*>(nullptr), "relative"}) {
        const TGameFolders folders = OpenPlayerSettings(relative, relative);
        EXPECT_EQ(folders.Settings, -1);
        EXPECT_NE(folders.Error.find("Neither XDG_CONFIG_HOME nor HOME"), std::string::npos) << folders.Error;
    }
}

TEST(GameFolders, SettingsAreReadAndWrittenInTheirFolderOnly)
{
    TScratchDir dir(false);
    const TGameFolders folders = OpenPlayerSettings((dir.Path() + "/config").c_str(), nullptr);
    ASSERT_GE(folders.Settings, 0) << folders.Error;
    const std::string file = dir.Path() + "/config/fracassor/config.txt";
    WriteFile(file, "nb_teams:3\r\n");
    WriteFile("config.txt", "nb_teams:2\r\n");
    {
        TPreferences preferences(folders.Settings);
        EXPECT_EQ(preferences.NbTeams, 3);
        preferences.NbVumps = 12;
        preferences.Save();
    }
    EXPECT_NE(ReadFile(file).find("\r\nnb_teams:3\r\nnb_vumps:12\r\n"), std::string::npos);
    EXPECT_EQ(ReadFile("config.txt"), "nb_teams:2\r\n");
    close(folders.Settings);
}

// A player of the version that ran from ~/.local/share/fracassor keeps their settings, once.
TEST(GameFolders, TheEarlierVersionsSettingsAreCarriedOverOnce)
{
    TScratchDir dir(false);
    const std::string home = dir.Path() + "/home";
    ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
    const TGameFolders folders = OpenPlayerSettings(nullptr, home.c_str());
    ASSERT_GE(folders.Settings, 0) << folders.Error;
    const std::string mine = home + "/.config/fracassor/config.txt";

    CarryOverSettings(folders.Settings, nullptr, home.c_str());  // nothing to carry over
    EXPECT_NE(access(mine.c_str(), F_OK), 0);

    const std::string old = home + "/.local/share/fracassor/config.txt";
    ASSERT_EQ(mkdir((home + "/.local").c_str(), 0700) + mkdir((home + "/.local/share").c_str(), 0700) +
                  mkdir((home + "/.local/share/fracassor").c_str(), 0700),
              0);
    WriteFile(old, "nb_teams:3\r\nresolution:1024 x 768\r\n");
    {
        TStdoutCapture out;
        CarryOverSettings(folders.Settings, "relative", home.c_str());
        EXPECT_EQ(out.Lines(),
                  std::vector<std::string>{"Settings carried over from " + old + "; the folder " + home +
                                           "/.local/share/fracassor held an earlier version's copy of "
                                           "the game and may be removed."});
    }
    EXPECT_EQ(ReadFile(mine), "nb_teams:3\r\nresolution:1024 x 768\r\n");
    EXPECT_EQ(ModeOf(mine), 0600u);
    EXPECT_EQ(TPreferences(folders.Settings).NbTeams, 3);

    // Settings of the player's own are never replaced, and the old file is left as it was.
    WriteFile(mine, "nb_teams:2\r\n");
    TStdoutCapture out;
    CarryOverSettings(folders.Settings, nullptr, home.c_str());
    EXPECT_TRUE(out.Lines().empty());
    EXPECT_EQ(ReadFile(mine), "nb_teams:2\r\n");
    EXPECT_EQ(ReadFile(old), "nb_teams:3\r\nresolution:1024 x 768\r\n");
    close(folders.Settings);
}
