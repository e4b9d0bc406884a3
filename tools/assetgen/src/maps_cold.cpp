// SPDX-License-Identifier: GPL-3.0-or-later
// Snowy peaks and a glacier: granite under snow, lenses and walls of blue ice.
#include <cmath>
#include <memory>

#include "field_kit.h"
#include "maps.h"
#include "props.h"
#include "shapes.h"

namespace {

const Rgba kSnow = rgb(236, 242, 250), kSnowShadow = rgb(170, 190, 222);
const Rgba kIce = rgb(150, 200, 232), kDeepIce = rgb(70, 130, 190);

// A bridge of old ice slung between the summits, sagging in the middle: from x, to x, height at the
// ends, sag.
const float kIceBridges[1][4] = {{1450, 2900, 1130, 150}};

float peaksLine(float x);

struct Ledge {
  float x, dir;  // where it leaves the slope and which way it reaches
  bool ice;      // a shelf of old ice frozen to the rock, longer than the rock ones
};
// Shelves every 90 pixels along the range, each reaching out over the downhill side, every fourth one
// of ice: on a map this tall the slopes alone would leave too few places to stand.
const std::vector<Ledge>& peakLedges() {
  static const std::vector<Ledge> out = [] {
    std::vector<Ledge> l;
    Profile line(4096, peaksLine);
    for (float x = 160; x < 3950; x += 90) {
      float slope = line(x + 40) - line(x - 40);
      if (std::abs(slope) > 12) l.push_back({x, slope > 0 ? 1.0f : -1.0f, l.size() % 4 == 1});
    }
    return l;
  }();
  return out;
}

// The shelf of a ledge: a spur of rock (or old ice) out of the slope, rooted in it. Its top wanders
// a little round the slope's height where it leaves it, level enough to stand on, and droops toward
// the tip; its ragged underside climbs from a thick root to a thin, broken, undercut tip.
float ledgeShelf(const Ledge& l, float x, float y) {
  const float length = l.ice ? 240 : 280;
  const uint32_t seed = 804 + uint32_t(l.x);
  float along = (x - l.x) * l.dir, t = clamp01(along / length);
  float top = peaksLine(l.x) + 6 + 7 * noise2(x, 0, seed, 50, 2) + 16 * t * t;
  // the root thins away into the slope, so that where the slope falls away under it no cut shows
  float root = clamp01(1 + along / 160);
  float thick = ((l.ice ? 60 : 100) * std::pow(1 - t, 1.4f) + 16) * root + 18 * noise2(x, y, seed + 1, 30) +
                6 * noise2(x, y, seed + 3, 9);
  float tip =
      along - length * (0.9f + 0.2f * hashUnit(int(l.x), 0, seed)) + 0.7f * (y - top) + 16 * noise2(x, y, seed + 2, 14);
  return std::max(std::max(top - y, y - top - thick), tip);
}

float iceBridges(float x, float y) {
  float f = 1e3f;
  for (const Ledge& l : peakLedges())
    if (l.ice && std::abs(x - l.x) < 360) f = std::min(f, ledgeShelf(l, x, y));
  for (const auto& b : kIceBridges) {
    if (x < b[0] - 30 || x > b[1] + 30) continue;
    float t = (x - b[0]) / (b[1] - b[0]);
    float top = b[2] + b[3] * 4 * t * (1 - t);
    float thick = 26 + 30 * std::abs(2 * t - 1);  // thicker where it meets the rock
    f = std::min(
        f, std::max(std::max(top - y, y - top - thick), std::max(b[0] - x, x - b[1])) + 6 * noise2(x, y, 810, 30));
  }
  return f;
}

// Snow on the surfaces that face the sky, bluish where it dips, a grey crust where it meets the rock.
Rgba snowCap(Rgba c, const GroundPoint& g, uint32_t seed) {
  float depth = 14 + 14 * fbm(g.x / 40, 0, seed + 20, 3);
  float w = capWeight(g, depth);
  if (w <= 0 || !g.open) return c;
  Rgba s = mix(kSnow, kSnowShadow,
               clamp01(g.depthUp / depth) * 0.8f + 0.3f * (fbm(g.x / 14, g.y / 14, seed + 21, 2) - 0.5f));
  if (hashUnit(int(g.x), int(g.y), seed + 22) > 0.995f) s = rgb(255, 255, 255);  // glints
  return mix(c, s, w);
}

// Granite with tilted joints, dark cracks and lenses of old ice.
Material graniteAndSnow(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    float joints = strata(g.x, g.y + 0.35f * g.x, seed + 1, 23, 60);
    Rgba c = mix(rgb(138, 138, 148), rgb(98, 100, 114), clamp01(g.dist / 120) * 0.7f + 0.3f * joints);
    c = grain(c, g.x, g.y, seed + 2, 9, 0.08f);
    float crack = ridged(g.x + 0.4f * g.y, g.y, seed + 3, 140, 3);
    c = mix(c, rgb(70, 72, 84), smoothstep(0.982f, 0.997f, crack) * 0.7f);
    c = shade(c, 0.9f + 0.2f * fbm(g.x / 70, g.y / 50, seed + 6, 3));
    float lens = iceBridges(g.x, g.y) < 4 ? 0.3f : noise2(g.x * 0.5f, g.y, seed + 4, 300, 3);
    if (lens > 0.24f && (g.dist > 14 || lens == 0.3f)) {
      Rgba ice = mix(kIce, kDeepIce, clamp01((lens - 0.24f) * 7));
      ice = mix(ice, rgb(225, 240, 250), smoothstep(0.93f, 0.99f, ridged(g.x, g.y * 2, seed + 5, 60, 2)) * 0.7f);
      c = mix(c, ice, smoothstep(0.24f, 0.27f, lens));
    }
    c = stones(c, g, seed, 26, 0.12f, rgb(90, 92, 104), rgb(160, 160, 170));
    // frost on cave walls and ceilings
    if (g.skyward < 1 && g.dist < 5) c = mix(c, rgb(200, 225, 245), (1 - g.dist / 5) * 0.45f);
    c = snowCap(c, g, seed);
    return recede(c, g, 18);
  };
}

// The line of the peaks: cones of rock stepped into ledges, a wide valley in the middle.
float peaksLine(float x) {
  static const std::vector<Knot> knots = {
      {0, 2900},    {200, 1900},  {380, 1250},  {520, 950},   {650, 1000},  {850, 1500},  {960, 2600},  {1000, 3600},
      {1040, 2600}, {1150, 1450}, {1300, 800},  {1400, 640},  {1520, 700},  {1700, 1150}, {1950, 1650}, {2250, 1900},
      {2550, 1800}, {2750, 1250}, {2900, 820},  {3000, 800},  {3150, 1200}, {3360, 2600}, {3400, 3600}, {3440, 2600},
      {3580, 1200}, {3680, 1050}, {3780, 1120}, {3950, 1800}, {4096, 2900}};
  float h =
      2000 - (2000 - throughKnots(knots, x)) * 0.75f + 110 * noise2(x, 0, 801, 260, 4) + 40 * noise2(x, 0, 802, 60, 3);
  return terraced(h, 170, 0.75f);
}

// Natural arches of rock across the deep valleys: from, to, thickness.
const float kPeakArches[4][5] = {{2100, 1760, 2600, 1700, 18},
                                 {880, 1420, 1180, 1380, 16},
                                 {3260, 1330, 3560, 1390, 16},
                                 {1700, 1300, 2010, 1420, 16}};

Field peaksField() {
  const float W = 4096;
  auto line = std::make_shared<Profile>(int(W), peaksLine);
  return [line, W](float x, float y) {
    float h = (*line)(x);
    float arch = 1e3f;
    for (const auto& a : kPeakArches)
      if (x > a[0] - 40 && x < a[2] + 40 && y > std::min(a[1], a[3]) - 60 && y < std::max(a[1], a[3]) + 60)
        arch = std::min(arch, segment(x, y, a[0], a[1], a[2], a[3], a[4]) + 10 * noise2(x, y, 807, 25));
    arch = std::min(arch, iceBridges(x, y));
    // shelves of rock reaching out of the slopes, out over the drop below
    float shelves = 1e3f;
    for (const Ledge& l : peakLedges())
      if (!l.ice && std::abs(x - l.x) < 320) shelves = std::min(shelves, ledgeShelf(l, x, y));
    if (y < h - 200) return std::min(h - y, std::min(arch, shelves));  // open sky, far above the rock
    float f = (h - y) + 60 * noise2(x, y, 803, 90) + sideFalloff(x, W, 260);
    f = smin(f, shelves, 12);
    f = smin(f, arch, 16);
    return f;
  };
}

// Where the bridge of planks lies: across the notch between the two western peaks.
void peaksDressing(Canvas& c) {
  drawPlankBridge(c, spanAcross(c, 1000, 1620));
  drawPlankBridge(c, spanAcross(c, 3400, 1560));
}

// The glacier: a tongue of ice flowing down over dark bedrock from the west, split by crevasses
// (snow bridges over some), breaking into seracs at its snout; a moraine of boulders beside it.
float glacierBed(float x) { return 560 + 0.22f * x + 60 * noise2(x, 0, 851, 300, 3); }
float glacierIceTop(float x) { return 330 + 0.16f * x + 50 * std::sin(x / 300) + 25 * noise2(x, 0, 852, 150, 3); }
const float kCrevasses[5][2] = {{520, 260}, {820, 300}, {1120, 190}, {1430, 220}, {1700, 160}};  // x, depth

// The ice cave: a tube along the bed from x = 300 to 900.
const float kCaveEnds[2] = {300, 900}, kCaveRadius = 34;
float caveAxis(float x) {
  float t = std::clamp((x - kCaveEnds[0]) / (kCaveEnds[1] - kCaveEnds[0]), 0.0f, 1.0f);
  return glacierBed(kCaveEnds[0]) - 80 + t * (glacierBed(kCaveEnds[1]) - 90 - glacierBed(kCaveEnds[0]) + 80);
}

float glacierCave(float x, float y) {
  return segment(x, y, kCaveEnds[0], caveAxis(kCaveEnds[0]), kCaveEnds[1], caveAxis(kCaveEnds[1]), kCaveRadius) +
         10 * noise2(x, y, 859, 40);
}

// The far wall of the ice cave, deep blue ice seen through it, with air's alpha: drawn, never stood on.
void glacierDressing(Canvas& c) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 200; x < 1000 && x < c.width(); ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      if (c.px(x, y)[3] > 0.02f || glacierCave(fx, fy) > 0) continue;
      Rgba wall = mix(rgb(70, 130, 190), rgb(40, 86, 140), fbm(fx / 40, fy / 20, 862, 3));
      wall.a = 0.47f;
      c.set(x, y, wall);
    }
}

float glacierField(float x, float y) {
  const float W = 2400;
  float bed = (glacierBed(x) - y) + 40 * noise2(x, y, 853, 70);
  float ice = glacierIceTop(x) - y;
  ice = std::max(ice, x - 2000 - 50 * noise2(0, y, 854, 60));  // the snout
  for (const auto& c : kCrevasses) {
    float top = glacierIceTop(c[0]);
    // each ends in the ice, well above the bed, so that no slot of snow reaches down to the rock, and
    // well above the ice cave's roof, so that the ice between two crevasses rests on the ice below
    float depth = std::min(c[1], 0.75f * (glacierBed(c[0]) - top));
    if (c[0] > kCaveEnds[0] - 120 && c[0] < kCaveEnds[1] + 120)
      depth = std::min(depth, caveAxis(c[0]) - kCaveRadius - 60 - top);
    float wedge = std::abs(x - c[0] - 8 * std::sin(y / 23)) - 70 * clamp01(1 - (y - top) / depth) - 18;
    ice = carve(ice, std::max(std::max(wedge, top - 40 - y), y - top - depth));
  }
  // seracs tumbling from the snout
  for (int i = 0; i < 3; ++i) {
    float sx = 2020 + i * 122, st = glacierBed(sx) - 90 - 70 * hashUnit(i, 0, 855);
    ice = std::min(ice, slab(x, y, sx, st, sx + 75, glacierBed(sx) + 20) + 6 * noise2(x, y, 856, 15));
  }
  float f = std::min(bed, ice + 10 * noise2(x, y, 857, 40));
  // a snow bridge over one of the crevasses
  for (int i : {3}) {
    float cx = kCrevasses[i][0], top = glacierIceTop(cx);
    f = std::min(f, slab(x, y, cx - 45, top - 8, cx + 45, top + 6) + 4 * noise2(x, y, 858, 10));
  }
  // an ice cave where meltwater ran, with ice under its floor, and the moulin it came down
  f = carve(f, glacierCave(x, y));
  f = carve(f, std::max(std::abs(x - 300) - 40 - 0.3f * std::max(glacierBed(300) - 120 - y, 0.0f) +
                            10 * noise2(x, y, 860, 30),
                        y - glacierBed(300) + 80));
  // a wide valley splits the ice tongue down to the bed
  f = carve(f, std::max(std::abs(x - 1270) - 50 - 0.8f * std::max(glacierBed(1270) - 80 - y, 0.0f) +
                            20 * noise2(x, y, 861, 60),
                        y - glacierBed(x) + 15));
  return f + sideFalloff(x, W, 90);
}

Material glacierIce(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    Rgba c;
    if (g.y > glacierBed(g.x) + 30 * noise2(g.x, g.y, seed + 1, 70) - 20) {
      // dark schist under the ice, with quartz veins
      c = mix(rgb(112, 106, 112), rgb(80, 78, 88), strata(g.x, g.y - 0.4f * g.x, seed + 2, 13, 90));
      c = mix(c, rgb(200, 200, 205), smoothstep(0.992f, 0.998f, ridged(g.x, g.y, seed + 3, 160, 3)) * 0.6f);
      c = stones(c, g, seed, 20, 0.1f, rgb(120, 116, 120), rgb(170, 165, 170));
    } else {
      // ice in annual bands bent by the flow, dirtier near the bed, bluer in depth
      float band = strata(g.x, g.y - 0.16f * g.x + 30 * std::sin(g.x / 200), seed + 4, 6, 40);
      c = mix(rgb(172, 214, 236), rgb(96, 160, 210), clamp01(g.dist / 60) * 0.7f + 0.3f * band);
      c = mix(c, rgb(120, 130, 140), smoothstep(0.93f, 0.99f, band) * 0.4f);  // dust layers
      c = mix(c, rgb(236, 246, 252), smoothstep(0.96f, 0.99f, ridged(g.x, g.y * 3, seed + 5, 50, 2)) * 0.5f);
    }
    c = grain(c, g.x, g.y, seed + 6, 6, 0.05f);
    c = snowCap(c, g, seed);
    return recede(c, g, 18);
  };
}

}  // namespace

std::vector<TerrainSpec> coldTerrains() {
  return {
      {"peaks", 4096, 3072, peaksField(), graniteAndSnow(800), peaksDressing, 20000},
      {"glacier", 2400, 1200, glacierField, glacierIce(850), glacierDressing},
  };
}
