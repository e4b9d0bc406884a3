// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_game_folders.h"

#include "u_data_preferences.h"
#include "u_diag.h"
#include "u_regular_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Every missing folder along the path, with mode 0700 as the XDG rules ask.
void MakeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
    mkdir(path.c_str(), 0700);
}

// An XDG base folder: the variable's value, or HOME's default for it (a relative value is to be
// ignored, as the XDG rules say); empty when neither is absolute.
std::string XdgBase(const char* variable, const char* home, const char* homeDefault)
{
    if (IsAbsolute(variable)) return variable;
    return IsAbsolute(home) ? std::string(home) + homeDefault : std::string();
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
    MakeFolders(path);
    // The checks are made on the folder opened, so that nothing can swap it between check and use.
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ELOOP || err == ENOTDIR)
            return Refused("The settings folder " + path + " is a link or not a folder: the game does not use it." +
                           advice);
        return Refused("The settings folder " + path + " cannot be made or opened (" + std::strerror(err) + ")." +
                       advice);
    }
    struct stat st {};
    std::string why;
    if (fstat(fd, &st) != 0)
        why = std::string("cannot be examined (") + std::strerror(errno) + ")";
    else if (st.st_uid != geteuid())
        why = "belongs to another user";
    else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        why = "may be written by other users";
    if (!why.empty()) {
        close(fd);
        return Refused("The settings folder " + path + " " + why + ": the game does not use it." + advice);
    }
    TGameFolders folders;
    folders.Settings = fd;
    return folders;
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

void CarryOverSettings(int settings, const char* xdgDataHome, const char* home)
{
    const std::string base = XdgBase(xdgDataHome, home, "/.local/share");
    struct stat st {};
    if (base.empty() || fstatat(settings, "config.txt", &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return;
    const std::string old = base + "/fracassor/config.txt";
    const TFileText text = ReadRegularFile(old, TPreferences::MaxFileBytes);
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
