// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_fixture.h"
#include "u_step_clock.h"
#include "u_ticks.h"
#include "u_widgets_basic_menu.h"
#include "u_widgets_binary.h"
#include "u_widgets_numeric.h"
#include "u_widgets_packer.h"
#include "u_widgets_preview.h"
#include "u_widgets_progress_bar.h"

using namespace front;

namespace {
// A widget that only draws a fill of its own, to test the base and the packer with.
class TPlainWidget : public TWidgetBasic {
public:
    TPlainWidget(int32_t w, int32_t h) : TWidgetBasic(w, h) {}
    void Draw() override { ++Draws; }
    int Draws = 0;
};

// These widgets are built without a window or the shared screen objects, so the fixture provides
// only the scratch folder, a font and a clock moved by hand. Scratch is declared before Font, so
// it is destroyed after it.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFonts();
        MakeDirs("data/other-images");
        WriteImage("data/other-images/pic.png", 100, 100, 0, 0, 255);
        // The cross is red and the picture blue, so a single pixel tells which of the two the
        // switch shows.
        WriteImage("data/other-images/widgets-cross.png", 100, 100, 255, 0, 0);
        Font = std::make_unique<TFont>();
        DriveTicks(1000);
    }
    // Gives back the clock taken in SetUp, so that no later test runs on a time that stands still.
    void TearDown() override { ReleaseTicks(); }
    TScratchDir Scratch{false};
    std::unique_ptr<TFont> Font;
};
}

// At (10, 20) a 100 x 50 widget takes x from 10 to 110 and y from 20 to 70, both ends included:
// one pixel more each way than the SDL_Rect itself covers. Keys have no position and are taken as
// they come, while a motion is refused even over the widget.
TEST(WidgetBasic, HitTestTakesTheRightAndBottomEdgesAndAnyKey)
{
    TPlainWidget w(100, 50);
    w.SetPosition(10, 20);
    struct Case {
        SDL_Event Event;
        bool Taken;
    } cases[] = {
        {MouseDown(10, 20), true},
        {MouseDown(110, 70), true},
        {MouseDown(111, 20), false},
        {MouseDown(10, 71), false},
        {MouseDown(9, 20), false},
        {MouseDown(50, 19), false},
        {MouseDown(60, 40, SDL_BUTTON_RIGHT), true},
        {KeyDown(SDLK_a), true},
        {MouseMotion(50, 40), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.HandleEvent(c.Event), c.Taken) << c.Event.button.x << "," << c.Event.button.y;
}

TEST(WidgetBasic, InactiveWidgetsAreFaded)
{
    TPlainWidget w(10, 10);
    w.SetActive(false);
    EXPECT_EQ(w.Surface->format->alpha, 100);
    w.SetActive(true);
    EXPECT_EQ(w.Surface->format->alpha, 255);
}

TEST_F(WidgetTest, BinaryFlipsOnClickAndReturnAndShowsTheCrossWhenOff)
{
    bool value = true;
    TWidgetBinary binary(150, 160, "pic.png", "Music", &value, *Font);
    binary.SetPosition(100, 100);
    // The 100-pixel picture is centred in the 150-pixel widget, so x = 75 is its middle. No Draw
    // is called in this test: the constructor and each accepted event must repaint the surface
    // themselves.
    EXPECT_EQ(Rgb(binary.Surface.get(), 75, 55), 0x0000ffu);
    EXPECT_TRUE(binary.HandleEvent(MouseDown(110, 110)));
    EXPECT_FALSE(value);
    EXPECT_EQ(Rgb(binary.Surface.get(), 75, 55), 0xff0000u);
    EXPECT_TRUE(binary.HandleEvent(KeyDown(SDLK_RETURN)));
    EXPECT_TRUE(value);
    EXPECT_EQ(Rgb(binary.Surface.get(), 75, 55), 0x0000ffu);
    EXPECT_FALSE(binary.HandleEvent(KeyDown(SDLK_UP)));
    EXPECT_FALSE(binary.HandleEvent(MouseDown(10, 10)));
    EXPECT_TRUE(value);
}

TEST_F(WidgetTest, NumericStepsClampsAndRefusesReturn)
{
    int32_t value = 5;
    TWidgetNumeric number(150, 200, "Teams :", 2, 20, &value, *Font);
    const SDL_Rect more = number.MoreButton->Rect, less = number.LessButton->Rect;
    // The buttons are stacked from the bottom up, here with Less at y = 151 and More at y = 127.
    EXPECT_EQ(less.y, 200 - 24 - 25);
    EXPECT_EQ(more.y, less.y - 24);
    EXPECT_TRUE(number.HandleEvent(MouseDown(10, more.y + 5)));
    EXPECT_EQ(value, 6);
    // Ctrl makes a step of ten, 6 to 16. It is set in SDL's global modifier state, so it must be
    // cleared again before the Down below, which is expected to step by one.
    SDL_SetModState(KMOD_LCTRL);
    EXPECT_TRUE(number.HandleEvent(KeyDown(SDLK_UP)));
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(value, 16);
    EXPECT_TRUE(number.HandleEvent(MouseDown(10, less.y + 5, SDL_BUTTON_RIGHT)));
    EXPECT_EQ(value, 6);
    EXPECT_TRUE(number.HandleEvent(KeyDown(SDLK_DOWN)));
    EXPECT_EQ(value, 5);
    number.SetValue(20);
    // At the upper limit the click still counts as handled, though the value stays at 20.
    EXPECT_TRUE(number.HandleEvent(MouseDown(10, more.y + 5)));
    EXPECT_EQ(value, 20);
    // Return is left to the panel around the widget: the game panel starts the match with it
    // whichever number has the focus.
    EXPECT_FALSE(number.HandleEvent(KeyDown(SDLK_RETURN)));
    EXPECT_FALSE(number.HandleEvent(MouseDown(10, 5)));
    // Narrowing the range pulls the value in at once, 20 to 3, and writes it through the pointer
    // to the caller's variable.
    number.SetRange(2, 3);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(number.GetValue(), 3);
}

namespace {
std::unique_ptr<TWidgetBasicMenu> FiveItemMenu(const TFont& font)
{
    auto menu = std::make_unique<TWidgetBasicMenu>(200, 200, 0, 0, FontSmall, font);
    // Codes run from 10 to 14, so a code can't be mistaken for an index from 0 to 4.
    for (int i = 0; i < 5; ++i) menu->AddItem("item" + std::to_string(i), 10 + i, nullptr);
    return menu;
}

// Only Draw moves the scroll on, and by no more than one step per tick of the step clock, hence
// the pairs of draw and advance. A one-row scroll needs three; the limit of ten keeps a menu that
// never comes to rest from hanging the test.
void Settle(TWidgetBasicMenu& menu)
{
    for (int i = 0; i < 10 && menu.Animating; ++i) {
        menu.Draw();
        AdvanceTicks(StepMs);
    }
}
}

TEST_F(WidgetTest, MenuScrollsWithWrapAroundAndIgnoresKeysWhileAnimating)
{
    auto menu = FiveItemMenu(*Font);
    ASSERT_EQ(menu->ItemHeight, 30);
    menu->SelectCode(14);
    EXPECT_EQ(menu->Chosen, 14);
    // Down on the last item wraps to the first. The selection changes at once; Offset holds the
    // row height of 30 still to be scrolled and runs 30, 20, 10, 0.
    menu->ProcessEvent(KeyDown(SDLK_DOWN));
    EXPECT_EQ(menu->SelectedCode(), 10);
    EXPECT_EQ(menu->Offset, 30);
    menu->ProcessEvent(KeyDown(SDLK_DOWN));
    menu->ProcessEvent(KeyDown(SDLK_UP));
    EXPECT_EQ(menu->SelectedCode(), 10);
    // 10 pixels per 50 ms step of the clock, the first at once; a draw between steps leaves it be.
    menu->Draw();
    menu->Draw();
    EXPECT_EQ(menu->Offset, 20);
    AdvanceTicks(StepMs);
    menu->Draw();
    EXPECT_TRUE(menu->Animating);
    AdvanceTicks(StepMs);
    menu->Draw();
    EXPECT_FALSE(menu->Animating);
    EXPECT_EQ(menu->Offset, 0);
    menu->ProcessEvent(KeyDown(SDLK_UP));
    EXPECT_EQ(menu->SelectedCode(), 14);
}

TEST_F(WidgetTest, MenuHighlightsTheCurrentRowOnlyAtRest)
{
    auto menu = FiveItemMenu(*Font);
    const Uint32 bar = 0x303030;
    menu->Draw();
    // Five rows fit in 120 pixels of 30: the current item sits in row 3, its bar 5 pixels above it.
    const int barY = 2 * 30 - 5;
    EXPECT_EQ(Rgb(menu->Surface.get(), menu->ListX + 2, barY + 1), bar);
    EXPECT_EQ(menu->SelectButton->Rect.y, barY);
    EXPECT_EQ(menu->SelectButton->Rect.w, menu->ListWidth);
    menu->ProcessEvent(KeyDown(SDLK_DOWN));
    menu->Draw();
    // The first draw after the key leaves 20 pixels to scroll. The whole column is searched, so a
    // bar drawn at some other height would be found too.
    for (int y = 0; y < 200; ++y) ASSERT_NE(Rgb(menu->Surface.get(), menu->ListX + 2, y), bar) << y;
}

TEST_F(WidgetTest, MenuChoosesWithReturnOrAClickOnTheBarAndForgetsAfterDraw)
{
    auto menu = FiveItemMenu(*Font);
    menu->SetPosition(300, 100);
    menu->Draw();
    const SDL_Rect bar = menu->SelectButton->Rect;
    // The bar's rectangle is relative to the menu, the click to the screen, so the menu's position
    // is added. A return of false means that the menu is done with a choice.
    EXPECT_FALSE(menu->ProcessEvent(MouseDown(300 + bar.x + 5, 100 + bar.y + 5)));
    EXPECT_EQ(menu->Chosen, 10);
    // Drawing clears Chosen, and so does the next event, as the motion below shows: a caller must
    // read it before doing either.
    menu->Draw();
    EXPECT_EQ(menu->Chosen, -1);
    // A click below the bar moves one item down and chooses nothing.
    EXPECT_TRUE(menu->ProcessEvent(MouseDown(300 + bar.x + 5, 100 + 190)));
    EXPECT_EQ(menu->SelectedCode(), 11);
    EXPECT_EQ(menu->Chosen, -1);
    Settle(*menu);
    EXPECT_FALSE(menu->ProcessEvent(KeyDown(SDLK_RETURN)));
    EXPECT_EQ(menu->Chosen, 11);
    EXPECT_TRUE(menu->ProcessEvent(MouseMotion(0, 0)));
    EXPECT_EQ(menu->Chosen, -1);
}

TEST_F(WidgetTest, EmptyMenuDrawsAndChoosesNothing)
{
    TWidgetBasicMenu menu(200, 200, 0, 0, FontSmall, *Font);
    menu.Draw();
    menu.ProcessEvent(KeyDown(SDLK_DOWN));
    menu.Draw();
    // Return gives false even with nothing to choose, so false alone doesn't prove a choice;
    // Chosen has to be checked against -1.
    EXPECT_FALSE(menu.ProcessEvent(KeyDown(SDLK_RETURN)));
    EXPECT_EQ(menu.Chosen, -1);
    EXPECT_EQ(menu.SelectedCode(), -1);
}

TEST(WidgetPacker, PlacesChildrenInTheCentresOfTheirCells)
{
    TWidgetPacker packer(700, 2, 3, 450);
    for (int i = 0; i < 5; ++i) packer.Add(std::make_unique<TPlainWidget>(100, 60));
    // Child 4 falls in the second row and second column. Cells are 700 / 3 = 233 wide and 450 / 2
    // = 225 high, so its centre is 233 + 116 = 349 across and 225 + 112 = 337 down.
    const SDL_Rect r = packer.Children[4]->Rect;
    EXPECT_EQ(r.x + 50, 349);
    EXPECT_EQ(r.y + 30, 337);
    EXPECT_EQ(packer.FocusIndex, 0);
    EXPECT_TRUE(packer.Children[0]->Active);
}

namespace {
// Outer: [a, inner(b, c), d], with every leaf 50 x 50.
struct TTree {
    TTree()
    {
        Outer.Add(std::make_unique<TPlainWidget>(50, 50));
        auto inner = std::make_unique<TWidgetPacker>(200, 1, 2, 100);
        // The plain pointer is taken before ownership moves to Outer; the packer stays at the same
        // address and lives as long as Outer does.
        Inner = inner.get();
        Inner->Add(std::make_unique<TPlainWidget>(50, 50));
        Inner->Add(std::make_unique<TPlainWidget>(50, 50));
        Outer.Add(std::move(inner));
        Outer.Add(std::make_unique<TPlainWidget>(50, 50));
    }
    // The focused leaf as a letter.
    char Leaf() const
    {
        if (Outer.FocusIndex == 0) return 'a';
        if (Outer.FocusIndex == 2) return 'd';
        return Inner->FocusIndex == 0 ? 'b' : 'c';
    }
    TWidgetPacker Outer{600, 1, 3, 100};
    TWidgetPacker* Inner;
};
}

TEST(WidgetPacker, ArrowsWalkEveryLeafInOrderAndWrapAtTheOuterEnds)
{
    TTree t;
    std::string walk;
    for (int i = 0; i < 5; ++i) {
        walk += t.Leaf();
        t.Outer.HandleEvent(KeyDown(SDLK_RIGHT));
    }
    EXPECT_EQ(walk, "abcda");
    walk.clear();
    // The fifth Right has moved the focus on from a to b, so this walk starts at b. Going left
    // from d enters the inner packer at its last leaf, c.
    for (int i = 0; i < 5; ++i) {
        walk += t.Leaf();
        t.Outer.HandleEvent(KeyDown(SDLK_LEFT));
    }
    EXPECT_EQ(walk, "badcb");
    EXPECT_TRUE(t.Outer.Children[0]->Active);
    // The last Left went from b to a: leaving the inner packer must deactivate its leaves as well.
    EXPECT_FALSE(t.Inner->Children[0]->Active);
    EXPECT_FALSE(t.Inner->Children[1]->Active);
}

TEST(WidgetPacker, AClickFocusesTheLeafUnderIt)
{
    TTree t;
    t.Outer.SetPosition(10, 10);
    const SDL_Rect inner = t.Inner->Rect, c = t.Inner->Children[1]->Rect;
    EXPECT_TRUE(t.Outer.HandleEvent(MouseDown(10 + inner.x + c.x + 5, 10 + inner.y + c.y + 5)));
    EXPECT_EQ(t.Leaf(), 'c');
    EXPECT_TRUE(t.Inner->Children[1]->Active);
    EXPECT_FALSE(t.Outer.Children[0]->Active);
    // x = 700 is beyond the outer packer's right edge at 610.
    EXPECT_FALSE(t.Outer.HandleEvent(MouseDown(700, 10)));
}

TEST(WidgetProgressBar, ColoursByLevelAndDrawsNoMarkAtZero)
{
    // 104 pixels less a border of 2 on either side leave 100, one for each unit of the range.
    TWidgetProgressBar bar(0, 100, 104, 10, 2, true);
    const struct {
        int32_t Value;
        Uint32 Fill;
    } levels[] = {{0, 0xFFDC0000},  {24, 0xFFDC0000},  {25, 0xFFDC6000},  {49, 0xFFDC6000}, {50, 0xFF00DC00},
                  {99, 0xFF00DC00}, {100, 0xFF006EDC}, {150, 0xFF006EDC}, {-3, 0xFFDC0000}};
    for (const auto& l : levels) {
        bar.SetValue(l.Value);
        EXPECT_EQ(bar.FillColour, l.Fill) << l.Value;
    }
    bar.SetValue(50);
    EXPECT_EQ(Rgb(bar.Surface.get(), 2, 6), 0x00dc00u);
    // The upper half is the fill mixed evenly with white: 0x00 gives 0x7f and 0xdc gives 0xed.
    EXPECT_EQ(Rgb(bar.Surface.get(), 2, 2), 0x7fed7fu);
    // A value of 50 fills x from 2 to 51, so 52 is the first empty pixel.
    EXPECT_EQ(Rgb(bar.Surface.get(), 52, 6), 0u);
    bar.SetValue(0);
    bar.SetMark(true);
    bar.SetValue(30);
    // A mark set at zero would sit at x = 2; the plain fill colour there shows that none was
    // drawn.
    EXPECT_EQ(Rgb(bar.Surface.get(), 2, 6), 0xdc6000u);
    bar.SetMark(true);
    bar.AddValue(-20);
    EXPECT_EQ(bar.Value, 10);
    // The mark stays at 30, where it was set, while the fill shrinks to 10.
    EXPECT_EQ(Rgb(bar.Surface.get(), 2 + 30, 5), 0xff0000u);
    bar.AddValue(-20);
    EXPECT_EQ(bar.Value, 0);
}

TEST_F(WidgetTest, PreviewCentresTheThumbnailsAndCachesThemByName)
{
    MakeDirs("data/maps");
    WriteImage("data/maps/back_a.png", 400, 300, 0, 0, 200);
    WriteImage("data/maps/fore_a.png", 800, 300, 0, 200, 0, 255);
    TWidgetPreview preview;
    preview.SetMaps("fore_a.png", "back_a.png");
    ASSERT_NE(preview.Fore, nullptr);
    // Widths follow a picture's shape, not its size: 800 x 300 gives 400 and 400 x 300 gives 200,
    // as a 40 x 30 sky does in the game panel's tests.
    EXPECT_EQ(preview.Fore->w, 400);
    EXPECT_EQ(preview.Back->w, 200);
    SDL_Surface* cached = preview.Fore;
    preview.SetMaps("fore_missing.png", "back_a.png");
    // A file that can't be loaded gives an empty surface, not a null pointer.
    EXPECT_EQ(preview.Fore->w, 0);
    preview.SetMaps("fore_a.png", "back_a.png");
    EXPECT_EQ(preview.Fore, cached);
    preview.Draw();
    // The terrain is drawn after the sky, so its green covers the centre.
    EXPECT_EQ(Rgb(preview.Surface.get(), 100, 75), 0x00c800u);
    preview.SetActive(false);
    // The preview doesn't fade when inactive, unlike the plain widget above: its surface has no
    // alpha blending switched on.
    EXPECT_FALSE(preview.Surface->flags & SDL_SRCALPHA);
}

TEST(WidgetProgressBar, AVerticalBarGrowsFromTheBottomWithItsLeftHalfLit)
{
    TWidgetProgressBar bar(0, 100, 10, 104, 2, false);
    bar.Horizontal = false;
    bar.SetValue(50);
    // With the last argument false, 50 is drawn in grey instead of the green for its level. The
    // fill takes the lower 50 of the 100 inner rows, y from 52 to 101, so 51 is still empty.
    EXPECT_EQ(Rgb(bar.Surface.get(), 7, 60), 0xa0a0a0u);
    EXPECT_EQ(Rgb(bar.Surface.get(), 2, 60), 0xcfcfcfu);
    EXPECT_EQ(Rgb(bar.Surface.get(), 7, 51), 0u);
}
