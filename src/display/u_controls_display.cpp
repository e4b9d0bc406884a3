// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_controls_display.h"

#include "u_alpha_blit.h"
#include "u_controls_table.h"
#include "u_data_surface.h"
#include "u_window.h"

#include <algorithm>

namespace {
constexpr int32_t Margin = 8;  // between the panel and the screen's edges
constexpr int32_t Padding = 12;
constexpr int32_t ColumnGap = 16;
constexpr const char* Title = "Controls";
// The panel covers the paused notice, so it says so itself.
constexpr const char* CloseHint = "Game paused - F1 or Escape: back to the match";

constexpr TControlsStyle LargeStyle{FontBig, FontBig, FontMedium, 1300};
constexpr TControlsStyle SmallStyle{FontMedium, FontMedium, FontSmall, 1000};

// What the match shows of a row: its brief, and when it applies if not throughout the match.
std::string ShownText(const TControl& row)
{
    const std::string moment = ControlMoment(row);
    return moment.empty() ? row.Brief : std::string(row.Brief) + " (" + moment + ")";
}
}

// Fills each line greedily, counting characters. "back to the match" at width 7 gives "back to"
// (exactly 7 fits), "the" and "match".
std::vector<std::string> WrapText(const std::string& text, size_t width)
{
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    // A width of zero would leave the cutting loop below erasing nothing, without end.
    width = std::max<size_t>(width, 1);
    while (at < text.size()) {
        // After the last space find returns npos; the clamp makes the rest of the text the last
        // word, and at then steps past the end and stops the loop.
        const size_t end = std::min(text.find(' ', at), text.size());
        std::string word = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        // A word this long has already pushed out any pending line, so its pieces follow in order;
        // what is left of it starts a line that later words can join.
        while (word.size() > width) {
            lines.push_back(word.substr(0, width));
            word.erase(0, width);
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // Empty text still yields one empty line, so a row always takes at least one line of height.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

TControlsDisplay::TControlsDisplay(TDisplay& display, TFont& font) : Display(display), Font(font) {}

void TControlsDisplay::AddLine(const std::string& text, TFontSize size, int32_t x, int32_t y)
{
    if (text.empty()) return;
    Lines.push_back(TLine{Font.RenderText(text, size, 0), x, y});
}

// Columns are counted in characters and placed by the cell width, which relies on every letter of
// a font having the same width. The whole table is scanned once per group, so its rows need not be
// sorted by group.
int32_t TControlsDisplay::LayoutRows(const TControlsStyle& style, int32_t y, int32_t keyChars, int32_t textChars)
{
    const SDL_Rect cell = Font.CellSize(style.Row);
    const int32_t groupH = Font.CellSize(style.Group).h;
    const int32_t textX = Padding + keyChars * cell.w + ColumnGap;
    const int32_t top = y;
    for (size_t g = 0; g < ControlGroupCount; ++g) {
        const auto group = static_cast<TControlGroup>(g);
        y += 4;
        AddLine(ControlGroupTitle(group), style.Group, Padding, y);
        y += groupH + 2;
        for (const TControl& row : ControlsTable()) {
            if (row.Group != group || !ControlInMatch(row)) continue;
            const std::vector<std::string> keys = WrapText(row.Keys, static_cast<size_t>(keyChars));
            const std::vector<std::string> text = WrapText(ShownText(row), static_cast<size_t>(textChars));
            for (size_t i = 0; i < keys.size(); ++i) AddLine(keys[i], style.Row, Padding, y + cell.h * int32_t(i));
            for (size_t i = 0; i < text.size(); ++i) AddLine(text[i], style.Row, textX, y + cell.h * int32_t(i));
            // The taller column sets the row's height: one line of keys beside three of text moves
            // y down three cells.
            y += cell.h * static_cast<int32_t>(std::max(keys.size(), text.size()));
        }
    }
    return y - top;
}

// The key column is as wide as the longest keys, up to two fifths of the panel; the texts take the rest.
// Returns the panel's size.
SDL_Rect TControlsDisplay::LayoutIn(const TControlsStyle& style, int32_t screenW)
{
    // Layout may call this twice, and the lines of the first attempt must not stay under the
    // second.
    Lines.clear();
    const int32_t width = std::min(screenW - 2 * Margin, style.MaxWidth);
    const int32_t cell = Font.CellSize(style.Row).w;
    const int32_t content = width - 2 * Padding;
    int32_t keyChars = 1;
    for (const TControl& row : ControlsTable())
        if (ControlInMatch(row))
            keyChars = std::max<int32_t>(keyChars, static_cast<int32_t>(std::string(row.Keys).size()));
    // With a width of 1000 the content is 976; at 8 pixels a letter the keys get at most 48
    // characters, and the text then (976 - 384 - 16) / 8 = 72.
    keyChars = std::min(keyChars, content * 2 / 5 / cell);
    const int32_t textChars = (content - keyChars * cell - ColumnGap) / cell;

    const int32_t titleH = Font.CellSize(style.Title).h, hintH = Font.CellSize(FontSmall).h;
    AddLine(Title, style.Title, Padding, Padding);
    // Set against the right padding and centred on the title's height.
    AddLine(CloseHint, FontSmall,
            width - Padding - static_cast<int32_t>(std::string(CloseHint).size()) * Font.CellSize(FontSmall).w,
            Padding + (titleH - hintH) / 2);
    const int32_t height = Padding + titleH + LayoutRows(style, Padding + titleH, keyChars, textChars) + Padding;
    return SDL_Rect{0, 0, static_cast<Uint16>(width), static_cast<Uint16>(height)};
}

// The larger letters where the screen has room for them, the small ones otherwise.
void TControlsDisplay::Layout()
{
    const SDL_Surface* screen = Display.Screen;
    // Remembered so that Extent can tell when the screen has changed size.
    LaidW = screen->w;
    LaidH = screen->h;
    SDL_Rect size = LayoutIn(LargeStyle, screen->w);
    if (size.h > screen->h - 2 * Margin) size = LayoutIn(SmallStyle, screen->w);
    Rect = SDL_Rect{static_cast<Sint16>((screen->w - size.w) / 2), static_cast<Sint16>((screen->h - size.h) / 2),
                    size.w, size.h};
    // Made only once the style is settled, since its size is that of the layout kept.
    Shade = CreateSurface(size.w, size.h, true);
    SDL_FillRect(Shade.get(), nullptr, SDL_MapRGBA(Shade->format, 8, 14, 30, 236));
    RoundCorners(Shade.get(), 6);
}

// Lays out lazily: LaidW and LaidH start at -1, which no screen matches, so the first call always
// builds Lines, Shade and Rect.
SDL_Rect TControlsDisplay::Extent()
{
    if (Display.Screen->w != LaidW || Display.Screen->h != LaidH) Layout();
    return Rect;
}

void TControlsDisplay::Draw()
{
    // Extent must come first, as it may replace the Shade and Lines drawn below.
    const SDL_Rect panel = Extent();
    SDL_Rect at = panel;
    BlitAlpha(Shade.get(), nullptr, Display.Screen, &at);
    for (const TLine& line : Lines) {
        at = SDL_Rect{static_cast<Sint16>(panel.x + line.X), static_cast<Sint16>(panel.y + line.Y), 0, 0};
        BlitAlpha(line.Image.get(), nullptr, Display.Screen, &at);
    }
}
