// SPDX-License-Identifier: GPL-3.0-or-later
// Paths below data/ and the loaders: a missing file is reported with its path and becomes a 0 x 0 image.
#include "u_data_files.h"
#include "u_data_surface.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

// Follows a file name from the joined path to the loaded result, and ends with the names accepted
// for maps. The image tests use failure as a probe: in a scratch folder without the file, the
// printed line reveals which path a loader tried. Tests that load files make their TScratchDir
// first, and the output capture is opened before the call it observes. Images and sounds differ on
// failure: an image loader returns an empty surface, a sound loader returns null.
TEST(Files, Paths)
{
    EXPECT_EQ(JoinPath("a", "b"), "a/b");
    EXPECT_EQ(DataPath("noise/voices", "win1.wav"), "data/noise/voices/win1.wav");
    // An empty name keeps the trailing slash, so the result can serve as a folder prefix.
    EXPECT_EQ(DataPath("maps", ""), "data/maps/");
}

TEST(Files, MissingImageIsReportedAndEmptyForEveryCode)
{
    TScratchDir dir(false);
    for (int code : {0, 1, 2, 3}) {
        // A new capture for each code, so that exactly one line is expected every time.
        TStdoutCapture out;
        SurfacePtr image = LoadImage("data/none.png", code);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, 0);
        EXPECT_EQ(image->h, 0);
        EXPECT_EQ(out.Lines(), std::vector<std::string>{"Loading data/none.png failed."}) << code;
    }
}

TEST(Files, EachLoaderFormsItsPath)
{
    TScratchDir dir(false);
    // The lambdas give loaders with different parameters one common type. LoadFlagImage builds its
    // name from two numbers: 3 and 12 give "flags-3-12.png".
    const std::pair<std::function<SurfacePtr()>, const char*> cases[] = {
        {[] { return LoadFontImage("font_big.png"); }, "data/fonts/font_big.png"},
        {[] { return LoadGameImage("bubble.png"); }, "data/game-images/bubble.png"},
        {[] { return LoadFlagImage(3, 12); }, "data/game-images/flags-3-12.png"},
        {[] { return LoadMapImage("fore_x.png", ConvertAlpha); }, "data/maps/fore_x.png"},
        {[] { return LoadCreditsImage("me.png"); }, "data/credits/me.png"},
        {[] { return LoadOtherImage("icon.png", ConvertAlpha); }, "data/other-images/icon.png"},
    };
    for (const auto& [load, path] : cases) {
        TStdoutCapture out;
        SurfacePtr image = load();
        EXPECT_EQ(image->w, 0);
        EXPECT_EQ(out.Lines(), std::vector<std::string>{std::string("Loading ") + path + " failed."});
    }
}

TEST(Files, ConversionCodes)
{
    TScratchDir dir(false);
    SurfacePtr rgb(SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, 24, 0xff0000, 0x00ff00, 0x0000ff, 0));
    ASSERT_EQ(SDL_SaveBMP(rgb.get(), "img.bmp"), 0);
    // ConvertNone keeps the depth of the file, here 24 bits without alpha.
    SurfacePtr plain = LoadImage("img.bmp", ConvertNone);
    EXPECT_EQ(plain->format->BitsPerPixel, 24);
    // SDL returns null here unless a video mode has been set, so this test depends on one being in
    // place.
    const SDL_PixelFormat* screen = SDL_GetVideoSurface()->format;
    // Code 3 is expected to give the same result as ConvertOpaque: the screen's depth and no alpha
    // mask.
    for (int code : {ConvertOpaque, 3}) {
        SurfacePtr opaque = LoadImage("img.bmp", code);
        EXPECT_EQ(opaque->format->BitsPerPixel, screen->BitsPerPixel);
        EXPECT_EQ(opaque->format->Amask, 0u);
    }
    // The source has no alpha, so the mask checked below must come from the conversion.
    SurfacePtr alpha = LoadImage("img.bmp", ConvertAlpha);
    EXPECT_EQ(alpha->format->BitsPerPixel, 32);
    EXPECT_NE(alpha->format->Amask, 0u);
    EXPECT_EQ(alpha->w, 3);
    EXPECT_EQ(alpha->h, 2);
}

TEST(Files, MissingSoundsGiveNothingAndSayNothing)
{
    TScratchDir dir(false);
    TStdoutCapture out;
    // Unlike a missing image, a missing sound comes back as null, so callers must test for it
    // before use.
    EXPECT_EQ(LoadNoise("jump.wav"), nullptr);
    EXPECT_EQ(LoadVoice("win1.wav"), nullptr);
    EXPECT_EQ(LoadMusic("temp_islandam.ogg"), nullptr);
    EXPECT_TRUE(out.Lines().empty());
}

TEST(Files, SafeMapNameStaysInsideTheMapsFolder)
{
    // A slash, a backslash or two dots in a row make the fallback name come back. Single dots are
    // fine, as "fore_.x.png" shows, and an empty name is returned unchanged rather than replaced.
    const std::pair<const char*, const char*> cases[] = {
        {"fore_cave.png", "fore_cave.png"}, {"", ""},
        {"../x.png", "fore_basic.png"},     {"a/b.png", "fore_basic.png"},
        {"a\\b.png", "fore_basic.png"},     {"/etc/passwd", "fore_basic.png"},
        {"fore..png", "fore_basic.png"},    {"fore_.x.png", "fore_.x.png"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(SafeMapName(name, "fore_basic.png"), expected) << name;
}
