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
#include <variant>
#include <vector>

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
    // errno is saved first, since the string work and strerror below may change it.
    const int err = errno;
    throw TInOutError(InOutCode(err), what + " (" + std::strerror(err) + ")");
}

void RemoveStaleTemp(int folder)
{
    struct stat st {};
    // Not following links means that a link is itself examined and removed, never its target.
    if (fstatat(folder, StaleTempName, &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    // A folder needs its own flag and goes only when empty. The result is ignored because Save
    // writes under a different, fresh name.
    unlinkat(folder, StaleTempName, S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0);
}

bool WriteAll(int fd, const std::string& text)
{
    // write may take only part of the text, so each round goes on from what is done. An
    // interrupted call is repeated; a result of 0 counts as failure, or the loop might never end.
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
    // The array has 63 bytes with its closing zero, so the last letter's index is 61, that is
    // sizeof minus 2.
    std::uniform_int_distribution<size_t> letter(0, sizeof Letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = std::string(TPreferences::FileName) + '.';
        for (int i = 0; i < 6; ++i) name += Letters[letter(seed)];
        const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try; for any other error the caller gets -1
        // with errno still telling the reason.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

[[noreturn]] void FailAndRemove(int folder, const std::string& temp, const std::string& what)
{
    // Removing the file may change errno, so the reason found on entry is put back for Fail.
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
    // A digit too large for the base is refused: "a" is 10, which is valid in base 16 but not in
    // base 10. A character that is no digit keeps its -1.
    return d < base ? d : -1;
}

// Skips the hexadecimal markers "$", "x", "0x" (either case); returns the base of what follows.
int NumberBase(const std::string& t, size_t& i)
{
    if (i < t.size() && t[i] == '$') return ++i, 16;
    if (i < t.size() && (t[i] == 'x' || t[i] == 'X')) return ++i, 16;
    // Both characters are looked at, so a plain "0" or "07" stays decimal.
    if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) return i += 2, 16;
    return 10;
}
}

// Accepts leading blanks, one sign, an optional hexadecimal marker and then digits up to the very
// end, so a trailing blank makes it fail. On failure value is left untouched.
bool ParseInt32(const std::string& t, int32_t& value)
{
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const int base = NumberBase(t, i);
    // A sign or marker with no digits after it, such as "-" or "$", is no number.
    if (i >= t.size()) return false;
    int64_t magnitude = 0;
    for (; i < t.size(); ++i) {
        const int d = DigitValue(t[i], base);
        if (d < 0) return false;
        magnitude = magnitude * base + d;
        // Tested after every digit, so the 64-bit magnitude cannot overflow however long the text
        // is. 2147483648 itself must pass here, because with a minus sign it is the lowest value;
        // without one the test below refuses it.
        if (magnitude > 2147483648LL) return false;
    }
    const int64_t v = negative ? -magnitude : magnitude;
    if (v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

int32_t StrToIntBounded(const std::string& text, int32_t fallback, int32_t min, int32_t max)
{
    // A number outside the bounds is clamped, but text that does not parse gives the fallback,
    // which is clamped as well. With fallback 7 and bounds 1 to 300, "500" gives 300, while
    // "99999999999" does not fit 32 bits and gives 7.
    int32_t v = fallback;
    if (!ParseInt32(text, v)) v = fallback;
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

int32_t CharPos(const std::string& text, char c)
{
    const size_t p = text.find(c);
    // Positions count from 1, and -1 means not found.
    return p == std::string::npos ? -1 : static_cast<int32_t>(p) + 1;
}

std::string SubStr(const std::string& text, int32_t first, int32_t last)
{
    const int32_t len = static_cast<int32_t>(text.size());
    // Positions count from 1 with both ends included, and negative ones count back from the end,
    // -1 being the last character. From "net_port:1234", 10 and -1 become 10 and 13 and give
    // "1234".
    if (first < 0) first = len + 1 + first;
    if (last < 0) last = len + 1 + last;
    ClampInt(first, 1, len);
    ClampInt(last, 1, len);
    // For an empty text the clamping leaves both positions at 0, so it must return before substr
    // is given -1.
    if (len == 0 || last < first) return "";
    return text.substr(first - 1, last - first + 1);
}

void ClampInt(int32_t& value, int32_t min, int32_t max)
{
    // The upper bound is applied last, so it wins when max is below min, as SubStr has it for an
    // empty text.
    if (value < min) value = min;
    if (value > max) value = max;
}

std::string BoolToStr(bool b) { return b ? "True" : "False"; }

void StrToBool(const std::string& text, bool& value)
{
    // Only these exact spellings count; other text leaves the value as it was, which on loading
    // keeps the default.
    if (text == "True")
        value = true;
    else if (text == "False")
        value = false;
}

namespace {
using TPrefs = TPreferences;

// One key of config.txt and what it fills: a switch, the resolution, a number (with its fallback for text
// that is no number and the bounds it is clamped into) or a text, each with its default. The reader and
// the writer walk the rows in this order.
struct TFlag {
    bool TPrefs::*Field;
    bool Default;
};

struct TResolutionField {
    TResolution TPrefs::*Field;
    TResolution Default;
};

struct TNumber {
    // BelowTeams: stored only while below the number of teams at that moment (so the order of lines counts).
    enum class TRule : uint8_t { Plain, BelowTeams };
    int32_t TPrefs::*Field;
    int32_t Default;
    // Used when the key is present but its text is no number; Default holds when the key is
    // absent. For nb_explosifs these are 10 and 0.
    int32_t Fallback;
    int32_t Min;
    int32_t Max;
    TRule Rule = TRule::Plain;
};

struct TText {
    std::string TPrefs::*Field;
    const char* Default;
};

struct TSettingRow {
    const char* Key;
    std::variant<TFlag, TResolutionField, TNumber, TText> Value;
};

TSettingRow AiLevelRow(const char* key, int32_t TPrefs::*field)
{
    return {key,
            TNumber{field, TPrefs::AiLevelUsual, TPrefs::AiLevelUsual, TPrefs::AiLevelLowest, TPrefs::AiLevelHighest}};
}

const std::vector<TSettingRow>& SettingRows()
{
    // Save writes the lines in this order, so nb_teams has to stand before nb_ai: on the next load
    // the team count must be known when the number of AIs is tested against it.
    static const std::vector<TSettingRow> rows{
        {"active_music", TFlag{&TPrefs::ActiveMusic, true}},
        {"active_sounds", TFlag{&TPrefs::ActiveSounds, true}},
        {"fullscreen", TFlag{&TPrefs::Fullscreen, false}},
        {"scrolling", TFlag{&TPrefs::Scrolling, false}},
        {"resolution", TResolutionField{&TPrefs::Resolution, 0}},
        {"nb_teams", TNumber{&TPrefs::NbTeams, 4, 4, 1, 4}},
        {"nb_vumps", TNumber{&TPrefs::NbVumps, 7, 7, 1, 300}},
        {"nb_ai", TNumber{&TPrefs::NbAi, 0, 0, 0, 3, TNumber::TRule::BelowTeams}},
        {"nb_explosifs", TNumber{&TPrefs::NbExplosifs, 0, 10, 0, 100}},
        {"game_map", TText{&TPrefs::GameMap, DefaultGameMap}},
        {"game_background", TText{&TPrefs::GameBackground, DefaultGameBackground}},
        {"net_server", TText{&TPrefs::NetServer, "127.0.0.1"}},
        {"net_port", TNumber{&TPrefs::NetPort, 1234, 0, 0, 65535}},
        // After the first thirteen keys, which is all an earlier build writes; it skips these as unknown.
        AiLevelRow("ai_level_2", &TPrefs::AiLevel2),
        AiLevelRow("ai_level_3", &TPrefs::AiLevel3),
        AiLevelRow("ai_level_4", &TPrefs::AiLevel4),
    };
    return rows;
}

// Joins several lambdas into one object with all their call operators, so std::visit picks the one
// that takes the kind held by the row. A kind without a matching lambda does not compile.
template <class... F>
struct TOverloads : F... {
    using F::operator()...;
};
template <class... F>
TOverloads(F...) -> TOverloads<F...>;

int32_t TPrefs::*AiLevelField(int32_t team)
{
    // Team 1 uses AiLevel2, team 2 AiLevel3 and team 3 AiLevel4; numbers outside that range fall
    // to the nearest of them, so a field is found for any team.
    if (team <= 1) return &TPrefs::AiLevel2;
    return team == 2 ? &TPrefs::AiLevel3 : &TPrefs::AiLevel4;
}

void SetDefault(TPrefs& p, const TSettingRow& row)
{
    // One generic lambda serves all kinds because each has a Field and a Default; a new kind needs
    // both.
    std::visit([&p](const auto& kind) { p.*kind.Field = kind.Default; }, row.Value);
}

void Read(TPrefs& p, const TSettingRow& row, const std::string& value)
{
    std::visit(TOverloads{
                   [&](const TFlag& flag) { StrToBool(value, p.*flag.Field); },
                   [&](const TResolutionField& r) { p.*r.Field = StrToResolution(value, 0); },
                   [&](const TNumber& number) {
                       const int32_t n = StrToIntBounded(value, number.Fallback, number.Min, number.Max);
                       // SetNbAi drops a number that is not below the team count instead of
                       // clamping it: with nb_teams 2, a line "nb_ai:3" leaves NbAi as it was.
                       if (number.Rule == TNumber::TRule::BelowTeams)
                           p.SetNbAi(n);
                       else
                           p.*number.Field = n;
                   },
                   [&](const TText& text) { p.*text.Field = value; },
               },
               row.Value);
}

std::string Written(const TPrefs& p, const TSettingRow& row)
{
    // std::visit needs the same result type from every lambda, so each kind is turned into a
    // std::string.
    return std::visit(TOverloads{
                          [&](const TFlag& flag) { return BoolToStr(p.*flag.Field); },
                          [&](const TResolutionField& r) { return ResolutionToStr(p.*r.Field); },
                          [&](const TNumber& number) { return std::to_string(p.*number.Field); },
                          [&](const TText& text) { return p.*text.Field; },
                      },
                      row.Value);
}
}

TPreferences::TPreferences(int folder) : Folder(folder)
{
    // Defaults go in before Load, which changes only what the file names, so absent keys or a
    // missing file leave a complete set.
    for (const TSettingRow& row : SettingRows()) SetDefault(*this, row);
    Load();
}

void TPreferences::SetNbAi(int32_t n)
{
    if (n < NbTeams) NbAi = n;
}

int32_t& TPreferences::AiLevel(int32_t team) { return this->*AiLevelField(team); }

int32_t TPreferences::AiLevel(int32_t team) const { return this->*AiLevelField(team); }

void TPreferences::ApplyLine(const std::string& line)
{
    const int32_t colon = CharPos(line, ':');
    if (colon < 0) return;
    // The position counts from 1, so the key before it is one shorter. Only the first colon splits
    // the line; later ones belong to the value.
    const std::string key = line.substr(0, colon - 1);
    // A colon at the end means an empty value. It is caught here because SubStr would clamp the
    // start back onto the colon and return ":".
    const std::string value = colon < static_cast<int32_t>(line.size()) ? SubStr(line, colon + 1, -1) : "";
    // The key must match exactly. An unknown one matches no row and is ignored; a repeated one is
    // applied again, in the order of the lines.
    for (const TSettingRow& row : SettingRows())
        if (key == row.Key) Read(*this, row, value);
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
    // Fail takes its reason from errno, so the error kept with the file is put back there first.
    errno = file.Error;
    if (file.State == TFileState::Unreadable) Fail("config.txt could not be read");
    if (file.State == TFileState::Cut)
        DiagLine("config.txt is longer than " + std::to_string(MaxFileBytes) + " bytes: only its beginning is read.");
    std::istringstream in(file.Text);
    for (std::string line; std::getline(in, line);) {
        std::string clean;
        clean.reserve(line.size());
        // Save ends lines with "\r\n" and getline removes only the "\n"; a "\r" left behind would
        // turn "True" into text that StrToBool does not know.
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
    std::string text;
    // The whole text is built in memory before the folder is touched.
    for (const TSettingRow& row : SettingRows()) text += std::string(row.Key) + ':' + Written(*this, row) + "\r\n";

    // Written to a new file beside the old one and renamed over it, so a failure never leaves a truncated
    // file and nothing planted at the temporary name (a link, a folder) is written through or stands in the way.
    RemoveStaleTemp(Folder);
    std::string temp;
    const int fd = CreateTemp(Folder, temp);
    if (fd < 0) Fail(temp + " could not be created");
    const bool written = WriteAll(fd, text);
    // Closed even after a failed write, to release the descriptor; a close that fails also counts,
    // since a write error may show only then.
    const bool closed = close(fd) == 0;
    if (!written || !closed) FailAndRemove(Folder, temp, temp + " could not be written");
    // Both names lie in the same folder, so the rename replaces the old settings in one step; if
    // it fails they stay and the new file is removed.
    if (renameat(Folder, temp.c_str(), Folder, FileName) != 0)
        FailAndRemove(Folder, temp, temp + " could not be renamed to config.txt");
}
