// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai.h"
#include "u_ai_engines.h"
#include "u_controls_display.h"
#include "u_controls_table.h"
#include "u_data_basicscreen.h"
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_data_teams.h"
#include "u_esc_menu.h"
#include "u_game_display.h"
#include "u_info_bar.h"
#include "u_inventory.h"
#include "u_map_display.h"
#include "u_map_moves.h"
#include "u_message_list.h"
#include "u_physics.h"
#include "u_physics_timer.h"
#include "u_random.h"
#include "u_sound.h"
#include "u_step_interpolation.h"
#include "u_test_env.h"
#include "u_test_events.h"
#include "u_ticks.h"
#include "u_vump_display.h"
#include "u_water_display.h"
#include "u_widgets_basic_menu.h"
#include "u_widgets_progress_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {
// A two-team match (the second played by the computer) on the basic map, in a scratch folder, on a
// driven clock so that no timer runs out while a loaded machine builds it.
class GameScreen : public ::testing::Test {
protected:
    explicit GameScreen(bool scrolling = false)
    {
        DriveTicks(10000);
        WriteFile("config.txt",
                  "resolution:800 x 600\r\nnb_teams:2\r\nnb_vumps:2\r\nnb_ai:1\r\nnb_explosifs:0\r\n"
                  "active_music:False\r\nactive_sounds:False\r\nscrolling:" +
                      std::string(scrolling ? "True" : "False") + "\r\n");
        Context = std::make_unique<TContext>();
        Display = std::make_unique<TDisplay>(*Context->Preferences);
        Font = std::make_unique<TFont>();
        Noise = std::make_unique<TNoise>(*Context->Preferences);
        Game = std::make_unique<TGameDisplay>(*Display, *Context, *Font, *Noise, std::make_unique<TAiEngines>());
        Game->ComposeFrame();
    }
    ~GameScreen() override
    {
        Game.reset();
        ReleaseTicks();
    }
    TGameDisplay& G() { return *Game; }
    TWeaponId Weapon() { return G().MapDisplay->VumpDisplay->Weapon; }
    // The escape menu's list scrolls by the clock: one draw per step of it.
    void DrawMenuSteps(int n)
    {
        for (int i = 0; i < n; ++i) {
            G().EscMenu->Menu->Draw();
            AdvanceTicks(StepMs);
        }
    }
    // Runs the clock out on the turn under way and draws frames until the next team's turn has begun on
    // the screen.
    void EndTurn()
    {
        const int32_t team = G().Physics->Teams->Current.Team;
        G().Physics->Timer->StartIn(-TPhysics::TurnTime);
        const auto playing = [&] {
            return G().Physics->Teams->Current.Team == team || G().Physics->NewTurn ||
                G().GameStates.Current() != StateNormal;
        };
        for (int i = 0; i < 400 && playing(); ++i) {
            AdvanceTicks(50);
            G().GameStates.Update();
            G().ComposeFrame();
        }
        ASSERT_NE(G().Physics->Teams->Current.Team, team);
    }

    TScratchDir Scratch;
    std::unique_ptr<TContext> Context;
    std::unique_ptr<TDisplay> Display;
    std::unique_ptr<TFont> Font;
    std::unique_ptr<TNoise> Noise;
    std::unique_ptr<TGameDisplay> Game;
};

// GoogleTest builds a fixture without arguments, so the scrolling variant needs a class of its
// own.
class ScrollingGameScreen : public GameScreen {
protected:
    ScrollingGameScreen() : GameScreen(true) {}
};
}

TEST(Charge, GrowsByAFifteenthPlusFiftyUpToTheMaximum)
{
    // Each step is v + v / 15 + 50 with the fraction dropped: 50 gives 103, and 103 gives 159.87
    // and so 159. From 2400 the sum is 2610, which is cut to 2500.
    const int expected[] = {103, 159, 219, 283};
    int v = 50;
    for (int e : expected) EXPECT_EQ(v = ChargeStep(v), e);
    EXPECT_EQ(ChargeStep(2400), 2500);
}

TEST_F(GameScreen, HoldingReturnChargesTheGaugeAndReleasingFires)
{
    EXPECT_TRUE(G().HandleEvent(KeyDown(SDLK_RETURN, '\r')));
    EXPECT_TRUE(G().Charging);
    EXPECT_EQ(G().PowerBar->Value, 50);
    // The first press only sets the gauge to 50; these two take it to 103 and 159, the power at
    // which the key is released and which the bar keeps as its mark.
    G().HandleEvent(KeyDown(SDLK_RETURN, '\r'));
    G().HandleEvent(KeyDown(SDLK_RETURN, '\r'));
    EXPECT_EQ(G().PowerBar->Value, 159);
    G().HandleEvent(KeyUp(SDLK_RETURN));
    EXPECT_FALSE(G().Charging);
    EXPECT_EQ(G().PowerBar->Mark, 159);
    EXPECT_EQ(G().GameStates.Current(), StateMotion);
}

TEST_F(GameScreen, AFullGaugeFiresByItself)
{
    G().HandleEvent(KeyDown(SDLK_RETURN, '\r'));
    int presses = 0;
    // Steps from 50 reach 2500 at the 22nd, so the bound of 100 only ends the loop if the gauge
    // never fills.
    while (G().Charging && presses < 100) {
        G().HandleEvent(KeyDown(SDLK_RETURN, '\r'));
        ++presses;
    }
    EXPECT_FALSE(G().Charging);
    EXPECT_EQ(G().PowerBar->Value, PowerMax);
    EXPECT_EQ(G().PowerBar->Mark, -1);
    EXPECT_EQ(G().GameStates.Current(), StateMotion);
}

TEST_F(GameScreen, ReturnOnTheComputersTurnDoesNothing)
{
    G().Physics->Teams->Current = TVumpId{1, 0};
    G().HandleEvent(KeyDown(SDLK_RETURN, '\r'));
    EXPECT_FALSE(G().Charging);
    EXPECT_EQ(G().GameStates.Current(), StateNormal);
}

TEST_F(GameScreen, EscapeMenuChoicesAreActedUponAtTheNextEvent)
{
    EXPECT_TRUE(G().HandleEvent(KeyDown(SDLK_ESCAPE)));
    EXPECT_TRUE(G().EscMenu->Visible);
    G().HandleEvent(KeyDown(SDLK_DOWN));
    DrawMenuSteps(3);
    EXPECT_TRUE(G().HandleEvent(KeyDown(SDLK_RETURN, '\r')));
    EXPECT_FALSE(G().EscMenu->Visible);
    EXPECT_FALSE(G().HandleEvent(KeyUp(SDLK_RETURN)));
    EXPECT_EQ(G().Action, ActSettings);
    EXPECT_EQ(G().EscMenu->Menu->SelectedCode(), EscReturn);
    EXPECT_TRUE(G().HandleEvent(KeyDown(SDLK_LEFT)));
}

TEST_F(GameScreen, QuitGameEndsTowardsTheStatistics)
{
    G().HandleEvent(KeyDown(SDLK_ESCAPE));
    for (int i = 0; i < 2; ++i) {
        G().HandleEvent(KeyDown(SDLK_DOWN));
        DrawMenuSteps(5);
    }
    G().HandleEvent(KeyDown(SDLK_RETURN, '\r'));
    EXPECT_FALSE(G().HandleEvent(KeyUp(SDLK_RETURN)));
    EXPECT_EQ(G().Action, ActStatistics);
    EXPECT_TRUE(G().Transient);
}

TEST_F(GameScreen, EscapeTwiceClosesTheMenuAgain)
{
    G().HandleEvent(KeyDown(SDLK_ESCAPE));
    G().HandleEvent(KeyDown(SDLK_ESCAPE));
    EXPECT_FALSE(G().EscMenu->Visible);
    EXPECT_TRUE(G().HandleEvent(KeyDown(SDLK_SPACE, ' ')));
}

TEST_F(GameScreen, TheTargetCrossStaysOnTheScreen)
{
    G().MapDisplay->SelectWeapon(WeaponTelepod);
    // A step is 30 pixels, so left from 10 and down from 590 would land at -20 and 620 and are
    // held at 0 and 600. The lower limit is the screen height itself, 600, not 599.
    G().Target = Vector(10, 590);
    G().HandleEvent(KeyDown(SDLK_LEFT, 0, KMOD_LSHIFT));
    G().HandleEvent(KeyDown(SDLK_DOWN, 0, KMOD_LSHIFT));
    EXPECT_EQ(G().Target.X, 0);
    EXPECT_EQ(G().Target.Y, 600);
    G().HandleEvent(KeyDown(SDLK_UP, 0, KMOD_LSHIFT));
    EXPECT_EQ(G().Target.Y, 570);
}

TEST_F(GameScreen, WheelAndAltArrowsChangeTheWeaponByOne)
{
    EXPECT_EQ(Weapon(), WeaponBazooka);
    G().HandleEvent(MouseDown(400, 300, SDL_BUTTON_WHEELDOWN));
    EXPECT_EQ(Weapon(), WeaponGrenade);
    G().HandleEvent(MouseDown(400, 300, SDL_BUTTON_WHEELUP));
    G().HandleEvent(MouseDown(400, 300, SDL_BUTTON_WHEELUP));
    EXPECT_EQ(Weapon(), WeaponBow);
    // Before the first weapon comes the last one of the catalogue, and after it the first again.
    G().HandleEvent(KeyDown(SDLK_UP, 0, KMOD_LALT));
    EXPECT_EQ(Weapon(), WeaponCount - 1);
    G().HandleEvent(KeyDown(SDLK_DOWN, 0, KMOD_LALT));
    EXPECT_EQ(Weapon(), WeaponBow);
}

TEST_F(GameScreen, EachTeamStartsItsTurnWithTheWeaponItChoseLast)
{
    G().HandleEvent(MouseDown(400, 300, SDL_BUTTON_WHEELDOWN));
    ASSERT_EQ(Weapon(), WeaponGrenade);
    EndTurn();
    EXPECT_EQ(Weapon(), WeaponBazooka) << "the computer's team has chosen nothing yet";
    auto* ai = dynamic_cast<TAi*>(G().Physics->Ai.get());
    ASSERT_NE(ai, nullptr);
    ai->Shot.Weapon = WeaponBow;
    G().ComposeFrame();
    EXPECT_EQ(Weapon(), WeaponBazooka) << "nothing planned, nothing shown";
    ai->State = TAi::StateAim;
    G().ComposeFrame();
    EXPECT_EQ(Weapon(), WeaponBow);
    // The computer's pauses run on the turn clock: stopped, it lets the clock run out.
    ai->Active = false;
    EndTurn();
    EXPECT_EQ(Weapon(), WeaponGrenade);
    EndTurn();
    EXPECT_EQ(Weapon(), WeaponBow);
}

TEST_F(GameScreen, ClicksOnThePanelsNeverFireOrSelect)
{
    G().MapDisplay->SelectWeapon(WeaponTelepod);
    const SDL_Rect bar = G().InfoBar->CurrentRect();
    G().HandleEvent(MouseDown(bar.x + 5, bar.y + 5, SDL_BUTTON_LEFT));
    EXPECT_EQ(G().GameStates.Current(), StateNormal);
    EXPECT_FALSE(G().MapDisplay->Camera->Manual);
    // The same button away from the panels does fire, which shows that the selected weapon would
    // have gone off at the first click had the bar not taken it.
    G().HandleEvent(MouseDown(10, 10, SDL_BUTTON_LEFT));
    EXPECT_EQ(G().GameStates.Current(), StateMotion);
}

TEST_F(GameScreen, RightButtonTogglesTheInventoryWithoutEdgeScrolling)
{
    G().HandleEvent(MouseDown(400, 300, SDL_BUTTON_RIGHT));
    EXPECT_EQ(G().Inventory->State, InvOpening);
}

TEST_F(ScrollingGameScreen, WithEdgeScrollingOnlyTheLetterTogglesTheInventory)
{
    G().HandleEvent(MouseDown(400, 300, SDL_BUTTON_RIGHT));
    EXPECT_EQ(G().Inventory->State, InvHidden);
    G().HandleEvent(KeyDown(SDLK_w, 'w'));
    EXPECT_EQ(G().Inventory->State, InvOpening);
}

TEST_F(GameScreen, OnTheComputersTurnAClickOnItsVumpMovesTheViewButPicksNothing)
{
    G().Physics->Teams->Current = TVumpId{1, 0};
    TTeam& team = *G().Physics->Teams->GetTeam(1);
    TMoves& camera = *G().MapDisplay->Camera;
    const TVump& other = team.Vumps[1];
    camera.CenterOn(false, other.Pos.X, other.Pos.Y);
    const int x = static_cast<int>(other.Pos.X) - camera.View.x - 10;
    const int y = static_cast<int>(other.Pos.Y) - camera.View.y - TerrainShift + 20;
    G().HandleEvent(MouseDown(x, y, SDL_BUTTON_LEFT));
    EXPECT_EQ(G().Physics->Teams->Current.Index, 0);
    EXPECT_TRUE(camera.Manual);
    G().Physics->Teams->Current = TVumpId{0, 0};
    const TVump& mine = G().Physics->Teams->GetTeam(0)->Vumps[1];
    camera.CenterOn(false, mine.Pos.X, mine.Pos.Y);
    G().HandleEvent(MouseDown(static_cast<int>(mine.Pos.X) - camera.View.x,
                              static_cast<int>(mine.Pos.Y) - camera.View.y - TerrainShift + 20, SDL_BUTTON_LEFT));
    EXPECT_EQ(G().Physics->Teams->Current.Index, 1) << "on a human turn the click picks the Vump";
}

// Nothing the player does acts for the computer's team: its weapon, its Vump, its aim and its shot
// stay its own, while the view, the escape menu and the controls still answer.
TEST_F(GameScreen, TheComputersTurnTakesNoCommandsFromThePlayer)
{
    G().Physics->Teams->Current = TVumpId{1, 0};
    TInventory& inventory = *G().Inventory;
    inventory.State = InvShown;
    inventory.X = inventory.Rect.x;
    const SDL_Rect icon = inventory.IconRect(WeaponGuidedMissile);
    const TVump& vump = G().Physics->Teams->GetTeam(1)->Vumps[0];
    const auto snapshot = [&] {
        return std::make_tuple(Weapon(), inventory.State, G().Physics->Teams->Current.Index, G().Charging,
                               G().GameStates.Current(), G().MapDisplay->VumpDisplay->Aim, vump.Speed.X, vump.Speed.Y);
    };
    const auto before = snapshot();
    const SDL_Event events[] = {MouseDown(icon.x + 5, icon.y + 5, SDL_BUTTON_LEFT),
                                MouseDown(400, 300, SDL_BUTTON_RIGHT),
                                KeyDown(SDLK_w, 'w'),
                                MouseDown(400, 300, SDL_BUTTON_WHEELDOWN),
                                KeyDown(SDLK_DOWN, 0, KMOD_LALT),
                                KeyDown(SDLK_TAB, '\t'),
                                KeyDown(SDLK_UP),
                                KeyDown(SDLK_LEFT),
                                KeyDown(SDLK_SPACE, ' '),
                                KeyDown(SDLK_RETURN, '\r')};
    for (const SDL_Event& event : events) {
        G().HandleEvent(event);
        EXPECT_EQ(snapshot(), before) << "event of type " << int{event.type} << ", key " << event.key.keysym.sym;
    }
    TMoves& camera = *G().MapDisplay->Camera;
    camera.SetPosition(false, 0, 0);
    G().HandleEvent(KeyDown(SDLK_DOWN, 0, KMOD_LCTRL));
    camera.Elapse(StepMs);
    EXPECT_EQ(camera.View.y, 100);
    G().HandleEvent(KeyDown(SDLK_ESCAPE));
    EXPECT_TRUE(G().EscMenu->Visible);
}

TEST_F(GameScreen, AClickSelectsAVumpWithinTenPixelsOfItsBoxButNeverARemovedOne)
{
    TTeam& team = *G().Physics->Teams->GetTeam(0);
    TMoves& camera = *G().MapDisplay->Camera;
    TVump& other = team.Vumps[1];
    camera.CenterOn(false, other.Pos.X, other.Pos.Y);
    // Rounded rather than truncated, because one pixel decides between -11, a miss, and -10, a
    // hit.
    const int left = static_cast<int>(std::lround(other.Pos.X)) - camera.View.x;
    const int y = static_cast<int>(std::lround(other.Pos.Y)) - camera.View.y - TerrainShift + 20;
    struct TCase {
        int Dx;
        bool Removed;
        int Expected;
    };
    const TCase cases[] = {{-11, false, 0}, {-10, false, 1}, {-10, true, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Dx);
        // Starts each case from Vump 0, so that a selection made by the previous case cannot pass
        // for a hit.
        G().Physics->Teams->SelectVump(0);
        other.Removed = c.Removed;
        G().MapDisplay->SelectVumpAt(left + c.Dx, y);
        EXPECT_EQ(G().Physics->Teams->Current.Index, c.Expected);
    }
}

TEST_F(GameScreen, CameraKeysScrollWithCtrlAndPlainKeysGiveTheCameraBack)
{
    TMoves& camera = *G().MapDisplay->Camera;
    camera.SetPosition(false, 300, 50);
    G().HandleEvent(KeyDown(SDLK_UP, 0, KMOD_LCTRL));
    camera.Elapse(StepMs);
    EXPECT_EQ(camera.View.y, 0);
    EXPECT_TRUE(camera.Manual);
    G().HandleEvent(KeyDown(SDLK_RIGHT, 0, KMOD_LCTRL));
    camera.Elapse(StepMs / 2);
    EXPECT_EQ(camera.View.x, 350);
    camera.Elapse(StepMs / 2);
    EXPECT_EQ(camera.View.x, 400);
    G().HandleEvent(KeyDown(SDLK_c, 'c'));
    camera.Elapse(StepMs);
    EXPECT_FALSE(camera.Manual);
    const TVump& v = *G().Physics->Teams->GetCurrentVump();
    camera.SetPosition(false, 0, 0);
    G().HandleEvent(KeyDown(SDLK_c, 'c'));
    camera.Elapse(StepMs);
    const double x = v.Pos.X + v.Width / 2 - 400;
    const int expected = x < 0 ? 0 : x > 2000 - 800 ? 2000 - 800 : static_cast<int>(std::nearbyint(x / 4));
    EXPECT_EQ(camera.View.x, expected);
}

// A key held with the fast repeat sends a key-down every 50 ms: the switches and toggles act on the
// first one only, walking, aiming and the camera's glide start once per press as well.
TEST_F(GameScreen, SwitchesAndTogglesActOncePerPressWhileAimingRepeats)
{
    TMoves& camera = *G().MapDisplay->Camera;
    const TVump* first = G().Physics->Teams->GetCurrentVump();
    ASSERT_NE(first, nullptr);
    const double aim = G().MapDisplay->VumpDisplay->Aim;
    const TWeaponId weapon = Weapon();
    const int32_t hans = G().Noise.Played[SoundHan];
    for (bool repeated : {false, true}) {
        G().HandleEvent(KeyDown(SDLK_w, 'w'), repeated);
        G().HandleEvent(KeyDown(SDLK_i, 'i'), repeated);
        G().HandleEvent(KeyDown(SDLK_h, 'h'), repeated);
        G().HandleEvent(KeyDown(SDLK_DOWN, 0, KMOD_LALT), repeated);
        G().HandleEvent(KeyDown(SDLK_UP), repeated);
    }
    EXPECT_EQ(G().Inventory->State, InvOpening);
    EXPECT_FALSE(G().InfoBar->Expanded);
    EXPECT_EQ(G().Noise.Played[SoundHan], hans + 1);
    EXPECT_EQ(Weapon(), (weapon + 1) % WeaponCount);
    EXPECT_DOUBLE_EQ(G().MapDisplay->VumpDisplay->Aim, aim + 12);

    G().HandleEvent(KeyDown(SDLK_TAB), false);
    const TVump* second = G().Physics->Teams->GetCurrentVump();
    EXPECT_NE(second, first);
    G().HandleEvent(KeyDown(SDLK_TAB), true);
    EXPECT_EQ(G().Physics->Teams->GetCurrentVump(), second);

    camera.SetPosition(false, 0, 0);
    G().HandleEvent(KeyDown(SDLK_c, 'c'), false);
    const int glided = camera.View.x;
    G().HandleEvent(KeyDown(SDLK_c, 'c'), true);
    EXPECT_EQ(camera.View.x, glided);

    G().HandleEvent(KeyDown(SDLK_ESCAPE), false);
    G().HandleEvent(KeyDown(SDLK_ESCAPE), true);
    EXPECT_TRUE(G().EscMenu->Visible);
}

// Return held from a choice in the escape menu, or from the set-up panel, never fires.
TEST_F(GameScreen, AHeldReturnStartsNoShot)
{
    G().HandleEvent(KeyDown(SDLK_RETURN, '\r'), true);
    EXPECT_FALSE(G().Charging);
    // A fresh press is needed to start charging; after that the repeats are what fills the gauge,
    // here from 50 to 103.
    G().HandleEvent(KeyDown(SDLK_RETURN, '\r'), false);
    EXPECT_TRUE(G().Charging);
    G().HandleEvent(KeyDown(SDLK_RETURN, '\r'), true);
    EXPECT_EQ(G().PowerBar->Value, 103);
}

// Run stops the music whenever it leaves, towards the settings panel too; coming back plays it again
// when the settings have it on.
TEST_F(GameScreen, TheMusicPlaysAgainWhenTheMatchComesBackFromTheSettings)
{
    Context->Preferences->ActiveMusic = true;
    Noise->PlayMusic(0, -1);
    ASSERT_NE(Noise->Music, nullptr);
    // Run loops until something ends it, so the quit event is queued beforehand to make it return.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ASSERT_EQ(G().Run(), ActQuit);
    EXPECT_EQ(Noise->Music, nullptr);
    G().Resume();
    EXPECT_NE(Noise->Music, nullptr);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Stopped by hand so that a null Music afterwards shows that Resume left it off, as the
    // preference says.
    Noise->StopMusic();
    Context->Preferences->ActiveMusic = false;
    G().Resume();
    EXPECT_EQ(Noise->Music, nullptr);
}

// F1 lays the controls over the match, on the computer's turn too; while they show the world stands
// still and they take every event; F1 or Escape closes them, and Escape then opens no menu.
TEST_F(GameScreen, F1ShowsTheControlsAndTheWorldStandsStillUnderThem)
{
    TControlsDisplay& controls = *G().Controls;
    const TVump& vump = *G().Physics->Teams->GetCurrentVump();
    G().HandleEvent(KeyDown(SDLK_SPACE, ' '));
    G().HandleEvent(KeyDown(SDLK_F1));
    ASSERT_TRUE(controls.Visible);
    EXPECT_TRUE(G().WorldPaused());
    // The frame that finds the pause holds game time from then on.
    AdvanceTicks(StepMs);
    G().ComposeFrame();
    const TVector at = vump.Pos;
    for (int i = 0; i < 5; ++i) {
        AdvanceTicks(StepMs);
        G().ComposeFrame();
    }
    EXPECT_EQ(vump.Pos.X, at.X);
    EXPECT_EQ(vump.Pos.Y, at.Y);
    const TWeaponId weapon = Weapon();
    G().HandleEvent(MouseDown(400, 300, SDL_BUTTON_WHEELDOWN));
    G().HandleEvent(KeyDown(SDLK_RETURN, '\r'));
    EXPECT_EQ(Weapon(), weapon);
    EXPECT_FALSE(G().Charging);
    G().HandleEvent(KeyDown(SDLK_F1), true);
    EXPECT_TRUE(controls.Visible) << "a held F1 does not toggle again";
    G().HandleEvent(KeyDown(SDLK_ESCAPE));
    EXPECT_FALSE(controls.Visible);
    EXPECT_FALSE(G().EscMenu->Visible);
    EXPECT_FALSE(G().WorldPaused());
    G().ComposeFrame();  // game time runs again from this frame on
    AdvanceTicks(StepMs);
    G().ComposeFrame();
    EXPECT_NE(vump.Pos.Y, at.Y) << "the jump goes on";

    G().Physics->Teams->Current = TVumpId{1, 0};
    G().HandleEvent(KeyDown(SDLK_F1));
    EXPECT_TRUE(controls.Visible);
    G().HandleEvent(KeyDown(SDLK_F1));
    EXPECT_FALSE(controls.Visible);
}

TEST(NewPlayer, TheFirstMatchSaysWhereTheControlsAre)
{
    TScratchDir scratch;
    DriveTicks(10000);
    TContext context;
    ASSERT_TRUE(context.Preferences->NewPlayer) << "no config.txt was there";
    context.Preferences->NbTeams = 2;
    context.Preferences->NbVumps = 1;
    context.Preferences->ActiveMusic = context.Preferences->ActiveSounds = false;
    TDisplay display(*context.Preferences);
    TFont font;
    TNoise noise(*context.Preferences);
    const auto says = [](const TGameDisplay& game) {
        const auto& texts = game.Messages->Texts;
        return std::find(texts.begin(), texts.end(), ControlsHint) != texts.end();
    };
    {
        TGameDisplay first(display, context, font, noise, std::make_unique<TAiEngines>());
        EXPECT_TRUE(says(first));
    }
    TGameDisplay second(display, context, font, noise, std::make_unique<TAiEngines>());
    EXPECT_FALSE(says(second));
    ReleaseTicks();
}

namespace {
// The loop's own hooks, called frame by frame as Run calls them, on the driven clock.
class TDrivenGame : public TGameDisplay {
public:
    using TGameDisplay::BeginFrame;
    using TGameDisplay::DrawScreen;
    using TGameDisplay::Leave;
    using TGameDisplay::ScreenEvent;
    using TGameDisplay::TGameDisplay;
};

struct TScripted {
    uint32_t At;  // ms of game time after the match was built
    SDL_Event Event;
    bool Repeated;
};

// Walking right for a second, aiming up, then a shot charged for half a second; the keys repeat every
// 50 ms as the match's fast repeat sends them, at moments that fall between steps.
std::vector<TScripted> Script()
{
    std::vector<TScripted> script;
    for (uint32_t t = 103; t < 1103; t += 50) script.push_back({t, KeyDown(SDLK_RIGHT), t != 103});
    script.push_back({1120, KeyUp(SDLK_RIGHT), false});
    for (uint32_t t = 1311; t < 1450; t += 50) script.push_back({t, KeyDown(SDLK_UP), t != 1311});
    script.push_back({1466, KeyUp(SDLK_UP), false});
    for (uint32_t t = 1777; t < 2300; t += 50) script.push_back({t, KeyDown(SDLK_RETURN, '\r'), t != 1777});
    script.push_back({2341, KeyUp(SDLK_RETURN), false});
    return script;
}

class PacedMatch : public GameScreen {
protected:
    // The scripted match played for 20 s of game time at the given frame rate; the state it ends in.
    std::string Play(uint32_t fps, const std::vector<TScripted>& script)
    {
        Game.reset();
        DriveTicks(10000);
        RandomSeed(7);
        TDrivenGame game(*Display, *Context, *Font, *Noise, std::make_unique<TAiEngines>());
        size_t next = 0;
        for (uint32_t frame = 0;; ++frame) {
            const uint32_t now = (frame * 1000 + fps - 1) / fps;
            SleepUntil(10000 + now);
            game.BeginFrame();
            for (; next < script.size() && script[next].At <= now; ++next)
                game.ScreenEvent(script[next].Event, script[next].Repeated);
            game.DrawScreen();
            if (now >= 20000) break;
        }
        std::ostringstream state;
        state.precision(17);
        TTeamsManager& teams = *game.Physics->Teams;
        for (int32_t t = 0; t < teams.NbTeams; ++t)
            for (const TVump& v : teams.GetTeam(t)->Vumps) state << v.Pos.X << ',' << v.Pos.Y << ',' << v.Health << ';';
        state << " team " << teams.Current.Team << " clock " << game.Physics->Timer->Remaining() << " next "
              << Random(1000000);
        return state.str();
    }
};
}

// A command that comes between two steps acts at the next one, so the frame rate changes nothing.
TEST_F(PacedMatch, AMatchScriptedByGameTimeEndsTheSameAtTwentyAndSixtyFramesASecond)
{
    const std::string at20 = Play(20, Script());
    EXPECT_EQ(at20, Play(60, Script()));
    EXPECT_NE(at20, Play(20, {})) << "the script must change the match";
}

// Between two steps each object is drawn Fraction of the way from where it stood before the last step;
// a jump further than a step can carry is drawn where it lands.
TEST_F(GameScreen, FramesBetweenStepsDrawTheWorldBetweenItsLastTwoSteps)
{
    TVump& v = *G().Physics->Teams->GetCurrentVump();
    const TStepInterpolation& motion = G().MapDisplay->Motion;
    const int backBefore = G().MapDisplay->WaterDisplay->BackOffset;
    v.Pos = Vector(v.Pos.X, 40);
    AdvanceTicks(50);
    const TVector before = v.Pos;
    G().ComposeFrame();
    const TVector after = v.Pos;
    ASSERT_GT(after.Y, before.Y) << "the Vump falls";
    EXPECT_EQ(motion.Fraction, 0);
    EXPECT_EQ(motion.At(v).Y, before.Y);
    for (uint32_t ms : {17u, 17u}) {
        AdvanceTicks(ms);
        G().ComposeFrame();
        EXPECT_EQ(v.Pos.Y, after.Y) << "no step between steps";
    }
    EXPECT_DOUBLE_EQ(motion.Fraction, 34 / 50.0);
    EXPECT_DOUBLE_EQ(motion.At(v).Y, before.Y + (after.Y - before.Y) * 34 / 50.0);
    EXPECT_EQ(G().MapDisplay->WaterDisplay->BackOffset, backBefore + TWaterDisplay::DriftPerStep);
    v.Pos.X += TStepInterpolation::MaxStepMove + 1;
    EXPECT_EQ(motion.At(v).X, v.Pos.X);
}

// Whatever pauses the match, game time stands still: no step, the turn clock and the state countdowns
// keep what they showed, and no command moves the world; a window that never had the focus is not
// away, and the match goes on where it stood.
TEST_F(GameScreen, ThePauseByState)
{
    struct TCase {
        const char* Cause;
        bool Menu;
        bool Controls;
        Uint8 AppState;
        bool Paused;
    };
    const Uint8 all = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
    const TCase cases[] = {{"menu", true, false, all, true},
                           {"controls", false, true, all, true},
                           {"focus lost", false, false, SDL_APPACTIVE, true},
                           {"minimised", false, false, 0, true},
                           {"focused", false, false, all, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Cause);
        G().Window.Note(all);
        G().EscMenu->Visible = c.Menu;
        G().Controls->Visible = c.Controls;
        G().Window.Note(c.AppState);
        EXPECT_EQ(G().WorldPaused(), c.Paused);
        G().SyncPause();
        G().GameStates.PushState(StateAfterMotion);
        G().GameStates.SetTimer(2000);
        const int32_t clock = G().Physics->Timer->Remaining();
        const int backBefore = G().MapDisplay->WaterDisplay->BackOffset;
        for (int f = 0; f < 3000 / 50; ++f) {
            AdvanceTicks(50);
            G().GameStates.Update();
            G().ComposeFrame();
        }
        const bool charging = (G().HandleEvent(KeyDown(SDLK_RETURN, '\r')), G().Charging);
        EXPECT_EQ(G().Physics->Timer->Remaining() == clock, c.Paused);
        EXPECT_EQ(G().GameStates.Current() == StateAfterMotion, c.Paused);
        EXPECT_EQ(G().MapDisplay->WaterDisplay->BackOffset == backBefore, c.Paused);
        EXPECT_EQ(charging, !c.Paused);
        G().HandleEvent(KeyUp(SDLK_RETURN));
        G().EscMenu->Visible = false;
        G().Controls->Visible = false;
        G().Window.Note(all);
        G().GameStates.Clear();
        G().GameStates.PushState(StateNormal);
        G().Physics->Timer->Restart();
    }
    TWindowFocus never;
    never.Note(SDL_APPACTIVE);
    EXPECT_FALSE(never.Away());
}

// Closing the window between two steps ends the program, also when the match ends in that frame: the
// quit waits for no step and the statistics do not take its place.
TEST_F(GameScreen, AQuitBetweenStepsEndsTheGameEvenAsTheMatchEnds)
{
    Game.reset();
    TDrivenGame game(*Display, *Context, *Font, *Noise, std::make_unique<TAiEngines>());
    game.BeginFrame();
    game.DrawScreen();
    AdvanceTicks(StepMs / 2);
    game.BeginFrame();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(game.ScreenEvent(quit, false)) << "the quit waited for the next step";
    EXPECT_EQ(game.Action, ActQuit);
    game.MapDisplay->MatchOver = true;
    game.Leave();
    EXPECT_EQ(game.Action, ActQuit) << "the match's end turned the quit into the statistics";
}
