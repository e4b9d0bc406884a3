// SPDX-License-Identifier: GPL-3.0-or-later
// The sound manager in a data folder made here: voice groups and their messages, the channel rotation,
// the re-seeding of the shared generator, voices drawn at random, and music.
#include "u_data_files.h"
#include "u_data_preferences.h"
#include "u_random.h"
#include "u_sound.h"
#include "u_test_env.h"
#include "u_ticks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A silent PCM WAV of that many bytes of samples.
std::string Wav(uint32_t data, uint32_t rate, uint16_t channels, uint16_t bits)
{
    std::string w = "RIFF";
    auto u32 = [&w](uint32_t v) {
        for (int i = 0; i < 4; ++i) w += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&w](uint16_t v) {
        for (int i = 0; i < 2; ++i) w += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    u32(36 + data);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(bits);
    w += "data";
    u32(data);
    w += std::string(data, bits == 8 ? '\x80' : '\0');
    return w;
}

// A silent 16-bit stereo 44100 Hz WAV of the given length: the mixer's own format.
std::string SilentWav(int milliseconds)
{
    return Wav(44100u * 4u * static_cast<uint32_t>(milliseconds) / 1000u, 44100, 2, 16);
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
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
// refused, and all groups together hold at most 32 MiB of decoded sound: a clip that does not fit in what
// is left is refused with a line.
TEST_F(SoundTest, VoicesLoadedAreBoundedWhateverTheFolderHolds)
{
    const std::string small = SilentWav(100), big = SilentWav(5800), huge = SilentWav(6000);
    for (int i = 0; i < 3000; ++i) WriteFile("data/noise/voices/turn" + std::to_string(10000 + i) + ".wav", small);
    WriteFile("data/noise/voices/dead-long.wav", huge);  // 1 MiB and more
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
    // 64 clips of a megabyte: the budget leaves the last groups out.
    const TTypeVoice& suffer = noise.Voices[VoiceSuffer - EffectCount];
    const TTypeVoice& fly = noise.Voices[VoiceFly - EffectCount];
    EXPECT_EQ(suffer.size(), 16u);
    EXPECT_EQ(std::count(suffer.begin(), suffer.end(), nullptr), 0);
    EXPECT_EQ(std::count(fly.begin(), fly.end(), nullptr), 16);
    size_t total = 0;
    for (const TTypeVoice& group : noise.Voices)
        for (const ChunkPtr& voice : group) total += voice ? voice->alen : 0;
    EXPECT_LE(total, TNoise::MaxVoiceBytesInAll);
    EXPECT_GT(total, TNoise::MaxVoiceBytesInAll - (1u << 20));
    for (const ChunkPtr& voice : noise.Voices[VoiceDead - EffectCount]) EXPECT_EQ(voice, nullptr);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "data/noise/voices/dead-long.wav: longer than 1048576 bytes, not loaded"),
        lines.end());
    EXPECT_TRUE(HasLine(lines, "data/noise/voices: 3001 \"turn\" voices, only the first 16 are loaded"));
    const std::string refused = "data/noise/voices/fly25.wav: decodes to more than ";
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(refused, 0) == 0; });
    ASSERT_NE(line, lines.end());
    EXPECT_NE(line->find(" bytes, what the voices loaded before it leave of their 33554432; not loaded"),
              std::string::npos)
        << *line;
}

// Sounds that claim little and decode to much, and names that are no files: each refused with a line that
// names the file and its bound, at once, and the game goes on with the others.
TEST_F(SoundTest, HostileSoundsAreRefusedBeforeTheyAreKept)
{
    const std::string effect = " bytes, the bound of a sound effect; not loaded";
    const std::string voice = " bytes, the bound of a voice; not loaded";
    // 20 KB of 8-bit mono at one sample a second: 3.5 GB in the mixer's format.
    WriteFile("data/noise/explosion.wav", Wav(20000, 1, 1, 8));
    WriteFile("data/noise/voices/dead1.wav", Wav(20000, 1, 1, 8));
    // 400 KB at 8 kHz: 8.8 MB as an effect; 100 KB: 2.2 MB as a voice.
    WriteFile("data/noise/fire.wav", Wav(400000, 8000, 1, 8));
    WriteFile("data/noise/voices/dead2.wav", Wav(100000, 8000, 1, 8));
    // Within the bounds at another rate: converted to the mixer's format.
    WriteFile("data/noise/bounce.wav", Wav(22050 * 2, 22050, 1, 16));
    // 4000 bytes of samples whose chunk claims two gigabytes: only what the file holds is read.
    std::string claims = Wav(4000, 8000, 1, 8);
    claims.replace(40, 4, std::string("\x00\x00\x00\x80", 4));
    WriteFile("data/noise/throw.wav", claims);
    // 258 channels, which a byte would take for 2: not a sound the mixer can convert.
    WriteFile("data/noise/earthquake.wav", Wav(258 * 2 * 100, 8000, 258, 16));
    ASSERT_EQ(mkfifo("data/noise/arrow.wav", 0644), 0);
    std::remove("data/noise/han.ogg");
    ASSERT_EQ(mkfifo("data/noise/han.ogg", 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", "data/noise/plant.wav"), 0);
    ASSERT_EQ(mkfifo("data/noise/voices/fly1.wav", 0644), 0);
    TStdoutCapture out;
    TNoise noise(Prefs);
    const std::vector<std::string> lines = out.Lines();
    for (const std::string& expected : {"data/noise/explosion.wav: decodes to more than 8388608" + effect,
                                        "data/noise/fire.wav: decodes to more than 8388608" + effect,
                                        "data/noise/voices/dead1.wav: decodes to more than 2097152" + voice,
                                        "data/noise/voices/dead2.wav: decodes to more than 2097152" + voice,
                                        std::string("data/noise/arrow.wav: not a regular file, not loaded"),
                                        std::string("data/noise/han.ogg: not a regular file, not loaded"),
                                        std::string("data/noise/plant.wav: not a regular file, not loaded"),
                                        std::string("data/noise/voices/fly1.wav: not a regular file, not loaded")})
        EXPECT_TRUE(HasLine(lines, expected)) << expected;
    for (TSoundId refused : {SoundExplosion, SoundFire, SoundArrow, SoundHan, SoundPlant, SoundEarthquake})
        EXPECT_EQ(noise.Effects[refused], nullptr) << int(refused);
    for (const ChunkPtr& clip : noise.Voices[VoiceDead - EffectCount]) EXPECT_EQ(clip, nullptr);
    ASSERT_NE(noise.Effects[SoundBounce], nullptr);
    EXPECT_EQ(noise.Effects[SoundBounce]->alen, 44100u * 4u);  // one second at 44100 Hz, 16-bit stereo
    ASSERT_NE(noise.Effects[SoundThrow], nullptr);
    EXPECT_NEAR(noise.Effects[SoundThrow]->alen, 4000 * 44100 / 8000 * 4, 64);
    EXPECT_NE(noise.Effects[SoundJump], nullptr);
    noise.PlaySound(SoundExplosion);
    noise.PlaySound(VoiceDead);
    EXPECT_EQ(Mix_Playing(-1), 0);
    noise.PlaySound(SoundBounce);
    EXPECT_TRUE(Mix_Playing(noise.Channel));
}

// An Ogg stream is decoded only as far as its bound: a second of silence is too much for 1000 bytes.
TEST_F(SoundTest, AnOggStreamStopsDecodingAtItsBound)
{
    const std::unique_ptr<TNoise> made = Quiet();
    WriteFile("data/noise/voices/win.ogg", ReadFile(FRACASSOR_TESTS_DIR "/resources/fixtures/silence.ogg"));
    ChunkPtr whole = LoadVoice("win.ogg");
    ASSERT_NE(whole, nullptr);
    TStdoutCapture out;
    EXPECT_EQ(LoadVoice("win.ogg", 1000, "a test bound"), nullptr);
    EXPECT_EQ(out.Lines(),
              std::vector<std::string>{
                  "data/noise/voices/win.ogg: decodes to more than 1000 bytes, a test bound; not loaded"});
    EXPECT_NE(LoadVoice("win.ogg", whole->alen), nullptr);
    EXPECT_EQ(LoadVoice("win.ogg", whole->alen - 1), nullptr);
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

// A silent game keeps no mixing thread: the device is closed while sounds and music are both off, and the
// sounds loaded at the start play when a switch comes back on.
TEST_F(SoundTest, TheDeviceIsClosedWhileSoundsAndMusicAreOff)
{
    Prefs.ActiveSounds = false;
    Prefs.ActiveMusic = false;
    const std::unique_ptr<TNoise> made = Quiet();
    TNoise& noise = *made;
    EXPECT_FALSE(noise.DeviceOpen);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    const Mix_Chunk* jump = noise.Effects[SoundJump].get();
    ASSERT_NE(jump, nullptr);
    noise.PlaySound(SoundJump);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);

    Prefs.ActiveSounds = true;  // as the settings panel sets it: the next sound opens the device
    noise.PlaySound(SoundJump);
    EXPECT_TRUE(noise.DeviceOpen);
    EXPECT_TRUE(Mix_Playing(noise.Channel));
    EXPECT_EQ(Mix_GetChunk(noise.Channel), jump);  // the same format: nothing loaded again

    Prefs.ActiveSounds = false;
    noise.ApplySwitches();
    EXPECT_FALSE(noise.DeviceOpen);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    Prefs.ActiveMusic = true;
    noise.ApplySwitches();
    EXPECT_TRUE(noise.DeviceOpen);
    EXPECT_EQ(noise.Effects[SoundJump].get(), jump);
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
    Prefs.ActiveMusic = true;
    noise.PlayMusic(0, -1);
    ASSERT_NE(noise.Music, nullptr);
    EXPECT_TRUE(Mix_PlayingMusic());
    noise.PlayMusic(0, -1);  // a second start replaces the first
    EXPECT_NE(noise.Music, nullptr);
    noise.StopMusic();
    EXPECT_EQ(noise.Music, nullptr);
    EXPECT_FALSE(Mix_PlayingMusic());
    // Music that is no file is left out at once, with a line.
    std::remove("data/noise/temp_islandam.ogg");
    ASSERT_EQ(mkfifo("data/noise/temp_islandam.ogg", 0644), 0);
    TStdoutCapture out;
    noise.PlayMusic(0, -1);
    EXPECT_EQ(noise.Music, nullptr);
    EXPECT_EQ(out.Lines(), std::vector<std::string>{"data/noise/temp_islandam.ogg: not a regular file, not loaded"});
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
