// SPDX-License-Identifier: GPL-3.0-or-later
#include "art.h"

#include <cstdio>
#include <filesystem>

// Paints shapes given in final sprite pixels onto an enlarged canvas, and saves finished pictures
// while keeping a thumbnail of each. Every Art shape ends in this fill, which divides coordinates
// by k and multiplies the distance by k, so the soft edge stays one canvas pixel wide. Output
// counts failed writes and carries on, so the total has to be read at the end.
void Art::fill(const Sdf& s, const Paint& p) {
  float k = k_;
  c_.fill([s, k](float x, float y) { return s(x / k, y / k) * k; },
          [p, k](float x, float y) { return p(x / k, y / k); }, 0, 0, float(c_.width()), float(c_.height()));
}

void Art::fill(const Sdf& s, const Rgba& c) {
  fill(s, [c](float, float) { return c; });
}

void Art::outlined(const Sdf& s, const Rgba& f, float border, Rgba outline) {
  // The grown rim goes down first; the shape painted over it leaves just the outer `border` pixels
  // showing.
  if (border > 0) fill(grow(s, border), outline);
  // top-lit: lighter above, darker below, measured over the whole sprite height
  float h = float(h_);
  fill(s, [f, h](float, float y) { return mix(shade(f, 1.22f), shade(f, 0.78f), clamp01(y / h)); });
}

void Art::gloss(float cx, float cy, float rx, float ry, float alpha) {
  fill(ellipse(cx, cy, rx, ry), Rgba{1, 1, 1, alpha});
}

void Output::fail(const std::string& what) {
  std::printf("FAILED: %s\n", what.c_str());
  ++failures_;
}

void Output::image(const std::string& dir, const std::string& name, const Canvas& c, bool alpha) {
  std::filesystem::create_directories(root_ + "/" + dir);
  std::string path = root_ + "/" + dir + "/" + name;
  if (!writePng(path, c, alpha)) fail(path);
  Canvas thumb = c;
  int maxSide = 256;
  if (c.width() > maxSide || c.height() > maxSide) {
    // A 1024x512 picture gives s = 0.25 and a 256x128 thumbnail; the floor of 1 keeps a very thin
    // one from losing a side.
    float s = float(maxSide) / float(std::max(c.width(), c.height()));
    thumb = c.resized(std::max(1, int(c.width() * s)), std::max(1, int(c.height() * s)));
  }
  entries_.push_back({dir + "/" + name, thumb, c.width(), c.height()});
}
