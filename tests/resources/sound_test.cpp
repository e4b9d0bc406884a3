// The sound manager in a data folder made here: voice groups and their messages, the channel rotation,
// the re-seeding of the shared generator, voices drawn at random, and music.
#include "u_data_preferences.h"
#include "u_random.h"
#include "u_sound.h"
#include "u_test_env.h"
#include "u_ticks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <sys/stat.h>

namespace {
// A silent 16-bit stereo 44100 Hz WAV of the given length.
std::string SilentWav(int milliseconds)
{
    // Each frame takes 4 bytes, two channels of 16 bits, so 100 ms come to 17640 bytes. The
    // product is formed in 32 bits before the division and would wrap from 24348 ms on.
    const uint32_t data = 44100u * 4u * static_cast<uint32_t>(milliseconds) / 1000u;
    std::string w = "RIFF";
    // WAV numbers are stored lowest byte first, whatever the machine's own byte order.
    auto u32 = [&w](uint32_t v) {
        for (int i = 0; i < 4; ++i) w += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&w](uint16_t v) {
        for (int i = 0; i < 2; ++i) w += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // The RIFF size leaves out its own first 8 bytes: the header has 44, so 36 are counted besides
    // the samples.
    u32(36 + data);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    w += "data";
    u32(data);
    w += std::string(data, '\0');
    return w;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mkdir("data", 0755);
        mkdir("data/noise", 0755);
        mkdir("data/noise/voices", 0755);
        // Two seconds keep a clip playing long enough for the Mix_Playing checks that follow a
        // start. han.ogg receives the same WAV bytes and is still expected to load, so its content
        // counts, not its ending.
        const std::string wav = SilentWav(2000);
        for (const char* f : {"jump.wav", "plane.wav", "han.ogg"}) WriteFile(std::string("data/noise/") + f, wav);
        for (const char* f : {"win1.wav", "WINNER.wav", "xwin.wav", "Turn_a.wav"})
            WriteFile(std::string("data/noise/voices/") + f, wav);
    }
    // Runs even after a failed ASSERT, so a clock driven by one test does not leak into the next.
    void TearDown() override { ReleaseTicks(); }

    std::unique_ptr<TNoise> Quiet()
    {
        TStdoutCapture quiet;
        // The capture swallows the lines about empty voice groups. TNoise sees later changes to
        // Prefs, as the tests that switch sounds or music off rely on, so Prefs must outlive the
        // object returned.
        return std::make_unique<TNoise>(Prefs);
    }

    // Dir stands before Prefs because members are built in order: the scratch folder must be in
    // place when TPreferences looks for config.txt.
    TScratchDir Dir{false};
    TPreferences Prefs;
};
}

TEST_F(SoundTest, VoiceGroupsMatchTheirPrefixInAnyCaseAndReportEmptyOnes)
{
    TStdoutCapture out;
    TNoise noise(Prefs);
    EXPECT_EQ(out.Lines(),
              (std::vector<std::string>{"Aucune voix pour \"success\"", "Aucune voix pour \"faaail\"",
                                        "Aucune voix pour \"suffer\"", "Aucune voix pour \"death\"",
                                        "Aucune voix pour \"fly\""}));
    // Voice numbers follow on from the effect numbers, so subtracting EffectCount gives the index
    // of the group.
    EXPECT_EQ(noise.Voices[VoiceTurn - EffectCount].size(), 1u);
    EXPECT_EQ(noise.Voices[VoiceWin - EffectCount].size(), 2u);  // not "xwin.wav"
    EXPECT_NE(noise.Effects[SoundJump], nullptr);
    EXPECT_NE(noise.Effects[SoundHan], nullptr);
    EXPECT_EQ(noise.Effects[SoundFire], nullptr);
    EXPECT_EQ(noise.Channel, 2);
}

// However many clips the folder holds, a group keeps its first sixteen in name order, a file over 1 MiB is
// refused, and all groups stop at 32 MiB of decoded sound; each limit met says so once.
TEST_F(SoundTest, VoicesLoadedAreBoundedWhateverTheFolderHolds)
{
    // The last two lengths lie on either side of the 1048576-byte limit: 5800 ms make 1023120
    // bytes and 6000 ms make 1058400.
    const std::string small = SilentWav(100), big = SilentWav(5800), huge = SilentWav(6000);
    // Starting at 10000 gives every number five digits, so name order is also number order. With
    // Turn_a.wav from SetUp the group has 3001 files, the count in the expected message.
    for (int i = 0; i < 3000; ++i) WriteFile("data/noise/voices/turn" + std::to_string(10000 + i) + ".wav", small);
    WriteFile("data/noise/voices/dead-long.wav", huge);  // 1 MiB and more
    // These 64 clips hold 65479680 bytes, nearly twice the budget of 33554432, so they cannot all
    // be loaded even though each is small enough by itself.
    for (int i = 0; i < 16; ++i) {
        WriteFile("data/noise/voices/fail" + std::to_string(10 + i) + ".wav", big);
        WriteFile("data/noise/voices/suffer" + std::to_string(10 + i) + ".wav", big);
        WriteFile("data/noise/voices/win" + std::to_string(10 + i) + ".wav", big);
        WriteFile("data/noise/voices/fly" + std::to_string(10 + i) + ".wav", big);
    }
    TStdoutCapture out;
    TNoise noise(Prefs);
    const std::vector<std::string> lines = out.Lines();
    EXPECT_EQ(noise.Voices[VoiceTurn - EffectCount].size(), 16u);
    EXPECT_EQ(noise.Voices[VoiceFail - EffectCount].size(), 16u);
    // 64 clips of a megabyte: the budget ends the last groups.
    EXPECT_EQ(noise.Voices[VoiceSuffer - EffectCount].size(), 16u);
    EXPECT_LT(noise.Voices[VoiceFly - EffectCount].size(), 16u);
    size_t total = 0;
    // A slot may hold no clip, so the pointer is tested before its length is added.
    for (const TTypeVoice& group : noise.Voices)
        for (const ChunkPtr& voice : group) total += voice ? voice->alen : 0;
    // The extra 2 MiB leave room for a last clip that carries the total past the budget.
    EXPECT_LT(total, TNoise::MaxVoiceBytesInAll + (2u << 20));
    for (const ChunkPtr& voice : noise.Voices[VoiceDead - EffectCount]) EXPECT_EQ(voice, nullptr);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "data/noise/voices/dead-long.wav: longer than 1048576 bytes, not loaded"),
        lines.end());
    for (const std::string& line :
         {std::string("data/noise/voices: 3001 \"turn\" voices, only the first 16 are loaded"),
          std::string("data/noise/voices: the voices loaded fill 33554432 bytes, no more are loaded")})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(SoundTest, EffectsRotateOverChannelsOneToFive)
{
    const std::unique_ptr<TNoise> made = Quiet();
    TNoise& noise = *made;
    int audioFrequency = 0;
    // Mix_QuerySpec returns how many times the device has been opened: 0 means there is none, and
    // 1 that it was opened just once.
    ASSERT_EQ(Mix_QuerySpec(&audioFrequency, nullptr, nullptr), 1) << "no audio device";
    EXPECT_EQ(audioFrequency, 44100);
    // Each call moves the channel from c to (c + 1) % 5 + 1. From the starting 2 that is 3 % 5 + 1
    // = 4, then 5 % 5 + 1 = 1, and so on through all five before 4 comes round again.
    for (int expected : {4, 1, 3, 5, 2, 4}) {
        noise.PlaySound(SoundJump);
        EXPECT_EQ(noise.Channel, expected);
        EXPECT_TRUE(Mix_Playing(expected));
        EXPECT_EQ(Mix_GetChunk(expected), noise.Effects[SoundJump].get());
    }
    // The formula yields 1 to 5 only, so channel 0 is left alone.
    EXPECT_FALSE(Mix_Playing(0));
    // missing effects, empty voice groups and unknown numbers still take their turn and play nothing
    Mix_HaltChannel(-1);
    for (TSoundId n : std::vector<TSoundId>{SoundFire, VoiceDead, 22, 255}) {
        const int32_t before = noise.Channel;
        noise.PlaySound(n);
        EXPECT_EQ(noise.Channel, (before + 1) % 5 + 1) << int(n);
        EXPECT_EQ(Mix_Playing(-1), 0) << int(n);
    }
}

TEST_F(SoundTest, SoundsOffKeepTheChannelButStillReseed)
{
    const std::unique_ptr<TNoise> made = Quiet();
    TNoise& noise = *made;
    Prefs.ActiveSounds = false;
    // With the clock held still, both PlaySound calls seed the generator alike.
    DriveTicks(5000);
    RandomSeed(1);
    noise.PlaySound(SoundJump);
    const int32_t afterPlay = Random(1000000);
    RandomSeed(2);
    noise.PlaySound(SoundJump);
    EXPECT_EQ(Random(1000000), afterPlay);  // the same clock gives the same sequence, whatever came before
    // The counter-check: without PlaySound in between, seeds 1 and 2 do give different numbers, so
    // the match above comes from the re-seeding.
    RandomSeed(1);
    const int32_t withoutPlay = Random(1000000);
    RandomSeed(2);
    EXPECT_NE(Random(1000000), withoutPlay);
    EXPECT_EQ(noise.Channel, 2);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundTest, AVoiceIsDrawnEvenlyFromItsGroup)
{
    const std::unique_ptr<TNoise> made = Quiet();
    TNoise& noise = *made;
    const TTypeVoice& win = noise.Voices[VoiceWin - EffectCount];
    ASSERT_EQ(win.size(), 2u);
    DriveTicks(100);
    int first = 0, second = 0;
    for (int i = 0; i < 400; ++i) {
        // PlaySound re-seeds from the clock, so on a stopped clock all 400 draws would pick the
        // same voice.
        AdvanceTicks(17);
        noise.PlaySound(VoiceWin);
        const Mix_Chunk* played = Mix_GetChunk(noise.Channel);
        first += played == win[0].get();
        second += played == win[1].get();
    }
    EXPECT_EQ(first + second, 400);
    // An even draw gives about 200 each; 150 leaves room for chance.
    EXPECT_GT(first, 150);
    EXPECT_GT(second, 150);
}

TEST_F(SoundTest, MusicOnlyForTrackZeroAndWhenSwitchedOn)
{
    WriteFile("data/noise/temp_islandam.ogg", ReadFile(FRACASSOR_TESTS_DIR "/resources/fixtures/silence.ogg"));
    const std::unique_ptr<TNoise> made = Quiet();
    TNoise& noise = *made;
    noise.StopMusic();  // nothing held: nothing happens
    EXPECT_EQ(noise.Music, nullptr);
    noise.PlayMusic(1, -1);
    EXPECT_EQ(noise.Music, nullptr);
    Prefs.ActiveMusic = false;
    noise.PlayMusic(0, -1);
    EXPECT_EQ(noise.Music, nullptr);
    // The call that follows repeats the refused one exactly, so the switch alone decides, and it
    // is read at each call.
    Prefs.ActiveMusic = true;
    noise.PlayMusic(0, -1);
    ASSERT_NE(noise.Music, nullptr);
    EXPECT_TRUE(Mix_PlayingMusic());
    noise.PlayMusic(0, -1);  // a second start replaces the first
    EXPECT_NE(noise.Music, nullptr);
    noise.StopMusic();
    EXPECT_EQ(noise.Music, nullptr);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(SoundWithoutData, EveryGroupIsReportedAndNothingPlays)
{
    TScratchDir dir(false);
    TPreferences prefs;
    TStdoutCapture out;
    TNoise noise(prefs);
    // The five groups reported empty in the fixture's folder, plus turn and win, which have no
    // files here either.
    EXPECT_EQ(out.Lines().size(), 7u);
    // Covers every known number, effects and voices alike; 22 is the first unknown one.
    for (int n = 0; n < 22; ++n) noise.PlaySound(static_cast<TSoundId>(n));
    EXPECT_EQ(Mix_Playing(-1), 0);
    noise.PlayMusic(0, -1);
    // Music is switched on by default, so here it is the missing file that leaves nothing held.
    EXPECT_EQ(noise.Music, nullptr);
}
