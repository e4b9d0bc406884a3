// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the terrain fields: a field is negative inside the ground, roughly in pixels,
// so shapes combine with min (add ground), max with a negated shape (carve air) and smin (rounded joins).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "canvas.h"
#include "noise.h"

inline float noise2(float x, float y, uint32_t seed, float scale, int oct = 4) {
  return fbm(x / scale, y / scale, seed, oct) - 0.5f;
}

// 0 along the noise's middle value, 1 far from it: sharp crests when inverted.
inline float ridged(float x, float y, uint32_t seed, float scale, int oct = 4) {
  return 1 - std::abs(2 * fbm(x / scale, y / scale, seed, oct) - 1);
}

// Smooth union of two fields, keeps joins between rocks rounded.
inline float smin(float a, float b, float k) {
  float h = clamp01(0.5f + 0.5f * (b - a) / k);
  return b + (a - b) * h - k * h * (1 - h);
}

inline float blob(float x, float y, float cx, float cy, float rx, float ry) {
  float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
}

inline float slab(float x, float y, float x0, float y0, float x1, float y1) {
  return std::max(std::max(x0 - x, x - x1), std::max(y0 - y, y - y1));
}

inline float segment(float x, float y, float ax, float ay, float bx, float by, float r) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t) - r;
}

inline float carve(float f, float hole) { return std::max(f, -hole); }

// A hollow in the rock about the size of the ellipse of radii rx, ry round (cx, cy), but of its own
// shape: the outline swells and pinches with the direction and wanders with a warp of the plane, both
// from the seed, and the floor lies level where fallen rock has settled, a little tilted. Negative
// inside.
inline float hollow(float x, float y, float cx, float cy, float rx, float ry, uint32_t seed) {
  float wx = x + 0.25f * rx * noise2(x, y, seed, 0.6f * rx, 3),
        wy = y + 0.25f * ry * noise2(x, y, seed + 1, 0.6f * ry, 3);
  float dx = (wx - cx) / rx, dy = (wy - cy) / ry;
  float a = std::atan2(dy, dx);
  float lobes = 1 + 0.9f * noise2(50 * std::cos(a), 50 * std::sin(a), seed + 2, 35, 2);
  float d = (std::sqrt(dx * dx + dy * dy) - lobes) * std::min(rx, ry);
  float tilt = 0.16f * (hashUnit(int(seed), 1, seed + 3) - 0.5f);
  float floor = cy + ry * (0.35f + 0.2f * hashUnit(int(seed), 2, seed + 4)) + tilt * (x - cx);
  return std::max(d, y - floor);
}

// Ground that stays away from the left and right edges of the map, so water shows at both sides.
inline float sideFalloff(float x, float w, float margin) {
  float e = std::min(x, w - x);
  return e < margin ? (margin - e) * 1.2f : 0.0f;
}

// Pulls a height toward steps of `step` pixels: flat ledges with short slopes between them.
inline float terraced(float h, float step, float amount) {
  float t = h / step, f = t - std::floor(t);
  float s = std::floor(t) + smoothstep(0.7f, 1.0f, f);
  return h + (s * step - h) * amount;
}

// A height along x, tabulated once per pixel column: fields read it for every pixel.
class Profile {
 public:
  Profile(int w, const std::function<float(float)>& fn) : v_(size_t(w) + 1) {
    for (int x = 0; x <= w; ++x) v_[size_t(x)] = fn(float(x));
  }
  float operator()(float x) const {
    float c = std::clamp(x, 0.0f, float(v_.size() - 1) - 0.001f);
    int i = int(c);
    return v_[size_t(i)] + (v_[size_t(i) + 1] - v_[size_t(i)]) * (c - float(i));
  }

 private:
  std::vector<float> v_;
};

struct Knot {
  float x, y;
};
// A height through the given knots (sorted by x), eased between them, level beyond the ends.
inline float throughKnots(const std::vector<Knot>& k, float x) {
  if (x <= k.front().x) return k.front().y;
  for (size_t i = 1; i < k.size(); ++i)
    if (x <= k[i].x) return k[i - 1].y + (k[i].y - k[i - 1].y) * smoothstep(k[i - 1].x, k[i].x, x);
  return k.back().y;
}
