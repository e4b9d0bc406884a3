// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: every reading rule, the written form, and the safe replacement of the old file.
#include "u_data_preferences.h"
#include "u_test_env.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Settings text goes through a TPreferences object and back to disk, and the result is compared
// byte for byte with a file built here from defaults plus the expected changes. Constructing the
// object reads config.txt in the current folder and only Save writes it, so the tests enter a
// scratch folder and put files in place before that step. Later tests plant links, folders and
// devices at the file's name to check reading and replacement. The last ones call the parsing
// helpers directly, without a file.
const char* const Keys[] = {"active_music", "active_sounds", "fullscreen",      "scrolling",
                            "resolution",   "nb_teams",      "nb_vumps",        "nb_ai",
                            "nb_explosifs", "game_map",      "game_background", "net_server",
                            "net_port",     "ai_level_2",    "ai_level_3",      "ai_level_4"};

// The file Save writes for the defaults with some values replaced.
std::string Written(const std::map<std::string, std::string>& changed = {})
{
    // The resolution appears here as its label, while the object holds it as a number. The order
    // of these entries has no effect, since a map sorts its keys.
    std::map<std::string, std::string> v = {{"active_music", "True"},
                                            {"active_sounds", "True"},
                                            {"fullscreen", "False"},
                                            {"scrolling", "False"},
                                            {"resolution", "800 x 600"},
                                            {"nb_teams", "4"},
                                            {"nb_vumps", "7"},
                                            {"nb_ai", "0"},
                                            {"nb_explosifs", "0"},
                                            {"game_map", "fore_basic.png"},
                                            {"game_background", "back_day.png"},
                                            {"net_server", "127.0.0.1"},
                                            {"net_port", "1234"},
                                            {"ai_level_2", "2"},
                                            {"ai_level_3", "2"},
                                            {"ai_level_4", "2"}};
    // A name that is not in Keys would enter the map but never reach the text, so a misspelt
    // expectation shows up as the default value.
    for (const auto& [k, value] : changed) v[k] = value;
    std::string text;
    // Walking Keys, not the map, fixes the order of the lines. The last line ends in CR LF too,
    // although the reader also takes a bare LF or no line end.
    for (const char* k : Keys) text += std::string(k) + ":" + v[k] + "\r\n";
    return text;
}

// The file has to exist before the object is constructed, because the constructor does the
// reading. Save then replaces it, and what comes back is the normalised form of the input.
std::string ReadAndWriteBack(const std::string& file)
{
    TScratchDir dir(false);
    WriteFile("config.txt", file);
    TPreferences p;
    p.Save();
    return ReadFile("config.txt");
}

// Expected needs to name only the settings that end up different from the defaults; Written
// supplies the rest.
struct TFileCase {
    const char* Name;
    std::string File;
    std::map<std::string, std::string> Expected;
};

// Lines take effect in file order. With nb_teams:2 first, nb_ai:3 is not below 2 and is dropped;
// with nb_ai:3 first, it is checked against the default 4 and stays. Text that is no number gives
// a fallback, which can differ from the default: 10 against 0 for nb_explosifs. Clamping comes
// after parsing, so -0X2a is -42 and ends as 1. The line just over the cap has 10 + 4087 = 4097
// bytes, one more than the 4096 allowed.
const TFileCase FileCases[] = {
    {"empty file", "", {}},
    {"only CR bytes", "\r\r\r\r", {}},
    {"garbage", "\x01\x02\xff garbage\nno colon here\n:::\n:\n\n", {}},
    {"explosifs not a number gives 10", "nb_explosifs:many", {{"nb_explosifs", "10"}}},
    {"empty number gives the fallback", "nb_explosifs:", {{"nb_explosifs", "10"}}},
    {"blanks only give the fallback", "nb_explosifs:   ", {{"nb_explosifs", "10"}}},
    {"sign alone gives the fallback", "nb_explosifs:-", {{"nb_explosifs", "10"}}},
    {"ai not a number gives 0", "nb_ai:2\nnb_ai:two", {{"nb_ai", "0"}}},
    {"teams clamped above", "nb_teams:9", {{"nb_teams", "4"}}},
    {"teams clamped below", "nb_teams:0", {{"nb_teams", "1"}}},
    {"vumps clamped above", "nb_vumps:1000", {{"nb_vumps", "300"}}},
    {"port clamped below", "net_port:-5", {{"net_port", "0"}}},
    {"port clamped above", "net_port:70000", {{"net_port", "65535"}}},
    {"largest int clamps", "net_port:2147483647", {{"net_port", "65535"}}},
    {"beyond 32 bits is no number", "net_port:2147483648", {{"net_port", "0"}}},
    {"smallest int clamps", "nb_explosifs:-2147483648", {{"nb_explosifs", "0"}}},
    {"below 32 bits is no number", "nb_explosifs:-2147483649", {{"nb_explosifs", "10"}}},
    {"ai not below teams is dropped", "nb_teams:2\nnb_ai:3", {{"nb_teams", "2"}}},
    {"ai below teams is kept", "nb_teams:2\nnb_ai:3\nnb_ai:1", {{"nb_teams", "2"}, {"nb_ai", "1"}}},
    {"ai checked against the earlier teams", "nb_ai:3\nnb_teams:2", {{"nb_teams", "2"}, {"nb_ai", "3"}}},
    {"ai clamped to 3 then checked", "nb_ai:50", {{"nb_ai", "3"}}},
    {"leading blanks read", "nb_teams: 3", {{"nb_teams", "3"}}},
    {"leading tab read", "nb_teams:\t3", {{"nb_teams", "3"}}},
    {"trailing blank is no number", "nb_teams:2\nnb_teams:3 ", {{"nb_teams", "4"}}},
    {"trailing letter is no number", "nb_vumps:12a", {{"nb_vumps", "7"}}},
    {"plus sign", "nb_vumps:+12", {{"nb_vumps", "12"}}},
    {"sign then blank is no number", "nb_vumps:- 3", {{"nb_vumps", "7"}}},
    {"dollar hex", "nb_vumps:$1F", {{"nb_vumps", "31"}}},
    {"x hex", "nb_vumps:x10", {{"nb_vumps", "16"}}},
    {"capital X hex", "nb_vumps:Xff", {{"nb_vumps", "255"}}},
    {"0x hex", "nb_vumps:0x2a", {{"nb_vumps", "42"}}},
    {"0X hex with sign", "nb_vumps:-0X2a", {{"nb_vumps", "1"}}},
    {"hex marker alone", "nb_vumps:0x", {{"nb_vumps", "7"}}},
    {"dollar alone", "nb_vumps:$", {{"nb_vumps", "7"}}},
    {"hex digit in decimal", "nb_vumps:1f", {{"nb_vumps", "7"}}},
    {"leading zeros", "nb_vumps:000000000000000000000000000042", {{"nb_vumps", "42"}}},
    {"exponent is no number", "nb_vumps:1e2", {{"nb_vumps", "7"}}},
    {"booleans",
     "active_music:False\nactive_sounds:False\nfullscreen:True\nscrolling:True",
     {{"active_music", "False"}, {"active_sounds", "False"}, {"fullscreen", "True"}, {"scrolling", "True"}}},
    {"boolean in other case unchanged", "fullscreen:true\nactive_music:FALSE\nscrolling:True \nactive_sounds:", {}},
    {"resolution label", "resolution:1024 x 768", {{"resolution", "1024 x 768"}}},
    {"last resolution", "resolution:2048 x 1536", {{"resolution", "2048 x 1536"}}},
    {"resolution without blanks gives 0", "resolution:1280 x 720\nresolution:1024x768", {}},
    {"resolution with a trailing blank gives 0", "resolution:1024 x 768 ", {}},
    {"further colons belong to the value", "game_map:a:b.png", {{"game_map", "a:b.png"}}},
    {"empty string value", "game_map:", {{"game_map", ""}}},
    {"strings are not trimmed",
     "game_background: back day.png \nnet_server:::1",
     {{"game_background", " back day.png "}, {"net_server", "::1"}}},
    {"capital key ignored", "Nb_teams:2\nNB_VUMPS:3", {}},
    {"blank before key ignored", " nb_teams:2", {}},
    {"blank before colon ignored", "nb_teams :2", {}},
    {"last occurrence wins", "nb_vumps:5\nnb_vumps:6", {{"nb_vumps", "6"}}},
    {"CR LF line ends", "nb_teams:2\r\nnb_vumps:9\r\n", {{"nb_teams", "2"}, {"nb_vumps", "9"}}},
    {"lone CR dropped from the line", "nb_t\reams:2\ngame_map:a\rb.png\r", {{"nb_teams", "2"}, {"game_map", "ab.png"}}},
    {"no final line end", "nb_vumps:8", {{"nb_vumps", "8"}}},
    {"4000-byte string value", "game_map:" + std::string(4000, 'm'), {{"game_map", std::string(4000, 'm')}}},
    {"4000-byte garbage line then a setting", std::string(4000, 'g') + "\nnb_teams:3", {{"nb_teams", "3"}}},
    {"4000 digits overflow", "nb_vumps:" + std::string(4000, '9'), {{"nb_vumps", "7"}}},
    {"4000 leading zeros", "nb_vumps:" + std::string(4000, '0') + "5", {{"nb_vumps", "5"}}},
    // Past the caps: a line longer than 4096 bytes is skipped whole, and nothing after 64 KiB is read.
    {"a 60000-byte value is skipped", "game_map:" + std::string(60000, 'm') + "\nnb_teams:3", {{"nb_teams", "3"}}},
    {"a line just over the cap is skipped",
     "nb_teams:2" + std::string(4087, ' ') + "\nnb_vumps:5",
     {{"nb_vumps", "5"}}},
    {"settings past 64 KiB are not read", std::string(70000, '\n') + "nb_teams:3", {}},
    {"unknown keys are not kept", "colour:blue\nnb_vumps:3\n# comment", {{"nb_vumps", "3"}}},
    // The computer's levels: numbers like the others, 2 for text that is no number, then 1 to 5.
    {"levels read",
     "ai_level_2:1\nai_level_3:$3\nai_level_4: 5",
     {{"ai_level_2", "1"}, {"ai_level_3", "3"}, {"ai_level_4", "5"}}},
    {"levels clamped",
     "ai_level_2:0\nai_level_3:-7\nai_level_4:99",
     {{"ai_level_2", "1"}, {"ai_level_3", "1"}, {"ai_level_4", "5"}}},
    {"a level not a number gives 2", "ai_level_3:4\nai_level_3:hard\nai_level_4:4 ", {{"ai_level_3", "2"}}},
    {"levels of human teams are kept",
     "nb_teams:2\nnb_ai:0\nai_level_3:5\nai_level_4:1",
     {{"nb_teams", "2"}, {"ai_level_3", "5"}, {"ai_level_4", "1"}}},
    {"level keys are exact", "ai_level_1:5\nai_level_5:5\nAI_LEVEL_2:5\nai_level_2 :5", {}},
};
}

// Each table row becomes a test of its own, so one failing rule does not hide the others.
class PreferencesFile : public ::testing::TestWithParam<TFileCase> {};

// The whole file is compared, so a row also fails when its input disturbs a setting it does not
// mention, or changes the order or the line ends.
TEST_P(PreferencesFile, ReadsThenWritesTheThirteenLinesThenTheLevels)
{
    EXPECT_EQ(ReadAndWriteBack(GetParam().File), Written(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferencesFile, ::testing::ValuesIn(FileCases), [](const auto& info) {
    std::string n;
    // GoogleTest accepts only letters, digits and underscores in these names and needs them
    // unique, so two rows must not differ in punctuation alone. The cast is needed because isalnum
    // is undefined for negative char values.
    for (const char* c = info.param.Name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
});

TEST(Preferences, MissingFileGivesDefaultsAndOnlySaveCreatesIt)
{
    TScratchDir dir(false);
    {
        // The object is built and destroyed inside this block, so the check below covers both the
        // constructor and the destructor: neither may create the file.
        TPreferences unsaved;
    }
    struct stat st {};
    EXPECT_NE(stat("config.txt", &st), 0);
    TPreferences p;
    // A missing file leaves 0 here; the 10 seen in the table is for a line whose value is no
    // number.
    EXPECT_EQ(p.NbExplosifs, 0);
    EXPECT_EQ(p.NbAi, 0);
    EXPECT_EQ(p.GameMap, "fore_basic.png");
    p.Save();
    EXPECT_EQ(ReadFile("config.txt"), Written());
}

TEST(Preferences, RoundTripKeepsEveryField)
{
    TScratchDir dir(false);
    {
        // The values differ from the defaults, so a field that is not written or not read back
        // shows up. They also have to lie within the reader's limits, or the second object would
        // hold clamped values; 300 and 65535 sit right on the upper ones.
        TPreferences p;
        p.ActiveMusic = false;
        p.ActiveSounds = false;
        p.Fullscreen = true;
        p.Scrolling = true;
        p.Resolution = 15;
        p.NbTeams = 3;
        p.NbVumps = 300;
        // This must stay below NbTeams, here 2 under 3, or reading the file back would drop it.
        p.NbAi = 2;
        p.NbExplosifs = 100;
        // Only the first colon of a line separates key and value, so this one has to survive.
        p.GameMap = "fore_x:y.png";
        // An empty name must come back empty and not turn into the default picture.
        p.GameBackground = "";
        p.NetServer = "example.org";
        p.NetPort = 65535;
        p.AiLevel2 = 1;
        p.AiLevel3 = 5;
        p.AiLevel4 = 3;
        p.Save();
    }
    TPreferences q;
    EXPECT_FALSE(q.ActiveMusic);
    EXPECT_FALSE(q.ActiveSounds);
    EXPECT_TRUE(q.Fullscreen);
    EXPECT_TRUE(q.Scrolling);
    EXPECT_EQ(q.Resolution, 15);
    EXPECT_EQ(q.NbTeams, 3);
    EXPECT_EQ(q.NbVumps, 300);
    EXPECT_EQ(q.NbAi, 2);
    EXPECT_EQ(q.NbExplosifs, 100);
    EXPECT_EQ(q.GameMap, "fore_x:y.png");
    EXPECT_EQ(q.GameBackground, "");
    EXPECT_EQ(q.NetServer, "example.org");
    EXPECT_EQ(q.NetPort, 65535);
    // The argument is one less than the number in the field's name: AiLevel(1) gives AiLevel2.
    EXPECT_EQ(q.AiLevel(1), 1);
    EXPECT_EQ(q.AiLevel(2), 5);
    EXPECT_EQ(q.AiLevel(3), 3);
}

TEST(Preferences, NegativeNumbersAreWrittenWithAMinus)
{
    TScratchDir dir(false);
    TPreferences p;
    // Assigning the field directly passes no limit, and Save writes it as it stands; reading this
    // line back would raise it to 1.
    p.NbVumps = -12;
    p.Save();
    // The line ends on both sides make the search match a complete line, not part of another key
    // or a longer number.
    EXPECT_NE(ReadFile("config.txt").find("\r\nnb_vumps:-12\r\n"), std::string::npos);
}

TEST(Preferences, SetNbAiKeepsItBelowTeams)
{
    TScratchDir dir(false);
    TPreferences p;
    p.NbTeams = 2;
    // With two teams, 2 is not below the team count and the number stays 0; 1 is below it and is
    // taken.
    p.SetNbAi(2);
    EXPECT_EQ(p.NbAi, 0);
    p.SetNbAi(1);
    EXPECT_EQ(p.NbAi, 1);
}

// Whatever is planted at the old temporary name or at the file itself, the save writes a new regular file
// and nothing through a link.
TEST(Preferences, SaveWritesNothingThroughWhatIsPlantedBesideIt)
{
    // The planting steps are void functions because ASSERT_ macros return from the function they
    // stand in. A failed one leaves only its lambda, and the loop below goes on.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a symbolic link as the temporary", [] { ASSERT_EQ(symlink("victim", "config.txt.tmp"), 0); }},
        {"a hard link as the temporary", [] { ASSERT_EQ(link("victim", "config.txt.tmp"), 0); }},
        {"a stale folder as the temporary",
         [] {
             // A folder with something in it cannot be removed by a plain unlink or rmdir, so Save
             // must manage without clearing this name.
             ASSERT_EQ(mkdir("config.txt.tmp", 0755), 0);
             WriteFile("config.txt.tmp/inside", "x");
         }},
        {"a symbolic link as the settings", [] { ASSERT_EQ(symlink("victim", "config.txt"), 0); }},
        {"a hard link as the settings", [] { ASSERT_EQ(link("victim", "config.txt"), 0); }},
    };
    for (const auto& [what, plant] : cases) {
        TScratchDir dir(false);
        // The victim comes before the planting, since a hard link needs an existing target. Its
        // text has no colon, so it sets nothing even if it is read as settings.
        WriteFile("victim", "keep me");
        plant();
        TPreferences p;
        p.NbTeams = 3;
        TStdoutCapture out;
        EXPECT_NO_THROW(p.Save()) << what;
        EXPECT_EQ(ReadFile("victim"), "keep me") << what;
        struct stat st {};
        // lstat looks at the name itself; stat would follow a symbolic link and report the victim
        // as a regular file.
        ASSERT_EQ(lstat("config.txt", &st), 0) << what;
        // A link count of 1 shows that config.txt no longer shares its data with the victim; a
        // remaining hard link would give 2.
        EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1) << what;
        // Three teams is not the default, so this text can only come from the save just made.
        EXPECT_NE(ReadFile("config.txt").find("nb_teams:3\r\n"), std::string::npos) << what;
    }
}

// A failed save leaves no stray temporary file and names the file that failed.
TEST(Preferences, SaveThatCannotReplaceTheFileRemovesItsTemporary)
{
    TScratchDir dir(false);
    // The object is built while no config.txt exists, so reading succeeds with the defaults and
    // only the save meets the folder.
    TPreferences p;
    // A rename cannot put a regular file in the place of a folder, so the save fails at its last
    // step, when the temporary has already been written.
    ASSERT_EQ(mkdir("config.txt", 0755), 0);
    WriteFile("config.txt/inside", "x");
    try {
        p.Save();
        ADD_FAILURE() << "Save over a directory succeeded";
    } catch (const TInOutError& e) {
        EXPECT_NE(e.Code, 0);
        // The six varying characters show that the temporary gets a fresh name on each save and
        // not a fixed one that could be occupied beforehand. The message names the source first,
        // then the target.
        EXPECT_THAT(e.what(),
                    ::testing::MatchesRegex("config\\.txt\\.[A-Za-z0-9]{6} could not be renamed to config\\.txt .*"));
    }
    // The iterator does not descend into folders, so only the planted folder itself should be
    // listed.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_EQ(entry.path().filename(), "config.txt") << "left behind";
}

// Only a regular file is read, and never past its cap: a device or a FIFO at the name neither blocks nor
// fills memory, and the defaults stand.
TEST(Preferences, OnlyARegularFileIsRead)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link to /dev/zero", [] { ASSERT_EQ(symlink("/dev/zero", "config.txt"), 0); }},
        {"a FIFO", [] { ASSERT_EQ(mkfifo("config.txt", 0644), 0); }},
        {"a folder", [] { ASSERT_EQ(mkdir("config.txt", 0755), 0); }},
    };
    // A regression here can hang the test instead of failing it: opening the FIFO in the usual way
    // waits for a writer, and /dev/zero never ends.
    for (const auto& [what, plant] : cases) {
        TScratchDir dir(false);
        plant();
        // The capture starts before the object is built because the constructor prints the
        // message.
        TStdoutCapture out;
        TPreferences p;
        EXPECT_EQ(p.NbTeams, 4) << what;
        EXPECT_EQ(out.Lines(),
                  std::vector<std::string>{
                      "config.txt is not a regular file: it is not read, and a new one is written at exit."})
            << what;
    }
}

TEST(Preferences, UnreadableFileIsAnError)
{
    TScratchDir dir(false);
    ASSERT_EQ(symlink("config.txt", "config.txt"), 0);  // a loop: exists, cannot be opened
    // A missing file quietly gives the defaults, but a name that exists and cannot be opened
    // throws from the constructor.
    EXPECT_THROW(TPreferences{}, TInOutError);
}

struct TBoundedCase {
    const char* Text;
    int32_t Fallback, Min, Max, Expected;
};

// The fallback goes through the same limits as a parsed number: "x" with fallback 50 and limits 0
// to 10 gives 10, and with fallback -3 gives 0. Leading blanks are skipped, but trailing ones make
// the text no number, so "7  " gives its fallback 1.
TEST(StrToIntBounded, ParsesFallsBackAndClamps)
{
    const TBoundedCase cases[] = {
        {"5", 9, 0, 10, 5},
        {"-5", 9, 0, 10, 0},
        {"50", 9, 0, 10, 10},
        {"", 9, 0, 10, 9},
        {"x", 9, 0, 10, 9},
        {"x", 50, 0, 10, 10},
        {"x", -3, 0, 10, 0},
        {"$A", 0, 0, 100, 10},
        {"  7", 0, 0, 10, 7},
        {"7  ", 1, 0, 10, 1},
        {"+0", 5, 0, 10, 0},
        {"-0x10", 0, -100, 100, -16},
        // min above max: the minimum is tested first
        {"5", 0, 10, 3, 10},
    };
    for (const TBoundedCase& c : cases)
        EXPECT_EQ(StrToIntBounded(c.Text, c.Fallback, c.Min, c.Max), c.Expected) << '"' << c.Text << '"';
}

// Positions start at 1 and the first match counts, so "a:b:c" gives 2. A missing character gives
// -1, not 0.
TEST(CharPos, IsOneBasedOrMinusOne)
{
    EXPECT_EQ(CharPos("key:value", ':'), 4);
    EXPECT_EQ(CharPos(":", ':'), 1);
    EXPECT_EQ(CharPos("a:b:c", ':'), 2);
    EXPECT_EQ(CharPos("abc", ':'), -1);
    EXPECT_EQ(CharPos("", ':'), -1);
}

// Both bounds are inclusive and start at 1; negative ones count back from the end, so -3 to -1 in
// "hello" means 3 to 5. Each bound is then brought into the text: 99 becomes 5, and -6 becomes 0
// and then 1, which is why 1 to -6 still gives "h". A first bound past the last, such as 4 to 2,
// gives an empty string.
TEST(SubStr, BoundsCountFromTheEndAndClamp)
{
    const struct {
        const char* Text;
        int32_t First, Last;
        const char* Expected;
    } cases[] = {
        {"hello", 2, 4, "ell"},   {"hello", -3, -1, "llo"}, {"hello", 0, 2, "he"}, {"hello", 4, 2, ""},
        {"hello", 2, 99, "ello"}, {"hello", -99, 2, "he"},  {"hello", 6, -1, "o"}, {"hello", 1, -6, "h"},
        {"", 1, -1, ""},          {"", 0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubStr(c.Text, c.First, c.Last), c.Expected) << c.Text << ' ' << c.First << ' ' << c.Last;
}

TEST(ClampInt, RaisesThenLowers)
{
    int32_t v = -4;
    ClampInt(v, 0, 10);
    EXPECT_EQ(v, 0);
    v = 11;
    ClampInt(v, 0, 10);
    EXPECT_EQ(v, 10);
    v = 5;
    // With the limits crossed, 5 is raised to 10 and then lowered to 3, so the maximum wins.
    // StrToIntBounded gives 10 for the same numbers, so the two cannot replace each other.
    ClampInt(v, 10, 3);
    EXPECT_EQ(v, 3);
}

TEST(StrToBool, OnlyExactWordsChangeTheValue)
{
    EXPECT_EQ(BoolToStr(true), "True");
    EXPECT_EQ(BoolToStr(false), "False");
    bool b = false;
    StrToBool("True", b);
    EXPECT_TRUE(b);
    // The value is true on entry, so "False " with its trailing blank would show at once if it
    // were accepted. This is what keeps a setting at its earlier value when its line holds some
    // other word.
    for (const char* t : {"true", "TRUE", "False ", "1", ""}) {
        StrToBool(t, b);
        EXPECT_TRUE(b) << t;
    }
    StrToBool("False", b);
    EXPECT_FALSE(b);
}
