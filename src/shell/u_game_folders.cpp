// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_game_folders.h"

#include "u_data_preferences.h"
#include "u_diag.h"
#include "u_regular_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
std::string ProgramFolder(const char* argv0)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string(argv0 ? argv0 : "");
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

// Every missing folder along the path, with mode 0700 as the XDG rules ask; the folder that could not be
// made and why, when one could not.
std::pair<std::string, int> MakeFolders(const std::string& path)
{
    std::pair<std::string, int> failed{"", 0};
    auto make = [&failed](const std::string& folder) {
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST && failed.second == 0) failed = {folder, errno};
    };
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        make(path.substr(0, slash));
    make(path);
    return failed;
}

// An XDG base folder: the variable's value, or HOME's default for it (a relative value is to be
// ignored, as the XDG rules say); empty when neither is absolute.
std::string XdgBase(const char* variable, const char* home, const char* homeDefault)
{
    if (IsAbsolute(variable)) return variable;
    return IsAbsolute(home) ? std::string(home) + homeDefault : std::string();
}

// No user but root and the player is in the group: none named in it, none who has it as their own.
bool OnlyThePlayersGroup(gid_t gid)
{
    const uid_t me = geteuid();
    const passwd* player = getpwuid(me);
    const std::string name = player ? player->pw_name : "";
    if (const group* g = getgrgid(gid))
        for (char** member = g->gr_mem; *member; ++member)
            if (*member != name && std::strcmp(*member, "root") != 0) return false;
    bool alone = true;
    setpwent();
    while (const passwd* p = getpwent())
        if (p->pw_gid == gid && p->pw_uid != me && p->pw_uid != 0) alone = false;
    endpwent();
    return alone;
}

bool Trusted(uid_t owner) { return owner == 0 || owner == geteuid(); }

// Why a user other than root and the player could move what the folder holds, or "".
std::string OpenToOthers(const struct stat& st)
{
    if (!Trusted(st.st_uid)) return "belongs to another user";
    if (st.st_mode & S_ISVTX) return "";
    if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !OnlyThePlayersGroup(st.st_gid)))
        return "may be written by other users";
    return "";
}

// The folders above a folder, each as it is reached, links followed: "" when no user but root and the
// player could change where the path leads, else why. A missing folder ends the walk (it is made by the
// player, inside the last one found).
std::string UnsafeAbove(const std::string& path)
{
    std::vector<std::string> left;
    for (size_t at = 0, slash; at < path.size(); at = slash + 1) {
        slash = path.find('/', at);
        if (slash == std::string::npos) slash = path.size();
        if (slash > at) left.push_back(path.substr(at, slash - at));
    }
    std::reverse(left.begin(), left.end());
    std::string here = "/";
    for (int links = 0; !left.empty();) {
        struct stat st {};
        if (stat(here.c_str(), &st) != 0) return "";
        if (const std::string why = OpenToOthers(st); !why.empty())
            return "lies in " + (here == "/" ? here : here.substr(0, here.size() - 1)) + ", which " + why;
        const std::string name = left.back();
        left.pop_back();
        if (left.empty()) break;  // the folder itself, checked when it is opened
        if (name == "." || name == "..") {
            if (name == ".." && here != "/") here = here.substr(0, here.rfind('/', here.size() - 2) + 1);
            continue;
        }
        const std::string next = here + name;
        if (lstat(next.c_str(), &st) != 0) return "";
        if (!S_ISLNK(st.st_mode)) {
            here = next + "/";
            continue;
        }
        if (!Trusted(st.st_uid)) return "runs through " + next + ", a link that belongs to another user";
        char target[PATH_MAX];
        const ssize_t n = readlink(next.c_str(), target, sizeof target - 1);
        if (n <= 0 || ++links > 40) return "runs through " + next + ", a link that cannot be followed";
        const std::string to(target, static_cast<size_t>(n));
        if (to[0] == '/') here = "/";
        for (size_t end = to.size(), slash; end > 0; end = slash) {
            slash = to.rfind('/', end - 1);
            const size_t from = slash == std::string::npos ? 0 : slash + 1;
            if (end > from) left.push_back(to.substr(from, end - from));
            if (slash == std::string::npos) break;
        }
    }
    return "";
}

// Opens a folder of the player's own, without following a link; -1 and why not otherwise.
int OpenOwnFolder(const std::string& path, std::string& why)
{
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ELOOP || errno == ENOTDIR ? "is a link or not a folder" : "";
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0)
        why = std::string("cannot be examined (") + std::strerror(errno) + ")";
    else if (st.st_uid != geteuid())
        why = "belongs to another user";
    else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        why = "may be written by other users";
    if (why.empty()) return fd;
    close(fd);
    return -1;
}

TGameFolders Refused(const std::string& why)
{
    TGameFolders folders;
    folders.Error = why;
    return folders;
}
}

TGameFolders OpenPlayerSettings(const char* xdgConfigHome, const char* home)
{
    const std::string base = XdgBase(xdgConfigHome, home, "/.config");
    if (base.empty())
        return Refused("Neither XDG_CONFIG_HOME nor HOME names a folder: there is no place for config.txt.");
    const std::string path = base + "/fracassor";
    const std::string advice = " Set XDG_CONFIG_HOME to a folder of your own.";
    if (const std::string why = UnsafeAbove(path); !why.empty())
        return Refused("The settings folder " + path + " " + why + ": the game does not use it." + advice);
    const auto [unmade, err] = MakeFolders(path);
    // The checks are made on the folder opened, so that nothing can swap it between check and use.
    std::string why;
    const int fd = OpenOwnFolder(path, why);
    if (fd >= 0) {
        TGameFolders folders;
        folders.Settings = fd;
        return folders;
    }
    if (!why.empty())
        return Refused("The settings folder " + path + " " + why + ": the game does not use it." + advice);
    if (err == EROFS || err == EACCES || err == EPERM)
        return Refused("The settings folder " + path + " cannot be made: " + unmade + " is read-only (" +
                       std::strerror(err) + ")." + advice);
    return Refused("The settings folder " + path + " cannot be made or opened (" + std::strerror(err ? err : errno) +
                   ")." + advice);
}

TGameFolders EnterGameFolders(const char* argv0, const char* installedData)
{
    const std::string program = ProgramFolder(argv0);
    if (!installedData) {
        TGameFolders folders;
        folders.Settings = AT_FDCWD;
        if (!program.empty() && chdir(program.c_str()) != 0)
            DiagLine("The program's folder " + program +
                     " cannot be entered: data and config.txt are looked for here.");
        return folders;
    }
    const std::string data = program + installedData;
    if (chdir(data.c_str()) != 0)
        return Refused("The game is not installed completely: its data folder " + data + " cannot be entered (" +
                       std::strerror(errno) + ").");
    TGameFolders folders = OpenPlayerSettings(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (folders.Error.empty()) CarryOverSettings(folders.Settings, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return folders;
}

namespace {
// The earlier version's config.txt, read under the same rules as the settings folder's; why not, when it is
// there and is not read.
TFileText ReadOldSettings(const std::string& folder, std::string& why)
{
    TFileText text;
    if (const std::string above = UnsafeAbove(folder); !above.empty()) {
        why = "the folder " + folder + " " + above;
        return text;
    }
    const int dir = OpenOwnFolder(folder, why);
    if (dir < 0) {
        if (!why.empty()) why = "the folder " + folder + " " + why;
        return text;
    }
    const int fd = openat(dir, "config.txt", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    close(dir);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
        text = ReadOpenFile(fd, TPreferences::MaxFileBytes);
    else if (fd >= 0 || errno == ELOOP)
        why = "it is a link, not a file, or another user's";
    if (fd >= 0) close(fd);
    return text;
}
}

void CarryOverSettings(int settings, const char* xdgDataHome, const char* home)
{
    const std::string base = XdgBase(xdgDataHome, home, "/.local/share");
    struct stat st {};
    if (base.empty() || fstatat(settings, "config.txt", &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return;
    const std::string old = base + "/fracassor/config.txt";
    std::string why;
    const TFileText text = ReadOldSettings(base + "/fracassor", why);
    if (!why.empty()) DiagLine("Settings not carried over from " + old + ": " + why + ".");
    if (text.State != TFileState::Whole && text.State != TFileState::Cut) return;
    const int fd = openat(settings, "config.txt", O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const bool written = write(fd, text.Text.data(), text.Text.size()) == static_cast<ssize_t>(text.Text.size());
    close(fd);
    if (!written) {
        unlinkat(settings, "config.txt", 0);
        return;
    }
    DiagLine("Settings carried over from " + old + "; the folder " + base +
             "/fracassor held an earlier version's copy of the game and may be removed.");
}
