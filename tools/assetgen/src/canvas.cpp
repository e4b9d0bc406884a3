// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <png.h>

#include <cstdio>
#include <memory>

// Does the arithmetic on the floating-point pictures, from mixing colours and painting by coverage
// to resampling and PNG output. Pixels are stored premultiplied while callers pass and receive
// straight colours, so set and blend multiply by alpha and get divides it out again. Drawing and
// averaging work directly on the stored values, which keeps transparent pixels from tinting their
// neighbours. Values stay floating point until writePng turns them into bytes.
Rgba mix(const Rgba& x, const Rgba& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// From 1 up, f - 1 is the share of the way to white: 1.22 takes 0.5 to 0.61, and 2 or more gives
// white. Below 1 it multiplies, so 0.78 takes 0.5 to 0.39. Alpha is kept.
Rgba shade(const Rgba& c, float f) {
  if (f >= 1) {
    float t = std::min(f - 1, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
  }
  return {c.r * f, c.g * f, c.b * f, c.a};
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), data_(static_cast<size_t>(w) * h * 4, 0.0f) {}

Rgba Canvas::get(int x, int y) const {
  const float* p = px(x, y);
  // Dividing by a zero alpha must be avoided, so a fully transparent pixel reads back as all
  // zeros.
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Canvas::set(int x, int y, const Rgba& c) {
  float* p = px(x, y);
  p[0] = c.r * c.a;
  p[1] = c.g * c.a;
  p[2] = c.b * c.a;
  p[3] = c.a;
}

// Source-over with a straight colour. Positions outside the canvas are ignored, whereas set
// expects valid ones.
void Canvas::blend(int x, int y, const Rgba& c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float a = clamp01(c.a * coverage);
  if (a <= 0) return;
  float* p = px(x, y);
  p[0] = c.r * a + p[0] * (1 - a);
  p[1] = c.g * a + p[1] * (1 - a);
  p[2] = c.b * a + p[2] * (1 - a);
  p[3] = a + p[3] * (1 - a);
}

void Canvas::clear(const Rgba& c) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) set(x, y, c);
}

void Canvas::fill(const Sdf& sdf, const Paint& paint, float x0, float y0, float x1, float y1) {
  // The box is widened by a pixel so the soft edge of a shape touching it is not cut off, then
  // limited to the canvas.
  int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
  int ix1 = std::min(w_, int(std::ceil(x1)) + 1), iy1 = std::min(h_, int(std::ceil(y1)) + 1);
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      float cx = x + 0.5f, cy = y + 0.5f;
      // The distance is taken at the pixel centre: -0.5 or less covers it fully, 0 gives half, and
      // 0.5 or more nothing.
      float cov = clamp01(0.5f - sdf(cx, cy));
      if (cov > 0) blend(x, y, paint(cx, cy), cov);
    }
}

void Canvas::fill(const Sdf& sdf, const Rgba& c, float x0, float y0, float x1, float y1) {
  fill(
      sdf, [&c](float, float) { return c; }, x0, y0, x1, y1);
}

void Canvas::draw(const Canvas& src, int dx, int dy, float opacity) {
  for (int y = 0; y < src.h_; ++y)
    for (int x = 0; x < src.w_; ++x) {
      int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
      const float* s = src.px(x, y);
      // The source is premultiplied already, so its colour is scaled by opacity alone; multiplying
      // by a would apply alpha twice.
      float a = s[3] * opacity;
      if (a <= 0) continue;
      float* p = px(tx, ty);
      for (int k = 0; k < 3; ++k) p[k] = s[k] * opacity + p[k] * (1 - a);
      p[3] = a + p[3] * (1 - a);
    }
}

Canvas Canvas::flippedH() const {
  Canvas out(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) std::copy(px(x, y), px(x, y) + 4, out.px(w_ - 1 - x, y));
  return out;
}

// Averages each f by f block into one pixel. Columns and rows left over when the size is not a
// multiple of f are dropped.
Canvas Canvas::scaledDown(int f) const {
  Canvas out(w_ / f, h_ / f);
  float n = float(f * f);
  for (int y = 0; y < out.h_; ++y)
    for (int x = 0; x < out.w_; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          const float* s = px(x * f + i, y * f + j);
          for (int k = 0; k < 4; ++k) acc[k] += s[k];
        }
      float* p = out.px(x, y);
      for (int k = 0; k < 4; ++k) p[k] = acc[k] / n;
    }
  return out;
}

Canvas Canvas::resized(int nw, int nh) const {
  Canvas out(nw, nh);
  // Source pixels per target pixel. Shrinking 5 columns to 2 gives 2.5, so the targets average
  // columns 0-1 and 2-4; when enlarging, each footprint is one source pixel, which gets repeated.
  float sx = float(w_) / nw, sy = float(h_) / nh;
  for (int y = 0; y < nh; ++y)
    for (int x = 0; x < nw; ++x) {
      // average the source footprint so large reductions stay smooth
      int x0 = int(x * sx), x1 = std::max(x0 + 1, int((x + 1) * sx));
      int y0 = int(y * sy), y1 = std::max(y0 + 1, int((y + 1) * sy));
      float acc[4] = {0, 0, 0, 0};
      int n = 0;
      for (int j = y0; j < std::min(y1, h_); ++j)
        for (int i = x0; i < std::min(x1, w_); ++i, ++n)
          for (int k = 0; k < 4; ++k) acc[k] += px(i, j)[k];
      float* p = out.px(x, y);
      for (int k = 0; k < 4; ++k) p[k] = n ? acc[k] / n : 0;
    }
  return out;
}

// The part of the rectangle beyond the right or bottom edge stays transparent. x0 and y0 must not
// be negative.
Canvas Canvas::crop(int x0, int y0, int w, int h) const {
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x + x0 < w_ && y + y0 < h_) std::copy(px(x + x0, y + y0), px(x + x0, y + y0) + 4, out.px(x, y));
  return out;
}

namespace {
// Rounds to the nearest step after clamping: 0.5 becomes 128.
unsigned char toByte(float v) { return static_cast<unsigned char>(std::lround(clamp01(v) * 255.0f)); }
}  // namespace

bool writePng(const std::string& path, const Canvas& c, bool alpha) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so a failure in any png call below ends in this
  // cleanup and a false result.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f.get());
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, c.width(), c.height(), 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  int ch = alpha ? 4 : 3;
  std::vector<unsigned char> row(static_cast<size_t>(c.width()) * ch);
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      Rgba p = c.get(x, y);
      unsigned char a = toByte(p.a);
      unsigned char* o = &row[static_cast<size_t>(x) * ch];
      if (alpha && a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;  // clean transparent pixels compress well
        continue;
      }
      // Without an alpha channel the picture is laid over black: half-transparent white comes out
      // as grey 128.
      if (!alpha) p = mix({0, 0, 0, 1}, {p.r, p.g, p.b, 1}, p.a);
      o[0] = toByte(p.r);
      o[1] = toByte(p.g);
      o[2] = toByte(p.b);
      if (alpha) o[3] = a;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
