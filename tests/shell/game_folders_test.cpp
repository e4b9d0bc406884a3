// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings folder of the installed game: made with mode 0700 under XDG_CONFIG_HOME or
// ~/.config, refused when it is a link, another user's or open to others; and the settings kept there.
#include "u_data_preferences.h"
#include "u_game_folders.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

#include <iostream>

#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Uses lstat, so a link is described itself and not its target. The mask keeps the permission bits
// with setuid, setgid and sticky. A missing path gives 0, which can't pass for the 0700 or 0600
// the tests expect.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A user and a group that are not the player's: nobody's, where the tests run as root.
constexpr uid_t Other = 65534;
// True when user 65534 exists and has the group of the same number as primary group. One row of
// the table below depends on this: its Make returns -1 otherwise, and the row is skipped.
bool OtherGroupHasAUser()
{
    const passwd* p = getpwuid(Other);
    return p && p->pw_gid == Other;
}
}

// The cases share one scratch folder, so the second one finds the folder that the first has made
// and must accept it as it stands.
TEST(GameFolders, MakesTheSettingsFolderAndItsMissingParentsPrivate)
{
    TScratchDir dir(false);
    const std::string home = dir.Path() + "/home";
    ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
    struct Case {
        const char* XdgConfigHome;
        std::string Folder;
    };
    // Neither xdg nor xdg/config exists yet, so two parents have to be made before the settings
    // folder itself.
    const std::string xdg = dir.Path() + "/xdg/config";
    // A relative XDG_CONFIG_HOME counts as unset: "relative" leads to the same folder under the
    // home as a null pointer does.
    for (const Case& c : {Case{nullptr, home + "/.config/fracassor"}, Case{"relative", home + "/.config/fracassor"},
                          Case{xdg.c_str(), xdg + "/fracassor"}}) {
        const TGameFolders folders = OpenPlayerSettings(c.XdgConfigHome, home.c_str());
        ASSERT_GE(folders.Settings, 0) << folders.Error;
        EXPECT_EQ(folders.Error, "");
        EXPECT_EQ(ModeOf(c.Folder), 0700u) << c.Folder;
        // The descriptor belongs to the caller, here and in the other tests that open a folder.
        close(folders.Settings);
    }
    // The home was made by the test with mode 0755; these two parents were made by the call and
    // must be as private as the folder in them.
    EXPECT_EQ(ModeOf(home + "/.config"), 0700u);
    EXPECT_EQ(ModeOf(dir.Path() + "/xdg"), 0700u);
}

TEST(GameFolders, RefusesAFolderThatIsNotThePlayersOwn)
{
    TScratchDir dir(false);
    const std::string base = dir.Path() + "/shared";
    const std::string folder = base + "/fracassor";
    ASSERT_EQ(mkdir(base.c_str(), 0700), 0);
    // A separate chmod, because the umask may take bits away from the mode given to mkdir.
    ASSERT_EQ(chmod(base.c_str(), 01777), 0);  // shared, and sticky: no one else may move the folder away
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
        // The target is a private folder of the player's own, so the link alone is the reason for
        // the refusal.
        if (why == "link") made = symlink((dir.Path() + "/mine").c_str(), folder.c_str());
        if (why == "open") made = mkdir(folder.c_str(), 0700) + chmod(folder.c_str(), 0770);
        if (why == "file") WriteFile(folder, "x");
        ASSERT_EQ(made, 0) << c.Why;
        // With a null home there is no second place to fall back on: a refused folder has to show
        // up as -1 and a reason.
        const TGameFolders folders = OpenPlayerSettings(base.c_str(), nullptr);
        EXPECT_EQ(folders.Settings, -1) << c.Why;
        EXPECT_NE(folders.Error.find(c.Expected), std::string::npos) << folders.Error;
        // The name must be free again for the next case. unlink removes the link itself and leaves
        // its target alone.
        if (why == "open")
            rmdir(folder.c_str());
        else
            unlink(folder.c_str());
    }
    // The same value serves as XDG_CONFIG_HOME and as HOME, so neither gives an absolute path to
    // start from.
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
    // A decoy in the working directory with another team count: reading it would give 2 instead of
    // 3, and saving to it would change the text compared at the end.
    WriteFile("config.txt", "nb_teams:2\r\n");
    {
        TPreferences preferences(folders.Settings);
        EXPECT_EQ(preferences.NbTeams, 3);
        preferences.NbVumps = 12;
        preferences.Save();
    }
    // The leading line break makes sure that nb_teams starts a line of its own; the value read
    // from the file and the one changed in memory must both be written.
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

    // The old folder doesn't exist yet. This must not leave an empty config.txt behind, since a
    // file already there stops the later carry-over.
    CarryOverSettings(folders.Settings, nullptr, home.c_str());  // nothing to carry over
    EXPECT_NE(access(mine.c_str(), F_OK), 0);

    const std::string old = home + "/.local/share/fracassor/config.txt";
    ASSERT_EQ(mkdir((home + "/.local").c_str(), 0700) + mkdir((home + "/.local/share").c_str(), 0700) +
                  mkdir((home + "/.local/share/fracassor").c_str(), 0700),
              0);
    WriteFile(old, "nb_teams:3\r\nresolution:1024 x 768\r\n");
    {
        TStdoutCapture out;
        // As with the settings folder, a relative data folder is passed over and ~/.local/share
        // under the home is used.
        CarryOverSettings(folders.Settings, "relative", home.c_str());
        EXPECT_EQ(out.Lines(),
                  std::vector<std::string>{"Settings carried over from " + old + "; the folder " + home +
                                           "/.local/share/fracassor held an earlier version's copy of "
                                           "the game and may be removed."});
    }
    EXPECT_EQ(ReadFile(mine), "nb_teams:3\r\nresolution:1024 x 768\r\n");
    // The copy may be read and written by its owner only, whatever mode the old file had.
    EXPECT_EQ(ModeOf(mine), 0600u);
    EXPECT_EQ(TPreferences(folders.Settings).NbTeams, 3);

    // Settings of the player's own are never replaced, and the old file is left as it was.
    WriteFile(mine, "nb_teams:2\r\n");
    TStdoutCapture out;
    // The old file is still there and could be read, so it is the player's existing config.txt
    // that stops the second copy; nothing is printed either.
    CarryOverSettings(folders.Settings, nullptr, home.c_str());
    EXPECT_TRUE(out.Lines().empty());
    EXPECT_EQ(ReadFile(mine), "nb_teams:2\r\n");
    EXPECT_EQ(ReadFile(old), "nb_teams:3\r\nresolution:1024 x 768\r\n");
    close(folders.Settings);
}

// The rules of the settings folder and of the earlier version's folder, row by row: the folder is reached
// under base, made by the row; "" where it is used (the old settings carried over), else the reason.
TEST(GameFolders, BothFoldersAreRefusedWhereAnotherUserCouldChangeThem)
{
    // Each row is judged twice: NewFolder is the outcome when base is the configuration home,
    // OldFolder when it is the data home of the earlier version. Both are searched for as part of
    // the message, with {base} replaced by the row's real path.
    struct TRow {
        const char* What;
        bool AsRoot;                                       // needs another user's files, which only root can make
        std::function<int(const std::string& base)> Make;  // 0 when made
        std::string NewFolder;
        std::string OldFolder;
    };
    const std::string others = "may be written by other users";
    // lchown changes the owner of a link itself; chown would follow it and change the target.
    auto chownOther = [](const std::string& path) { return lchown(path.c_str(), Other, Other); };
    // Returns a function for the row's Make. The mode is captured by value because the parameter
    // is gone by the time the row runs.
    auto mode = [](mode_t m) { return [m](const std::string& base) { return chmod(base.c_str(), m); }; };
    auto linked = [](const std::string& base, bool other) {
        return rename(base.c_str(), (base + ".real").c_str()) + symlink((base + ".real").c_str(), base.c_str()) +
            (other ? lchown(base.c_str(), Other, Other) : 0);
    };
    const TRow rows[] = {
        {"folders of the player's own", false, mode(0700), "", ""},
        {"a base the player's own group may write", false, mode(0770), "", ""},
        {"a base everyone may write, sticky", false, mode(01777), "", ""},
        {"a base everyone may write", false, mode(0777), "lies in {base}, which " + others,
         "lies in {base}, which " + others},
        {"a link of the player's own", false, [&](const std::string& b) { return linked(b, false); }, "", ""},
        {"a base of another user", true, chownOther, "lies in {base}, which belongs to another user",
         "lies in {base}, which belongs to another user"},
        {"a link of another user", true, [&](const std::string& b) { return linked(b, true); },
         "runs through {base}, a link that belongs to another user",
         "runs through {base}, a link that belongs to another user"},
        {"a base a group with another user may write", true,
         [](const std::string& b) {
             // User 0 stays the owner, which is the user running this row, so only the group's
             // write permission can cause the refusal.
             return OtherGroupHasAUser() ? chown(b.c_str(), 0, Other) + chmod(b.c_str(), 0770) : -1;
         },
         "lies in {base}, which " + others, "lies in {base}, which " + others},
        {"the folder another user's, in a sticky base", true,
         [&](const std::string& b) { return chmod(b.c_str(), 01777) + chownOther(b + "/fracassor"); },
         "belongs to another user", "belongs to another user"},
        {"another user's config.txt", true,
         [&](const std::string& b) { return chownOther(b + "/fracassor/config.txt"); }, "",
         "it is a link, not a file, or another user's"},
        {"config.txt a link to the player's own file", false,
         [&](const std::string& b) {
             // The target is the player's own and lies beside base, so the refusal must come from
             // config.txt being a link and not from the owner of the file it leads to.
             WriteFile(b + "/../own.txt", "nb_teams:3\r\n");
             return unlink((b + "/fracassor/config.txt").c_str()) +
                 symlink((b + "/../own.txt").c_str(), (b + "/fracassor/config.txt").c_str());
         },
         "", "it is a link, not a file, or another user's"},
        {"config.txt a link to another user's file", true,
         [&](const std::string& b) {
             const std::string file = b + "/../theirs.txt";
             WriteFile(file, "nb_teams:3\r\n");
             return chownOther(file) + unlink((b + "/fracassor/config.txt").c_str()) +
                 symlink(file.c_str(), (b + "/fracassor/config.txt").c_str());
         },
         "", "it is a link, not a file, or another user's"},
    };
    const bool root = geteuid() == 0;
    for (const TRow& row : rows) {
        // Only root may give files away, so other users see these rows reported as skipped instead
        // of failed.
        if (row.AsRoot && !root) {
            std::cout << "[ SKIPPED  ] " << row.What << ": another user's files need root to make\n";
            continue;
        }
        // A new scratch folder for each row, because the rows change modes, owners and links that
        // would spill over into the next one.
        TScratchDir dir(false);
        const std::string base = dir.Path() + "/base", folder = base + "/fracassor";
        ASSERT_EQ(mkdir(base.c_str(), 0700) + mkdir(folder.c_str(), 0700), 0);
        // Written before Make runs, since some rows give this file away or replace it, and the
        // others need something to carry over.
        WriteFile(folder + "/config.txt", "nb_teams:3\r\n");
        const int made = row.Make(base);
        // This is the one row whose preparation may fail without failing the test, because it
        // depends on the accounts of the machine.
        if (made != 0 && std::string(row.What) == "a base a group with another user may write") {
            std::cout << "[ SKIPPED  ] " << row.What << ": user " << Other << " has no group of its number\n";
            continue;
        }
        ASSERT_EQ(made, 0) << row.What;
        // Takes a copy of the text and replaces the first {base}, six characters long; a text
        // without it, such as "belongs to another user", comes back unchanged.
        auto expected = [&base](std::string text) {
            if (const size_t at = text.find("{base}"); at != std::string::npos) text.replace(at, 6, base);
            return text;
        };
        const TGameFolders settings = OpenPlayerSettings(base.c_str(), nullptr);
        if (row.NewFolder.empty()) {
            EXPECT_GE(settings.Settings, 0) << row.What << ": " << settings.Error;
        } else {
            EXPECT_EQ(settings.Settings, -1) << row.What << ": accepted";
            EXPECT_NE(settings.Error.find(expected(row.NewFolder)), std::string::npos)
                << row.What << ": " << settings.Error;
        }
        // A refused folder has no descriptor to close: Settings is then -1.
        if (settings.Settings >= 0) close(settings.Settings);
        // The destination is a fresh folder that must be accepted and has no config.txt, so only
        // the state of base decides whether the settings are carried over.
        const TGameFolders mine = OpenPlayerSettings((dir.Path() + "/mine").c_str(), nullptr);
        ASSERT_GE(mine.Settings, 0) << mine.Error;
        std::vector<std::string> lines;
        {
            TStdoutCapture out;
            CarryOverSettings(mine.Settings, base.c_str(), nullptr);
            lines = out.Lines();
        }
        const bool carried = access((dir.Path() + "/mine/fracassor/config.txt").c_str(), F_OK) == 0;
        // One line is printed either way, about the carry-over or about the refusal; a silent
        // refusal would fail here.
        ASSERT_EQ(lines.size(), 1u) << row.What;
        if (row.OldFolder.empty()) {
            EXPECT_TRUE(carried) << row.What << ": " << lines[0];
        } else {
            EXPECT_FALSE(carried) << row.What << ": carried over against the rules";
            // rfind from position 0 can match only at the start of the line, so 0 means that the
            // line begins with this text.
            EXPECT_EQ(lines[0].rfind("Settings not carried over from " + folder + "/config.txt: ", 0), 0u) << lines[0];
            EXPECT_NE(lines[0].find(expected(row.OldFolder)), std::string::npos) << row.What << ": " << lines[0];
        }
        close(mine.Settings);
    }
}

// Root writes in any folder: the home is then tried by another user, in a process of its own.
TEST(GameFolders, AReadOnlyHomeIsNamedAsSuch)
{
    TScratchDir dir(false);
    const std::string home = dir.Path() + "/home";
    // Mode 0500 lets the owner list and enter the home but make nothing in it.
    ASSERT_EQ(mkdir(home.c_str(), 0500), 0);
    auto attempt = [&home] { return OpenPlayerSettings(nullptr, home.c_str()).Error; };
    std::string error;
    if (geteuid() != 0) {
        error = attempt();
    } else {
        // The other user must be able to pass through the scratch folder, hence 0755, and must own
        // the home, so that its mode is what stops the attempt.
        ASSERT_EQ(chmod(dir.Path().c_str(), 0755) + chown(home.c_str(), Other, Other), 0);
        // The child's memory is its own after the fork, so the error text has to come back through
        // a pipe.
        int link[2];
        ASSERT_EQ(pipe(link), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(link[0]);
            // The group goes first: once the user has been changed, the process no longer has the
            // right to change its group.
            if (setgid(Other) != 0 || setuid(Other) != 0) _exit(2);
            const std::string e = attempt();
            // _exit skips the exit handlers and the output buffers inherited from the test
            // program. Status 2 means the user could not be changed, 3 that the text was not
            // written whole.
            _exit(write(link[1], e.data(), e.size()) == static_cast<ssize_t>(e.size()) ? 0 : 3);
        }
        // The parent's copy of the write end must be closed before reading; otherwise read would
        // never report the end and the loop would hang.
        close(link[1]);
        char buffer[1024];
        for (ssize_t n; (n = read(link[0], buffer, sizeof buffer)) > 0;) error.append(buffer, static_cast<size_t>(n));
        close(link[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other user's attempt did not run";
    }
    EXPECT_NE(error.find("The settings folder " + home + "/.config/fracassor cannot be made: " + home +
                         "/.config is read-only (Permission denied)."),
              std::string::npos)
        << error;
    chmod(home.c_str(), 0700);
}
