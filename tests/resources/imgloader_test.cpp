// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_imgloader.h"
#include "u_data_surface.h"

#include <gtest/gtest.h>

// Storing an image moves ownership out of the caller's handle, while a repeated name is turned
// down and the handle left alone; lookups return the stored pointer and compare names exactly,
// case and blanks included.
TEST(ImgLoader, KeepsTheFirstImageOfAName)
{
    TImgLoader loader;
    SurfacePtr first = CreateSurface(2, 2, true);
    // The address is kept because a successful Add empties the handle.
    SDL_Surface* firstRaw = first.get();
    ASSERT_TRUE(loader.Add("map", first));
    EXPECT_EQ(first, nullptr);  // taken over

    SurfacePtr second = CreateSurface(3, 3, true);
    SDL_Surface* secondRaw = second.get();
    EXPECT_FALSE(loader.Add("map", second));
    EXPECT_EQ(second.get(), secondRaw);  // the caller keeps it
    EXPECT_EQ(loader.Find("map"), firstRaw);

    SurfacePtr other = CreateSurface(1, 1, false);
    SDL_Surface* otherRaw = other.get();
    EXPECT_TRUE(loader.Add("Map", other));
    EXPECT_EQ(loader.Find("Map"), otherRaw);
    EXPECT_EQ(loader.Find("map"), firstRaw);
    EXPECT_EQ(loader.Find("map "), nullptr);
    EXPECT_EQ(loader.Find(""), nullptr);
}
