// SPDX-License-Identifier: GPL-3.0-or-later
// A floating-point RGBA picture (premultiplied alpha) that every generated image is
// painted on, plus the signed-distance fill that gives all shapes their anti-aliased edges.
#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // straight (not premultiplied) colour
};

inline Rgba rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
Rgba mix(const Rgba& x, const Rgba& y, float t);
Rgba shade(const Rgba& c, float f);  // f > 1 lightens toward white, < 1 darkens
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float smoothstep(float a, float b, float x) {
  float t = clamp01((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}

// Signed distance in pixels: negative inside.
using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<Rgba(float x, float y)>;

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }
  // premultiplied storage
  float* px(int x, int y) { return &data_[(static_cast<size_t>(y) * w_ + x) * 4]; }
  const float* px(int x, int y) const { return &data_[(static_cast<size_t>(y) * w_ + x) * 4]; }
  Rgba get(int x, int y) const;
  void set(int x, int y, const Rgba& c);
  void blend(int x, int y, const Rgba& c, float coverage);
  void clear(const Rgba& c);
  // Composites paint over every pixel where sdf < 0.5, with coverage from the distance.
  void fill(const Sdf& sdf, const Paint& paint, float x0, float y0, float x1, float y1);
  void fill(const Sdf& sdf, const Rgba& c, float x0, float y0, float x1, float y1);
  // Paint over the whole canvas
  void fill(const Sdf& sdf, const Rgba& c) { fill(sdf, c, 0, 0, float(w_), float(h_)); }
  void draw(const Canvas& src, int dx, int dy, float opacity = 1.0f);
  Canvas flippedH() const;
  Canvas scaledDown(int factor) const;   // box filter
  Canvas resized(int nw, int nh) const;  // bilinear, for thumbnails
  Canvas crop(int x, int y, int w, int h) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<float> data_;
};

bool writePng(const std::string& path, const Canvas& c, bool alpha);
