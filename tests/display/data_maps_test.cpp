/*
 * Checks which files of data/maps become backgrounds and terrains, what is reported when none can
 * be found, and how large their thumbnails are. TMaps reads the folder while it is constructed, so
 * the listing tests prepare their scratch folder and any output capture first. The thumbnail test
 * needs no files and works on surfaces made in memory.
 */
#include "u_data_maps.h"
#include "u_data_surface.h"
#include "u_test_env.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// The content is BMP whatever extension the path has; the listing test checks names and kinds, not
// pixels.
void WriteImage(const std::string& path, int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
}
}

TEST(Maps, ListsBackgroundsAndTerrainsByCaseSensitivePrefix)
{
    TScratchDir scratch(false);
    mkdir("data", 0755);
    mkdir("data/maps", 0755);
    // Only two of the five qualify: "sky.png" has no known prefix, "Back_night.png" has a capital
    // and "fore_notes.txt" has the wrong extension.
    for (const char* name : {"back_day.png", "fore_basic.png", "sky.png", "Back_night.png", "fore_notes.txt"})
        WriteImage(std::string("data/maps/") + name, 4, 4);
    TMaps maps;
    ASSERT_EQ(maps.Maps.size(), 2u);
    EXPECT_EQ(maps.Maps[0].FileName, "back_day.png");
    EXPECT_EQ(maps.Maps[0].Kind, MapBackground);
    EXPECT_EQ(maps.Maps[0].Name, "day");
    EXPECT_EQ(maps.Maps[1].FileName, "fore_basic.png");
    EXPECT_EQ(maps.Maps[1].Kind, MapForeground);
    EXPECT_EQ(maps.Maps[1].Name, "basic");
    EXPECT_EQ(MapKind("fore_"), MapForeground);
    EXPECT_EQ(MapKind("FORE_x.png"), MapOther);
    EXPECT_EQ(MapKind("back"), MapOther);
}

TEST(Maps, AnEmptyOrMissingFolderIsReportedAndListsNothing)
{
    TScratchDir scratch(false);
    TStdoutCapture out;
    TMaps maps;
    EXPECT_TRUE(maps.Maps.empty());
    const auto lines = out.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "u_data_maps/TMaps.setlist ERROR : cannot find first");
}

TEST(Maps, ThumbnailsCoverTwoHundredByOneHundredFifty)
{
    // One factor, the larger of 200 / W and 150 / H, scales both sides, so the picture covers the
    // area and may exceed it: 100 x 300 is doubled to 200 x 600. If a side is zero, both thumbnail
    // sides are zero.
    const struct {
        int W, H, ThumbW, ThumbH;
    } cases[] = {{400, 300, 200, 150}, {800, 300, 400, 150}, {100, 300, 200, 600}, {0, 0, 0, 0}, {0, 50, 0, 0}};
    for (const auto& c : cases) {
        SurfacePtr back = CreateSurface(c.W, c.H, false), fore = CreateSurface(c.W, c.H, true);
        SurfacePtr backThumb, foreThumb;
        MakeThumbnails(back.get(), fore.get(), backThumb, foreThumb);
        // Even an empty picture must yield two surfaces, which are dereferenced next.
        ASSERT_TRUE(backThumb && foreThumb);
        EXPECT_EQ(backThumb->w, c.ThumbW) << c.W << "x" << c.H;
        EXPECT_EQ(backThumb->h, c.ThumbH) << c.W << "x" << c.H;
        EXPECT_EQ(foreThumb->w, c.ThumbW);
        EXPECT_EQ(foreThumb->h, c.ThumbH);
    }
}
