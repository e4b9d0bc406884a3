// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_resolution.h"

#include <gtest/gtest.h>

// Checks the table of sixteen screen sizes by index, by label and by width and height. An index
// leads to a size and a label, and the label leads back to the index. The last test picks the
// largest entry that fits a given desktop.
TEST(Resolution, TableOfSixteenLabelsAndSizes)
{
    const struct {
        int32_t W, H;
    } sizes[] = {{800, 600},   {1024, 600}, {1024, 768},  {1280, 720},  {1280, 768},  {1280, 800},
                 {1280, 960},  {1600, 600}, {1600, 900},  {1600, 1200}, {1680, 1050}, {1920, 1080},
                 {1920, 1200}, {2048, 768}, {2048, 1080}, {2048, 1536}};
    // The loop reads sizes at every index below ResolutionCount, so a list of another length must
    // not compile.
    static_assert(std::size(sizes) == ResolutionCount);
    for (int i = 0; i < ResolutionCount; ++i) {
        const auto index = static_cast<TResolution>(i);
        const std::string label = std::to_string(sizes[i].W) + " x " + std::to_string(sizes[i].H);
        int32_t w = -1, h = -1;
        ResolutionToSize(index, w, h);
        EXPECT_EQ(w, sizes[i].W) << i;
        EXPECT_EQ(h, sizes[i].H) << i;
        EXPECT_EQ(ResolutionToStr(index), label);
        EXPECT_EQ(StrToResolution(label, 7), index);
    }
}

TEST(Resolution, OutOfRange)
{
    EXPECT_EQ(ResolutionToStr(16), "Out of range");
    EXPECT_EQ(ResolutionToStr(255), "Out of range");
    // Both start at -1, so the zeros can only come from the call.
    int32_t w = -1, h = -1;
    ResolutionToSize(16, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(Resolution, OnlyExactLabelsMatch)
{
    for (const char* t : {"1024x768", "1024 X 768", " 1024 x 768", "1024 x 768 ", "", "Out of range"})
        EXPECT_EQ(StrToResolution(t, 3), 3) << t;
}

TEST(Resolution, LargestWithinADesktop)
{
    struct Case {
        int32_t Width, Height;
        bool Fits;
        const char* Label;
    };
    // At 1600 x 1199 the 1600 x 1200 entry is one row too tall, so 1600 x 900 wins; 799 is under
    // the narrowest width, 800.
    for (const Case& c :
         {Case{1280, 1024, true, "1280 x 960"}, Case{1366, 768, true, "1280 x 768"},
          Case{1920, 1080, true, "1920 x 1080"}, Case{4000, 3000, true, "2048 x 1536"},
          Case{1600, 1199, true, "1600 x 900"}, Case{800, 600, true, "800 x 600"}, Case{799, 2000, false, ""}}) {
        TResolution index = 99;
        EXPECT_EQ(LargestResolutionWithin(c.Width, c.Height, index), c.Fits) << c.Width << " x " << c.Height;
        if (c.Fits) {
            EXPECT_EQ(ResolutionToStr(index), c.Label) << c.Width << " x " << c.Height;
        }
    }
}
