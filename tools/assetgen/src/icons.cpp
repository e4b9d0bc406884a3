// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: a blue team's Vump in front of the logo's orange burst. Drawn once in a
// 64-unit design square and rasterised at each size, so small icons keep the big eyes readable.
#include "icons.h"

#include <cmath>
#include <string>

#include "pen.h"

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
  Rgba team = kTeamColours[0];
  Sdf bean = unite(ellipse(32, 38, 17, 22), ellipse(32, 27, 16, 16));
  p.outlined(bean, team, 1.6f);
  p.fill(intersect(bean, ellipse(32, 50, 11, 11)), shade(team, 1.55f));
  p.gloss(22, 20, 3.6f, 5.6f, 0.35f);
  for (float ex : {25.0f, 39.0f}) {
    p.fill(ellipse(ex, 25, 6.2f, 7.6f), kInk);
    p.fill(ellipse(ex, 25, 5.0f, 6.4f), rgb(255, 255, 255));
    p.fill(circle(ex + 1.4f, 26.2f, 2.8f), rgb(20, 20, 30));
    p.fill(circle(ex + 0.4f, 24.0f, 1.0f), rgb(255, 255, 255));
  }
  p.fill(intersect(ring(32, 34, 6.5f, 2.0f), box(20, 36, 44, 46)), kInk);
  p.fill(capsule(31, 11.5f, 27, 5, 1.3f), kInk);
  p.fill(circle(26.6f, 4.6f, 2.4f), shade(team, 1.3f));
  return a.done();
}

}  // namespace

void writeIcons(Output& out) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    std::string n = std::to_string(size);
    out.image("icons/hicolor/" + n + "x" + n + "/apps", "fracassor.png", appIcon(size), true);
  }
}
