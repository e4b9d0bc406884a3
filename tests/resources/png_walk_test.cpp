// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files whose chunks would keep a decoder at work: cut before IEND, image data past deflate's worst case
// for the rows declared, more chunks than any image needs. Each is refused from the walk of its chunks with
// a line that says why, before a decoder sees it; every shipped image passes the same walk.
#include "u_data_files.h"
#include "u_png_walk.h"
#include "u_test_env.h"
#include "u_test_png.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>

namespace {
std::string Be32(uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string Chunk(const std::string& type, const std::string& body)
{
    const std::string typed = type + body;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return Be32(static_cast<uint32_t>(body.size())) + typed + Be32(static_cast<uint32_t>(crc));
}

// The signature and the header of a w x h 8-bit RGBA image.
std::string Head(uint32_t w, uint32_t h)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", Be32(w) + Be32(h) + std::string("\x08\x06\0\0\0", 5));
}

// The rows of a transparent 64 x 64 RGBA image, then that many zeros, in one zlib stream.
std::string RowsAndZeros(size_t zeros)
{
    z_stream z{};
    EXPECT_EQ(deflateInit(&z, 9), Z_OK);
    std::string out;
    const std::string rows(64 * (1 + 64 * 4), '\0'), block(1 << 20, '\0');
    auto feed = [&](const std::string& in, size_t n, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(n);
        char buffer[1 << 16];
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
    };
    feed(rows, rows.size(), Z_NO_FLUSH);
    for (size_t left = zeros; left > 0; left -= std::min(left, block.size()))
        feed(block, std::min(left, block.size()), Z_NO_FLUSH);
    feed(block, 0, Z_FINISH);
    deflateEnd(&z);
    return out;
}

void ExpectRefused(const std::string& path, const std::string& why)
{
    EXPECT_EQ(ImageFileProblem(path), why) << path;
    for (int code : {ConvertNone, ConvertOpaque, ConvertAlpha}) {
        TStdoutCapture out;
        SurfacePtr image = LoadImage(path, code);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, 0) << path;
        EXPECT_EQ(out.Lines(),
                  (std::vector<std::string>{path + ": " + why + ", not loaded", "Loading " + path + " failed."}))
            << path << " code " << code;
    }
}
}

TEST(PngWalk, FilesThatWouldKeepADecoderAtWorkAreRefusedFromTheirChunks)
{
    TScratchDir dir(false);
    const std::string cut = "cut short before its IEND chunk";
    // The signature, a 1 x 1 RGBA header and a tEXt chunk that claims more than the file holds: 48 bytes.
    WriteFile("text-cut.png", Head(1, 1) + Be32(20) + "tEXtComment");
    ASSERT_EQ(ReadFile("text-cut.png").size(), 48u);
    const std::string whole = PngBytes(3, 2);
    WriteFile("no-end.png", whole.substr(0, whole.size() - 12));
    // 20 MiB of zeros after the rows: about 20 KB of data where 64 x 64 RGBA rows take at most 16466.
    WriteFile("trailing-zlib.png", Head(64, 64) + Chunk("IDAT", RowsAndZeros(20u << 20)) + Chunk("IEND", ""));
    std::string chunks = Head(1, 1);
    for (size_t i = 0; i < MaxPngChunks; ++i) chunks += Chunk("tEXt", "");
    WriteFile("many-chunks.png", chunks + Chunk("IDAT", "") + Chunk("IEND", ""));
    WriteFile("critical.png", Head(1, 1) + Chunk("ABCD", "") + PngBytes(1, 1).substr(33));
    const std::pair<const char*, std::string> cases[] = {
        {"text-cut.png", cut},
        {"no-end.png", cut},
        {"trailing-zlib.png", "more compressed image data than the 16466 bytes its rows may take"},
        {"many-chunks.png", "more than 65536 chunks"},
        {"critical.png", "a critical chunk the format does not define"},
    };
    for (const auto& [path, why] : cases) ExpectRefused(path, why);
}

TEST(PngWalk, TheBoundIsDeflatesWorstCaseForTheRowsDeclared)
{
    // 64 x 64 RGBA: 64 rows of a filter byte and 256 bytes; 3 x 3 grey interlaced: 2 + 2 + 3 + 4 + 4.
    EXPECT_EQ(PngRowBytes(64, 64, 6, 8, false), 64u * 257u);
    EXPECT_EQ(DeflateBound(PngRowBytes(64, 64, 6, 8, false)), 16466u);
    EXPECT_EQ(PngRowBytes(3, 3, 0, 8, true), 15u);
    EXPECT_EQ(PngRowBytes(9, 1, 0, 1, false), 3u);
    EXPECT_EQ(PngRowBytes(0, 5, 6, 8, false), 0u);
    // Data stored without compression is within it, one chunk or many.
    TScratchDir dir(false);
    const std::string rows(64 * 257, '\0');
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string stored(size, '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(stored.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                        static_cast<uLong>(rows.size()), 0),
              Z_OK);
    stored.resize(size);
    std::string split;
    for (size_t at = 0; at < stored.size(); at += 100) split += Chunk("IDAT", stored.substr(at, 100));
    WriteFile("stored.png", Head(64, 64) + split + Chunk("tEXt", "after") + Chunk("IEND", ""));
    EXPECT_EQ(ImageFileProblem("stored.png"), "");
    TStdoutCapture out;
    EXPECT_EQ(LoadImage("stored.png", ConvertAlpha)->w, 64);
    EXPECT_TRUE(out.Lines().empty());
}

TEST(PngWalk, EveryShippedImagePassesTheWalk)
{
    TScratchDir dir;
    int images = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data/")) {
        if (entry.path().extension() != ".png") continue;
        ++images;
        EXPECT_EQ(ImageFileProblem(entry.path().string()), "") << entry.path();
    }
    EXPECT_GT(images, 0);
}
