// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_font.h"
#include "u_data_preferences.h"
#include "u_data_surface.h"
#include "u_data_teams.h"
#include "u_info_bar.h"
#include "u_inventory.h"
#include "u_map_moves.h"
#include "u_minimap.h"
#include "u_physics_external_forces.h"
#include "u_physics_rope.h"
#include "u_physics_timer.h"
#include "u_test_env.h"
#include "u_test_events.h"
#include "u_ticks.h"
#include "u_widgets_progress_bar.h"
#include "u_window.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
// Noise in every channel, alpha included, with whole runs of fully transparent and opaque pixels.
void FillNoise(SDL_Surface* s, std::mt19937& random)
{
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 v = static_cast<Uint32>(random());
            // Blocks of 37 x 23 pixels lose their alpha and blocks of 41 x 29 become opaque. The
            // sizes differ, so the two patterns drift across each other; where both apply, the
            // opaque one wins.
            if ((x / 37 + y / 23) % 3 == 0) v &= 0x00FFFFFF;
            if ((x / 41 + y / 29) % 3 == 1) v |= 0xFF000000;
            PutPixelAt(s, x, y, v);
        }
}

// The pixels come row by row without the surface's width, so two surfaces of different shapes
// could give equal lists; callers compare sizes where these may differ.
std::vector<Uint32> Pixels(SDL_Surface* s)
{
    std::vector<Uint32> all;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) all.push_back(PixelAt(s, x, y));
    return all;
}

// The head-up panels of a match of the given teams over a terrain and background of the given sizes.
// The inventory slides by 50 ms steps of the clock: n draws one step apart, on a driven clock.
struct TDrivenClock {
    // The destructor hands the clock back even when a failed ASSERT leaves the test early, so
    // later tests do not inherit a stopped clock.
    TDrivenClock() { DriveTicks(1000); }
    ~TDrivenClock() { ReleaseTicks(); }
};

// The clock moves after each drawing, so the last step is still waiting when this returns: the
// next Draw shows it.
void DrawSteps(TInventory& inv, int n)
{
    for (int i = 0; i < n; ++i) {
        inv.Draw();
        AdvanceTicks(StepMs);
    }
}

struct TPanelsRig {
    // The members depend on each other in declaration order: Camera needs the display and both
    // surfaces, Rope needs the terrain, and Forces needs Rope.
    TPanelsRig(int teams, int vumps, int tw, int th, int bw = 2048, int bh = 1536)
        : Display(Preferences), Terrain(CreateSurface(tw, th, true)), Background(CreateSurface(bw, bh, false)),
          Camera(Display, Terrain.get(), Background.get()), Teams(teams, vumps, 0), Rope(Terrain.get()), Forces(Rope),
          Timer(42000)
    {}
    TScratchDir Scratch;
    TPreferences Preferences;
    TDisplay Display;
    TFont Font;
    SurfacePtr Terrain, Background;
    TMoves Camera;
    TTeamsManager Teams;
    TRopeManager Rope;
    TExternalForces Forces;
    TTimer Timer;
};
}

TEST(InfoBar, HealthBarsAreRightAlignedFortyPixelsApart)
{
    for (int teams : {2, 4}) {
        TPanelsRig rig(teams, 7, 2000, 1000);
        TInfoBar bar(rig.Display, rig.Font, rig.Teams, rig.Timer, rig.Forces, rig.Camera, rig.Terrain.get(),
                     rig.Background.get());
        // The bars take 40 pixels per team and end at 590, so they start at 510 for two teams and
        // at 430 for four.
        EXPECT_EQ(bar.BarX, 590 - teams * 40);
        EXPECT_EQ(bar.BarW, 20);
        EXPECT_EQ(bar.BarH, 55);
        // Seven Vumps of 100 health make a full gauge of 700.
        EXPECT_EQ(bar.HealthBar->Max, 700);
        EXPECT_EQ(bar.FullRect.x, 100);
        EXPECT_EQ(bar.FullRect.y, 500);
        EXPECT_EQ(bar.CompactRect.x, 300);
        EXPECT_EQ(bar.CompactRect.y, 568);
        // The bar starts in its full form; one Toggle switches to the compact one, 200 wide.
        bar.Toggle();
        EXPECT_EQ(bar.CurrentRect().w, 200);
    }
}

TEST(InfoBar, TheGaugeColourFollowsTheTeamsHealthAndTheTimerIsInWholeSeconds)
{
    TPanelsRig rig(2, 7, 2000, 1000);
    TInfoBar bar(rig.Display, rig.Font, rig.Teams, rig.Timer, rig.Forces, rig.Camera, rig.Terrain.get(),
                 rig.Background.get());
    // One gauge object serves the teams in turn, so after Draw it holds the values of the last
    // team drawn, team 1.
    bar.Draw();
    EXPECT_EQ(bar.HealthBar->FillColour, 0xFF006EDCu);
    for (TVump& v : rig.Teams.GetTeam(1)->Vumps) v.Health = 0;
    // The gauge adds up the team's health: one Vump with 150 and the rest at 0 give 150 of 700,
    // low enough for the other colour.
    rig.Teams.GetTeam(1)->Vumps[0].Health = 150;
    bar.Draw();
    EXPECT_EQ(bar.HealthBar->Value, 150);
    EXPECT_EQ(bar.HealthBar->FillColour, 0xFFDC0000u);
    // Milliseconds are cut down to whole seconds, not rounded, so the last second reads as 0.
    EXPECT_EQ(TimerLabel(41999), "41 s");
    EXPECT_EQ(TimerLabel(999), "0 s");
}

TEST(Minimap, ScaleAndPlacementInTheBox)
{
    struct TCase {
        int W, H;
        double Scale;
        int Width, Height, OriginX;
    };
    // The scale is the smaller of 180 / width and 80 / height: 0.09 against 0.08 for the first
    // map, 0.18 against 0.08 for the second. What is left of the 600-pixel box is halved: 100 +
    // (600 - 160) / 2 = 320.
    const TCase cases[] = {{2000, 1000, 0.08, 160, 80, 100 + 220}, {1000, 1000, 0.08, 80, 80, 100 + 260}};
    for (const TCase& c : cases) {
        TPanelsRig rig(2, 1, c.W, c.H);
        const SDL_Rect box{100, 500, 600, 100};
        TMinimap map(rig.Display, rig.Camera, rig.Terrain.get(), rig.Background.get(), box, 180, 80, rig.Teams);
        EXPECT_DOUBLE_EQ(map.Scale, c.Scale);
        EXPECT_EQ(map.Width, c.Width);
        EXPECT_EQ(map.Height, c.Height);
        map.Draw();
        // Read after Draw, together with the vertical place: 500 + (100 - 80) / 2 = 510.
        EXPECT_EQ(map.OriginX, c.OriginX);
        EXPECT_EQ(map.OriginY, 510);
    }
}

TEST(Minimap, DotsForVumpsOnTheMapAndAClickCentresTheCamera)
{
    TPanelsRig rig(2, 2, 2000, 1000);
    const SDL_Rect box{100, 500, 600, 100};
    TMinimap map(rig.Display, rig.Camera, rig.Terrain.get(), rig.Background.get(), box, 180, 80, rig.Teams);
    TTeam& red = *rig.Teams.GetTeam(1);
    // The map's edge itself counts as on the map: x = 2000 gives a dot at 2000 * 0.08 = 160, the
    // minimap's right edge.
    red.Vumps[0].Pos = Vector(2000, 500);
    // Scaled, -1 would round to column 0, so a Vump must be judged by its place on the map and not
    // by its dot's.
    red.Vumps[1].Pos = Vector(-1, 500);
    for (TVump& v : rig.Teams.GetTeam(0)->Vumps) v.Pos = Vector(1000, 2000);
    SDL_Surface* screen = rig.Display.Screen;
    SDL_FillRect(screen, nullptr, 0);
    map.Draw();
    map.Draw();
    EXPECT_EQ(PixelAt(screen, 320 + 160, 510 + 40) & 0xFFFFFF, TeamColor(1) & 0xFFFFFF);
    EXPECT_EQ(PixelAt(screen, 320 + 162, 510 + 42) & 0xFFFFFF, 0u);
    EXPECT_NE(PixelAt(screen, 320 + 0, 510 + 40) & 0xFFFFFF, TeamColor(1) & 0xFFFFFF);

    rig.Camera.SetPosition(false, 500, 200);
    // One pixel left of the minimap, which starts at x = 320: the click is ignored and the camera
    // is not put in manual mode.
    map.HandleEvent(MouseDown(319, 530, SDL_BUTTON_LEFT));
    EXPECT_EQ(rig.Camera.View.x, 500);
    EXPECT_FALSE(rig.Camera.Manual);
    // The column at 320 belongs to the minimap, and a wheel button counts as a click too. It aims
    // at x = 0, so the view is clamped to the left edge.
    map.HandleEvent(MouseDown(320, 530, SDL_BUTTON_WHEELUP));
    EXPECT_EQ(rig.Camera.View.x, 0);
    EXPECT_TRUE(rig.Camera.Manual);
    // 100 / 0.08 = 1250 and 60 / 0.08 = 750. Centring gives (850, 450), and y is clamped to 1000 -
    // 600 = 400.
    map.HandleEvent(MouseDown(320 + 100, 510 + 60, SDL_BUTTON_LEFT));
    EXPECT_EQ(rig.Camera.View.x, 1250 - 400);
    EXPECT_EQ(rig.Camera.View.y, 1000 - 600);
}

// On a map smaller than the screen the camera shows more than the map: the frame stops at the
// minimap's edge, off the health bars beside it, and still shows on every side of the minimap.
TEST(Minimap, TheCameraFrameStaysInsideTheMinimap)
{
    TPanelsRig rig(2, 1, 400, 300);
    const SDL_Rect box{100, 500, 600, 100};
    TMinimap map(rig.Display, rig.Camera, rig.Terrain.get(), rig.Background.get(), box, 180, 80, rig.Teams);
    rig.Camera.CenterOn(false, 200, 150);
    // The view must be wider than the map, or the frame would fit without being cut.
    ASSERT_GT(rig.Camera.View.w, 400);
    SDL_Surface* screen = rig.Display.Screen;
    SDL_FillRect(screen, nullptr, 0);
    map.Draw();
    // The extent is the minimap with a one-pixel border on each side, hence the width plus 2.
    const SDL_Rect inside = map.Extent();
    EXPECT_EQ(inside.w, map.Width + 2);
    int outside = 0;
    int reds[4] = {0, 0, 0, 0};
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x) {
            if ((PixelAt(screen, x, y) & 0xFFFFFF) != (MinimapViewColor & 0xFFFFFF)) continue;
            if (!PointInRect(x, y, 0, inside)) ++outside;
            // Counts frame-coloured pixels on the left, right, top and bottom edges. A frame cut
            // away instead of moved inwards would leave some of these at zero.
            reds[0] += x == inside.x;
            reds[1] += x == inside.x + inside.w - 1;
            reds[2] += y == inside.y;
            reds[3] += y == inside.y + inside.h - 1;
        }
    EXPECT_EQ(outside, 0);
    for (int side : reds) EXPECT_GT(side, 0);
}

TEST(Minimap, TheKeptBlendLooksExactlyLikeTheImagesBlendedOnTheScreen)
{
    // 1359 wide zooms to 109 pixels where the minimap is 108: the terrain reaches into the frame.
    for (int width : {2000, 1359}) {
        TPanelsRig rig(2, 2, width, 1000, 1400, 1100);
        // A fixed seed gives the same noise on each run, so a mismatch can be repeated.
        std::mt19937 random(5);
        FillNoise(rig.Terrain.get(), random);
        FillNoise(rig.Background.get(), random);
        const SDL_Rect box{100, 500, 600, 100};
        TMinimap kept(rig.Display, rig.Camera, rig.Terrain.get(), rig.Background.get(), box, 180, 80, rig.Teams);
        TMinimap layered(rig.Display, rig.Camera, rig.Terrain.get(), rig.Background.get(), box, 180, 80, rig.Teams);
        // This one blends its images straight onto the screen and serves as the model for the map
        // that keeps its blend.
        layered.Layered = true;
        SDL_Surface* screen = rig.Display.Screen;
        const auto draw = [&](TMinimap& map, Uint32 under) {
            SDL_FillRect(screen, nullptr, under);
            map.Draw();
            return Pixels(screen);
        };
        // Frames 0 and 1 share one terrain, so the second checks the reuse of the kept blend; the
        // hole dug at frame 2 checks its renewal.
        for (int frame = 0; frame < 4; ++frame) {
            if (frame == 2) {
                SDL_Rect crater{300, 200, 500, 400};
                SDL_FillRect(rig.Terrain.get(), &crater, 0);
                // Whoever alters the terrain's pixels must report it, since the map keeps a blend
                // made from the earlier ones.
                kept.TerrainChanged();
                layered.TerrainChanged();
            }
            // The screen beneath differs in each frame but is the same for both maps, so pixels
            // that let it show through are compared too.
            const Uint32 under = 0x01020304u * static_cast<Uint32>(frame + 1);
            EXPECT_EQ(draw(kept, under), draw(layered, under)) << width << " frame " << frame;
        }
    }
}

TEST(Inventory, SlidesTwentyPixelsAStepAndReversesOnToggle)
{
    TDrivenClock clock;
    TPanelsRig rig(2, 1, 2000, 1000);
    TInventory inv(rig.Display, rig.Font, rig.Teams);
    EXPECT_EQ(inv.State, InvHidden);
    EXPECT_EQ(inv.X, 800);
    inv.Toggle();
    DrawSteps(inv, 10);
    // The first Draw after Toggle already moves one step, so ten drawings in DrawSteps and this
    // one make 11 * 20 = 220.
    inv.Draw();
    EXPECT_EQ(inv.State, InvOpening);
    EXPECT_EQ(inv.X, 800 - 220);
    // A frame between two steps leaves it where it is.
    AdvanceTicks(StepMs / 2);
    inv.Draw();
    EXPECT_EQ(inv.X, 800 - 220);
    AdvanceTicks(StepMs / 2);
    inv.Draw();
    EXPECT_EQ(inv.State, InvShown);
    // A twelfth full step would reach 240; the panel stops at its width of 228.
    EXPECT_EQ(inv.X, 800 - 228);
    inv.Toggle();
    // Two closing steps bring x from 572 to 612. Toggling midway keeps that place, and the next
    // step goes back to 592.
    DrawSteps(inv, 2);
    inv.Toggle();
    EXPECT_EQ(inv.State, InvOpening);
    inv.Draw();
    EXPECT_EQ(inv.X, 800 - 228 + 20);
}

// The label's two lines sit 20 pixels above the panel's bottom edge, under the last row of icons
// however many weapons there are.
TEST(Inventory, ThePanelGrowsWithTheWeaponsAndKeepsTheLabelUnderTheIcons)
{
    TPanelsRig rig(2, 1, 2000, 1000);
    TInventory inv(rig.Display, rig.Font, rig.Teams);
    const int cell = rig.Font.CellSize(FontSmall).h;
    EXPECT_EQ(inv.Rect.h, InventoryHeight(WeaponCount, cell));
    // Sixteen weapons fill four rows exactly; a seventeenth needs a fifth row.
    EXPECT_EQ(InventoryHeight(16, cell), cell + 300) << "four rows of four";
    for (int weapons : {1, 16, 17, 21, 40}) {
        const int rows = (weapons + 3) / 4;
        // Icons are 32 high, one row each 52 pixels, starting 20 below the top. For 16 weapons the
        // last row ends at 20 + 156 + 32 = 208.
        const int lastIconBottom = 20 + 52 * (rows - 1) + 32;
        EXPECT_LE(lastIconBottom, InventoryHeight(weapons, cell) - 20 - 2 * cell) << weapons;
    }
    const SDL_Rect last = inv.IconRect(WeaponCount - 1);
    EXPECT_LE(last.y + 32, inv.Rect.y + inv.Rect.h - 20 - 2 * cell);
}

TEST(Inventory, AClickOnAnIconChoosesItsWeaponAndAHiddenPanelIsNeverHit)
{
    TDrivenClock clock;
    TPanelsRig rig(2, 1, 2000, 1000);
    TInventory inv(rig.Display, rig.Font, rig.Teams);
    const int top = inv.Rect.y;
    // Aimed at where an icon would be if the panel were open. A hidden panel must let the click
    // through to what lies under it.
    EXPECT_FALSE(inv.HandleEvent(MouseDown(572 + 20 + 5, top + 20 + 52 + 5, SDL_BUTTON_LEFT)));
    EXPECT_EQ(inv.State, InvHidden);
    inv.Toggle();
    // Twelve steps of 20 are enough for the 228 pixels to slide in.
    DrawSteps(inv, 12);
    // The open panel starts at 800 - 228 = 572. With a margin of 20 and one row of 52 down, this
    // is the first icon of the second row, weapon 4.
    EXPECT_TRUE(inv.HandleEvent(MouseDown(572 + 20 + 5, top + 20 + 52 + 5, SDL_BUTTON_LEFT)));
    EXPECT_EQ(inv.Selected, 4);
    // Choosing a weapon also starts closing the panel.
    EXPECT_EQ(inv.State, InvClosing);
    // 40 pixels into the first cell is past the 32-pixel icon and short of the next one at 52.
    EXPECT_FALSE(inv.HandleEvent(MouseDown(572 + 20 + 40, top + 20 + 5, SDL_BUTTON_LEFT)));
}

TEST(Inventory, HoverLabelsAndCrossesFollowTheMunitions)
{
    TDrivenClock clock;
    // A count of -1 means unlimited and 0 means used up; other counts are printed as they are.
    EXPECT_EQ(MunitionLabel("Bazooka", -1), "Bazooka\n(no limit)");
    EXPECT_EQ(MunitionLabel("Telepod", 3), "Telepod\n(3 left)");
    EXPECT_EQ(MunitionLabel("Bow", 0), "Bow\n(no more)");
    TPanelsRig rig(2, 1, 2000, 1000);
    TInventory inv(rig.Display, rig.Font, rig.Teams);
    inv.Toggle();
    SDL_Surface* screen = rig.Display.Screen;
    DrawSteps(inv, 12);
    // Taken once the panel has stopped sliding, so the same rectangle stays right for the later
    // drawings.
    const SDL_Rect bow = inv.IconRect(0);
    auto iconPixels = [&] {
        SDL_FillRect(screen, nullptr, 0);
        inv.Draw();
        std::vector<Uint32> pixels;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) pixels.push_back(PixelAt(screen, bow.x + x, bow.y + y));
        return pixels;
    };
    const std::vector<Uint32> stocked = iconPixels();
    rig.Teams.GetTeam(0)->Munitions[0] = 0;
    EXPECT_NE(iconPixels(), stocked);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = static_cast<Uint16>(bow.x + 3);
    motion.motion.y = static_cast<Uint16>(bow.y + 3);
    // The mouse move sets the label but returns false, so it remains available to other handlers.
    EXPECT_FALSE(inv.HandleEvent(motion));
    const auto labelSays = [&](const std::string& text) {
        const SurfacePtr expected = rig.Font.RenderText(text, FontSmall, 0);
        // The width is compared first because Pixels does not carry it.
        return inv.Label->w == expected->w && Pixels(inv.Label.get()) == Pixels(expected.get());
    };
    EXPECT_TRUE(labelSays("Bow\n(no more)"));
    // A telepod used, a crate picked up: the label says the count the panel now holds.
    for (int count : {3, 2}) {
        rig.Teams.GetTeam(0)->Munitions[0] = count;
        // The mouse does not move again: Draw by itself must bring the label up to date with the
        // new count.
        inv.Draw();
        EXPECT_TRUE(labelSays("Bow\n(" + std::to_string(count) + " left)"));
    }
}
