// SPDX-License-Identifier: GPL-3.0-or-later
// The way the window is presented: SDL2's software framebuffer unless the user chose another, the
// changed parts of the screen copied into it where it shows the screen as it is, and sdl12-compat's own
// present, said once, where it does not. Under the dummy driver the framebuffer is plain memory.
#include "u_present_path.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
const char* const Variables[] = {"SDL_FRAMEBUFFER_ACCELERATION", "SDL_RENDER_DRIVER"};

// Puts the variables back as they were for the rest of the test program.
class TSavedVariables {
public:
    TSavedVariables()
    {
        for (int i = 0; i < 2; ++i) {
            const char* v = std::getenv(Variables[i]);
            Had[i] = v != nullptr;
            Value[i] = v ? v : "";
        }
    }
    ~TSavedVariables()
    {
        for (int i = 0; i < 2; ++i) {
            if (Had[i])
                setenv(Variables[i], Value[i].c_str(), 1);
            else
                unsetenv(Variables[i]);
        }
    }

private:
    bool Had[2] = {false, false};
    std::string Value[2];
};
}

TEST(PresentPath, SoftwareUnlessTheUserChoseAnother)
{
    TSavedVariables saved;
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    unsetenv("SDL_RENDER_DRIVER");
    ChoosePresentPath();
    EXPECT_STREQ(std::getenv("SDL_FRAMEBUFFER_ACCELERATION"), "0");
    EXPECT_STREQ(std::getenv("SDL_RENDER_DRIVER"), "software");
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    ChoosePresentPath();
    EXPECT_STREQ(std::getenv("SDL_FRAMEBUFFER_ACCELERATION"), "1");
    EXPECT_STREQ(std::getenv("SDL_RENDER_DRIVER"), "opengl");
}

namespace {
Uint32 FramebufferAt(const TSdl2Window& window, int x, int y)
{
    return *reinterpret_cast<const Uint32*>(window.Pixels + y * window.Pitch + x * 4);
}

// Whether the window's framebuffer holds the screen's pixel at every point of r (cut to the screen).
bool Shows(const TSdl2Window& window, SDL_Surface* screen, const SDL_Rect& r)
{
    for (int y = std::max<int>(r.y, 0); y < std::min<int>(r.y + r.h, screen->h); ++y)
        for (int x = std::max<int>(r.x, 0); x < std::min<int>(r.x + r.w, screen->w); ++x)
            if (FramebufferAt(window, x, y) != PixelAt(screen, x, y)) return false;
    return true;
}

void Paint(SDL_Surface* screen, Uint8 shade)
{
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x)
            PutPixelAt(screen, x, y, SDL_MapRGB(screen->format, shade, x % 251, y % 241));
}
}

TEST(PresentPath, CopiesOnlyTheChangedPartsIntoTheWindow)
{
    TSavedVariables saved;
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    SDL_Surface* screen = SDL_GetVideoSurface();
    ASSERT_NE(screen, nullptr);
    const SDL_Rect all{0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(screen->h)};
    TPresentPath path;
    TSdl2Window window;
    Paint(screen, 10);
    path.Present(screen, nullptr, 0);
    ASSERT_TRUE(path.Direct());
    ASSERT_EQ(window.Check(screen), "");
    EXPECT_TRUE(Shows(window, screen, all));

    // One part inside, one reaching past the bottom right corner, one wholly outside.
    const SDL_Rect parts[] = {{10, 20, 30, 40},
                              {static_cast<Sint16>(screen->w - 5), static_cast<Sint16>(screen->h - 7), 40, 40},
                              {-100, -100, 50, 50}};
    const Uint32 before = FramebufferAt(window, 200, 200);
    Paint(screen, 200);
    path.Present(screen, parts, 3);
    ASSERT_EQ(window.Check(screen), "");
    EXPECT_TRUE(Shows(window, screen, parts[0]));
    EXPECT_TRUE(Shows(window, screen, parts[1]));
    EXPECT_EQ(FramebufferAt(window, 200, 200), before) << "a part not given was sent";

    // A window that lost what it showed gets everything, whatever parts the frame names.
    path.Invalidate();
    path.Present(screen, parts, 1);
    EXPECT_TRUE(Shows(window, screen, all));
}

TEST(PresentPath, FallsBackToSdl12CompatAndSaysWhyOnce)
{
    TSavedVariables saved;
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
    SDL_Surface* screen = SDL_GetVideoSurface();
    ASSERT_NE(screen, nullptr);
    TPresentPath path;
    TStdoutCapture output;
    const SDL_Rect part{0, 0, 10, 10};
    path.Present(screen, nullptr, 0);
    path.Present(screen, &part, 1);
    path.Invalidate();
    path.Present(screen, &part, 1);
    const std::vector<std::string> lines = output.Lines();
    EXPECT_FALSE(path.Direct());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "The window is presented through sdl12-compat, whole on every frame: the framebuffer is accelerated.");
}

namespace {
std::string Text(const std::vector<TSdl2Rect>& rects)
{
    std::string text;
    for (const TSdl2Rect& r : rects)
        text += "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
            std::to_string(r.h) + ")";
    return text;
}

struct TPartCase {
    const char* Name;
    SDL_Rect Part;
    const char* Sent;
};

// On a screen of 100 x 80.
const TPartCase PartCases[] = {
    {"inside", {10, 20, 30, 40}, "(10, 20, 30 x 40)"},
    {"off the left edge", {-10, 5, 30, 20}, "(0, 5, 20 x 20)"},
    {"off the top edge", {5, -10, 30, 20}, "(5, 0, 30 x 10)"},
    {"past the bottom right corner", {90, 70, 40, 40}, "(90, 70, 10 x 10)"},
    {"wholly left of the screen", {-50, 5, 20, 20}, ""},
    {"wholly above the screen", {5, -50, 20, 20}, ""},
    {"wholly right of the screen", {120, 5, 20, 20}, ""},
    {"of no width", {10, 10, 0, 5}, ""},
    {"of no height", {10, 10, 5, 0}, ""},
};
}

TEST(PresentPath, PartsAreCutToTheScreenAndThoseLeftEmptyAreNotSent)
{
    std::vector<TSdl2Rect> sent;
    for (const TPartCase& c : PartCases) {
        PartsToSend(&c.Part, 1, 100, 80, sent);
        EXPECT_EQ(Text(sent), c.Sent) << "for a part " << c.Name;
    }
    PartsToSend(nullptr, 0, 100, 80, sent);
    EXPECT_EQ(Text(sent), "(0, 0, 100 x 80)") << "for the whole screen";
}

TEST(PresentPath, ANewFramebufferIsGivenTheWholeScreen)
{
    TSavedVariables saved;
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    SDL_Surface* screen = SDL_GetVideoSurface();
    ASSERT_NE(screen, nullptr);
    TPresentPath path;
    TSdl2Window window;
    Paint(screen, 10);
    path.Present(screen, nullptr, 0);
    ASSERT_TRUE(path.Direct());
    // SDL2 makes the window's framebuffer anew on a change of mode, even back to the same size.
    const void* before = window.Check(screen).empty() ? window.Identity : nullptr;
    SDL_SetVideoMode(640, 480, 32, 0);
    screen = SDL_SetVideoMode(800, 600, 32, 0);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(window.Check(screen), "");
    ASSERT_NE(window.Identity, before) << "the framebuffer was not made anew";
    Paint(screen, 70);
    const SDL_Rect part{10, 20, 30, 40};
    path.Present(screen, &part, 1);
    ASSERT_TRUE(path.Direct());
    ASSERT_EQ(window.Check(screen), "");
    const SDL_Rect all{0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(screen->h)};
    EXPECT_TRUE(Shows(window, screen, all)) << "a new framebuffer was given only the changed parts";
}

namespace {
// sdl12-compat presents what it was given at its own pace: events are pumped until the window shows
// the screen's pixels at R, within a bound.
bool UntilShown(TSdl2Window& window, SDL_Surface* screen, const SDL_Rect& r)
{
    for (int i = 0; i < 2000; ++i) {
        SDL_PumpEvents();
        if (window.Check(screen).empty() && Shows(window, screen, r)) return true;
        SDL_Delay(1);
    }
    return false;
}
}

TEST(PresentPath, TheFirstPresentThroughSdl12CompatAfterADirectOneGivesItTheWholeScreen)
{
    TSavedVariables saved;
    SDL_Surface* screen = SDL_GetVideoSurface();
    ASSERT_NE(screen, nullptr);
    TPresentPath path;
    TSdl2Window window;
    const SDL_Rect part{10, 20, 30, 40};
    // sdl12-compat is given one picture, then the window is written directly with another, then
    // sdl12-compat presents again, told of one changed part.
    bool direct[3];
    {
        TStdoutCapture output;  // the fallback's own line
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
        Paint(screen, 30);
        path.Present(screen, nullptr, 0);
        direct[0] = path.Direct();
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        Paint(screen, 90);
        path.Present(screen, nullptr, 0);
        direct[1] = path.Direct();
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
        Paint(screen, 160);
        path.Present(screen, &part, 1);
        direct[2] = path.Direct();
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    ASSERT_FALSE(direct[0]);
    ASSERT_TRUE(direct[1]);
    ASSERT_FALSE(direct[2]);
    ASSERT_TRUE(UntilShown(window, screen, part)) << "sdl12-compat never presented the changed part";
    const SDL_Rect all{0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(screen->h)};
    EXPECT_TRUE(Shows(window, screen, all))
        << "the first present after the window was written directly gave sdl12-compat only the changed parts";
}
