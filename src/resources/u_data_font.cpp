// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_font.h"

#include "u_data_blitlayer.h"
#include "u_data_files.h"
#include "u_data_surface.h"

#include <algorithm>

namespace {
// A glyph taller than this is cut to it: a font image of very tall cells must not make every text huge.
constexpr int32_t MaxCellHeight = 256;
// Text images are clipped to this, twice the widest screen each way; what lies beyond is not drawn.
constexpr int32_t MaxTextWidth = 4096, MaxTextHeight = 4096;

// How many cells of the given size fit the clipped text image.
int64_t Fitting(int64_t wanted, int32_t cell, int32_t limit)
{
    return cell == 0 ? wanted : std::min<int64_t>(wanted, limit / cell);
}
}

TFont::TFont()
    : Big(LoadFontImage("font_big.png")), Medium(LoadFontImage("font_medium.png")),
      Small(LoadFontImage("font_small.png"))
{}

SDL_Surface* TFont::Image(TFontSize size) const
{
    switch (size) {
    case FontBig: return Big.get();
    case FontMedium: return Medium.get();
    default: return Small.get();
    }
}

SDL_Rect TFont::CellSize(TFontSize size) const
{
    const SDL_Surface* image = Image(size);
    SDL_Rect r{0, 0, 0, 0};
    const int32_t height = std::min(image->h, MaxCellHeight);
    r.h = static_cast<Uint16>(height);
    r.w = static_cast<Uint16>(3 * height / 4);
    return r;
}

SDL_Rect TFont::GlyphRect(char c, TFontSize size) const
{
    int32_t code = static_cast<unsigned char>(c);
    if (code < 32 || code > 126) code = 32;
    SDL_Rect r = CellSize(size);
    r.x = static_cast<Sint16>((code - 32) * r.w);
    r.y = 0;
    return r;
}

SDL_Rect TFont::TextSize(const std::string& text, TFontSize size) const
{
    int64_t lines = 1, column = 0, widest = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            column = 0;
        } else if (++column > widest) {
            widest = column;
        }
    }
    SDL_Rect r = CellSize(size);
    r.w = static_cast<Uint16>(r.w * Fitting(widest, r.w, MaxTextWidth));
    r.h = static_cast<Uint16>(r.h * Fitting(lines, r.h, MaxTextHeight));
    return r;
}

SurfacePtr TFont::RenderText(const std::string& text, TFontSize size, Uint32 background) const
{
    const SDL_Rect extent = TextSize(text, size);
    SurfacePtr image = CreateSurface(extent.w, extent.h, true);
    SDL_FillRect(image.get(), nullptr, background);
    const SDL_Rect cell = CellSize(size);
    const int64_t columns = Fitting(INT32_MAX, cell.w, MaxTextWidth), lines = Fitting(INT32_MAX, cell.h, MaxTextHeight);
    int64_t line = 0, column = 0;
    for (char c : text) {
        if (c == '\n') {
            if (++line >= lines) break;
            column = 0;
            continue;
        }
        if (column >= columns) continue;
        const SDL_Rect glyph = GlyphRect(c, size);
        SDL_Rect at{static_cast<Sint16>(column * cell.w), static_cast<Sint16>(line * cell.h), cell.w, cell.h};
        BlitLayer(Image(size), &glyph, image.get(), &at);
        ++column;
    }
    return image;
}
