// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding the game's way: halves to even, as every pixel, damage and angle computation expects.
#pragma once
#include <cmath>
#include <cstdint>

inline int32_t Round(double x) { return static_cast<int32_t>(std::nearbyint(x)); }
inline int32_t Trunc(double x) { return static_cast<int32_t>(std::trunc(x)); }
