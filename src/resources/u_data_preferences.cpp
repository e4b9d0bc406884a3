// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_preferences.h"

#include "u_diag.h"
#include "u_regular_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The name earlier versions wrote through; one left behind is removed.
const char* const StaleTempName = "config.txt.tmp";

// The run-time's numbering of input/output errors, so the exit status tells what went wrong.
int InOutCode(int err)
{
    switch (err) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return 5;
    case ENOSPC: return 101;
    default: return 100;
    }
}

[[noreturn]] void Fail(const std::string& what)
{
    const int err = errno;
    throw TInOutError(InOutCode(err), what + " (" + std::strerror(err) + ")");
}

void RemoveStaleTemp(int folder)
{
    struct stat st {};
    if (fstatat(folder, StaleTempName, &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    unlinkat(folder, StaleTempName, S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0);
}

bool WriteAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A new file of a fresh name beside the settings, with the permissions a plain create would give; never
// a name that exists already, so nothing planted there is written through.
int CreateTemp(int folder, std::string& name)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::uniform_int_distribution<size_t> letter(0, sizeof Letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = std::string(TPreferences::FileName) + '.';
        for (int i = 0; i < 6; ++i) name += Letters[letter(seed)];
        const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

[[noreturn]] void FailAndRemove(int folder, const std::string& temp, const std::string& what)
{
    const int err = errno;
    unlinkat(folder, temp.c_str(), 0);
    errno = err;
    Fail(what);
}

int DigitValue(char c, int base)
{
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d < base ? d : -1;
}

// Skips the hexadecimal markers "$", "x", "0x" (either case); returns the base of what follows.
int NumberBase(const std::string& t, size_t& i)
{
    if (i < t.size() && t[i] == '$') return ++i, 16;
    if (i < t.size() && (t[i] == 'x' || t[i] == 'X')) return ++i, 16;
    if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) return i += 2, 16;
    return 10;
}
}

bool ParseInt32(const std::string& t, int32_t& value)
{
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const int base = NumberBase(t, i);
    if (i >= t.size()) return false;
    int64_t magnitude = 0;
    for (; i < t.size(); ++i) {
        const int d = DigitValue(t[i], base);
        if (d < 0) return false;
        magnitude = magnitude * base + d;
        if (magnitude > 2147483648LL) return false;
    }
    const int64_t v = negative ? -magnitude : magnitude;
    if (v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

int32_t StrToIntBounded(const std::string& text, int32_t fallback, int32_t min, int32_t max)
{
    int32_t v = fallback;
    if (!ParseInt32(text, v)) v = fallback;
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

int32_t CharPos(const std::string& text, char c)
{
    const size_t p = text.find(c);
    return p == std::string::npos ? -1 : static_cast<int32_t>(p) + 1;
}

std::string SubStr(const std::string& text, int32_t first, int32_t last)
{
    const int32_t len = static_cast<int32_t>(text.size());
    if (first < 0) first = len + 1 + first;
    if (last < 0) last = len + 1 + last;
    ClampInt(first, 1, len);
    ClampInt(last, 1, len);
    if (len == 0 || last < first) return "";
    return text.substr(first - 1, last - first + 1);
}

void ClampInt(int32_t& value, int32_t min, int32_t max)
{
    if (value < min) value = min;
    if (value > max) value = max;
}

std::string BoolToStr(bool b) { return b ? "True" : "False"; }

void StrToBool(const std::string& text, bool& value)
{
    if (text == "True")
        value = true;
    else if (text == "False")
        value = false;
}

TPreferences::TPreferences(int folder) : Folder(folder) { Load(); }

void TPreferences::SetNbAi(int32_t n)
{
    if (n < NbTeams) NbAi = n;
}

void TPreferences::ApplyLine(const std::string& line)
{
    const int32_t colon = CharPos(line, ':');
    if (colon < 0) return;
    const std::string key = line.substr(0, colon - 1);
    const std::string value = colon < static_cast<int32_t>(line.size()) ? SubStr(line, colon + 1, -1) : "";
    if (key == "active_music")
        StrToBool(value, ActiveMusic);
    else if (key == "active_sounds")
        StrToBool(value, ActiveSounds);
    else if (key == "fullscreen")
        StrToBool(value, Fullscreen);
    else if (key == "scrolling")
        StrToBool(value, Scrolling);
    else if (key == "resolution")
        Resolution = StrToResolution(value, 0);
    else if (key == "nb_teams")
        NbTeams = StrToIntBounded(value, 4, 1, 4);
    else if (key == "nb_vumps")
        NbVumps = StrToIntBounded(value, 7, 1, 300);
    else if (key == "nb_ai")
        SetNbAi(StrToIntBounded(value, 0, 0, 3));
    else if (key == "nb_explosifs")
        NbExplosifs = StrToIntBounded(value, 10, 0, 100);
    else if (key == "game_map")
        GameMap = value;
    else if (key == "game_background")
        GameBackground = value;
    else if (key == "net_server")
        NetServer = value;
    else if (key == "net_port")
        NetPort = StrToIntBounded(value, 0, 0, 65535);
}

void TPreferences::Load()
{
    const TFileText file = ReadRegularFile(FileName, MaxFileBytes, Folder);
    if (file.State == TFileState::Missing) {
        NewPlayer = true;
        return;
    }
    if (file.State == TFileState::NotRegular) {
        DiagLine("config.txt is not a regular file: it is not read, and a new one is written at exit.");
        return;
    }
    errno = file.Error;
    if (file.State == TFileState::Unreadable) Fail("config.txt could not be read");
    if (file.State == TFileState::Cut)
        DiagLine("config.txt is longer than " + std::to_string(MaxFileBytes) + " bytes: only its beginning is read.");
    std::istringstream in(file.Text);
    for (std::string line; std::getline(in, line);) {
        std::string clean;
        clean.reserve(line.size());
        for (char c : line)
            if (c != '\r') clean += c;
        if (clean.size() > MaxLineBytes) {
            DiagLine("config.txt: a line longer than " + std::to_string(MaxLineBytes) + " bytes is skipped.");
            continue;
        }
        ApplyLine(clean);
    }
}

void TPreferences::Save() const
{
    std::ostringstream out;
    auto put = [&out](const char* key, const std::string& value) { out << key << ':' << value << "\r\n"; };
    put("active_music", BoolToStr(ActiveMusic));
    put("active_sounds", BoolToStr(ActiveSounds));
    put("fullscreen", BoolToStr(Fullscreen));
    put("scrolling", BoolToStr(Scrolling));
    put("resolution", ResolutionToStr(Resolution));
    put("nb_teams", std::to_string(NbTeams));
    put("nb_vumps", std::to_string(NbVumps));
    put("nb_ai", std::to_string(NbAi));
    put("nb_explosifs", std::to_string(NbExplosifs));
    put("game_map", GameMap);
    put("game_background", GameBackground);
    put("net_server", NetServer);
    put("net_port", std::to_string(NetPort));
    const std::string text = out.str();

    // Written to a new file beside the old one and renamed over it, so a failure never leaves a truncated
    // file and nothing planted at the temporary name (a link, a folder) is written through or stands in the way.
    RemoveStaleTemp(Folder);
    std::string temp;
    const int fd = CreateTemp(Folder, temp);
    if (fd < 0) Fail(temp + " could not be created");
    const bool written = WriteAll(fd, text);
    const bool closed = close(fd) == 0;
    if (!written || !closed) FailAndRemove(Folder, temp, temp + " could not be written");
    if (renameat(Folder, temp.c_str(), Folder, FileName) != 0)
        FailAndRemove(Folder, temp, temp + " could not be renamed to config.txt");
}
