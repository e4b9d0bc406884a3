// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_fixture.h"
#include "u_main_menu.h"
#include "u_panel_game.h"
#include "u_panel_settings.h"
#include "u_step_clock.h"
#include "u_test_png.h"
#include "u_ticks.h"

#include <algorithm>

using namespace front;

namespace {
class MainMenuTest : public TScreenFixture {
protected:
    // A frame drawn, so the highlighted row has its hit area, then the events and a run.
    uint8_t RunWith(std::initializer_list<SDL_Event> events)
    {
        TMainMenu menu(*Display, *Context, *Font, *Noise);
        menu.DrawFrame();
        Bar = menu.Menu->SelectButton->Rect;
        Bar.x = static_cast<Sint16>(Bar.x + menu.Menu->Rect.x + 5);
        Bar.y = static_cast<Sint16>(Bar.y + menu.Menu->Rect.y + 5);
        for (const SDL_Event& e : events) Queue(e);
        return menu.Run();
    }
    SDL_Rect Bar{0, 0, 0, 0};
};
}

TEST_F(MainMenuTest, EscapeQuitAndClosingEndTheMenu)
{
    EXPECT_EQ(RunWith({KeyDown(SDLK_ESCAPE)}), ActBack);
    EXPECT_EQ(RunWith({QuitEvent()}), ActQuit);
    EXPECT_EQ(RunWith({KeyDown(SDLK_UP), KeyDown(SDLK_RETURN)}), ActBack);
}

TEST_F(MainMenuTest, EachItemGivesItsAction)
{
    EXPECT_EQ(RunWith({KeyDown(SDLK_RETURN)}), ActGameSetup);
    EXPECT_EQ(RunWith({KeyDown(SDLK_DOWN), KeyDown(SDLK_RETURN)}), ActSettings);
}

TEST_F(MainMenuTest, AMotionQueuedAfterAClickOnCreditsDoesNotCancelIt)
{
    TMainMenu menu(*Display, *Context, *Font, *Noise);
    menu.Menu->SelectCode(MainItemCredits);
    menu.DrawFrame();
    const SDL_Rect bar = menu.Menu->SelectButton->Rect;
    const int x = menu.Menu->Rect.x + bar.x + 5, y = menu.Menu->Rect.y + bar.y + 5;
    Queue(MouseDown(x, y));
    Queue(MouseMotion(x + 3, y + 3));
    EXPECT_EQ(menu.Run(), ActCredits);
}

TEST_F(MainMenuTest, TheLogoSwingsIntoTheCentreOncePerMenu)
{
    DriveTicks(1000);
    TMainMenu menu(*Display, *Context, *Font, *Noise);
    const int centre = (800 - menu.Logo->w) / 2;
    // The swing goes by 50 ms steps of the clock, the first at once: frames in between leave it be.
    menu.UpdateLayout();
    EXPECT_EQ(menu.AnimFrame, 1);
    for (int i = 0; i < 19; ++i) {
        AdvanceTicks(StepMs);
        menu.UpdateLayout();
    }
    EXPECT_EQ(menu.AnimFrame, 20);
    AdvanceTicks(StepMs);
    menu.UpdateLayout();
    EXPECT_EQ(menu.LogoPos.x, centre);
    ReleaseTicks();
}

using SettingsTest = TScreenFixture;

TEST_F(SettingsTest, TheResolutionListShowsThePreferenceAndStoresTheChoice)
{
    Context->Preferences->Resolution = 2;
    TPanelSettings panel(*Display, *Context, *Font, *Noise);
    EXPECT_EQ(panel.ResolutionMenu->SelectedCode(), 2);
    EXPECT_EQ(panel.ResolutionMenu->Items[2].Text, "1024 x 768");
    uint8_t action = ActBack;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(panel.HandleEvent(KeyDown(SDLK_RIGHT), action));
    EXPECT_TRUE(panel.ResolutionMenu->Active);
    EXPECT_TRUE(panel.HandleEvent(KeyDown(SDLK_DOWN), action));
    EXPECT_EQ(Context->Preferences->Resolution, 3);
    EXPECT_FALSE(panel.HandleEvent(KeyDown(SDLK_ESCAPE), action));
    EXPECT_EQ(action, ActBack);
    EXPECT_EQ(Context->Preferences->Resolution, 3);
}

TEST_F(SettingsTest, TogglesWriteThePreferencesAtOnce)
{
    TPanelSettings panel(*Display, *Context, *Font, *Noise);
    uint8_t action = ActBack;
    panel.HandleEvent(KeyDown(SDLK_RETURN), action);
    EXPECT_FALSE(Context->Preferences->ActiveMusic);
    panel.HandleEvent(KeyDown(SDLK_RIGHT), action);
    panel.HandleEvent(KeyDown(SDLK_RIGHT), action);
    panel.HandleEvent(KeyDown(SDLK_RETURN), action);
    EXPECT_TRUE(Context->Preferences->Fullscreen);
    EXPECT_TRUE(Context->Preferences->ActiveSounds);
}

TEST_F(SettingsTest, TheQuitButtonAndClosingEndThePanel)
{
    TPanelSettings panel(*Display, *Context, *Font, *Noise);
    panel.Draw();
    const SDL_Rect quit = panel.QuitButton->Rect;
    Queue(MouseDown(quit.x + 5, quit.y + 5));
    EXPECT_EQ(panel.Run(), ActBack);
    Queue(QuitEvent());
    EXPECT_EQ(panel.Run(), ActQuit);
}

namespace {
class PanelGameTest : public TScreenFixture {
protected:
    void SetUp() override
    {
        MakeDirs("data/maps");
        for (const char* name : {"back_day.png", "back_night.png", "fore_basic.png", "fore_hills.png"})
            WriteImage(std::string("data/maps/") + name, 40, 30, 10, 20, 30);
        TScreenFixture::SetUp();
    }
};
}

TEST_F(PanelGameTest, LoweringTheTeamsLowersTheComputerTeamsInTheSameEvent)
{
    TPreferences& p = *Context->Preferences;
    p.NbTeams = 4;
    p.NbAi = 3;
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    EXPECT_EQ(p.NbAi, 3);
    uint8_t action = ActBack;
    for (int i = 0; i < 3; ++i) panel.HandleEvent(KeyDown(SDLK_RIGHT), action);
    ASSERT_TRUE(panel.TeamsNumeric->Active);
    panel.HandleEvent(KeyDown(SDLK_DOWN), action);
    EXPECT_EQ(p.NbTeams, 3);
    EXPECT_EQ(p.NbAi, 2);
    panel.HandleEvent(KeyDown(SDLK_DOWN), action);
    panel.HandleEvent(KeyDown(SDLK_DOWN), action);
    EXPECT_EQ(p.NbTeams, 2);
    EXPECT_EQ(p.NbAi, 1);
}

TEST_F(PanelGameTest, ReturnStartsTheMatchFromAnyWidgetAndTheButtonsEndThePanel)
{
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    uint8_t action = ActBack;
    for (int i = 0; i < 4; ++i) panel.HandleEvent(KeyDown(SDLK_RIGHT), action);
    ASSERT_TRUE(panel.VumpsNumeric->Active);
    EXPECT_FALSE(panel.HandleEvent(KeyDown(SDLK_RETURN), action));
    EXPECT_EQ(action, ActGame);
    EXPECT_TRUE(panel.Transient);
    panel.Draw();
    const SDL_Rect quit = panel.QuitButton->Rect, play = panel.PlayButton->Rect;
    action = ActGame;
    EXPECT_FALSE(panel.HandleEvent(MouseDown(quit.x + 3, quit.y + 3), action));
    EXPECT_EQ(action, ActBack);
    EXPECT_FALSE(panel.HandleEvent(MouseDown(play.x + 3, play.y + 3), action));
    EXPECT_EQ(action, ActGame);
    EXPECT_FALSE(panel.HandleEvent(QuitEvent(), action));
    EXPECT_EQ(action, ActQuit);
}

TEST_F(PanelGameTest, AnUnlistedTerrainGivesWayToTheFirstListedOne)
{
    TPreferences& p = *Context->Preferences;
    p.GameMap = "fore_gone.png";
    p.GameBackground = "back_night.png";
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    panel.Draw();
    EXPECT_EQ(p.GameMap, "fore_basic.png");
    EXPECT_EQ(p.GameBackground, "back_night.png");
    uint8_t action = ActBack;
    panel.HandleEvent(KeyDown(SDLK_DOWN), action);
    panel.Draw();
    EXPECT_EQ(p.GameBackground, "back_day.png");
    ASSERT_NE(panel.Preview->Back, nullptr);
    EXPECT_EQ(panel.Preview->Back->w, 200);
}

TEST_F(PanelGameTest, AMapNameReachingOutsideTheMapsFolderIsNotOpened)
{
    Context->Preferences->GameMap = "../../etc/fore_x.png";
    TStdoutCapture out;
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    for (const std::string& line : out.Lines()) EXPECT_EQ(line.find(".."), std::string::npos) << line;
}

using EmptyMapsTest = TScreenFixture;

TEST_F(EmptyMapsTest, WithoutMapsThePanelOpensSaysSoAndCannotStart)
{
    MakeDirs("data/maps");
    WriteImage("data/maps/back_only.png", 40, 30, 1, 2, 3);
    TStdoutCapture out;
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    uint8_t action = ActBack;
    EXPECT_TRUE(panel.HandleEvent(KeyDown(SDLK_RETURN), action));
    EXPECT_EQ(action, ActBack);
    EXPECT_FALSE(panel.Transient);
    panel.Draw();
    panel.HandleEvent(KeyDown(SDLK_DOWN), action);
    panel.Draw();
    const auto lines = out.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "u_panel_game: data/maps needs at least one back_ and one fore_ image; a match cannot start."),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "u_panel_game: no match without a background and a terrain."),
              lines.end());
    EXPECT_FALSE(panel.HandleEvent(KeyDown(SDLK_ESCAPE), action));
    EXPECT_EQ(action, ActBack);
}

// A terrain the loader refuses from its header is not listed; one that fails only when decoded is listed,
// but Play refuses it; the panel says both under its buttons, and the standard output says why.
TEST_F(PanelGameTest, MapsThatCannotBeLoadedAreLeftOutOrRefusedWithTheReasonShown)
{
    WritePng("data/maps/fore_cut.png", 400, 300, 200);  // a sound header, then cut short
    WriteFile("data/maps/fore_huge.png", PngHeaderOnly(16000, 16000));
    WriteFile("data/maps/fore_tall.png", PngHeaderOnly(800, 32769));
    Context->Preferences->GameMap = "fore_cut.png";
    TStdoutCapture out;
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    panel.Draw();
    EXPECT_EQ(panel.Maps->LeftOut.size(), 2u);
    uint8_t action = ActBack;
    EXPECT_TRUE(panel.HandleEvent(KeyDown(SDLK_RETURN), action));
    EXPECT_EQ(action, ActBack);
    EXPECT_EQ(panel.NoticeText(),
              "data/maps/fore_cut.png cannot be loaded: choose another one.\n"
              "Left out of the lists: 2 files, among them\n"
              "fore_huge.png: 16000 x 16000 pixels is too large");
    const auto lines = out.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "u_panel_game: data/maps/fore_cut.png cannot be loaded: choose another one."),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "u_data_maps: data/maps/fore_tall.png is left out of the list: 800 x 32769 pixels is too large "
                        "(at most 16383 a side and 33554432 pixels in all)."),
              lines.end());
    ASSERT_NE(panel.Notice, nullptr);
    EXPECT_GT(panel.Notice->w, 0);
    // The next terrain loads: the match starts.
    panel.HandleEvent(KeyDown(SDLK_RIGHT), action);
    panel.HandleEvent(KeyDown(SDLK_DOWN), action);
    panel.Draw();
    EXPECT_EQ(Context->Preferences->GameMap, "fore_hills.png");
    EXPECT_FALSE(panel.HandleEvent(KeyDown(SDLK_RETURN), action));
    EXPECT_EQ(action, ActGame);
}

// A terrain with no pixel the match would stand on (alpha 128 or more) is refused at Play like one that
// cannot be loaded; a single solid pixel is enough.
TEST_F(PanelGameTest, ATerrainWithoutGroundIsRefusedAtPlay)
{
    WriteImage("data/maps/fore_air.png", 40, 30, 10, 20, 30, 0);
    WriteImage("data/maps/fore_mist.png", 40, 30, 10, 20, 30, 127);
    SDL_Surface* speck =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 30, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
    SDL_FillRect(speck, nullptr, 0);
    PutPixelAt(speck, 39, 29, SDL_MapRGBA(speck->format, 1, 2, 3, 128));
    SavePng(speck, "data/maps/fore_speck.png");
    SDL_FreeSurface(speck);
    for (const auto& [terrain, refused] : {std::pair{"fore_air.png", true}, std::pair{"fore_mist.png", true},
                                           std::pair{"fore_speck.png", false}, std::pair{"fore_basic.png", false}}) {
        Context->Preferences->GameMap = terrain;
        TStdoutCapture out;
        TPanelGame panel(*Display, *Context, *Font, *Noise);
        panel.Draw();
        ASSERT_EQ(Context->Preferences->GameMap, terrain);
        uint8_t action = ActBack;
        EXPECT_EQ(panel.HandleEvent(KeyDown(SDLK_RETURN), action), refused) << terrain;
        const std::string why = std::string("data/maps/") + terrain + " has no ground: choose another one.";
        EXPECT_EQ(panel.NoticeText(), refused ? why : "") << terrain;
        const auto lines = out.Lines();
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "u_panel_game: " + why) != lines.end(), refused) << terrain;
        EXPECT_EQ(action, refused ? ActBack : ActGame) << terrain;
    }
}
