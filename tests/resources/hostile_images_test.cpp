// SPDX-License-Identifier: GPL-3.0-or-later
// Image files that claim more than the loader takes, or that are no files at all: refused from their
// header, before anything is decoded, with a line that says why; the caller gets an empty image.
#include "u_data_files.h"
#include "u_data_surface.h"
#include "u_diag.h"
#include "u_test_env.h"
#include "u_test_png.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

namespace {
std::string TooLarge(const std::string& path, int w, int h)
{
    return path + ": " + std::to_string(w) + " x " + std::to_string(h) +
        " pixels is too large (at most 16383 a side and 33554432 pixels in all), not loaded";
}

void ExpectRefused(const std::string& path, const std::vector<std::string>& lines)
{
    for (int code : {ConvertNone, ConvertOpaque, ConvertAlpha}) {
        TStdoutCapture out;
        SurfacePtr image = LoadImage(path, code);
        ASSERT_NE(image, nullptr) << path;
        EXPECT_EQ(image->w, 0) << path;
        EXPECT_EQ(image->h, 0) << path;
        std::vector<std::string> expected = lines;
        expected.push_back("Loading " + path + " failed.");
        EXPECT_EQ(out.Lines(), expected) << path << " code " << code;
    }
}
}

TEST(HostileImages, SizesPastTheLimitsAreRefusedFromTheHeader)
{
    TScratchDir dir(false);
    // A real 16000 x 16000 image (under a megabyte of zeros, a gigabyte once decoded), a file that only
    // declares that size, a terrain one row too tall for 16-bit sizes, and a strip one pixel too wide.
    WritePng("huge.png", 16000, 16000);
    WriteFile("declared.png", PngHeaderOnly(16000, 16000) + std::string(36, '\0'));
    WriteFile("tall.png", PngHeaderOnly(800, 32769));
    WriteFile("wide.png", PngHeaderOnly(16384, 1));
    WriteFile("area.png", PngHeaderOnly(8192, 4097));
    const auto start = std::chrono::steady_clock::now();
    ExpectRefused("huge.png", {TooLarge("huge.png", 16000, 16000)});
    ExpectRefused("declared.png", {TooLarge("declared.png", 16000, 16000)});
    ExpectRefused("tall.png", {TooLarge("tall.png", 800, 32769)});
    ExpectRefused("wide.png", {TooLarge("wide.png", 16384, 1)});
    ExpectRefused("area.png", {TooLarge("area.png", 8192, 4097)});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "something was decoded";
    EXPECT_EQ(ImageFileProblem("area.png"),
              "8192 x 4097 pixels is too large (at most 16383 a side and 33554432 pixels in all)");
}

TEST(HostileImages, TheLargestTerrainsStillLoad)
{
    TScratchDir dir(false);
    for (const auto& [w, h] : {std::pair{8192, 4096}, std::pair{16383, 2}, std::pair{2, 16383}}) {
        WritePng("big.png", static_cast<uint32_t>(w), static_cast<uint32_t>(h));
        EXPECT_EQ(ImageFileProblem("big.png"), "");
        SurfacePtr image = LoadImage("big.png", ConvertAlpha);
        EXPECT_EQ(image->w, w);
        EXPECT_EQ(image->h, h);
    }
}

TEST(HostileImages, OnlyRegularFilesAreOpened)
{
    TScratchDir dir(false);
    ASSERT_EQ(mkfifo("fifo.png", 0644), 0);  // opening it for reading the usual way waits for a writer
    ASSERT_EQ(symlink("/dev/zero", "zero.png"), 0);
    ASSERT_EQ(mkdir("folder.png", 0755), 0);
    for (const char* path : {"fifo.png", "zero.png", "folder.png"})
        ExpectRefused(path, {std::string(path) + ": not a regular file, not loaded"});
    EXPECT_EQ(ImageFileProblem("fifo.png"), "not a regular file");
    EXPECT_EQ(ImageFileProblem("missing.png"), "not a PNG image");
}

// SDL_image would decode it, and read some palettes as wholly transparent: a terrain without ground.
TEST(HostileImages, OtherImageDataInAPngNameIsRefused)
{
    TScratchDir dir(false);
    SurfacePtr palette(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 8, 0, 0, 0, 0));
    ASSERT_EQ(SDL_SaveBMP(palette.get(), "bmp.png"), 0);
    ExpectRefused("bmp.png", {"bmp.png: BMP data, not PNG, not loaded"});
    EXPECT_EQ(ImageFileProblem("bmp.png"), "BMP data, not PNG");
}

// A credits picture is a plain name inside data/credits, as a map name is inside data/maps.
TEST(HostileImages, CreditsPicturesStayInsideTheirFolder)
{
    TScratchDir dir(false);
    std::filesystem::create_directories("a/b/data/credits");
    WritePng("x.png", 4, 4);
    WritePng("a/b/data/credits/inside.png", 3, 3);
    ASSERT_EQ(chdir("a/b"), 0);
    {
        TStdoutCapture out;
        SurfacePtr image = LoadCreditsImage("../../x.png");
        EXPECT_EQ(image->w, 0);
        EXPECT_EQ(
            out.Lines(),
            (std::vector<std::string>{"data/credits/../../x.png: not a plain file name inside data/credits, not loaded",
                                      "Loading data/credits/../../x.png failed."}));
    }
    EXPECT_EQ(LoadCreditsImage("inside.png")->w, 3);
    ASSERT_EQ(chdir("../.."), 0);
}

TEST(HostileImages, ASurfaceThatCannotBeMadeIsEmpty)
{
    for (const auto& [w, h] : {std::pair{16384, 1}, std::pair{1, 16384}, std::pair{8192, 4097}, std::pair{-1, 5}}) {
        for (bool alpha : {false, true}) {
            SurfacePtr s = CreateSurface(w, h, alpha);
            ASSERT_NE(s, nullptr) << w << " x " << h;
            EXPECT_EQ(s->w, 0);
            EXPECT_EQ(s->h, 0);
            EXPECT_EQ(SDL_FillRect(s.get(), nullptr, 0), 0);
        }
    }
    EXPECT_EQ(CreateSurface(16383, 2, true)->w, 16383);
}

TEST(Diagnostics, AHugeLineKeepsOnlyItsEnds)
{
    const std::string value(10 << 20, 'v');
    TStdoutCapture out;
    DiagLine("Loading data/maps/" + value + " failed.");
    DiagLine(std::string(1000, 'k'));
    const std::vector<std::string> lines = out.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(lines[0].size(), 1000u);
    EXPECT_EQ(lines[0].substr(0, 18), "Loading data/maps/");
    EXPECT_EQ(lines[0].substr(lines[0].size() - 8), " failed.");
    EXPECT_NE(lines[0].find(" bytes left out] "), std::string::npos);
    EXPECT_EQ(lines[1], std::string(1000, 'k'));
}
