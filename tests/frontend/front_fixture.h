// SPDX-License-Identifier: GPL-3.0-or-later
// Ground of the front-end tests: a scratch folder with a small data directory drawn by the test (plain
// colour images, a bitmap font of 20-pixel cells), the four shared objects of the screens, and events
// built and queued the way SDL delivers them.
#pragma once
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_sound.h"
#include "u_test_env.h"
#include "u_test_events.h"
#include "u_test_png.h"
#include "u_window.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>

namespace front {

inline void MakeDirs(const std::string& path)
{
    std::string partial;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') mkdir(partial.c_str(), 0755);
        if (i < path.size()) partial += path[i];
    }
}

// A w x h PNG of one colour, alpha included.
inline void WriteImage(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    SavePng(s, path);
    SDL_FreeSurface(s);
}

// A font strip of 95 cells of 15 x 20 pixels (or the size given), each cell white.
inline void WriteFonts(int cellWidth = 15, int cellHeight = 20)
{
    MakeDirs("data/fonts");
    for (const char* name : {"font_big.png", "font_medium.png", "font_small.png"})
        WriteImage(std::string("data/fonts/") + name, 95 * cellWidth, cellHeight, 255, 255, 255);
}

inline void FlushEvents()
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
}

// Queues the event; a key press is queued as a tap, its release right behind it, as a keyboard sends it.
inline void Queue(SDL_Event e)
{
    SDL_PushEvent(&e);
    if (e.type != SDL_KEYDOWN) return;
    e.type = e.key.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

inline Uint32 Rgb(SDL_Surface* s, int x, int y)
{
    Uint8 r, g, b;
    SDL_GetRGB(PixelAt(s, x, y), s->format, &r, &g, &b);
    return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
}

// The shared objects every screen is built with, in a scratch folder holding a drawn data directory.
class TScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFonts();
        Context = std::make_unique<TContext>();
        Display = std::make_unique<TDisplay>(*Context->Preferences);
        Font = std::make_unique<TFont>();
        Noise = std::make_unique<TNoise>(*Context->Preferences);
        FlushEvents();
    }
    void TearDown() override
    {
        FlushEvents();
        Noise.reset();
        Font.reset();
        Display.reset();
        Context.reset();
    }

    TScratchDir Scratch{false};
    std::unique_ptr<TContext> Context;
    std::unique_ptr<TDisplay> Display;
    std::unique_ptr<TFont> Font;
    std::unique_ptr<TNoise> Noise;
};

}  // namespace front
