// SPDX-License-Identifier: GPL-3.0-or-later
// The sound readers on hand-made files: the WAV forms the game reads and the ones it refuses, a chained Ogg
// read as its first part, an Ogg whose codebooks declare far more than its bytes refused before vorbisfile
// sees it, and the decoding of an Ogg stopped at its bound, measured by the memory it asked for.
#include "u_data_files.h"
#include "u_data_sound.h"
#include "u_ogg_headers.h"
#include "u_test_env.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

// The replacements below pair malloc with free; GCC sees a mismatch wherever it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// The largest block asked of operator new while Watching: the decoder keeps its samples in a vector.
std::atomic<bool> Watching{false};
std::atomic<size_t> Largest{0};
}

void* operator new(size_t size)
{
    if (Watching && size > Largest) Largest = size;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {
const std::string Fixtures = FRACASSOR_TESTS_DIR "/resources/fixtures/";
const TSoundBound Voice{MaxVoiceFileBytes, MaxVoiceBytes, "the bound of a voice"};

std::string Le(uint32_t v, int bytes)
{
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

std::string RiffChunk(const std::string& id, const std::string& body, bool pad = true)
{
    return id + Le(static_cast<uint32_t>(body.size()), 4) + body + (pad && body.size() % 2 ? std::string(1, '\0') : "");
}

// The format chunk of 16-bit mono at 8000 Hz, as plain PCM, another tag, or the extensible form.
std::string Format(uint16_t tag, uint16_t subTag = 1)
{
    std::string f = Le(tag, 2) + Le(1, 2) + Le(8000, 4) + Le(16000, 4) + Le(2, 2) + Le(16, 2);
    if (tag == 0xfffe) f += Le(22, 2) + Le(16, 2) + Le(4, 4) + Le(subTag, 2) + std::string(14, '\x11');
    return f;
}

std::string Wave(const std::string& chunks)
{
    return "RIFF" + Le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// 400 samples of a ramp, so that a reader off by a byte gets other samples.
std::string Samples()
{
    std::string s;
    for (int i = 0; i < 400; ++i) s += Le(static_cast<uint32_t>(i * 37), 2);
    return s;
}

// The same Ogg stream under another serial number: a second link when it follows the first.
std::string Reserialised(const std::string& ogg, int serial)
{
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* into = ogg_sync_buffer(&sync, static_cast<long>(ogg.size()));
    std::copy(ogg.begin(), ogg.end(), into);
    ogg_sync_wrote(&sync, static_cast<long>(ogg.size()));
    std::string out;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        for (int i = 0; i < 4; ++i) page.header[14 + i] = static_cast<unsigned char>(serial >> (8 * i));
        ogg_page_checksum_set(&page);
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }
    ogg_sync_clear(&sync);
    return out;
}

class SoundReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 512), 0) << Mix_GetError();
        Silence = ReadFile(Fixtures + "silence.ogg");
    }
    void TearDown() override { Mix_CloseAudio(); }

    ChunkPtr Quietly(const std::string& bytes, const TSoundBound& bound = Voice)
    {
        TStdoutCapture quiet;
        return DecodeSound(bytes, "sound", bound);
    }
    std::string Silence;
};
}

TEST_F(SoundReaders, WavFormsAreReadAsTheFormatSays)
{
    const std::string samples = Samples();
    const ChunkPtr plain = Quietly(Wave(RiffChunk("fmt ", Format(1)) + RiffChunk("data", samples)));
    ASSERT_NE(plain, nullptr);
    struct TCase {
        const char* Form;
        std::string Bytes;
        bool Read;
    };
    const TCase cases[] = {
        {"a chunk of odd size and its pad byte before the samples",
         Wave(RiffChunk("fmt ", Format(1)) + RiffChunk("LIST", "odd") + RiffChunk("data", samples)), true},
        {"the extensible form of PCM", Wave(RiffChunk("fmt ", Format(0xfffe)) + RiffChunk("data", samples)), true},
        {"ADPCM", Wave(RiffChunk("fmt ", Format(2)) + RiffChunk("data", samples)), false},
        {"the extensible form of a compressed format",
         Wave(RiffChunk("fmt ", Format(0xfffe, 3)) + RiffChunk("data", samples)), false},
    };
    for (const TCase& c : cases) {
        const ChunkPtr chunk = Quietly(c.Bytes);
        if (!c.Read) {
            EXPECT_EQ(chunk, nullptr) << c.Form << " was accepted";
            continue;
        }
        ASSERT_NE(chunk, nullptr) << c.Form << " was refused";
        ASSERT_EQ(chunk->alen, plain->alen) << c.Form;
        EXPECT_EQ(std::memcmp(chunk->abuf, plain->abuf, plain->alen), 0) << c.Form << ": other samples";
    }
}

TEST_F(SoundReaders, AChainedOggIsReadAsItsFirstPart)
{
    const ChunkPtr single = Quietly(Silence);
    ASSERT_NE(single, nullptr);
    const ChunkPtr chained = Quietly(Silence + Reserialised(Silence, 0x5eed));
    ASSERT_NE(chained, nullptr);
    EXPECT_EQ(chained->alen, single->alen) << "the second part was decoded too";
}

// 16 codebooks of 8,388,607 entries each in 305 bytes: 2.4 GB of tables in libvorbis. Refused by its
// headers, as an effect, a voice, the second link of a chained voice, and the music.
TEST_F(SoundReaders, CodebooksOutOfAllProportionAreRefusedBeforeDecoding)
{
    const std::string codebooks = ReadFile(Fixtures + "codebooks.ogg");
    ASSERT_EQ(codebooks.size(), 305u);
    const std::string why = "its codebooks declare tables of more than 16777216 bytes";
    EXPECT_EQ(OggCodebookProblem(codebooks), why);
    EXPECT_EQ(OggCodebookProblem(Silence + Reserialised(codebooks, 0x5eed)), why);
    EXPECT_EQ(OggCodebookProblem(Silence), "");
    TScratchDir dir(false);
    mkdir("data", 0755);
    mkdir("data/noise", 0755);
    mkdir("data/noise/voices", 0755);
    WriteFile("data/noise/han.ogg", codebooks);
    WriteFile("data/noise/voices/win.ogg", Silence + Reserialised(codebooks, 0x5eed));
    WriteFile("data/noise/temp_islandam.ogg", codebooks);
    TStdoutCapture out;
    EXPECT_EQ(LoadNoise("han.ogg"), nullptr);
    EXPECT_EQ(LoadVoice("win.ogg"), nullptr);
    EXPECT_EQ(LoadMusic("temp_islandam.ogg"), nullptr);
    EXPECT_EQ(out.Lines(),
              (std::vector<std::string>{"data/noise/han.ogg: " + why + ", not loaded",
                                        "data/noise/voices/win.ogg: " + why + ", not loaded",
                                        "data/noise/temp_islandam.ogg: " + why + ", not loaded"}));
    WriteFile("data/noise/temp_islandam.ogg", Silence);
    EXPECT_NE(LoadMusic("temp_islandam.ogg"), nullptr);
    // A music file past its cap is not read through at all (a sparse file: it costs no disk).
    ASSERT_EQ(truncate("data/noise/temp_islandam.ogg", static_cast<off_t>(MaxMusicFileBytes + 1)), 0);
    TStdoutCapture big;
    EXPECT_EQ(LoadMusic("temp_islandam.ogg"), nullptr);
    EXPECT_EQ(big.Lines(),
              std::vector<std::string>{"data/noise/temp_islandam.ogg: longer than 67108864 bytes, not loaded"});
}

TEST_F(SoundReaders, TheOggDecoderStopsAtItsBound)
{
    const ChunkPtr whole = Quietly(Silence);
    ASSERT_NE(whole, nullptr);
    ASSERT_GT(whole->alen, 100000u) << "the fixture decodes to too little to tell";
    Largest = 0;
    Watching = true;
    const ChunkPtr refused = Quietly(Silence, {MaxVoiceFileBytes, 1000, "a test bound"});
    Watching = false;
    EXPECT_EQ(refused, nullptr);
    EXPECT_LT(Largest.load(), 32768u) << "decoding went on past its bound of 1000 bytes";
}

TEST(SoundReadersOnTheData, EveryShippedOggIsWithinItsCodebookBound)
{
    int oggs = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data/noise")) {
        if (entry.path().extension() != ".ogg") continue;
        ++oggs;
        EXPECT_EQ(OggCodebookProblem(ReadFile(entry.path().string())), "") << entry.path();
    }
    EXPECT_GT(oggs, 0);
}
