// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_fixture.h"
#include "u_data_statistics.h"
#include "u_data_surface.h"
#include "u_main_menu.h"
#include "u_message_list.h"
#include "u_panel_game.h"
#include "u_panel_settings.h"
#include "u_physics.h"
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
        // Nothing is queued once Run has started, so the list has to end with an event that closes
        // the menu.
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
    // Up from the first item wraps round to the last, whose action is ActBack.
    EXPECT_EQ(RunWith({KeyDown(SDLK_UP), KeyDown(SDLK_RETURN)}), ActBack);
}

TEST_F(MainMenuTest, EachItemGivesItsAction)
{
    EXPECT_EQ(RunWith({KeyDown(SDLK_RETURN)}), ActGameSetup);
    // Return is queued right behind the Down that starts a scroll, and it still has to choose the
    // second item.
    EXPECT_EQ(RunWith({KeyDown(SDLK_DOWN), KeyDown(SDLK_RETURN)}), ActSettings);
}

TEST_F(MainMenuTest, AMotionQueuedAfterAClickOnCreditsDoesNotCancelIt)
{
    TMainMenu menu(*Display, *Context, *Font, *Noise);
    menu.Menu->SelectCode(MainItemCredits);
    menu.DrawFrame();
    const SDL_Rect bar = menu.Menu->SelectButton->Rect;
    // The bar's rectangle is relative to the list, so the list's own position is added; 5 more
    // pixels put the point inside the bar.
    const int x = menu.Menu->Rect.x + bar.x + 5, y = menu.Menu->Rect.y + bar.y + 5;
    Queue(MouseDown(x, y));
    // The list forgets its choice at the next event it processes, a motion included, so Run must
    // act on the click before it passes this one on.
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

// The line on a match's controls sits on the picture, under the menu, drawn.
TEST_F(MainMenuTest, SaysWhereTheControlsAreUnderTheMenu)
{
    front::MakeDirs("data/other-images");
    front::WriteImage("data/other-images/mainmenu-bg.png", 800, 600, 20, 20, 60);
    TMainMenu menu(*Display, *Context, *Font, *Noise);
    menu.DrawFrame();
    const SDL_Rect hint = menu.HintPos, list = menu.Menu->Rect;
    ASSERT_GT(menu.Hint->w, 0);
    EXPECT_GE(hint.y, list.y + list.h);
    EXPECT_GE(hint.x, menu.BackgroundPos.x);
    EXPECT_LE(hint.x + menu.Hint->w, menu.BackgroundPos.x + menu.Background->w);
    EXPECT_LE(hint.y + menu.Hint->h, menu.BackgroundPos.y + menu.Background->h);
}

using SettingsTest = TScreenFixture;

TEST_F(SettingsTest, TheResolutionListShowsThePreferenceAndStoresTheChoice)
{
    // Set before the panel is built, because the list takes its initial selection from the
    // preference.
    Context->Preferences->Resolution = 2;
    TPanelSettings panel(*Display, *Context, *Font, *Noise);
    EXPECT_EQ(panel.ResolutionMenu->SelectedCode(), 2);
    EXPECT_EQ(panel.ResolutionMenu->Items[2].Text, "1024 x 768");
    uint8_t action = ActBack;
    // Right moves the focus one widget at a time, and the resolution list is the fifth. Down then
    // belongs to the list and changes its selection from 2 to 3.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(panel.HandleEvent(KeyDown(SDLK_RIGHT), action));
    EXPECT_TRUE(panel.ResolutionMenu->Active);
    EXPECT_TRUE(panel.HandleEvent(KeyDown(SDLK_DOWN), action));
    EXPECT_EQ(Context->Preferences->Resolution, 3);
    EXPECT_FALSE(panel.HandleEvent(KeyDown(SDLK_ESCAPE), action));
    EXPECT_EQ(action, ActBack);
    // Escape leaves the panel without undoing the choice already stored.
    EXPECT_EQ(Context->Preferences->Resolution, 3);
}

TEST_F(SettingsTest, TogglesWriteThePreferencesAtOnce)
{
    TPanelSettings panel(*Display, *Context, *Font, *Noise);
    uint8_t action = ActBack;
    // The music switch has the focus at opening, so Return flips it without any move.
    panel.HandleEvent(KeyDown(SDLK_RETURN), action);
    EXPECT_FALSE(Context->Preferences->ActiveMusic);
    panel.HandleEvent(KeyDown(SDLK_RIGHT), action);
    panel.HandleEvent(KeyDown(SDLK_RIGHT), action);
    panel.HandleEvent(KeyDown(SDLK_RETURN), action);
    EXPECT_TRUE(Context->Preferences->Fullscreen);
    // Right moves the focus without flipping the widgets it passes.
    EXPECT_TRUE(Context->Preferences->ActiveSounds);
}

TEST_F(SettingsTest, TheQuitButtonAndClosingEndThePanel)
{
    TPanelSettings panel(*Display, *Context, *Font, *Noise);
    panel.Draw();
    const SDL_Rect quit = panel.QuitButton->Rect;
    Queue(MouseDown(quit.x + 5, quit.y + 5));
    EXPECT_EQ(panel.Run(), ActBack);
    // The same panel is run a second time, so the first ending must leave no state behind that
    // would end or block the next run.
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
        // The panel's picture and the arrows and buttons at the sizes the game ships.
        MakeDirs("data/other-images");
        WriteImage("data/other-images/options-bg.png", 800, 600, 40, 40, 60);
        for (const char* name : {"top.png", "bottom.png"})
            WriteImage(std::string("data/other-images/") + name, 28, 20, 200, 180, 100);
        for (const char* name : {"ok.png", "cancel.png"})
            WriteImage(std::string("data/other-images/") + name, 40, 40, 0, 200, 0);
        TScreenFixture::SetUp();
    }
};

// A rectangle of a widget in a packer, in screen coordinates, cut to what the packer shows of it.
SDL_Rect OnScreen(const TWidgetBasic& widget, const TWidgetPacker& row, const TWidgetPacker& main)
{
    const int x0 = main.Rect.x + row.Rect.x, y0 = main.Rect.y + row.Rect.y;
    const int left = std::max(x0 + widget.Rect.x, x0), top = std::max(y0 + widget.Rect.y, y0);
    const int right = std::min(x0 + widget.Rect.x + widget.Rect.w, x0 + row.Rect.w);
    const int bottom = std::min(y0 + widget.Rect.y + widget.Rect.h, y0 + row.Rect.h);
    return {static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(std::max(right - left, 0)),
            static_cast<Uint16>(std::max(bottom - top, 0))};
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
        inner.y + inner.h <= outer.y + outer.h;
}
}

// With the shipped font's 12 x 16 cells at 800 x 600: every part of the panel inside the window and none
// over another, each number shown from its caption to its Less button, and room for three notice lines.
TEST_F(PanelGameTest, EverythingFitsAnEightHundredBySixHundredWindowWithoutOverlap)
{
    WriteFonts(12, 16);
    TFont font;
    TPanelGame panel(*Display, *Context, font, *Noise);
    panel.Draw();
    const SDL_Rect window{0, 0, static_cast<Uint16>(Display->Screen->w), static_cast<Uint16>(Display->Screen->h)};
    ASSERT_EQ(window.w, 800);
    const TWidgetPacker& main = *panel.MainPacker;
    std::vector<std::pair<std::string, SDL_Rect>> parts{
        {"background label", panel.LabelRect(*panel.BackgroundMenu, *panel.BackgroundLabel)},
        {"terrain label", panel.LabelRect(*panel.MapMenu, *panel.TerrainLabel)},
        {"background list", OnScreen(*panel.BackgroundMenu, *panel.MapsRow, main)},
        {"terrain list", OnScreen(*panel.MapMenu, *panel.MapsRow, main)},
        {"preview", OnScreen(*panel.Preview, *panel.MapsRow, main)},
        {"quit", panel.QuitButton->Rect},
        {"play", panel.PlayButton->Rect},
        {"notice", panel.NoticeRoom()},
        {"title",
         {panel.TitlePos.x, panel.TitlePos.y, static_cast<Uint16>(panel.Title->w),
          static_cast<Uint16>(panel.Title->h)}},
    };
    for (const TWidgetNumeric* number :
         {panel.TeamsNumeric, panel.VumpsNumeric, panel.AiNumeric, panel.BoomBoxesNumeric}) {
        const SDL_Rect shown = OnScreen(*number, *panel.NumbersRow, main);
        parts.emplace_back("number", shown);
        // The caption and both buttons lie in the part of the number that the row shows.
        const int top = main.Rect.y + panel.NumbersRow->Rect.y + number->Rect.y;
        EXPECT_GE(top + number->CaptionPos.y, shown.y);
        EXPECT_LE(top + number->LessButton->Rect.y + number->LessButton->Rect.h, shown.y + shown.h);
    }
    for (const TWidgetLevel* level : panel.Levels) {
        parts.emplace_back(level->TeamText(), OnScreen(*level, *panel.LevelsRow, main));
        EXPECT_EQ(parts.back().second.h, level->Rect.h) << level->TeamText();
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].second, window)) << parts[i].first;
        EXPECT_GT(parts[i].second.w * parts[i].second.h, 0) << parts[i].first;
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " over " << parts[j].first;
    }
    EXPECT_GE(panel.NoticeRoom().h, font.RenderText("one\ntwo\nthree", FontSmall, 0)->h);
    EXPECT_GT(panel.NoticeRoom().y, panel.PlayButton->Rect.y + panel.PlayButton->Rect.h - 1);
}

// Each team after the first shows its level by name, the player's team says so; the arrows and Up and
// Down change a computer team's level within 1 to 5 only, and a level is kept while its team is human.
TEST_F(PanelGameTest, EachComputerTeamShowsAndChangesItsOwnLevel)
{
    TPreferences& p = *Context->Preferences;
    p.NbTeams = 4;
    p.NbAi = 2;
    p.AiLevel(1) = 4;
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    panel.Draw();
    const auto shown = [&] {
        std::string text;
        for (const TWidgetLevel* level : panel.Levels) text += level->TeamText() + ":" + level->LevelText() + " ";
        return text;
    };
    const std::string easy = AiLevelOf(2).Name;
    EXPECT_EQ(shown(), "Team 2:player Team 3:" + easy + " Team 4:" + easy + " ");
    uint8_t action = ActBack;
    for (int i = 0; i < 8; ++i) panel.HandleEvent(KeyDown(SDLK_RIGHT), action);
    ASSERT_TRUE(panel.Levels[1]->Active);
    panel.HandleEvent(KeyDown(SDLK_UP), action);
    EXPECT_EQ(p.AiLevel(2), 3);
    EXPECT_EQ(panel.Levels[1]->LevelText(), AiLevelOf(3).Name);
    for (int i = 0; i < 5; ++i) panel.HandleEvent(KeyDown(SDLK_UP), action);
    EXPECT_EQ(p.AiLevel(2), 5);
    // A click on team 4's lower arrow; team 2 takes neither keys nor clicks while it is the player's.
    panel.Draw();
    const TWidgetLevel& fourth = *panel.Levels[2];
    const int x = panel.MainPacker->Rect.x + panel.LevelsRow->Rect.x + fourth.Rect.x + fourth.DownAt.x + 5;
    const int y = panel.MainPacker->Rect.y + panel.LevelsRow->Rect.y + fourth.Rect.y + fourth.DownAt.y + 5;
    for (int i = 0; i < 3; ++i) panel.HandleEvent(MouseDown(x, y), action);
    EXPECT_EQ(p.AiLevel(3), 1);
    panel.HandleEvent(KeyDown(SDLK_LEFT), action);
    panel.HandleEvent(KeyDown(SDLK_LEFT), action);
    ASSERT_TRUE(panel.Levels[0]->Active);
    panel.HandleEvent(KeyDown(SDLK_DOWN), action);
    EXPECT_EQ(p.AiLevel(1), 4);
    // Fewer computer teams: team 3 is the player's, its level kept; fewer teams: team 4 is out.
    p.NbAi = 1;
    p.NbTeams = 3;
    panel.HandleEvent(KeyDown(SDLK_UP), action);
    EXPECT_EQ(shown(), "Team 2:player Team 3:" + std::string(AiLevelOf(5).Name) + " Team 4:none ");
    p.NbAi = 0;
    panel.HandleEvent(KeyDown(SDLK_UP), action);
    EXPECT_EQ(shown(), "Team 2:player Team 3:player Team 4:none ");
    EXPECT_EQ(p.AiLevel(2), 5);
}

// The match is made from the settings: the numbers, each team's level and the two maps, a map name that
// reaches outside data/maps replaced by the default; the match gives every team the level set for it.
TEST_F(PanelGameTest, TheMatchIsMadeFromTheSetUpItIsHanded)
{
    TPreferences& p = *Context->Preferences;
    p.NbTeams = 4;
    p.NbVumps = 3;
    p.NbAi = 2;
    p.NbExplosifs = 6;
    p.AiLevel(1) = 5;
    p.AiLevel(2) = 1;
    p.AiLevel(3) = 3;
    p.GameMap = "../fore_x.png";
    p.GameBackground = "back_night.png";
    const TMatchSetup setup = MatchSetupOf(p);
    EXPECT_EQ(setup.NbTeams, 4);
    EXPECT_EQ(setup.NbVumps, 3);
    EXPECT_EQ(setup.NbAi, 2);
    EXPECT_EQ(setup.NbExplosifs, 6);
    EXPECT_EQ(setup.GameMap, "fore_basic.png");
    EXPECT_EQ(setup.GameBackground, "back_night.png");
    TStatistics statistics;
    TMessageList messages(*Font);
    SurfacePtr terrain = CreateSurface(400, 300, true);
    SDL_FillRect(terrain.get(), nullptr, 0);
    SDL_Rect ground{0, 200, 400, 100};
    SDL_FillRect(terrain.get(), &ground, SDL_MapRGBA(terrain->format, 120, 80, 40, 255));
    TPhysics match(*Noise, messages, setup, statistics, nullptr, std::move(terrain));
    const std::vector<std::pair<bool, int32_t>> expected{{false, AiLevelExact}, {false, 5}, {true, 1}, {true, 3}};
    ASSERT_EQ(match.Teams->Teams.size(), expected.size());
    for (size_t t = 0; t < expected.size(); ++t) {
        EXPECT_EQ(match.Teams->Teams[t]->IsAi, expected[t].first) << t;
        EXPECT_EQ(match.Teams->Teams[t]->AiLevel, expected[t].second) << t;
        EXPECT_EQ(match.Teams->Teams[t]->NbVumps, 3) << t;
    }
    EXPECT_EQ(match.Explosifs->Items.size(), 6u);
    match.GameStates->Clear();
}

// Moving to a terrain that has a sky of its own name brings that sky, not opening the panel on it; another
// sky may be chosen after, and a terrain without its own sky keeps the one shown. The preview shows the pair.
TEST_F(PanelGameTest, ATerrainBringsItsOwnSkyWhenThePlayerMovesToIt)
{
    WriteImage("data/maps/back_hills.png", 40, 30, 200, 0, 0);
    DriveTicks(1000);
    TPreferences& p = *Context->Preferences;
    p.GameMap = "fore_hills.png";
    p.GameBackground = "back_night.png";
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    panel.Draw();
    EXPECT_EQ(p.GameBackground, "back_night.png");
    uint8_t action = ActBack;
    // A list takes no key while it scrolls: each key is given the steps its scroll takes.
    const auto press = [&](std::initializer_list<SDLKey> keys) {
        for (SDLKey key : keys) {
            panel.HandleEvent(KeyDown(key), action);
            for (int i = 0; i < 4; ++i) {
                AdvanceTicks(StepMs);
                panel.Draw();
            }
        }
    };
    press({SDLK_RIGHT, SDLK_UP});  // to basic: no sky of its own
    EXPECT_EQ(p.GameMap, "fore_basic.png");
    EXPECT_EQ(p.GameBackground, "back_night.png");
    press({SDLK_DOWN});  // back to hills
    EXPECT_EQ(p.GameMap, "fore_hills.png");
    EXPECT_EQ(p.GameBackground, "back_hills.png");
    EXPECT_EQ(panel.Preview->Back, panel.Preview->BackCache.Find("back_hills.png"));
    EXPECT_EQ(panel.Preview->Fore, panel.Preview->ForeCache.Find("fore_hills.png"));
    press({SDLK_LEFT, SDLK_UP});  // the player picks another sky for hills
    EXPECT_EQ(p.GameBackground, "back_day.png");
    EXPECT_EQ(p.GameMap, "fore_hills.png");
    press({SDLK_RIGHT, SDLK_UP});  // on to basic: the chosen sky stays
    EXPECT_EQ(p.GameMap, "fore_basic.png");
    EXPECT_EQ(p.GameBackground, "back_day.png");
    EXPECT_EQ(panel.Preview->Back, panel.Preview->BackCache.Find("back_day.png"));
    ReleaseTicks();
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
    // One event must update both numbers. Starting at 4 teams with 3 computer teams, the pair goes
    // to 3 and 2, then to 2 and 1; the last Down finds the teams at their minimum and changes
    // nothing.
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
    // A numeric widget refuses Return, which lets the panel take the key as the start of the
    // match.
    EXPECT_FALSE(panel.HandleEvent(KeyDown(SDLK_RETURN), action));
    EXPECT_EQ(action, ActGame);
    EXPECT_TRUE(panel.Transient);
    panel.Draw();
    const SDL_Rect quit = panel.QuitButton->Rect, play = panel.PlayButton->Rect;
    // Set to another value first, so that the ActBack expected next must have been written by the
    // quit button.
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
    // No such file is in the folder, whereas the background below is listed and has to survive.
    p.GameMap = "fore_gone.png";
    p.GameBackground = "back_night.png";
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    panel.Draw();
    EXPECT_EQ(p.GameMap, "fore_basic.png");
    EXPECT_EQ(p.GameBackground, "back_night.png");
    uint8_t action = ActBack;
    // The background list has the focus at opening. back_night.png is its last entry, so Down
    // wraps to back_day.png.
    panel.HandleEvent(KeyDown(SDLK_DOWN), action);
    panel.Draw();
    EXPECT_EQ(p.GameBackground, "back_day.png");
    ASSERT_NE(panel.Preview->Back, nullptr);
    // The 40 x 30 image is enlarged five times for the preview.
    EXPECT_EQ(panel.Preview->Back->w, 200);
}

TEST_F(PanelGameTest, AMapNameReachingOutsideTheMapsFolderIsNotOpened)
{
    Context->Preferences->GameMap = "../../etc/fore_x.png";
    TStdoutCapture out;
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    // Messages about a terrain that fails to load carry its path, so dots in the output would show
    // that the name had reached the loader.
    for (const std::string& line : out.Lines()) EXPECT_EQ(line.find(".."), std::string::npos) << line;
}

using EmptyMapsTest = TScreenFixture;

TEST_F(EmptyMapsTest, WithoutMapsThePanelOpensSaysSoAndCannotStart)
{
    MakeDirs("data/maps");
    // A background without a terrain: one kind alone is not enough for a match.
    WriteImage("data/maps/back_only.png", 40, 30, 1, 2, 3);
    TStdoutCapture out;
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    uint8_t action = ActBack;
    // Return is consumed, but the panel stays open and the action keeps its value.
    EXPECT_TRUE(panel.HandleEvent(KeyDown(SDLK_RETURN), action));
    EXPECT_EQ(action, ActBack);
    EXPECT_FALSE(panel.Transient);
    panel.Draw();
    // Changing the selection and drawing again must also work while the terrain list is empty.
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
    // Every chunk whole, so the walk before decoding lets it through, but its image data damaged.
    std::string damaged = PngBytes(400, 300);
    damaged.replace(60, 16, 16, '\xff');
    WriteFile("data/maps/fore_damaged.png", damaged);
    WriteFile("data/maps/fore_huge.png", PngHeaderOnly(16000, 16000));
    WriteFile("data/maps/fore_tall.png", PngHeaderOnly(800, 32769));
    Context->Preferences->GameMap = "fore_damaged.png";
    TStdoutCapture out;
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    panel.Draw();
    EXPECT_EQ(panel.Maps->LeftOut.size(), 2u);
    uint8_t action = ActBack;
    EXPECT_TRUE(panel.HandleEvent(KeyDown(SDLK_RETURN), action));
    EXPECT_EQ(action, ActBack);
    EXPECT_EQ(panel.NoticeText(),
              "data/maps/fore_damaged.png cannot be loaded: choose another one.\n"
              "Left out of the lists: 2 files, among them\n"
              "fore_huge.png: 16000 x 16000 pixels is too large");
    const auto lines = out.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "u_panel_game: data/maps/fore_damaged.png cannot be loaded: choose another one."),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "u_data_maps: data/maps/fore_tall.png is left out of the list: 800 x 32769 pixels is too large "
                        "(at most 16383 a side and 33554432 pixels in all)."),
              lines.end());
    ASSERT_NE(panel.Notice, nullptr);
    EXPECT_GT(panel.Notice->w, 0);
    // Drawn in lines that fit the frame (48 cells of this font), three at most, under the buttons and
    // inside the window.
    EXPECT_EQ(panel.ShownNotice(),
              "data/maps/fore_damaged.png cannot be loaded:\n"
              "choose another one.\n"
              "Left out of the lists: 2 files, among them...");
    EXPECT_LE(panel.Notice->w, panel.NoticeRoom().w);
    EXPECT_LE(panel.Notice->h, panel.NoticeRoom().h);
    EXPECT_LE(panel.NoticeRoom().y + panel.NoticeRoom().h, Display->Screen->h);
    // The next terrain loads: the match starts.
    panel.HandleEvent(KeyDown(SDLK_RIGHT), action);
    panel.HandleEvent(KeyDown(SDLK_DOWN), action);
    panel.Draw();
    EXPECT_EQ(Context->Preferences->GameMap, "fore_hills.png");
    EXPECT_FALSE(panel.HandleEvent(KeyDown(SDLK_RETURN), action));
    EXPECT_EQ(action, ActGame);
}

// A file name longer than the frame is cut into lines of its width, the reason following on the last.
TEST_F(PanelGameTest, ANoticeLongerThanTheFrameIsBrokenIntoItsLines)
{
    const std::string name = "fore_" + std::string(60, 'x') + ".png";
    WriteFile("data/maps/" + name, "not a picture");
    TStdoutCapture out;
    TPanelGame panel(*Display, *Context, *Font, *Noise);
    panel.Draw();
    EXPECT_EQ(panel.ShownNotice(),
              "Left out of the lists: 1 file, among them\n" + name.substr(0, 48) + "\n" + name.substr(48) +
                  ": not a PNG image");
    EXPECT_LE(panel.Notice->w, panel.NoticeRoom().w);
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
