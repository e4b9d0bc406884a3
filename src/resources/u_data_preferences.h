// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings and their file config.txt: read once when created, written whole by Save.
// Readers and settings panels use the fields directly; nothing reaches the file before Save. Each key is
// one row of the settings table (u_data_preferences.cpp), which both the reader and the writer follow.
#pragma once
#include "u_data_resolution.h"

#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <string>

// An input/output error on the settings file; the program reports it and stops.
class TInOutError : public std::runtime_error {
public:
    TInOutError(int code, const std::string& what) : std::runtime_error(what), Code(code) {}
    int Code;
};

// The map and background a match uses when the settings name none it may open.
constexpr const char* DefaultGameMap = "fore_basic.png";
constexpr const char* DefaultGameBackground = "back_day.png";

class TPreferences {
public:
    // Defaults, then Load. The file lives in the open folder given (not owned), the working directory by default.
    explicit TPreferences(int folder = AT_FDCWD);
    TPreferences(const TPreferences&) = delete;
    TPreferences& operator=(const TPreferences&) = delete;

    void Load();
    void Save() const;
    void SetNbAi(int32_t n);
    // The level kept for the team of this 0-based index (1 to 3: team 1 is never a computer team).
    int32_t& AiLevel(int32_t team);
    int32_t AiLevel(int32_t team) const;

    // Every field takes its default from its row of the settings table.
    bool ActiveMusic{};
    bool ActiveSounds{};
    bool Fullscreen{};
    bool Scrolling{};
    TResolution Resolution{};
    int32_t NbTeams{};
    int32_t NbVumps{};
    int32_t NbAi{};
    int32_t NbExplosifs{};
    std::string GameMap;
    std::string GameBackground;
    std::string NetServer;
    int32_t NetPort{};
    int32_t AiLevel2{};
    int32_t AiLevel3{};
    int32_t AiLevel4{};
    // No settings file was there to read: a player's first start. Not a setting; never written.
    bool NewPlayer = false;

    static constexpr const char* FileName = "config.txt";
    // What is read of the file and of one line; the settings take a few hundred bytes.
    static constexpr size_t MaxFileBytes = 65536;
    static constexpr size_t MaxLineBytes = 4096;
    // The computer's levels as the file keeps them; the model's level table is held to the same bounds.
    static constexpr int32_t AiLevelLowest = 1;
    static constexpr int32_t AiLevelHighest = 5;
    static constexpr int32_t AiLevelUsual = 2;

private:
    void ApplyLine(const std::string& line);

    int Folder;
};

int32_t StrToIntBounded(const std::string& text, int32_t fallback, int32_t min, int32_t max);
int32_t CharPos(const std::string& text, char c);
std::string SubStr(const std::string& text, int32_t first, int32_t last);
void ClampInt(int32_t& value, int32_t min, int32_t max);
std::string BoolToStr(bool b);
void StrToBool(const std::string& text, bool& value);
// Reads a whole integer the way the settings file writes it; false when the text is no such number.
bool ParseInt32(const std::string& text, int32_t& value);
