// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_maps.h"
#include "u_data_surface.h"
#include "u_test_env.h"
#include "u_test_png.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {
// Writes a w x h 32-bit PNG with an alpha channel. SDL clears a new surface to zero, so each pixel
// is fully transparent. The folder in the path has to exist already, which is why the caller makes
// data and then data/maps first.
void WriteImage(const std::string& path, int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
    SavePng(s, path);
    SDL_FreeSurface(s);
}
}

TEST(Maps, ListsBackgroundsAndTerrainsByCaseSensitivePrefix)
{
    TScratchDir scratch(false);
    mkdir("data", 0755);
    mkdir("data/maps", 0755);
    // Two names should be listed. "sky.png" has neither prefix, "Back_night.png" has a capital B,
    // and "fore_notes.txt" holds real PNG data, so only its extension can keep it out.
    for (const char* name : {"back_day.png", "fore_basic.png", "sky.png", "Back_night.png", "fore_notes.txt"})
        WriteImage(std::string("data/maps/") + name, 4, 4);
    TMaps maps;
    // An ASSERT rather than an EXPECT, because the lines below index entries 0 and 1.
    ASSERT_EQ(maps.Maps.size(), 2u);
    EXPECT_EQ(maps.Maps[0].FileName, "back_day.png");
    EXPECT_EQ(maps.Maps[0].Kind, MapBackground);
    // Name is the file name without its prefix and extension: "back_day.png" gives "day".
    EXPECT_EQ(maps.Maps[0].Name, "day");
    EXPECT_EQ(maps.Maps[1].FileName, "fore_basic.png");
    EXPECT_EQ(maps.Maps[1].Kind, MapForeground);
    EXPECT_EQ(maps.Maps[1].Name, "basic");
    // MapKind looks at the prefix alone, underscore included: a bare "fore_" is enough, while
    // "back" is not.
    EXPECT_EQ(MapKind("fore_"), MapForeground);
    EXPECT_EQ(MapKind("FORE_x.png"), MapOther);
    EXPECT_EQ(MapKind("back"), MapOther);
}

TEST(Maps, AnEmptyOrMissingFolderIsReportedAndListsNothing)
{
    TScratchDir scratch(false);
    // Has to exist before the TMaps below, whose constructor writes the line that is checked.
    TStdoutCapture out;
    TMaps maps;
    EXPECT_TRUE(maps.Maps.empty());
    const auto lines = out.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "u_data_maps/TMaps.setlist ERROR : cannot find first");
}

TEST(Maps, ThumbnailsCoverTwoHundredByOneHundredFifty)
{
    // The scale is the larger of 200/W and 150/H, so the thumbnail covers the box and one side may
    // overshoot. 800 x 300 takes max(0.25, 0.5) and gives 400 x 150; 100 x 300 takes max(2, 0.5)
    // and gives 200 x 600. A zero on either side gives 0 x 0.
    const struct {
        int W, H, ThumbW, ThumbH;
    } cases[] = {{400, 300, 200, 150}, {800, 300, 400, 150}, {100, 300, 200, 600}, {0, 0, 0, 0}, {0, 50, 0, 0}};
    for (const auto& c : cases) {
        SurfacePtr back = CreateSurface(c.W, c.H, false), fore = CreateSurface(c.W, c.H, true);
        SurfacePtr backThumb, foreThumb;
        MakeThumbnails(back.get(), fore.get(), backThumb, foreThumb);
        ASSERT_TRUE(backThumb && foreThumb);
        EXPECT_EQ(backThumb->w, c.ThumbW) << c.W << "x" << c.H;
        EXPECT_EQ(backThumb->h, c.ThumbH) << c.W << "x" << c.H;
        EXPECT_EQ(foreThumb->w, c.ThumbW);
        EXPECT_EQ(foreThumb->h, c.ThumbH);
    }
}

// The zoom keeps sizes in 16 bits: an image past the loader's limits, or one whose thumbnail would be, gets an
// empty thumbnail instead of reaching it.
TEST(Maps, ThumbnailsOfImagesPastTheLimitsAreEmpty)
{
    // The first image would scale by 0.25 to 200 x 8192, which fits, so its own height is what
    // rules it out. 1 x 16000 is the reverse: the image is within 16383 a side, but scaling by 200
    // would make it 3200000 high.
    for (const auto& [w, h] : {std::pair{800, 32768}, std::pair{8, 32769}, std::pair{1, 16000}, std::pair{4, 40000}}) {
        SurfacePtr image(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0));
        ASSERT_NE(image, nullptr) << w << " x " << h;
        SurfacePtr backThumb, foreThumb;
        MakeThumbnails(image.get(), image.get(), backThumb, foreThumb);
        // Refused images still yield surfaces, not null pointers, so callers can read w and h.
        ASSERT_TRUE(backThumb && foreThumb);
        EXPECT_EQ(backThumb->w, 0) << w << " x " << h;
        EXPECT_EQ(foreThumb->h, 0) << w << " x " << h;
    }
}

// What the match could not open is left out of the list, one line each saying why.
TEST(Maps, FilesTheMatchCannotOpenAreLeftOut)
{
    TScratchDir scratch(false);
    std::filesystem::create_directories("data/maps");
    WritePng("data/maps/back_day.png", 4, 4);
    WritePng("data/maps/fore_ok.png", 4, 4);
    WritePng("data/maps/fore_a..b.png", 4, 4);
    // Each side is below 16383, but 16000 x 16000 is 256000000 pixels, over the total of 33554432.
    // The pixel count alone rejects it.
    WriteFile("data/maps/fore_huge.png", PngHeaderOnly(16000, 16000));
    WriteFile("data/maps/fore_text.png", "not an image");
    // A valid image under a .png name: the content decides, not the extension.
    SDL_Surface* bmp = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 8, 0, 0, 0, 0);
    ASSERT_EQ(SDL_SaveBMP(bmp, "data/maps/fore_bmp.png"), 0);
    SDL_FreeSurface(bmp);
    // Opening a pipe for reading blocks until a writer appears, so the file type must be checked
    // before the file is opened, or this test would hang.
    ASSERT_EQ(mkfifo("data/maps/fore_pipe.png", 0644), 0);
    TStdoutCapture out;
    TMaps maps;
    std::vector<std::string> listed;
    for (const TMapEntry& e : maps.Maps) listed.push_back(e.FileName);
    EXPECT_EQ(listed, (std::vector<std::string>{"back_day.png", "fore_ok.png"}));
    std::vector<std::string> left;
    for (const TLeftOutMap& m : maps.LeftOut) left.push_back(m.FileName + ": " + m.Reason);
    // The files were written in another order, so comparing whole vectors also checks that LeftOut
    // is sorted by file name.
    EXPECT_EQ(left,
              (std::vector<std::string>{
                  "fore_a..b.png: a name the match would not open", "fore_bmp.png: BMP data, not PNG",
                  "fore_huge.png: 16000 x 16000 pixels is too large (at most 16383 a side and 33554432 pixels in all)",
                  "fore_pipe.png: not a regular file", "fore_text.png: not a PNG image"}));
    const std::vector<std::string> lines = out.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0],
              "u_data_maps: data/maps/fore_a..b.png is left out of the list: a name the match would not open.");
}
