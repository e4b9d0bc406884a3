// SPDX-License-Identifier: GPL-3.0-or-later
#include "props.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "shapes.h"

namespace {
// Measures gaps in the painted ground and draws timber bridges, beams and rails on the same
// canvas, filling distance-function shapes with flat or per-pixel colours. spanAcross reads the
// opacity already on the canvas, so call it before drawing anything opaque across the gap. The
// bridge and the rails take a Span such as it returns.
const Rgba kWood = rgb(150, 100, 55), kDarkWood = rgb(90, 58, 32);
}

Span spanAcross(const Canvas& c, float x, float y, float grip) {
  int row = std::clamp(int(y) + 4, 0, c.height() - 1);
  // Columns off the canvas count as solid, so both walks end. If column x is itself solid neither
  // walk moves, and the span is just twice `grip` wide.
  auto solid = [&](int i) { return i < 0 || i >= c.width() || c.px(i, row)[3] >= 0.5f; };
  int l = int(x), r = int(x);
  while (!solid(l)) --l;
  while (!solid(r)) ++r;
  return {float(l) - grip, float(r) + grip, y};
}

void drawPlankBridge(Canvas& c, const Span& b) {
  for (float x = b.x0 + 10; x < b.x1 - 30; x += 40) {
    c.fill(capsule(x, b.y + 8, x + 40, b.y + 34, 2.0f), kDarkWood, x - 4, b.y, x + 44, b.y + 40);
    c.fill(capsule(x + 40, b.y + 8, x, b.y + 34, 2.0f), kDarkWood, x - 4, b.y, x + 44, b.y + 40);
  }
  c.fill(box(b.x0, b.y + 32, b.x1, b.y + 37, 2), kDarkWood, b.x0, b.y, b.x1, b.y + 40);
  c.fill(
      box(b.x0, b.y, b.x1, b.y + 9, 1.5f),
      [&](float x, float y) {
        // Planks are 12 pixels wide: 30 pixels from x0 is plank 2, one tint throughout.
        int plank = int((x - b.x0) / 12);
        Rgba p = shade(kWood, 0.88f + 0.2f * hashUnit(plank, 0, 91));
        if (std::fmod(x - b.x0, 12.0f) < 1.0f) p = kDarkWood;
        return mix(shade(p, 1.15f), shade(p, 0.8f), clamp01((y - b.y) / 9));
      },
      b.x0, b.y, b.x1, b.y + 10);
}

void drawBeam(Canvas& c, float ax, float ay, float bx, float by, float thick) {
  float len = std::hypot(bx - ax, by - ay), ux = (bx - ax) / len, uy = (by - ay) / len;
  Sdf beam = capsule(ax, ay, bx, by, thick / 2);
  c.fill(
      beam,
      [=](float x, float y) {
        float across = ((x - ax) * -uy + (y - ay) * ux) / (thick / 2);  // -1..1 over the width
        float along = (x - ax) * ux + (y - ay) * uy;
        Rgba w = shade(kWood, 0.85f + 0.25f * fbm(along / 40, across * 3, 93, 3));
        w = mix(w, kDarkWood, clamp01(std::abs(across) * 3 - 2));  // dark arrises
        // Drawn left to right, a level beam is lighter on top; swapping its ends lights the
        // underside instead.
        return shade(w, 1.08f - 0.2f * across);
      },
      std::min(ax, bx) - thick, std::min(ay, by) - thick, std::max(ax, bx) + thick, std::max(ay, by) + thick);
}

void drawRails(Canvas& c, const Span& s) {
  for (float x = s.x0 + 6; x < s.x1 - 14; x += 26)
    c.fill(box(x, s.y - 4, x + 14, s.y + 1, 1), kDarkWood, x - 1, s.y - 6, x + 15, s.y + 2);
  c.fill(box(s.x0, s.y - 7, s.x1, s.y - 4, 1), rgb(120, 122, 130), s.x0, s.y - 8, s.x1, s.y - 3);
}
