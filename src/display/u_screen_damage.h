// SPDX-License-Identifier: GPL-3.0-or-later
// Which parts of the screen a frame changed, so that presenting sends only those to the window. A
// part must be sent when this frame drew on it or the last frame did (its sprites are gone now), or
// when the still scene under it was painted afresh. Rectangles are gathered on a grid of 32-pixel
// tiles and sent as horizontal runs of tiles, at most a few per tile row.
#pragma once
#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

class TDisplay;

// Which 32-pixel tiles of a screen some rectangles touch.
class TTileGrid {
public:
    static constexpr int32_t Tile = 32;
    TTileGrid(int32_t width, int32_t height);
    void Mark(const SDL_Rect& r);
    // The marked tiles as horizontal runs, row by row, cut to the screen.
    std::vector<SDL_Rect> Runs() const;
    // The same runs, with runs of equal extent in consecutive rows joined into one rectangle.
    std::vector<SDL_Rect> Blocks() const;

private:
    int32_t Width, Height, Columns, Rows;
    std::vector<uint8_t> Tiles;
};

class TScreenDamage {
public:
    void Add(const SDL_Rect& r);
    // The whole screen changes this frame.
    void AddAll() { All = true; }
    // Sends this frame's and the last frame's parts to the window, then starts the next frame.
    void Present(TDisplay& display);

    // The parts the last presented frame drew on, as runs of tiles.
    std::vector<SDL_Rect> LastDrawn() const;

    // What the last Present sent: the whole screen, or these rectangles.
    bool SentAll = true;
    std::vector<SDL_Rect> Sent;

private:
    std::vector<SDL_Rect> Current;
    std::vector<SDL_Rect> Previous;
    bool All = true;
    int32_t Width = 0;
    int32_t Height = 0;
};
