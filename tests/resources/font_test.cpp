// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap fonts on a strip built here: cell sizes, glyph places, text extents and rendering to the pixel.
#include "u_data_font.h"
#include "u_data_surface.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

namespace {
// A strip of 95 cells of the given height; every cell is filled with a colour naming its code, except its
// first column, which is transparent.
SurfacePtr FontStrip(int height)
{
    const int cell = 3 * height / 4;
    SurfacePtr s = CreateSurface(95 * cell, height, true);
    SDL_FillRect(s.get(), nullptr, 0);
    for (int code = 32; code <= 126; ++code) {
        SDL_Rect r{static_cast<Sint16>((code - 32) * cell + 1), 0, static_cast<Uint16>(cell - 1),
                   static_cast<Uint16>(height)};
        SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, code, 255 - code, 9, 255));
    }
    return s;
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TStdoutCapture quiet;  // no data here: the three images are reported missing
        Font = std::make_unique<TFont>();
        const std::vector<std::string> lines = quiet.Lines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "Loading data/fonts/font_big.png failed.");
        EXPECT_EQ(lines[1], "Loading data/fonts/font_medium.png failed.");
        EXPECT_EQ(lines[2], "Loading data/fonts/font_small.png failed.");
        Font->Big = FontStrip(32);
        Font->Medium = FontStrip(8);
        Font->Small = FontStrip(7);
    }

    Uint32 Glyph(SDL_Surface* s, int code) const { return SDL_MapRGBA(s->format, code, 255 - code, 9, 255); }

    TScratchDir Dir{false};
    std::unique_ptr<TFont> Font;
};
}

TEST_F(FontTest, CellSizeIsThreeQuartersOfTheHeight)
{
    const struct {
        TFontSize Size;
        int W, H;
    } cases[] = {{FontBig, 24, 32}, {FontMedium, 6, 8}, {FontSmall, 5, 7}};
    for (const auto& c : cases) {
        const SDL_Rect r = Font->CellSize(c.Size);
        EXPECT_EQ(r.w, c.W);
        EXPECT_EQ(r.h, c.H);
    }
}

TEST_F(FontTest, GlyphRectTreatsUnprintableAsBlank)
{
    const std::pair<char, int> cases[] = {{' ', 0},    {'!', 24},   {'A', 33 * 24}, {'~', 2256},
                                          {'\x1f', 0}, {'\x7f', 0}, {'\xe9', 0},    {'\r', 0}};
    for (const auto& [c, x] : cases) {
        const SDL_Rect r = Font->GlyphRect(c, FontBig);
        EXPECT_EQ(r.x, x) << int(static_cast<unsigned char>(c));
        EXPECT_EQ(r.y, 0);
        EXPECT_EQ(r.w, 24);
        EXPECT_EQ(r.h, 32);
    }
}

TEST_F(FontTest, TextSizeCountsColumnsOfTheLongestLineAndLines)
{
    const struct {
        std::string Text;
        int Columns, Lines;
    } cases[] = {{"", 0, 1},          {"a", 1, 1},    {"ab\n", 2, 2}, {"ab\nc", 2, 2},
                 {"a\nbcd\ne", 3, 3}, {"\n\n", 0, 3}, {"a\rb", 3, 1}, {"\xe9t\xe9", 3, 1}};
    for (const auto& c : cases) {
        const SDL_Rect r = Font->TextSize(c.Text, FontMedium);
        EXPECT_EQ(r.w, 6 * c.Columns) << c.Text;
        EXPECT_EQ(r.h, 8 * c.Lines) << c.Text;
    }
}

TEST_F(FontTest, RenderTextOverTransparentKeepsTheGlyphs)
{
    SurfacePtr image = Font->RenderText("AB\nC", FontMedium, 0);
    ASSERT_EQ(image->w, 12);
    ASSERT_EQ(image->h, 16);
    SDL_Surface* s = image.get();
    EXPECT_EQ(PixelAt(s, 1, 0), Glyph(s, 'A'));
    EXPECT_EQ(PixelAt(s, 5, 7), Glyph(s, 'A'));
    EXPECT_EQ(PixelAt(s, 7, 3), Glyph(s, 'B'));
    EXPECT_EQ(PixelAt(s, 1, 8), Glyph(s, 'C'));
    EXPECT_EQ(PixelAt(s, 0, 0), 0u);  // the glyph's own transparent column
    EXPECT_EQ(PixelAt(s, 6, 4), 0u);
    EXPECT_EQ(PixelAt(s, 7, 8), 0u);  // no glyph under B
    EXPECT_EQ(PixelAt(s, 11, 15), 0u);
}

TEST_F(FontTest, RenderTextOverOpaqueBackgroundBlends)
{
    SurfacePtr probe = CreateSurface(1, 1, true);
    const Uint32 background = SDL_MapRGBA(probe->format, 1, 2, 3, 255);
    SurfacePtr image = Font->RenderText("\xe9~\r", FontSmall, background);
    ASSERT_EQ(image->w, 15);
    ASSERT_EQ(image->h, 7);
    SDL_Surface* s = image.get();
    EXPECT_EQ(PixelAt(s, 0, 0), background);
    EXPECT_EQ(PixelAt(s, 1, 0), Glyph(s, ' '));  // an accented letter is a blank cell
    EXPECT_EQ(PixelAt(s, 5, 0), background);
    EXPECT_EQ(PixelAt(s, 6, 6), Glyph(s, '~'));
    EXPECT_EQ(PixelAt(s, 11, 2), Glyph(s, ' '));  // so is a carriage return
}

TEST_F(FontTest, EmptyTextIsZeroWideAndOneCellHigh)
{
    SurfacePtr image = Font->RenderText("", FontBig, 0);
    EXPECT_EQ(image->w, 0);
    EXPECT_EQ(image->h, 32);
    SurfacePtr twoLines = Font->RenderText("x\n", FontBig, 0);
    EXPECT_EQ(twoLines->w, 24);
    EXPECT_EQ(twoLines->h, 64);
}

TEST(FontWithoutData, RendersNothingWithoutCrashing)
{
    TScratchDir dir(false);
    std::unique_ptr<TFont> font;
    {
        TStdoutCapture quiet;
        font = std::make_unique<TFont>();
    }
    SurfacePtr image = font->RenderText("Hello\nworld", FontSmall, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 0);
    EXPECT_EQ(image->h, 0);
}

// Texts wider or taller than an image can be are clipped to 4096 pixels each way: the image exists, its size
// is what TextSize says, and the first glyphs are drawn.
TEST_F(FontTest, OverLongTextIsClippedNeverLost)
{
    std::string noise;
    for (int i = 0; i < 200 * 1024; ++i) noise += static_cast<char>((i * 7919 + i / 13) % 256);
    const struct {
        std::string Text;
        TFontSize Size;
        int W, H;
    } cases[] = {
        {std::string(683, 'W'), FontBig, 4080, 32},     // 170 cells of 24
        {std::string(1093, 'm'), FontMedium, 4092, 8},  // 682 cells of 6
        {std::string(6000, '\n'), FontSmall, 0, 4095},  // 585 lines of 7
        {noise, FontMedium, -1, 4096},                  // its widest line depends on where the line feeds fall
    };
    for (const auto& c : cases) {
        SurfacePtr image = Font->RenderText(c.Text, c.Size, 0);
        ASSERT_NE(image, nullptr) << c.Text.size();
        if (c.W >= 0) {
            EXPECT_EQ(image->w, c.W) << c.Text.size();
        }
        EXPECT_LE(image->w, 4096);
        EXPECT_EQ(image->h, c.H) << c.Text.size();
        const SDL_Rect extent = Font->TextSize(c.Text, c.Size);
        EXPECT_EQ(extent.w, image->w);
        EXPECT_EQ(extent.h, image->h);
    }
    SurfacePtr title = Font->RenderText(std::string(683, 'W'), FontBig, 0);
    EXPECT_EQ(PixelAt(title.get(), 1, 0), Glyph(title.get(), 'W'));
    EXPECT_EQ(PixelAt(title.get(), 4080 - 24 + 1, 0), Glyph(title.get(), 'W'));
}

// A font image of very tall cells gives cells of at most 256 pixels, so every text still fits.
TEST_F(FontTest, TallCellsAreCapped)
{
    Font->Medium = CreateSurface(100, 8000, true);
    const SDL_Rect cell = Font->CellSize(FontMedium);
    EXPECT_EQ(cell.w, 192);
    EXPECT_EQ(cell.h, 256);
    SurfacePtr image = Font->RenderText("Play !", FontMedium, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 6 * 192);
    EXPECT_EQ(image->h, 256);
}
