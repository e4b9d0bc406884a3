// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_resolution.h"

#include <array>

namespace {
// Maps a one-byte resolution index to its size in pixels and to the text form "800 x 600", and
// back. The position in the table is the index, so reordering rows changes what a stored index
// means. Reading a text compares it with the texts the writer produces, so the two cannot drift
// apart.
struct TSize {
    int32_t W, H;
};
constexpr std::array<TSize, ResolutionCount> Sizes{{{800, 600},
                                                    {1024, 600},
                                                    {1024, 768},
                                                    {1280, 720},
                                                    {1280, 768},
                                                    {1280, 800},
                                                    {1280, 960},
                                                    {1600, 600},
                                                    {1600, 900},
                                                    {1600, 1200},
                                                    {1680, 1050},
                                                    {1920, 1080},
                                                    {1920, 1200},
                                                    {2048, 768},
                                                    {2048, 1080},
                                                    {2048, 1536}}};
}

std::string ResolutionToStr(TResolution index)
{
    if (index >= ResolutionCount) return "Out of range";
    return std::to_string(Sizes[index].W) + " x " + std::to_string(Sizes[index].H);
}

TResolution StrToResolution(const std::string& text, TResolution fallback)
{
    // The match is exact: "1024 x 768" gives 2, while "1024x768" without spaces gives the
    // fallback, which is returned unchecked.
    for (int i = 0; i < ResolutionCount; ++i)
        if (ResolutionToStr(static_cast<TResolution>(i)) == text) return static_cast<TResolution>(i);
    return fallback;
}

void ResolutionToSize(TResolution index, int32_t& width, int32_t& height)
{
    // An index past the table yields 0 x 0 instead of reading beyond its end.
    width = index < ResolutionCount ? Sizes[index].W : 0;
    height = index < ResolutionCount ? Sizes[index].H : 0;
}

bool LargestResolutionWithin(int32_t width, int32_t height, TResolution& index)
{
    int64_t best = 0;
    for (int i = 0; i < ResolutionCount; ++i) {
        int32_t w = 0, h = 0;
        ResolutionToSize(static_cast<TResolution>(i), w, h);
        // Areas decide, not table order: within 1600 x 800, 1280 x 800 (1024000 pixels) is kept
        // and the later 1600 x 600 (960000) is skipped.
        if (w > width || h > height || int64_t{w} * h < best) continue;
        best = int64_t{w} * h;
        index = static_cast<TResolution>(i);
    }
    // When nothing fits, best is still 0 and index keeps the caller's value.
    return best > 0;
}
