// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites are painted in their final pixel units on a 4x supersampled canvas and box-filtered
// down, so that thin details keep smooth edges.
#pragma once
#include <string>
#include <vector>

#include "canvas.h"
#include "shapes.h"

class Art {
 public:
  Art(int w, int h, int k = 4) : c_(w * k, h * k), k_(float(k)), w_(w), h_(h) {}
  void fill(const Sdf& s, const Paint& p);
  void fill(const Sdf& s, const Rgba& c);
  // Shape with a dark rim of `border` pixels and a top-lit gradient.
  void outlined(const Sdf& s, const Rgba& fill, float border = 1.0f, Rgba outline = {0.1f, 0.08f, 0.08f, 1});
  // Soft highlight: a small translucent white ellipse.
  void gloss(float cx, float cy, float rx, float ry, float alpha = 0.45f);
  Canvas done() const { return c_.scaledDown(int(k_)); }
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  Canvas c_;
  float k_;
  int w_, h_;
};

// Where the generated files go, and what the contact sheet shows.
class Output {
 public:
  explicit Output(std::string dataDir) : root_(std::move(dataDir)) {}
  void image(const std::string& dir, const std::string& name, const Canvas& c, bool alpha);
  const std::string& root() const { return root_; }
  struct Entry {
    std::string label;
    Canvas thumb;
    int w, h;
  };
  const std::vector<Entry>& entries() const { return entries_; }
  int failures() const { return failures_; }
  void fail(const std::string& what);

 private:
  std::string root_;
  std::vector<Entry> entries_;
  int failures_ = 0;
};

inline const Rgba kTeamColours[4] = {rgb(40, 83, 225), rgb(215, 50, 36), rgb(255, 189, 0), rgb(70, 176, 42)};
inline const Rgba kInk = rgb(28, 22, 26);  // the outline colour of every sprite
