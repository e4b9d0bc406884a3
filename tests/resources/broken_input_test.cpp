// SPDX-License-Identifier: GPL-3.0-or-later
// Broken input met by the resource units: settings files of garbage and image files that are cut short,
// empty or describe no pixels. Each gives its fallback, never a crash.
#include "u_data_files.h"
#include "u_data_preferences.h"
#include "u_data_resolution.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Bounds that must hold whatever the file contained. Both ends are allowed, so a port of 0 or
// 65535 passes, while Resolution must stay below ResolutionCount.
void ExpectInRange(const TPreferences& p, const std::string& what)
{
    EXPECT_TRUE(p.NbTeams >= 1 && p.NbTeams <= 4) << what;
    EXPECT_TRUE(p.NbVumps >= 1 && p.NbVumps <= 300) << what;
    EXPECT_TRUE(p.NbAi >= 0 && p.NbAi <= 3) << what;
    EXPECT_TRUE(p.NbExplosifs >= 0 && p.NbExplosifs <= 100) << what;
    EXPECT_TRUE(p.NetPort >= 0 && p.NetPort <= 65535) << what;
    EXPECT_LT(p.Resolution, ResolutionCount) << what;
}

// Reads the file, checks the ranges, writes it back and reads that again: the second reading must write the
// same file (the written form is stable).
void CheckSettingsFile(const std::string& content, const std::string& what)
{
    // The constructor does the reading, so the file has to be in place before first is built.
    WriteFile(TPreferences::FileName, content);
    TPreferences first;
    ExpectInRange(first, what);
    // Saving replaces the garbage with the written form, so second starts from what the program
    // itself produced.
    first.Save();
    const std::string written = ReadFile(TPreferences::FileName);
    TPreferences second;
    second.Save();
    EXPECT_EQ(ReadFile(TPreferences::FileName), written) << what;
}

std::string CutHalf(const std::string& path)
{
    const std::string whole = ReadFile(path);
    return whole.substr(0, whole.size() / 2);
}
}

TEST(BrokenInput, SettingsFilesOfGarbage)
{
    TScratchDir dir(false);
    std::string bytes;
    // 7919 modulo 256 is 239, an odd number, so each run of 256 steps yields every byte value
    // once; 4096 steps hold 16 such runs.
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) % 256);
    // The NUL case passes its length explicitly, as a string built from the bare literal would end
    // at the first NUL, after nb_teams:2.
    const std::pair<std::string, std::string> cases[] = {
        {"binary bytes", bytes},
        {"NUL bytes inside values", std::string("nb_teams:2\0x\nnb_vumps:\0\ngame_map:a\0b.png\n", 38)},
        {"a line of colons", std::string(5000, ':')},
        {"a one-megabyte value", "game_map:" + std::string(1 << 20, 'm') + "\r\n"},
        {"numbers past 32 bits",
         "nb_teams:99999999999999999999\nnb_vumps:-99999999999999999999\nnet_port:$FFFFFFFFF\n"},
        {"signs and prefixes alone", "nb_teams:-\nnb_vumps:+\nnb_ai:$\nnb_explosifs:0x\nnet_port:x\n"},
        {"only line ends", std::string(3000, '\r') + std::string(3000, '\n')},
        {"keys without values", "nb_teams:\nresolution:\nfullscreen:\nnb_ai:\n"},
    };
    for (const auto& [what, content] : cases) CheckSettingsFile(content, what);
}

TEST(BrokenInput, ImagesThatCannotBeDecodedLoadEmptyForEveryCode)
{
    TScratchDir dir;
    std::filesystem::create_directories("broken");
    WriteFile("broken/cut-menu.png", CutHalf("data/other-images/mainmenu-bg.png"));
    WriteFile("broken/cut-terrain.png", CutHalf("data/maps/fore_basic.png"));
    // 33 bytes are the 8-byte PNG signature and the 25-byte IHDR chunk, so the size is described
    // but no pixel data follows.
    WriteFile("broken/header-only.png", ReadFile("data/maps/fore_basic.png").substr(0, 33));
    WriteFile("broken/empty.png", "");
    // A header that describes 0 x 0 pixels.
    WriteFile("broken/zero.png",
              std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\0\x08\x06\0\0\0\x3b\x8b\x7c\x12", 33));
    const std::string cut = ": cut short before its IEND chunk, not loaded";
    // The flag says whether the IEND complaint is expected. zero.png stops after its header and
    // gets it as well; the file of no bytes gets the plain failure line alone.
    for (const auto& [name, refused] :
         {std::pair{"cut-menu.png", true}, std::pair{"cut-terrain.png", true}, std::pair{"header-only.png", true},
          std::pair{"empty.png", false}, std::pair{"zero.png", true}}) {
        for (int code : {ConvertNone, ConvertOpaque, ConvertAlpha}) {
            const std::string path = std::string("broken/") + name;
            std::vector<std::string> lines{"Loading " + path + " failed."};
            // The complaint is printed ahead of the failure line, and the captured lines are
            // compared in order.
            if (refused) lines.insert(lines.begin(), path + cut);
            TStdoutCapture out;
            SurfacePtr image = LoadImage(path, code);
            // Failure comes back as a surface of 0 x 0, not as a null pointer, so the size is what
            // tells it.
            ASSERT_NE(image, nullptr) << path;
            EXPECT_EQ(image->w, 0) << path << " code " << code;
            EXPECT_EQ(image->h, 0) << path << " code " << code;
            EXPECT_EQ(out.Lines(), lines) << code;
        }
    }
}
