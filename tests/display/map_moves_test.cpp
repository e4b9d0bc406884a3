// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_preferences.h"
#include "u_data_surface.h"
#include "u_map_moves.h"
#include "u_test_env.h"
#include "u_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// A camera over a terrain and background of the given sizes, on a screen of the given size.
struct TCameraRig {
    // Camera is created in the body, once Display.Screen is the surface of the requested size;
    // built in the initialiser list it would be given a display still on its own screen.
    TCameraRig(int sw, int sh, int tw, int th, int bw, int bh)
        : Preferences(), Display(Preferences), ScreenSurface(CreateSurface(sw, sh, false)),
          Terrain(CreateSurface(tw, th, true)), Background(CreateSurface(bw, bh, false))
    {
        Display.Screen = ScreenSurface.get();
        Camera = std::make_unique<TMoves>(Display, Terrain.get(), Background.get());
    }
    // The display must let go of ScreenSurface before the members are destroyed, because Display
    // is declared earlier and so outlives it.
    ~TCameraRig() { Display.Screen = SDL_GetVideoSurface(); }
    TScratchDir Scratch;
    TPreferences Preferences;
    TDisplay Display;
    SurfacePtr ScreenSurface, Terrain, Background;
    std::unique_ptr<TMoves> Camera;
};
}

TEST(Camera, ClampsToTheTerrainAndScrollsTheBackgroundInProportion)
{
    // The view can travel 2000 - 800 = 1200 across and 1000 - 600 = 400 down; the background can
    // travel 600 and 200.
    TCameraRig rig(800, 600, 2000, 1000, 1400, 800);
    TMoves& c = *rig.Camera;
    EXPECT_TRUE(c.SetPosition(false, -10, -10));
    EXPECT_EQ(c.View.x, 0);
    EXPECT_EQ(c.View.y, 0);
    c.SetPosition(false, 5000, 5000);
    EXPECT_EQ(c.View.x, 1200);
    EXPECT_EQ(c.View.y, 400);
    EXPECT_EQ(c.View.w, 800);
    EXPECT_EQ(c.View.h, 600);
    EXPECT_EQ(c.GetBackgroundSource().x, 600);
    EXPECT_EQ(c.GetBackgroundSource().y, 200);
    c.SetPosition(false, 600, 200);
    // Halfway across the terrain is halfway across the background: 600 * 600 / 1200 = 300, and 100
    // downwards.
    EXPECT_EQ(c.BackgroundSource.x, 600 * 600 / 1200);
    EXPECT_EQ(c.BackgroundSource.y, 200 * 200 / 400);
    // Asking for the place the camera already has returns false.
    EXPECT_FALSE(c.SetPosition(false, 600, 200));
}

TEST(Camera, SmoothMovesAQuarterOfTheWayWithHalvesToEven)
{
    TCameraRig rig(800, 600, 2000, 1000, 2000, 1000);
    TMoves& c = *rig.Camera;
    c.SetPosition(false, 0, 0);
    // From 0, a quarter of 100 is 25; then 25 + 18.75 rounds to 44, and 44 + 14 = 58. No Elapse is
    // called here, and each call still moves a full quarter.
    const int expected[] = {25, 44, 58};
    for (int e : expected) {
        c.SetPosition(true, 100, 0);
        EXPECT_EQ(c.View.x, e);
    }
}

TEST(Camera, TerrainAsWideAsTheScreenAndSmallTerrainsAreCentred)
{
    // Here the horizontal travel is 800 - 800 = 0, so the proportion has nothing to divide by and
    // the background stays at 0.
    TCameraRig wide(800, 600, 800, 1000, 1000, 1000);
    wide.Camera->SetPosition(false, 300, 0);
    EXPECT_EQ(wide.Camera->View.x, 0);
    EXPECT_EQ(wide.Camera->TerrainDest.x, 0);
    EXPECT_EQ(wide.Camera->BackgroundSource.x, 0);

    // Both images are smaller than the screen and are centred separately: the terrain at (800 -
    // 400) / 2 = 200 and (600 - 300) / 2 = 150, the background at 150 and 100.
    TCameraRig small(800, 600, 400, 300, 500, 400);
    TMoves& c = *small.Camera;
    EXPECT_EQ(c.TerrainDest.x, 200);
    EXPECT_EQ(c.TerrainDest.y, 150);
    EXPECT_EQ(c.TerrainOffsetX, 200);
    EXPECT_EQ(c.TerrainOffsetY, 150);
    EXPECT_EQ(c.GetBackgroundSource().x, 0);
    EXPECT_EQ(c.GetBackgroundSource().y, 0);
    EXPECT_EQ(c.GetBackgroundDest().x, 150);
    EXPECT_EQ(c.GetBackgroundDest().y, 100);
}

TEST(Camera, WorldToScreenUsesTheViewAndTheCentringOffsets)
{
    // The terrain is wider than the screen but 200 pixels shorter, so x follows the view while y
    // gets a centring offset of 100.
    TCameraRig rig(800, 600, 2000, 400, 2000, 400);
    TMoves& c = *rig.Camera;
    c.SetPosition(false, 300, 0);
    SDL_Rect r{500, static_cast<Sint16>(250 - TerrainShift), 0, 0};
    c.WorldToScreen(r, true, true);
    EXPECT_EQ(r.x, 200);
    EXPECT_EQ(r.y, 250 - TerrainShift + 100);
    SDL_Rect onlyY{500, 10, 0, 0};
    // The two flags choose the axes: x is left at 500 and y becomes 10 + 100.
    c.WorldToScreen(onlyY, false, true);
    EXPECT_EQ(onlyY.x, 500);
    EXPECT_EQ(onlyY.y, 110);
}

// A quarter of the way per 50 ms of game time: frames of 1/60 s cover the same ground in smaller steps.
TEST(Camera, SmoothMovesGoByGameTime)
{
    TCameraRig rig(800, 600, 4000, 3000, 4000, 3000);
    TMoves& c = *rig.Camera;
    // Each list adds up to 100 ms, so the camera should end in the same place whatever the frame
    // length.
    const std::vector<std::vector<uint32_t>> rates = {{50, 50}, {25, 25, 25, 25}, {17, 17, 16, 17, 17, 16}};
    std::vector<int> firstSteps;
    for (const auto& frames : rates) {
        SCOPED_TRACE(frames.size());
        c.SetPosition(false, 1000, 1000);
        firstSteps.push_back(-1);
        for (uint32_t ms : frames) {
            // The time must be given before the move, as SetPosition uses it to size the step.
            c.Elapse(ms);
            c.SetPosition(true, 2000, 1000);
            if (firstSteps.back() < 0) firstSteps.back() = c.View.x - 1000;
        }
        // Two quarters leave 0.75 * 0.75 = 0.5625 of the way, so x is near 1437; the tolerance of
        // 2 allows for whole-pixel rounding.
        EXPECT_NEAR(c.View.x, 1000 + 1000 * (1 - 0.75 * 0.75), 2);
    }
    EXPECT_EQ(firstSteps[0], 250);
    // A 17 ms frame moves about 93 pixels, below the limit of 100. A full quarter in each frame
    // would move 250.
    EXPECT_LE(firstSteps[2], 0.4 * firstSteps[0]);
    // With no time passed, even a new and farther target must not move the view.
    c.Elapse(0);
    c.SetPosition(true, 3000, 1000);
    EXPECT_NEAR(c.View.x, 1000 + 1000 * (1 - 0.75 * 0.75), 2);
}

TEST(Camera, FollowMovesOnlyWhenThePointLeavesTheMargin)
{
    TCameraRig rig(800, 600, 4000, 3000, 4000, 3000);
    TMoves& c = *rig.Camera;
    c.SetPosition(false, 1000, 1000);
    // This point is exactly 200 pixels from the left edge, which still counts as inside; one pixel
    // less moves the view by one.
    c.Follow(false, 1200, 1300);
    EXPECT_EQ(c.View.x, 1000);
    EXPECT_EQ(c.View.y, 1000);
    c.Follow(false, 1199, 1300);
    EXPECT_EQ(c.View.x, 999);
    c.SetPosition(false, 1000, 1000);
    // One pixel past the right margin of 216 and the bottom margin of 175, so the view moves by
    // one pixel to (1001, 1001).
    c.Follow(false, 1000 + 800 - 200 - 16 + 1, 1000 + 600 - 125 - 50 + 1);
    EXPECT_EQ(c.View.x, 1000 + 800 - 200 - 16 + 1 - 800 + 216);
    EXPECT_EQ(c.View.y, 1000 + 600 - 125 - 50 + 1 - 600 + 175);
    c.Follow(false, 2000, 1000);
    EXPECT_EQ(c.View.y, 1000 - 125);
}

// A slide spreads over 50 ms of game time, whatever the frames; what an edge stops is not kept.
TEST(Camera, SlidesSpreadOverFiftyMillisecondsAndCenterOn)
{
    TCameraRig rig(800, 600, 4000, 3000, 4000, 3000);
    TMoves& c = *rig.Camera;
    c.SetPosition(false, 0, 50);
    c.Slide(0, -100);
    c.Elapse(17);
    // 17 of 50 ms covers 100 * 17 / 50 = 34 pixels: 50 - 34 = 16.
    EXPECT_EQ(c.View.y, 16);
    c.Elapse(17);
    c.Elapse(16);
    EXPECT_EQ(c.View.y, 0);
    // The slide upwards lost 50 pixels at the edge. Had they been kept, they would show here or
    // eat into the next slide of 30.
    c.Elapse(50);
    c.Slide(0, 30);
    c.Elapse(50);
    EXPECT_EQ(c.View.y, 30);
    c.Slide(100, 0);
    c.Elapse(0);
    EXPECT_EQ(c.View.x, 0);
    // Three frames make 51 ms, yet the slide ends at 100 and not at 102.
    for (int i = 0; i < 3; ++i) c.Elapse(17);
    EXPECT_EQ(c.View.x, 100);
    c.CenterOn(false, 1000, 1000);
    EXPECT_EQ(c.View.x, 600);
    EXPECT_EQ(c.View.y, 700);
}
