// SPDX-License-Identifier: GPL-3.0-or-later
// The last five messages of a match, drawn top-left, oldest on top; every message also goes to
// standard output. Owned by the game screen; the physics driver and its engines write to it.
#pragma once
#include "u_sdl_handles.h"

#include <array>
#include <cstdint>
#include <string>

class TFont;

class TMessageList {
public:
    explicit TMessageList(const TFont& font);
    TMessageList(const TMessageList&) = delete;
    TMessageList& operator=(const TMessageList&) = delete;

    void Add(const std::string& text);
    void Draw(SDL_Surface* screen) const;

    static constexpr int32_t Slots = 5;
    const TFont& Font;
    std::array<SurfacePtr, Slots> Images;
    std::array<std::string, Slots> Texts;
    int32_t First = -1;
    int32_t Last = -1;
    int32_t X = 0;
    int32_t Y = 0;
};
