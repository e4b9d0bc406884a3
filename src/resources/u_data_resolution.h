// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen screen resolutions the settings can name, by index.
#pragma once
#include <cstdint>
#include <string>

using TResolution = uint8_t;
constexpr int ResolutionCount = 16;

std::string ResolutionToStr(TResolution index);
TResolution StrToResolution(const std::string& text, TResolution fallback);
void ResolutionToSize(TResolution index, int32_t& width, int32_t& height);
// The resolution of the largest area (the later one of equal areas) within width x height; false when
// not even the smallest fits.
bool LargestResolutionWithin(int32_t width, int32_t height, TResolution& index);
