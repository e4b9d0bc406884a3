// SPDX-License-Identifier: GPL-3.0-or-later
// The screen stack with small fake screens: what each action code pops or pushes, and in which order
// screens are destroyed.
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_main.h"
#include "u_sound.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

namespace {
// Writes its name to the log when destroyed, which makes the order of destruction visible to the
// tests. The log is held by reference and must outlive the screen.
class TFakeScreen : public TBasicScreen {
public:
    TFakeScreen(TDisplay& d, TContext& c, TFont& f, TNoise& n, std::string name, std::vector<std::string>& log,
                bool transient = false)
        : TBasicScreen(d, c, f, n), Name(std::move(name)), Log(log)
    {
        Transient = transient;
    }
    ~TFakeScreen() override { Log.push_back(Name); }
    uint8_t Run() override { return ActBack; }

    std::string Name;
    std::vector<std::string>& Log;
};

class ScreenStackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TStdoutCapture quiet;  // no data here: every image and voice group is reported missing
        Context = std::make_unique<TContext>();
        Display = std::make_unique<TDisplay>(*Context->Preferences);
        Font = std::make_unique<TFont>();
        Noise = std::make_unique<TNoise>(*Context->Preferences);
        Screens = std::make_unique<TScreenStack>(*Display, *Context, *Font, *Noise);
    }
    // Takes everything down in the reverse order of SetUp: the screens hold references to the
    // other parts and must go first. A test may already have reset Screens, as a second reset does
    // nothing.
    void TearDown() override
    {
        TStdoutCapture quiet;
        Screens.reset();
        Noise.reset();
        Font.reset();
        Display.reset();
        Context.reset();
    }

    // The stack owns the screen. The returned pointer serves for comparing and for looking at the
    // screen while it is still on the stack.
    TBasicScreen* Push(const std::string& name, bool transient = false, uint8_t action = ActMainMenu)
    {
        auto screen = std::make_unique<TFakeScreen>(*Display, *Context, *Font, *Noise, name, Destroyed, transient);
        TBasicScreen* raw = screen.get();
        Screens->PushScreen(action, std::move(screen));
        return raw;
    }

    // Gives an empty name for an empty stack and also for a top screen that isn't a fake one, such
    // as the real main menu.
    std::string TopName() const
    {
        const auto* fake = dynamic_cast<const TFakeScreen*>(Screens->CurrentScreen());
        return fake ? fake->Name : "";
    }

    TScratchDir Dir{false};
    // Declared before Screens, so that it is destroyed after the stack whose screens write to it.
    std::vector<std::string> Destroyed;
    std::unique_ptr<TContext> Context;
    std::unique_ptr<TDisplay> Display;
    std::unique_ptr<TFont> Font;
    std::unique_ptr<TNoise> Noise;
    std::unique_ptr<TScreenStack> Screens;
};
}

TEST_F(ScreenStackTest, BackPopsOneScreenWhenTheNextIsNotTransient)
{
    Push("menu");
    Push("settings");
    Screens->ApplyAction(ActBack);
    EXPECT_EQ(Destroyed, std::vector<std::string>{"settings"});
    EXPECT_EQ(TopName(), "menu");
}

// One step back from statistics passes over game and setup, both transient, and stops at menu:
// three screens go for a single action.
TEST_F(ScreenStackTest, BackAlsoPopsTheTransientScreensBelow)
{
    Push("menu");
    Push("setup", true);
    Push("game", true);
    Push("statistics");
    Screens->ApplyAction(ActBack);
    EXPECT_EQ(Destroyed, (std::vector<std::string>{"statistics", "game", "setup"}));
    EXPECT_EQ(TopName(), "menu");
}

TEST_F(ScreenStackTest, BackStopsAtTheFirstScreenThatIsNotTransient)
{
    Push("transient bottom", true);
    Push("game");
    Push("settings");
    Screens->ApplyAction(ActBack);
    EXPECT_EQ(TopName(), "game");
    // game is popped and the transient screen below it follows. Nothing is left then, so the
    // popping must also end at the bottom of the stack.
    Screens->ApplyAction(ActBack);
    EXPECT_EQ(Destroyed, (std::vector<std::string>{"settings", "game", "transient bottom"}));
    EXPECT_EQ(Screens->CurrentScreen(), nullptr);
}

// Quitting takes no notice of the transient mark: menu and game go although they are not
// transient.
TEST_F(ScreenStackTest, QuitPopsEverythingTopFirst)
{
    Push("menu");
    Push("setup", true);
    Push("game");
    Screens->ApplyAction(ActQuit);
    EXPECT_EQ(Destroyed, (std::vector<std::string>{"game", "setup", "menu"}));
    EXPECT_TRUE(Screens->Empty());
}

TEST_F(ScreenStackTest, BackOnAnEmptyStackIsReported)
{
    TStdoutCapture out;
    Screens->ApplyAction(ActBack);
    EXPECT_EQ(out.Lines(), std::vector<std::string>{"Stack was empty while pop !"});
}

TEST_F(ScreenStackTest, CodesWithoutAScreenPushNothing)
{
    TBasicScreen* menu = Push("menu");
    // Codes that lead to no screen, up to the largest a uint8_t can hold, must leave the top as it
    // is and destroy nothing.
    for (int code : {6, 9, 42, 255}) {
        Screens->ApplyAction(static_cast<uint8_t>(code));
        EXPECT_EQ(Screens->CurrentScreen(), menu) << code;
    }
    EXPECT_TRUE(Destroyed.empty());
}

TEST_F(ScreenStackTest, MainMenuPushesAScreenAboveTheOthers)
{
    TBasicScreen* below = Push("below");
    {
        TStdoutCapture quiet;  // the menu picture is missing here
        Screens->ApplyAction(ActMainMenu);
    }
    TBasicScreen* menu = Screens->CurrentScreen();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu, below);
    EXPECT_FALSE(menu->Transient);
    EXPECT_EQ(&menu->Display, Display.get());
    EXPECT_EQ(&menu->Context, Context.get());
    EXPECT_EQ(&menu->Font, Font.get());
    EXPECT_EQ(&menu->Noise, Noise.get());
    Screens->ApplyAction(ActBack);
    EXPECT_EQ(Screens->CurrentScreen(), below);
    // The real menu doesn't write to the log, so an empty log shows that going back left the fake
    // screen below alive.
    EXPECT_TRUE(Destroyed.empty());
}

TEST_F(ScreenStackTest, HandOverMarksTransientAndPassesTheCode)
{
    TBasicScreen* game = Push("game");
    EXPECT_FALSE(game->Transient);
    // The code comes back unchanged while the screen becomes transient, so a later step back from
    // the screen above it removes this one too.
    EXPECT_EQ(game->HandOver(ActStatistics), ActStatistics);
    EXPECT_TRUE(game->Transient);
}

TEST_F(ScreenStackTest, DestroyedNonEmptyReportsAndDestroysItsScreens)
{
    Push("menu");
    Push("game");
    TStdoutCapture out;
    Screens.reset();
    const std::vector<std::string> lines = out.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Stack wasn't empty !");
    EXPECT_EQ(lines[1], "TStack.print --->");
    EXPECT_EQ(lines[4], ">---");
    EXPECT_EQ(Destroyed, (std::vector<std::string>{"game", "menu"}));
}
