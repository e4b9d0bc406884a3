// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_screen_damage.h"

#include "u_window.h"

#include <algorithm>

// Collects the rectangles a frame draws on and turns them into tile runs to send to the window.
// Add fills Current during the frame; Present sends Current together with Previous and then makes
// Current the new Previous. LastDrawn reads Previous, so between two calls of Present it describes
// the frame presented last.
void TScreenDamage::Add(const SDL_Rect& r)
{
    Current.push_back(r);
}

// Sizes are rounded up, so a part tile at the edge gets its own cell: a width of 100 makes 4
// columns.
TTileGrid::TTileGrid(int32_t width, int32_t height)
    : Width(width), Height(height), Columns((width + Tile - 1) / Tile), Rows((height + Tile - 1) / Tile),
      Tiles(static_cast<size_t>(Columns * Rows), 0)
{}

void TTileGrid::Mark(const SDL_Rect& r)
{
    const int32_t x0 = std::max<int32_t>(r.x, 0), y0 = std::max<int32_t>(r.y, 0);
    const int32_t x1 = std::min<int32_t>(r.x + r.w, Width), y1 = std::min<int32_t>(r.y + r.h, Height);
    // Rectangles that are empty or wholly off the screen mark nothing.
    if (x0 >= x1 || y0 >= y1) return;
    // The last pixel is x1 - 1, so a rectangle covering x 0 to 31 touches column 0 and not column
    // 1.
    for (int32_t ty = y0 / Tile; ty <= (y1 - 1) / Tile; ++ty)
        for (int32_t tx = x0 / Tile; tx <= (x1 - 1) / Tile; ++tx) Tiles[ty * Columns + tx] = 1;
}

std::vector<SDL_Rect> TTileGrid::Runs() const
{
    std::vector<SDL_Rect> runs;
    for (int32_t ty = 0; ty < Rows; ++ty) {
        for (int32_t tx = 0; tx < Columns;) {
            if (!Tiles[ty * Columns + tx]) {
                ++tx;
                continue;
            }
            const int32_t start = tx;
            while (tx < Columns && Tiles[ty * Columns + tx]) ++tx;
            const int32_t x = start * Tile, y = ty * Tile;
            // The last column and row may be cut short: on a screen 100 wide, a run of columns 2
            // and 3 starts at 64 and is 36 wide.
            runs.push_back(SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y),
                                    static_cast<Uint16>(std::min(tx * Tile, Width) - x),
                                    static_cast<Uint16>(std::min(y + Tile, Height) - y)});
        }
    }
    return runs;
}

std::vector<SDL_Rect> TTileGrid::Blocks() const
{
    std::vector<SDL_Rect> blocks;
    size_t open = 0;
    for (const SDL_Rect& run : Runs()) {
        // Blocks still open end on the row just above this run's; only those can grow.
        bool joined = false;
        for (size_t i = open; i < blocks.size() && !joined; ++i) {
            SDL_Rect& b = blocks[i];
            // Runs at y 0 and y 32 with the same x and width become one block 64 high; a different
            // width starts a new block.
            if (b.x == run.x && b.w == run.w && b.y + b.h == run.y) {
                b.h = static_cast<Uint16>(b.h + run.h);
                joined = true;
            }
        }
        if (!joined) blocks.push_back(run);
        while (open < blocks.size() && blocks[open].y + blocks[open].h < run.y) ++open;
    }
    return blocks;
}

std::vector<SDL_Rect> TScreenDamage::LastDrawn() const
{
    TTileGrid tiles(Width, Height);
    for (const SDL_Rect& r : Previous) tiles.Mark(r);
    return tiles.Runs();
}

void TScreenDamage::Present(TDisplay& display)
{
    const SDL_Surface* screen = display.Screen;
    // After a change of size the old rectangles no longer describe the window, so everything is
    // sent.
    if (screen->w != Width || screen->h != Height) {
        Width = screen->w;
        Height = screen->h;
        All = true;
    }
    Sent.clear();
    SentAll = All;
    if (SentAll) {
        display.SendToWindow(nullptr, 0);
    } else {
        TTileGrid tiles(Width, Height);
        for (const SDL_Rect& r : Current) tiles.Mark(r);
        for (const SDL_Rect& r : Previous) tiles.Mark(r);
        Sent = tiles.Runs();
        display.SendToWindow(Sent.data(), static_cast<int>(Sent.size()));
    }
    // Done even when the whole screen was sent, because the next frame must still clear what this
    // one drew.
    Previous.swap(Current);
    Current.clear();
    All = false;
}
