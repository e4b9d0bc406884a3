// SPDX-License-Identifier: GPL-3.0-or-later
// Under the ground: a limestone cave system, and a mine of tunnels held up by timber.
#include <cmath>

#include "field_kit.h"
#include "maps.h"
#include "noise.h"
#include "props.h"
#include "shapes.h"

namespace {

// The caves: chambers of every size in the limestone, joined by crooked passages, the upper ones broken
// through to the floor of the great cavern above. Everything is warped by one noise, so that no wall is
// a ruler's line or a circle's arc.
struct Chamber {
  float x, y, rx, ry;
  bool fallen;  // its roof fell in: a ragged funnel opens it to the cavern above
};
const Chamber kChambers[] = {{250, 600, 170, 95, true},   {640, 480, 150, 80, false}, {560, 800, 230, 105, true},
                             {1000, 840, 270, 125, true}, {1030, 530, 140, 75, true}, {1400, 610, 190, 95, true},
                             {1450, 910, 175, 85, false}, {1770, 560, 150, 90, true}, {1760, 860, 150, 85, false},
                             {280, 950, 150, 75, false}};
// Passages: from, to, half width.
const float kPassages[][5] = {{640, 480, 600, 250, 38},   {560, 800, 250, 600, 28},   {560, 800, 1000, 840, 34},
                              {1030, 530, 1000, 250, 42}, {1030, 530, 1000, 840, 30}, {1000, 840, 1450, 910, 32},
                              {1770, 560, 1820, 240, 40}, {1760, 860, 1450, 910, 30}, {1760, 860, 1770, 560, 26},
                              {280, 950, 560, 800, 26},   {250, 600, 200, 260, 34}};

float cavesSurface(float x) { return 300 + 50 * std::sin(x * 0.004f + 1) + 70 * noise2(x, 0, 41, 260, 3); }

float cavesField(float x, float y) {
  const float W = 2000;
  float f = (cavesSurface(x) - y) + 40 * noise2(x, y, 43, 80) + sideFalloff(x, W, 90);
  float wx = x + 55 * noise2(x, y, 44, 160), wy = y + 40 * noise2(x, y, 45, 160);
  float air = 1e3f;
  for (const Chamber& c : kChambers) {
    // a floor of fallen rock levels the chamber's lower part
    float rx = 0.8f * c.rx, ry = 0.72f * c.ry;
    float d = std::max(blob(wx, wy, c.x, c.y, rx, ry), wy - c.y - 0.55f * ry) + 14 * noise2(x, y, 46, 40);
    air = smin(air, d, 20);
  }
  for (const auto& p : kPassages)
    air = smin(air, segment(wx, wy, p[0], p[1], p[2], p[3], 0.7f * p[4]) + 10 * noise2(x, y, 47, 30), 16);
  for (const Chamber& c : kChambers) {
    if (!c.fallen) continue;
    float rise = std::max(c.y - wy, 0.0f);
    air =
        smin(air, std::max(std::abs(wx - c.x) - 0.4f * c.rx - 0.25f * rise + 20 * noise2(x, y, 48, 50), wy - c.y), 24);
  }
  f = carve(f, air);
  // stalactites from the roofs of the large chambers, stalagmites on their floors
  for (const Chamber& c : kChambers) {
    if (c.rx < 170 || c.fallen) continue;
    for (int i = 0; i < 3; ++i) {
      float sx = c.x + c.rx * (0.5f * hashUnit(i, int(c.x), 48) - 0.25f) + (i - 1) * c.rx * 0.45f;
      float len = 18 + 30 * hashUnit(i, int(c.y), 49), roof = c.y - 0.6f * c.ry, floor = c.y + 0.4f * c.ry;
      float hang =
          std::max(std::abs(x - sx) - 8 * clamp01((roof + len - y) / len), std::max(roof - 40 - y, y - roof - len));
      float rise = std::max(std::abs(x - sx - 30) - 11 * clamp01((y - floor + len) / len),
                            std::max(floor - len - y, y - floor - 40));
      f = std::min(f, std::min(hang, rise));
    }
  }
  // a column where a stalactite met the stalagmite under it, holding the great block over the lowest
  // chamber: nothing hangs in the cavern unheld
  const float colX = 1440, colTop = 800, colBottom = 990;
  float t = std::clamp((y - colTop) / (colBottom - colTop), 0.0f, 1.0f);
  float waist = 20 + 40 * (2 * t - 1) * (2 * t - 1) + 5 * noise2(x, y, 49, 18);
  f = std::min(f, std::max(std::abs(x - colX - 6 * std::sin(y / 21)) - waist, std::max(colTop - y, y - colBottom)));
  return f;
}

// Limestone in pale beds, flowstone curtains on the walls and a crust of it on the floors.
Material limestone(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    Rgba c = mix(rgb(196, 186, 160), rgb(150, 140, 122), strata(g.x, g.y, seed + 1, 12, 60));
    c = mix(c, rgb(120, 112, 100), clamp01(g.dist / 160) * 0.5f);
    c = grain(c, g.x, g.y, seed + 2, 7, 0.08f);
    c = mix(c, rgb(110, 100, 86),
            smoothstep(0.975f, 0.995f, ridged(g.x, g.y * 0.5f, seed + 3, 110, 3)) * 0.6f);  // joints
    if (g.skyward < 1 && g.dist < 9)
      c = mix(c, rgb(226, 210, 176), (1 - g.dist / 9) * 0.6f * fbm(g.x / 4, g.y / 40, seed + 4, 2));
    c = stones(c, g, seed, 20, 0.08f, rgb(150, 140, 130), rgb(210, 200, 186));
    // the cavern's floor: a crust of flowstone, dark moss where the drip water runs
    if (float w = capWeight(g, 9 + 5 * fbm(g.x / 30, 0, seed + 5, 2)); w > 0) {
      Rgba crust = mix(rgb(214, 200, 168), rgb(168, 152, 124), clamp01(g.depthUp / 9));
      crust = mix(crust, rgb(70, 96, 64), smoothstep(0.55f, 0.7f, fbm(g.x / 40, g.y / 20, seed + 6, 3)) * 0.7f);
      c = mix(c, crust, w);
    }
    return recede(c, g, 10);
  };
}

// The mine: a hillside worked from two open cuts in benches and from a shaft under a headframe, three
// levels of galleries between them, raises and a winze joining the levels, a worked-out stope. Every
// level comes out in an open cut, so that no team is shut in under the hill.
// From x, to x, floor y. The top level is worked from the western cut only: the hill round the shaft
// stands on its rock, the headframe on it.
const float kMineLevels[3][3] = {{260, 520, 560}, {180, 1820, 760}, {1000, 1640, 950}};
// Galleries as high as halls: room to lob a shot along them.
const float kGalleryHeight = 120;
const float kShaft[2] = {1380, 1444};  // from x, to x; from the surface to the bottom level
// The open cuts: centre, half width at the top, floor.
const float kCuts[2][3] = {{760, 330, 760}, {1700, 160, 950}};

float mineHill(float x) { return 360 + 80 * std::sin(x / 260 + 1) + 60 * noise2(x, 0, 351, 200, 3); }

// The open cuts, benches 90 pixels high, each 50 pixels narrower than the one above.
float mineOpenCuts(float x, float y) {
  float bench = std::max(std::floor((y - 380) / 90), 0.0f);
  float open = 1e3f;
  for (const auto& c : kCuts)
    open = std::min(
        open, std::max(std::abs(x - c[0]) - std::max(c[1] - 50 * bench, 40.0f) + 6 * noise2(x, y, 355, 30), y - c[2]));
  return open;
}

float mineWorkings(float x, float y) {
  float air = mineOpenCuts(x, y);
  for (const auto& l : kMineLevels)
    air = std::min(air, slab(x, y, l[0], l[2] - kGalleryHeight, l[1], l[2]) + 3 * noise2(x, y, 353, 20));
  air = std::min(air, slab(x, y, kShaft[0], 0, kShaft[1], kMineLevels[2][2]));
  air = std::min(air, slab(x, y, 440, 560, 494, 760));    // a winze from the upper level to the middle one
  air = std::min(air, slab(x, y, 1640, 760, 1690, 950));  // a raise from the bottom level
  air = std::min(air, std::max(blob(x, y, 1130, 700, 150, 90) + 14 * noise2(x, y, 354, 40), y - 760));  // a stope
  return air;
}

float mineField(float x, float y) {
  const float W = 2000;
  float f = (mineHill(x) - y) + 30 * noise2(x, y, 352, 70) + sideFalloff(x, W, 100);
  return carve(f, mineWorkings(x, y));
}

Material mineRock(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    float seam = strata(g.x, g.y + 0.12f * g.x, seed + 1, 16, 80);
    Rgba c = mix(rgb(128, 112, 96), rgb(100, 90, 84), seam);
    c = mix(c, rgb(70, 64, 66), smoothstep(0.9f, 0.96f, seam) * 0.8f);  // coal
    c = grain(c, g.x, g.y, seed + 2, 6, 0.1f);
    float ore =
        hashUnit(int(g.x / 3), int(g.y / 3), seed + 3) * smoothstep(0.6f, 0.75f, fbm(g.x / 60, g.y / 60, seed + 4, 2));
    if (ore > 0.93f && g.dist > 4) c = mix(c, rgb(225, 190, 90), 0.75f);  // glints of ore where a vein runs
    c = stones(c, g, seed, 18, 0.12f, rgb(90, 84, 80), rgb(150, 140, 130));
    if (g.open && capWeight(g, 7) > 0)
      c = mix(c, mix(rgb(120, 170, 70), rgb(70, 110, 45), g.depthUp / 7), capWeight(g, 7));
    return recede(c, g, 8);
  };
}

// The far wall of the workings under the hill (the open cuts show the sky), seen through them: dark
// rock, lit less the deeper it lies, with air's
// alpha so that it is drawn but never stood on.
void mineBackWall(Canvas& c) {
  for (int x = 0; x < c.width(); ++x) {
    bool roofed = false;  // rock stands over this pixel: it lies inside the hill, not in the open
    for (int y = 0; y < c.height(); ++y) {
      float fx = x + 0.5f, fy = y + 0.5f, depth = fy - mineHill(fx);
      roofed = roofed || c.px(x, y)[3] >= 0.5f;
      if (!roofed || c.px(x, y)[3] > 0.02f || depth < 0 || mineWorkings(fx, fy) > 0 || mineOpenCuts(fx, fy) < 0)
        continue;
      Rgba wall = mix(rgb(64, 54, 46), rgb(34, 30, 30), clamp01(depth / 500));
      wall = shade(wall, 0.85f + 0.3f * fbm(fx / 30, fy / 30, 360, 3));
      wall.a = 0.47f * smoothstep(0, 60, depth);
      c.set(x, y, wall);
    }
  }
}

// The first solid row under the sky in the column at x.
float groundBelow(const Canvas& c, float x) {
  int col = std::clamp(int(x), 0, c.width() - 1), row = 0;
  while (row < c.height() - 1 && c.px(col, row)[3] < 0.5f) ++row;
  return float(row);
}

// Timber sets along the galleries, lagging over their roofs, rails on their floors, a headframe with
// its sheave over the shaft.
void mineDressing(Canvas& c) {
  mineBackWall(c);
  auto solid = [&](float x, float y) { return c.px(int(x), int(y))[3] >= 0.5f; };
  for (const auto& l : kMineLevels) {
    float roof = l[2] - kGalleryHeight;
    // a set wherever the gallery has its roof (not out in the pit), rails wherever it has its floor
    for (float x = l[0] + 50; x < l[1] - 40; x += 140) {
      if (!solid(x - 40, roof - 6) || !solid(x + 40, roof - 6) || !solid(x, l[2] + 6)) continue;
      drawBeam(c, x - 40, roof + 5, x + 40, roof + 5, 11);  // cap under the roof
      drawBeam(c, x - 34, roof + 8, x - 50, roof + 30, 7);  // knee braces
      drawBeam(c, x + 34, roof + 8, x + 50, roof + 30, 7);
    }
    for (float x = l[0] + 10; x < l[1] - 10;) {
      float end = x;
      while (end < l[1] - 10 && solid(end, l[2] + 3)) ++end;
      if (end - x > 40) drawRails(c, {x, end, l[2]});
      x = end + 1;
    }
  }
  // every leg and the back stay end on the ground found under them
  float l = kShaft[0] - 20, r = kShaft[1] + 20, stay = r + 56;
  float footL = groundBelow(c, l), footR = groundBelow(c, r), footStay = groundBelow(c, stay);
  float top = std::min(footL, footR), head = top - 170;
  drawBeam(c, l, footL + 8, l + 30, head, 12);  // legs leaning in over the collar
  drawBeam(c, r, footR + 8, r - 30, head, 12);
  drawBeam(c, stay, footStay + 8, r - 26, head + 12, 8);  // the back stay
  drawBeam(c, l + 10, head, r - 10, head, 14);
  drawBeam(c, l + 22, top - 80, r - 22, top - 80, 8);
  float cx = (kShaft[0] + kShaft[1]) / 2, cy = head - 16;
  c.fill(ring(cx, cy, 20, 4), rgb(70, 60, 56), cx - 26, cy - 26, cx + 26, cy + 26);  // the sheave
  for (int k = 0; k < 4; ++k) {
    float a = k * 0.785f;
    drawBeam(c, cx - 18 * std::cos(a), cy - 18 * std::sin(a), cx + 18 * std::cos(a), cy + 18 * std::sin(a), 3);
  }
}

}  // namespace

std::vector<TerrainSpec> undergroundTerrains() {
  return {
      {"caves", 2000, 1200, cavesField, limestone(300), {}, 90000, true},
      {"mine", 2000, 1100, mineField, mineRock(350), mineDressing, 5000, true},
  };
}
