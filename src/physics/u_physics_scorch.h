// SPDX-License-Identifier: GPL-3.0-or-later
// How deeply each pixel of the terrain is scorched: percent below the colour it had before any crater
// reached it. A pixel keeps only its deepest scorch, so that rims laid over rims (the puffs of one
// explosion, explosion after explosion on one spot) leave the ground no darker than the deepest rim
// that reached it, instead of multiplying it down to black.
#pragma once
#include <SDL/SDL.h>

#include <array>
#include <cstdint>
#include <vector>

class TScorch {
public:
    static constexpr int32_t Deepest = 100;

    explicit TScorch(const SDL_Surface* terrain);

    // Scorches a solid pixel to the percent (at most Deepest) below its first colour, unless it is
    // scorched that deeply already; empty pixels and points outside are left alone.
    void Darken(SDL_Surface* terrain, int32_t x, int32_t y, int32_t percent);
    // The ground of the pixel is gone: whatever comes there later (a grave) starts unscorched.
    void Forget(int32_t x, int32_t y);
    // Forget over a rectangle, clipped to the terrain.
    void ForgetRect(int32_t x, int32_t y, int32_t w, int32_t h);
    int32_t Level(int32_t x, int32_t y) const;

private:
    using TTable = std::array<uint8_t, 256>;
    const TTable& Table(int32_t from, int32_t to);
    bool Inside(int32_t x, int32_t y) const;

    int32_t Width, Height;
    std::vector<uint8_t> Levels;
    // One look-up table per step from one level to a deeper one, made when a rim first needs it.
    std::vector<TTable> Tables;
    std::vector<bool> Built;
};
