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
