// SPDX-License-Identifier: GPL-3.0-or-later
// The window under the dummy video driver: the mode from the settings, re-opening only on a change,
// the 800 x 600 fallback, the loading picture, the caption and the cursor.
#include "u_data_preferences.h"
#include "u_data_surface.h"
#include "u_test_env.h"
#include "u_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <set>
#include <unistd.h>

namespace {
// Stands in front of SDL's own SDL_SetVideoMode for this test program, so that a test can make a mode
// fail and count how often the window is opened.
std::set<int> RefusedWidths;
int ModesOpened = 0;
}

extern "C" SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags)
{
    using TReal = SDL_Surface* (*)(int, int, int, Uint32);
    static const TReal real = [] {
        void* symbol = dlsym(RTLD_NEXT, "SDL_SetVideoMode");
        TReal f = nullptr;
        std::memcpy(&f, &symbol, sizeof f);
        return f;
    }();
    ++ModesOpened;
    if (RefusedWidths.count(width)) {
        SDL_SetError("refused by the test");
        return nullptr;
    }
    return real(width, height, bpp, flags);
}

namespace {
class DisplayTest : public ::testing::Test {
protected:
    std::unique_ptr<TDisplay> Open()
    {
        TStdoutCapture quiet;  // no data here: the three images are reported missing
        return std::make_unique<TDisplay>(Prefs);
    }
    void TearDown() override
    {
        RefusedWidths.clear();
        SDL_SetVideoMode(800, 600, 32, 0);  // what the other tests expect
    }

    TScratchDir Dir{false};
    TPreferences Prefs;
};
}

TEST_F(DisplayTest, OpensThePreferredResolutionWithTheCaption)
{
    Prefs.Resolution = 2;
    auto display = Open();
    ASSERT_NE(display->Screen, nullptr);
    EXPECT_EQ(display->Screen, SDL_GetVideoSurface());
    EXPECT_EQ(display->Screen->w, 1024);
    EXPECT_EQ(display->Screen->h, 768);
    EXPECT_EQ(display->Screen->format->BitsPerPixel, 32);
    EXPECT_EQ(display->AppliedResolution, 2);
    EXPECT_FALSE(display->AppliedFullscreen);
    char* title = nullptr;
    char* icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    EXPECT_STREQ(title, "Fracassor - il va y avoir de l'A-Vump !");
    EXPECT_STREQ(icon, "Fracassor - il va y avoir de l'A-Vump !");
    EXPECT_EQ(display->Cursor->Position.x, 10);
    EXPECT_EQ(display->Cursor->Position.y, 10);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);  // the game draws its own
    display.reset();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(DisplayTest, ReopensOnlyWhenTheModeChanged)
{
    auto display = Open();
    const int opened = ModesOpened;
    display->ApplyVideoMode();
    EXPECT_EQ(ModesOpened, opened);
    Prefs.Resolution = 3;
    {
        TStdoutCapture quiet;
        display->ApplyVideoMode();
    }
    EXPECT_EQ(ModesOpened, opened + 1);
    EXPECT_EQ(display->Screen->w, 1280);
    EXPECT_EQ(display->Screen->h, 720);
    EXPECT_EQ(display->AppliedResolution, 3);
    EXPECT_EQ(display->Screen, SDL_GetVideoSurface());
    Prefs.Fullscreen = true;  // full screen alone re-opens at the same size
    {
        TStdoutCapture quiet;
        display->ApplyVideoMode();
    }
    EXPECT_EQ(ModesOpened, opened + 2);
    EXPECT_TRUE(display->AppliedFullscreen);
    EXPECT_TRUE(display->Screen->flags & SDL_FULLSCREEN);
    EXPECT_EQ(display->Screen->w, 1280);
}

TEST_F(DisplayTest, RefusedModeFallsBackTo800x600AndKeepsFullScreen)
{
    const struct {
        bool Fullscreen;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        Prefs.Resolution = 2;
        Prefs.Fullscreen = c.Fullscreen;
        RefusedWidths = {1024};
        auto display = Open();
        ASSERT_NE(display->Screen, nullptr);
        EXPECT_EQ(display->Screen->w, 800);
        EXPECT_EQ(display->Screen->h, 600);
        EXPECT_EQ(Prefs.Resolution, 0);  // what the settings file will hold
        EXPECT_EQ(display->AppliedResolution, 0);
        EXPECT_EQ(Prefs.Fullscreen, c.Fullscreen);
        EXPECT_EQ(display->AppliedFullscreen, c.Fullscreen);
        EXPECT_EQ((display->Screen->flags & SDL_FULLSCREEN) != 0, c.Fullscreen);
    }
}

TEST_F(DisplayTest, ShowLoadingCentresThePictureOnBlack)
{
    auto display = Open();
    display->LoadingImage = CreateSurface(5, 3, false);
    SDL_Surface* picture = display->LoadingImage.get();
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 250, 10, 20));
    SDL_Surface* screen = display->Screen;
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 9, 9, 9));
    display->ShowLoading();
    const Uint32 red = SDL_MapRGB(screen->format, 250, 10, 20);
    const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
    // (800 - 5) div 2 = 397, (600 - 3) div 2 = 298
    EXPECT_EQ(PixelAt(screen, 397, 298), red);
    EXPECT_EQ(PixelAt(screen, 401, 300), red);
    EXPECT_EQ(PixelAt(screen, 396, 298), black);
    EXPECT_EQ(PixelAt(screen, 402, 299), black);
    EXPECT_EQ(PixelAt(screen, 397, 301), black);
    EXPECT_EQ(PixelAt(screen, 0, 0), black);
}

TEST_F(DisplayTest, CursorIsDrawnAtTheMouseWithItsTopLeftCorner)
{
    auto display = Open();
    display->Cursor->Image = CreateSurface(2, 2, false);
    SDL_Surface* image = display->Cursor->Image.get();
    SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, 0, 200, 0));
    SDL_Surface* screen = display->Screen;
    SDL_FillRect(screen, nullptr, 0);
    int x = -1, y = -1;
    SDL_GetMouseState(&x, &y);
    display->Present();
    EXPECT_EQ(display->Cursor->Position.x, x);
    EXPECT_EQ(display->Cursor->Position.y, y);
    const Uint32 green = SDL_MapRGB(screen->format, 0, 200, 0);
    EXPECT_EQ(PixelAt(screen, x, y), green);
    EXPECT_EQ(PixelAt(screen, x + 1, y + 1), green);
    EXPECT_EQ(PixelAt(screen, x + 2, y + 2), 0u);
}

// When even 800 x 600 cannot be opened, the program says so and ends instead of retrying forever.
TEST(DisplayDeathTest, EndsWhenNoModeOpens)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TScratchDir dir(false);
    TPreferences prefs;
    prefs.Resolution = 5;
    EXPECT_EXIT(
        {
            SDL_Quit();
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);  // no video at all: every mode fails
            dup2(2, 1);                                      // the report goes to standard output
            TDisplay display(prefs);
        },
        ::testing::ExitedWithCode(1), "Could not open an 800 x 600 window");
    EXPECT_EXIT(
        {
            RefusedWidths.insert(1280);
            RefusedWidths.insert(800);  // the fallback is refused too
            dup2(2, 1);
            TDisplay display(prefs);
        },
        ::testing::ExitedWithCode(1), "Could not open an 800 x 600 window: refused by the test");
}

// The window and its frame inside the desktop's usable area: the chosen size where it fits, else the
// largest of the table that does; the chosen one where nothing is known or nothing fits.
TEST(WorkArea, TheWindowFitsTheUsableAreaWithItsFrame)
{
    struct TCase {
        const char* Chosen;
        TWorkArea Area;
        const char* Opens;
    };
    const TCase cases[] = {
        {"1920 x 1080", {0, 0, 1920, 1080, 0, 0, 0, 0}, "1920 x 1080"},   // no window manager
        {"1920 x 1080", {0, 0, 1920, 1080, 29, 1, 1, 1}, "1680 x 1050"},  // its title bar takes 29 rows
        {"1920 x 1080", {0, 27, 1920, 1053, 0, 0, 0, 0}, "1680 x 1050"},  // a panel of 27 rows
        {"1920 x 1080", {0, 27, 1920, 1027, 26, 1, 1, 1}, "1600 x 900"},  // both
        {"1920 x 1080", {0, 0, 2048, 1536, 29, 1, 1, 1}, "1920 x 1080"},  // room enough
        {"1680 x 1050", {0, 0, 1682, 1080, 29, 1, 1, 1}, "1680 x 1050"},  // exactly
        {"1680 x 1050", {0, 0, 1681, 1080, 29, 1, 1, 1}, "1600 x 900"},   // a column short
        {"800 x 600", {0, 0, 1024, 768, 29, 1, 1, 1}, "800 x 600"},
        {"1920 x 1080", {0, 0, 0, 0, 0, 0, 0, 0}, "1920 x 1080"},     // nothing known
        {"1024 x 768", {0, 0, 640, 480, 29, 1, 1, 1}, "1024 x 768"},  // nothing fits: the program's own fallback
    };
    for (const TCase& c : cases) {
        const TResolution chosen = StrToResolution(c.Chosen, 0);
        EXPECT_EQ(ResolutionToStr(FitWorkArea(chosen, c.Area)), c.Opens)
            << c.Chosen << " in " << c.Area.W << " x " << c.Area.H << " framed " << c.Area.Top;
    }
}

// The window and its frame centred in the free area, never above or left of it.
TEST(WorkArea, TheWindowIsPlacedWithItsFrameInsideTheArea)
{
    struct TCase {
        TWorkArea Area;
        int W, H, X, Y;
    };
    const TCase cases[] = {
        {{0, 0, 1920, 1080, 20, 1, 1, 1}, 1680, 1050, 1 + (1918 - 1680) / 2, 20 + (1059 - 1050) / 2},
        {{0, 27, 1920, 1053, 20, 1, 1, 1}, 800, 600, 1 + (1918 - 800) / 2, 27 + 20 + (1032 - 600) / 2},
        {{100, 0, 1820, 1080, 20, 1, 1, 1}, 2048, 1536, 101, 20},  // too large: from the area's corner
    };
    for (const TCase& c : cases) {
        const SDL_Rect at = PlaceInWorkArea(c.Area, c.W, c.H);
        EXPECT_EQ(at.x, c.X) << c.W << " x " << c.H;
        EXPECT_EQ(at.y, c.Y) << c.W << " x " << c.H;
    }
}
