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

// Snow on the surfaces that face the sky, bluish where it dips, a grey crust where it meets the rock.
Rgba snowCap(Rgba c, const GroundPoint& g, uint32_t seed) {
  float depth = 14 + 14 * fbm(g.x / 40, 0, seed + 20, 3);
  float w = capWeight(g, depth);
  if (w <= 0 || !g.open) return c;
  Rgba s = mix(kSnow, kSnowShadow, clamp01(g.depthUp / depth) * 0.8f + 0.3f * (fbm(g.x / 14, g.y / 14, seed + 21, 2) - 0.5f));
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
    float lens = noise2(g.x * 0.5f, g.y, seed + 4, 300, 3);
    if (lens > 0.2f && g.dist > 14) {
      Rgba ice = mix(kIce, kDeepIce, clamp01((lens - 0.2f) * 7));
      ice = mix(ice, rgb(225, 240, 250), smoothstep(0.93f, 0.99f, ridged(g.x, g.y * 2, seed + 5, 60, 2)) * 0.7f);
      c = mix(c, ice, smoothstep(0.2f, 0.23f, lens));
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
  const float cx[5] = {520, 1350, 2200, 2950, 3650}, top[5] = {980, 560, 1500, 760, 1020}, k[5] = {1.5f, 1.25f, 0.5f, 1.35f, 1.45f};
  float h = 2500;
  for (int i = 0; i < 5; ++i) h = std::min(h, top[i] + k[i] * std::abs(x - cx[i]) + 0.0002f * (x - cx[i]) * (x - cx[i]));
  h += 110 * noise2(x, 0, 801, 260, 4) + 40 * noise2(x, 0, 802, 60, 3);
  return terraced(h, 170, 0.55f);
}

struct Ledge {
  float x, dir;  // where it leaves the slope and which way it reaches
};
const Ledge kPeakLedges[] = {{900, 1}, {1050, -1}, {1700, 1}, {1900, -1}, {2600, -1}, {3300, 1}, {3380, -1}, {300, 1}};
const float kPeakCaverns[4][4] = {{1350, 1500, 300, 130}, {2950, 1750, 260, 120}, {620, 1900, 230, 100}, {3650, 2050, 210, 100}};

Field peaksField() {
  const float W = 4096;
  auto line = std::make_shared<Profile>(int(W), peaksLine);
  return [line, W](float x, float y) {
    float h = (*line)(x);
    if (y < h - 200) return h - y;  // open sky, far above the rock
    float f = (h - y) + 60 * noise2(x, y, 803, 90) + sideFalloff(x, W, 260);
    // shelves of rock reaching out of the slopes, a hollow under each
    for (const Ledge& l : kPeakLedges) {
      float reach = l.x + l.dir * 200;
      if (x < std::min(l.x, reach) - 160 || x > std::max(l.x, reach) + 160) continue;
      float ly = (*line)(l.x) + 6;
      float shelf = slab(x, y, std::min(l.x, reach), ly, std::max(l.x, reach), ly + 26) + 8 * noise2(x, y, 804, 30);
      f = smin(f, shelf, 12);
      f = carve(f, std::max(blob(x, y, l.x - l.dir * 40, ly + 95, 110, 55), ly + 125 - y));
    }
    // tunnels through the mountains, well below the surface, mostly lying down so they can be walked
    float deep = smoothstep(h + 140, h + 300, y);
    if (deep > 0) f = carve(f, tunnel(x, y, 805, 900, 90, 2.2f) + (1 - deep) * 1e3f);
    // ice caverns with level floors
    for (const auto& v : kPeakCaverns)
      if (std::abs(x - v[0]) < v[2] + 40 && std::abs(y - v[1]) < v[3] + 40)
        f = carve(f, std::max(blob(x, y, v[0], v[1], v[2], v[3]) + 14 * noise2(x, y, 806, 40), y - v[1] - v[3] * 0.55f));
    // a natural arch over the gap between the two eastern peaks
    if (x > 2520 && x < 2840 && y > 1080 && y < 1290) f = smin(f, segment(x, y, 2560, 1240, 2800, 1120, 18) + 10 * noise2(x, y, 807, 25), 16);
    return f;
  };
}

// Where the bridge of planks lies: across the notch between the two western peaks.
void peaksDressing(Canvas& c) {
  drawPlankBridge(c, spanAcross(c, 750, 1190));
}

}  // namespace

std::vector<TerrainSpec> coldTerrains() {
  return {
      {"peaks", 4096, 3072, peaksField(), graniteAndSnow(800), peaksDressing},
  };
}
