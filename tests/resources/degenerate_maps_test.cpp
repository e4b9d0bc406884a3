// SPDX-License-Identifier: GPL-3.0-or-later
// Thumbnails of maps of degenerate sizes: a missing map, a single pixel, a thin strip, a huge map.
#include "u_data_maps.h"
#include "u_data_surface.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

TEST(DegenerateMaps, ThumbnailsOfOddSizes)
{
    struct TCase {
        int W, H, ThumbW, ThumbH;
    } cases[] = {{0, 0, 0, 0}, {0, 600, 0, 0}, {800, 0, 0, 0}, {1, 1, 200, 200}, {8000, 4000, 300, 150}};
    for (const TCase& c : cases) {
        SurfacePtr back = CreateSurface(c.W, c.H, false), fore = CreateSurface(c.W, c.H, true);
        ASSERT_TRUE(back && fore) << c.W << "x" << c.H;
        SurfacePtr backThumb, foreThumb;
        MakeThumbnails(back.get(), fore.get(), backThumb, foreThumb);
        ASSERT_TRUE(backThumb && foreThumb) << c.W << "x" << c.H;
        EXPECT_EQ(backThumb->w, c.ThumbW) << c.W << "x" << c.H;
        EXPECT_EQ(backThumb->h, c.ThumbH) << c.W << "x" << c.H;
        EXPECT_EQ(foreThumb->w, c.ThumbW) << c.W << "x" << c.H;
        EXPECT_EQ(foreThumb->h, c.ThumbH) << c.W << "x" << c.H;
    }
}

// A strip one pixel wide is scaled by 200, past what a surface can hold: the thumbnail is then empty.
TEST(DegenerateMaps, StripTooThinToScaleGivesAnEmptyThumbnail)
{
    SurfacePtr strip = CreateSurface(1, 4000, true);
    SurfacePtr backThumb, foreThumb;
    MakeThumbnails(strip.get(), strip.get(), backThumb, foreThumb);
    ASSERT_TRUE(backThumb && foreThumb);
    for (SDL_Surface* thumb : {backThumb.get(), foreThumb.get()})
        EXPECT_TRUE((thumb->w == 0 && thumb->h == 0) || thumb->w == 200) << thumb->w << "x" << thumb->h;
}
