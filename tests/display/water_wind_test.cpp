// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_font.h"
#include "u_data_preferences.h"
#include "u_data_surface.h"
#include "u_map_moves.h"
#include "u_test_env.h"
#include "u_water_display.h"
#include "u_wind_info.h"
#include "u_window.h"

#include <gtest/gtest.h>

namespace {
// Checks the sea and the wind gauge by reading back numbers and screen pixels. TWaterRig builds
// what a water display needs, from the preferences through the display and surfaces to the camera,
// for a terrain of a given size. The water tests either step the drift and compare the two
// offsets, or clear the screen, draw the front water at some level and look for WaterColor around
// the expected surface row. The wind tests compare percentages and bar rectangles, then draw a
// gauge and probe single pixels. The expected rows rest on a screen 600 rows high.
struct TWaterRig {
    TWaterRig(int tw, int th)
        : Display(Preferences), Terrain(CreateSurface(tw, th, true)), Background(CreateSurface(tw, th, false)),
          Camera(Display, Terrain.get(), Background.get()), Water(Display, Camera, Terrain.get())
    {}
    // Members are built in this order, and each may use only those above it: the display takes the
    // preferences, the camera the display and both surfaces, the water the display, camera and
    // terrain.
    TScratchDir Scratch;
    TPreferences Preferences;
    TDisplay Display;
    SurfacePtr Terrain, Background;
    TMoves Camera;
    TWaterDisplay Water;
};
}

TEST(Water, StripsDriftThreePixelsAStepAndWrapAt350)
{
    TWaterRig rig(2000, 1000);
    EXPECT_FALSE(rig.Water.Narrow);
    std::vector<int> back, front;
    // Offsets are stored before the step, so index i holds the value after i steps.
    for (int i = 0; i < 300; ++i) {
        back.push_back(rig.Water.BackOffset);
        front.push_back(rig.Water.FrontOffset);
        rig.Water.Drift();
    }
    // The back strip climbs from 0: 116 x 3 = 348, and the next step would pass 350, so it returns
    // to 0.
    EXPECT_EQ(back[116], 348);
    EXPECT_EQ(back[117], 0);
    // The front strip falls from 380: 380 - 126 x 3 = 2, and the next step would go below 0, so it
    // restarts at 350, not 380. From then on a round takes 117 steps.
    EXPECT_EQ(front[0], 380);
    EXPECT_EQ(front[126], 2);
    EXPECT_EQ(front[127], 350);
    EXPECT_EQ(front[127 + 116], 2);
    EXPECT_EQ(front[128 + 116], 350);
}

TEST(Water, TheBodyFillsTheLevelAndALevelOfZeroDrawsNone)
{
    TWaterRig rig(800, 600);
    SDL_Surface* screen = rig.Display.Screen;
    // An empty strip image leaves only the water body to be seen by the pixel checks.
    rig.Water.FrontImage = CreateSurface(0, 0, true);
    rig.Camera.SetPosition(false, 0, 0);
    SDL_FillRect(screen, nullptr, 0);
    rig.Water.DrawFront(20);
    // Level 20 fills rows 580 to 599, so 590 is water and 579 is not. The mask drops the top byte,
    // which is no part of the colour.
    EXPECT_EQ(PixelAt(screen, 400, 590) & 0xFFFFFF, WaterColor);
    EXPECT_NE(PixelAt(screen, 400, 579) & 0xFFFFFF, WaterColor);
    SDL_FillRect(screen, nullptr, 0);
    rig.Water.DrawFront(0);
    EXPECT_EQ(PixelAt(screen, 400, 599) & 0xFFFFFF, 0u);
}

TEST(Water, ANarrowTerrainGetsABodyReachingTheScreenBottom)
{
    TWaterRig rig(400, 300);
    EXPECT_TRUE(rig.Water.Narrow);
    SDL_Surface* screen = rig.Display.Screen;
    rig.Water.FrontImage = CreateSurface(0, 0, true);
    SDL_FillRect(screen, nullptr, 0);
    rig.Water.DrawFront(10);
    EXPECT_EQ(PixelAt(screen, 10, 599) & 0xFFFFFF, WaterColor);
    // The 300 rows are centred on 600, starting at 150, so level 10 puts the surface at row 440
    // and row 439 stays dry.
    EXPECT_EQ(PixelAt(screen, 10, 150 + 300 - 10) & 0xFFFFFF, WaterColor);
    EXPECT_NE(PixelAt(screen, 10, 150 + 300 - 11) & 0xFFFFFF, WaterColor);
}

// Wherever the terrain ends above the screen's last rows (a terrain lower than the screen, as 1000 px
// high terrains at 1080 lines), the sea goes on to the bottom edge; a sea below the view draws nothing.
TEST(Water, TheBodyReachesTheScreenBottomOnEveryShape)
{
    struct TCase {
        int TerrainW, TerrainH, ViewY, Level, FirstWaterRow;  // -1: no water body on the screen
    };
    const TCase cases[] = {
        {1000, 560, 0, 5, 20 + 560 - 5},    // lower than the screen: centred 20 rows down
        {400, 300, 0, 10, 150 + 300 - 10},  // narrower and lower
        {1000, 2000, 1400, 5, 600 - 5},     // taller, camera at its lowest
        {1000, 2000, 0, 5, -1},             // taller, camera at the top: the sea is out of sight
        {1000, 560, 0, 0, 20 + 560},        // no level: only the margin below the terrain
    };
    for (const TCase& c : cases) {
        TWaterRig rig(c.TerrainW, c.TerrainH);
        SDL_Surface* screen = rig.Display.Screen;
        rig.Water.FrontImage = CreateSurface(0, 0, true);
        rig.Camera.SetPosition(false, 0, c.ViewY);
        SDL_FillRect(screen, nullptr, 0);
        rig.Water.DrawFront(c.Level);
        // With no water expected, the loop shrinks to the last screen row, which must be dry.
        const int first = c.FirstWaterRow < 0 ? screen->h : c.FirstWaterRow;
        // Starts one row above the surface to test the edge from both sides: in the first case row
        // 574 must be dry and rows 575 to 599 water.
        for (int y = first - 1; y < screen->h; ++y) {
            const bool water = (PixelAt(screen, 10, y) & 0xFFFFFF) == WaterColor;
            EXPECT_EQ(water, y >= first) << c.TerrainW << " x " << c.TerrainH << " row " << y;
        }
    }
}

TEST(Wind, PercentAndCompactBar)
{
    struct TCase {
        int Wind, Percent, X, W;
    };
    // A full wind of 500 is 100 percent and 60 pixels, and fractions are cut: 499 gives 99 and 59,
    // -4 gives 0 and 0. Negative winds grow leftwards from x = 100, so only they move the bar's x.
    const TCase cases[] = {{-500, 100, 100 - 60, 60},
                           {250, 50, 100, 30},
                           {0, 0, 100, 0},
                           {-4, 0, 100, 0},
                           {499, 99, 100, 59}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Wind);
        EXPECT_EQ(WindPercent(c.Wind), c.Percent);
        const SDL_Rect bar = WindBar(c.Wind, 100, 7);
        EXPECT_EQ(bar.x, c.X);
        EXPECT_EQ(bar.w, c.W);
        EXPECT_EQ(bar.y, 11);
        EXPECT_EQ(bar.h, 16);
    }
}

TEST(Wind, SockFollowsTheSignAndTheCompactGaugeIsDrawnAroundThePost)
{
    TScratchDir scratch;
    TPreferences preferences;
    TDisplay display(preferences);
    TFont font;
    TWindInfo wind(display, font);
    EXPECT_EQ(wind.Value, 0);
    EXPECT_EQ(wind.Sock, wind.RightSock.get());
    wind.SetValue(-500);
    EXPECT_EQ(wind.Sock, wind.LeftSock.get());
    SDL_Surface* screen = display.Screen;
    // A grey found nowhere in the gauge's expected colours tells untouched pixels from the black
    // edge.
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 9, 9, 9));
    wind.Draw(SDL_Rect{100, 100, 0, 0}, false);
    const SDL_PixelFormat* f = screen->format;
    // The post stands at 100 + 60 = 160, and a wind of -500 fills the 60 columns to its left, 100
    // to 159. Column 99 and the right side of the post must keep the background.
    EXPECT_EQ(PixelAt(screen, 160 - 30, 100 + 4 + 12), SDL_MapRGB(f, 196, 196, 196));
    EXPECT_EQ(PixelAt(screen, 160 - 30, 100 + 4 + 3), SDL_MapRGB(f, 220, 220, 220));
    EXPECT_EQ(PixelAt(screen, 160 - 60, 100 + 4 + 3), SDL_MapRGB(f, 0, 0, 0));
    EXPECT_EQ(PixelAt(screen, 160 - 61, 100 + 4 + 3), SDL_MapRGB(f, 9, 9, 9));
    EXPECT_EQ(PixelAt(screen, 160, 100 + 20), SDL_MapRGB(f, 100, 50, 0));
    EXPECT_EQ(PixelAt(screen, 160, 100 + 2), SDL_MapRGB(f, 150, 100, 50));
    EXPECT_EQ(PixelAt(screen, 165, 100 + 10), SDL_MapRGB(f, 9, 9, 9));
}
