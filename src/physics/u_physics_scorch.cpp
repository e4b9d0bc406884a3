// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_scorch.h"

#include "u_physics_data.h"

#include <algorithm>
#include <cstddef>

namespace {
// Keeps one byte per terrain pixel, row by row, holding the percent it is already darkened, so
// that a new scorch applies only the step still lacking. Darken compares the wanted percent with
// that byte, fetches the colour table for the step from Table and passes it to DarkenPixel. Forget
// and ForgetRect set bytes back to 0, and the next scorch there counts from the full colour.
constexpr size_t LevelCount = TScorch::Deepest + 1;
}

TScorch::TScorch(const SDL_Surface* terrain)
    : Width(terrain->w), Height(terrain->h), Levels(static_cast<size_t>(Width) * static_cast<size_t>(Height), 0)
{}

bool TScorch::Inside(int32_t x, int32_t y) const
{
    // A negative coordinate becomes a huge unsigned number, so one comparison per axis rejects
    // both sides.
    return static_cast<uint32_t>(x) < static_cast<uint32_t>(Width) &&
        static_cast<uint32_t>(y) < static_cast<uint32_t>(Height);
}

int32_t TScorch::Level(int32_t x, int32_t y) const
{
    return Inside(x, y) ? Levels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)] : 0;
}

const TScorch::TTable& TScorch::Table(int32_t from, int32_t to)
{
    if (Tables.empty()) {
        Tables.resize(LevelCount * LevelCount);
        Built.assign(LevelCount * LevelCount, false);
    }
    // Row from, column to: with 101 levels the step from 20 to 50 is table 20 * 101 + 50 = 2070.
    const size_t i = static_cast<size_t>(from) * LevelCount + static_cast<size_t>(to);
    if (!Built[i]) {
        for (int32_t c = 0; c < 256; ++c) Tables[i][static_cast<size_t>(c)] = Deeper(static_cast<uint8_t>(c), from, to);
        Built[i] = true;
    }
    return Tables[i];
}

void TScorch::Darken(SDL_Surface* terrain, int32_t x, int32_t y, int32_t percent)
{
    if (!Inside(x, y)) return;
    const int32_t to = std::min(percent, Deepest);
    uint8_t& level = Levels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
    if (to <= level) return;
    // The level rises only when DarkenPixel reports success; otherwise the record would claim a
    // scorch the pixel lacks.
    if (DarkenPixel(terrain, x, y, Table(level, to).data())) level = static_cast<uint8_t>(to);
}

void TScorch::Forget(int32_t x, int32_t y)
{
    if (Inside(x, y)) Levels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)] = 0;
}

void TScorch::ForgetRect(int32_t x, int32_t y, int32_t w, int32_t h)
{
    const int32_t x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int32_t x1 = std::min(x + w, Width), y1 = std::min(y + h, Height);
    for (int32_t row = y0; row < y1; ++row)
        std::fill_n(Levels.begin() + static_cast<ptrdiff_t>(row) * Width + x0, std::max(x1 - x0, 0), uint8_t{0});
}
