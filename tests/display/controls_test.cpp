// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_controls_display.h"
#include "u_controls_table.h"
#include "u_data_font.h"
#include "u_data_preferences.h"
#include "u_data_resolution.h"
#include "u_test_env.h"
#include "u_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {
// The tests below read and write relative paths in a scratch folder, so the README and the
// packaging files are reached through the tests' own directory, fixed at build time.
const std::string Source = std::string(FRACASSOR_TESTS_DIR) + "/..";

// A row as the manual page gives it: its keys in bold, where it applies unless throughout the match,
// and its text, backticks turned into italics.
std::string ManualEntry(const TControl& row)
{
    auto roff = [](std::string s) {
        // Backticks are replaced one by one from the left, opening and closing in turn, so "`Alt`
        // key" becomes "\fIAlt\fR key". The loop ends because no replacement contains a backtick.
        for (bool open = true; s.find('`') != std::string::npos; open = !open)
            s.replace(s.find('`'), 1, open ? "\\fI" : "\\fR");
        return s;
    };
    const std::string where = std::string(row.Where) == "match" ? "" : std::string(" (") + row.Where + ")";
    // In roff, .TP takes the next line as the tag and what follows as its indented text, so the
    // line breaks here are part of what is compared.
    return ".TP\n\\fB" + roff(row.Keys) + "\\fR" + where + "\n" + roff(ControlText(row)) + "\n";
}

// Returns only what the command writes to standard output. The exit status is dropped and a pipe
// that cannot be opened gives an empty string, so callers must check the text itself.
std::string CommandOutput(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}
}

TEST(ControlsTable, TheReadmesTablesAreTheGamesList)
{
    const std::string readme = ReadFile(Source + "/README.md");
    std::string made = readme;
    // Without this check, a README that lost its markers could come back unchanged and pass the
    // comparison below.
    ASSERT_TRUE(SpliceControls(made)) << "the README lacks the marker lines of its tables of controls";
    EXPECT_EQ(made, readme)
        << "the README's controls differ from the game's: run fracassor_controls --update README.md";
}

TEST(ControlsTable, TheManualPageHasEveryRowUnderItsGroup)
{
    TScratchDir scratch(false);
    WriteFile("controls.md", ControlsMarkdown());
    // The && unpacks the page only when the script succeeded, and the quotes keep a source path
    // with spaces in one piece.
    const std::string make = "sh '" + Source + "/packaging/manpage.sh' '" + Source +
        "/packaging/fracassor.6.in' controls.md page.6.gz && gzip -dc page.6.gz";
    const std::string page = CommandOutput(make);
    ASSERT_NE(page.find(".SH CONTROLS"), std::string::npos) << page;
    size_t at = 0;
    TControlGroup group = ControlsTable().front().Group;
    // The first heading is looked up here because the loop searches for one only when the group
    // changes. From then on each search starts at the last match, which checks the order as well
    // as the presence of the rows.
    at = page.find(std::string(".SS \"") + ControlGroupTitle(group) + "\"\n");
    for (const TControl& row : ControlsTable()) {
        if (row.Group != group) {
            group = row.Group;
            at = page.find(std::string(".SS \"") + ControlGroupTitle(group) + "\"\n", at);
        }
        ASSERT_NE(at, std::string::npos) << ControlGroupTitle(group);
        at = page.find(ManualEntry(row), at);
        ASSERT_NE(at, std::string::npos) << "missing or out of place: " << ManualEntry(row);
    }
}

TEST(ControlsTable, PlacesAndMoments)
{
    struct TCase {
        const char* Where;
        const char* Moment;
        bool InMatch;
    };
    const TCase cases[] = {{"match", "", true},
                           {"match, dynamite lit", "dynamite lit", true},
                           {"escape menu", "escape menu", false},
                           {"main menu", "main menu", false},
                           {"match set-up", "match set-up", false},
                           {"anywhere", "anywhere", false}};
    for (const TCase& c : cases) {
        // The group stays the same in all cases, so differing answers can come only from Where.
        const TControl row{TControlGroup::Menus, c.Where, "k", "b", ""};
        EXPECT_EQ(ControlMoment(row), c.Moment) << c.Where;
        EXPECT_EQ(ControlInMatch(row), c.InMatch) << c.Where;
    }
}

TEST(ControlsDisplay, WrapTextCutsAtSpacesAndCutsOnlyWordsTooLong)
{
    struct TCase {
        const char* Text;
        size_t Width;
        std::vector<std::string> Lines;
    };
    // "walk left" has 9 characters, so widths 10 and 9 break at the same space, which is dropped.
    // "Alt+Up," is too long for 4 and is cut inside the word, and its rest "Up," stands alone
    // because the next piece does not fit beside it. Empty text still gives one empty line.
    const TCase cases[] = {{"walk left or right", 40, {"walk left or right"}},
                           {"walk left or right", 10, {"walk left", "or right"}},
                           {"walk left or right", 9, {"walk left", "or right"}},
                           {"Alt+Up, Alt+Down", 4, {"Alt+", "Up,", "Alt+", "Down"}},
                           {"", 5, {""}}};
    for (const TCase& c : cases) EXPECT_EQ(WrapText(c.Text, c.Width), c.Lines) << c.Text << " in " << c.Width;
}

// The panel fits the smallest window and the listed ones, and its texts are drawn on it, lighter than
// its shade.
TEST(ControlsDisplay, ThePanelFitsEveryListedWindow)
{
    TScratchDir scratch;
    TPreferences preferences;
    TDisplay display(preferences);
    TFont font;
    TControlsDisplay controls(display, font);
    for (TResolution r = 0; r < ResolutionCount; ++r) {
        preferences.Resolution = r;
        // The new mode must be applied before the extent is read, as the panel is compared with
        // the screen of that mode.
        display.ApplyVideoMode();
        const SDL_Rect panel = controls.Extent();
        EXPECT_GE(panel.x, 0) << ResolutionToStr(r);
        EXPECT_GE(panel.y, 0) << ResolutionToStr(r);
        EXPECT_LE(panel.x + panel.w, display.Screen->w) << ResolutionToStr(r);
        EXPECT_LE(panel.y + panel.h, display.Screen->h) << ResolutionToStr(r);
    }
    preferences.Resolution = 0;
    display.ApplyVideoMode();
    // On a black screen, any light pixel counted below must come from Draw.
    SDL_FillRect(display.Screen, nullptr, SDL_MapRGB(display.Screen->format, 0, 0, 0));
    controls.Draw();
    const SDL_Rect panel = controls.Extent();
    int lit = 0;
    for (int y = panel.y; y < panel.y + panel.h; ++y)
        for (int x = panel.x; x < panel.x + panel.w; ++x) {
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(PixelAt(display.Screen, x, y), display.Screen->format, &r, &g, &b);
            // A pixel counts only when all three channels exceed 128, so a strong single colour
            // does not pass for text.
            lit += r > 128 && g > 128 && b > 128;
        }
    // The threshold is a fiftieth of the area: a panel of 500 x 400 needs more than 4000 light
    // pixels.
    EXPECT_GT(lit, panel.w * panel.h / 50) << "the texts show on the panel";
}
