// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing context that maps a design space onto an Art canvas, so one drawing serves at several
// sizes: a weapon's held picture and its inventory icon, the Vump in its sprite and in the application icon.
#pragma once
#include "art.h"

struct Pen {
  Art& art;
  float scale = 1, ox = 0, oy = 0;  // target = design * scale + offset
  Sdf map(const Sdf& s) const {
    float k = scale, x0 = ox, y0 = oy;
    return [s, k, x0, y0](float x, float y) { return s((x - x0) / k, (y - y0) / k) * k; };
  }
  void fill(const Sdf& s, const Rgba& c) const { art.fill(map(s), c); }
  void outlined(const Sdf& s, const Rgba& c, float border = 1.0f) const {
    art.outlined(map(s), c, border * std::max(0.75f, scale), kInk);
  }
  void gloss(float cx, float cy, float rx, float ry, float a = 0.45f) const {
    art.gloss(cx * scale + ox, cy * scale + oy, rx * scale, ry * scale, a);
  }
};
