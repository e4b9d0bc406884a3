// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: a blue team's Vump in front of the logo's orange burst. Drawn once in a
// 64-unit design square and rasterised at each size, so small icons keep the big eyes readable.
#include "icons.h"

#include <cmath>
#include <string>

#include "pen.h"
#include "sprites.h"

namespace {

Canvas appIcon(int size) {
  Art a(size, size, size < 64 ? 8 : 4);
  Pen p{a, float(size) / 64.0f, 0, 0};
  std::vector<Pt> burst;
  for (int i = 0; i < 24; ++i) {
    float ang = float(i) * 3.14159265f / 12, r = i % 2 ? 21.0f : 31.0f;
    burst.push_back({32 + r * std::cos(ang), 33 + r * std::sin(ang)});
  }
  p.fill(polygon(burst), Rgba{0.95f, 0.45f, 0.1f, 0.9f});
  p.fill(circle(32, 33, 21), Rgba{1.0f, 0.8f, 0.2f, 0.95f});
  drawVump(p, kTeamColours[0], VumpView::front);
  return a.done();
}

}  // namespace

void writeIcons(Output& out) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    std::string n = std::to_string(size);
    out.image("icons/hicolor/" + n + "x" + n + "/apps", "fracassor.png", appIcon(size), true);
  }
}
