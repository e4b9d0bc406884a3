// Under the ground: a limestone cave system, and a mine of tunnels held up by timber.
#include <cmath>

#include "field_kit.h"
#include "maps.h"
#include "noise.h"
#include "props.h"

namespace {

float cavesField(float x, float y) {
  const float W = 2000;
  float h = 300 + 80 * std::sin(x * 0.005f) + 120 * noise2(x, 0, 41, 300, 3);
  float f = (h - y) + 60 * noise2(x, y, 43, 80) + sideFalloff(x, W, 90);
  // worm-like tunnels where a low-frequency noise crosses its middle value
  float worm = (std::abs(noise2(x, y * 1.6f, 47, 420, 3)) - 0.018f) * 1400;
  float worm2 = (std::abs(noise2(x * 1.3f, y, 53, 380, 3)) - 0.014f) * 1400;
  float deep = smoothstep(h + 60, h + 160, y);
  f = std::max(f, -worm * deep - (1 - deep) * 1e3f);
  f = std::max(f, -worm2 * deep - (1 - deep) * 1e3f - 1e3f * smoothstep(900, 1000, x));  // a second network, west only
  // the great hall
  f = std::max(f, -blob(x, y, 1000, 800, 240, 120));
  // the roof has fallen in at the hall's west end: a wide doline opens it to the sky
  f = carve(f, std::max(std::abs(x - 700) - 90 - 0.35f * std::max(900 - y, 0.0f) + 20 * noise2(x, y, 44, 60), y - 880));
  // sinkholes from the surface down into the galleries, and a dry valley cut through the east
  for (float sx : {330.0f, 1420.0f, 1700.0f})
    f = carve(f,
              std::max(std::abs(x - sx) - 45 - 0.2f * std::max(h + 40 - y, 0.0f) + 15 * noise2(x, y, 45, 40), y - 930));
  f = carve(f, std::max(std::abs(x - 1560) - 60 - 0.6f * std::max(h + 100 - y, 0.0f) + 25 * noise2(x, y, 46, 80),
                        y - h - 260));
  // stalactites hanging from the hall's roof and stalagmites rising from its floor
  const float drip[6][3] = {{830, 40, 0}, {905, 75, 0}, {1010, 28, 0}, {1120, 60, 0}, {880, 45, 1}, {1150, 38, 1}};
  for (const auto& d : drip) {
    float sx = d[0], len = d[1];
    if (d[2] == 0) {  // from the roof
      float roof = 700 + 0.0022f * (sx - 1000) * (sx - 1000);
      f = std::min(
          f, std::max(std::abs(x - sx) - 7 * clamp01((roof + len - y) / len), std::max(roof - 10 - y, y - roof - len)));
    } else {  // from the floor
      f = std::min(f, std::max(std::abs(x - sx) - 10 * clamp01((y - 890 + len) / len), 890 - len - y));
    }
  }
  return f;
}

// Limestone in pale beds, flowstone curtains on the walls, a thin soil with grass on top.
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
    if (g.open) {
      float soil = 16 + 6 * fbm(g.x / 30, 0, seed + 5, 2);
      if (g.depthUp < soil) c = mix(c, rgb(120, 90, 60), clamp01(soil - g.depthUp) * g.skyward);
      if (float w = capWeight(g, 7); w > 0) c = mix(c, mix(rgb(120, 190, 70), rgb(60, 120, 40), g.depthUp / 7), w);
    }
    return recede(c, g, 10);
  };
}

// The mine: a hillside over three levels of galleries, a shaft between them, seams of coal and ore.
const float kMineLevels[3][3] = {{300, 1500, 560}, {500, 1800, 760}, {200, 1300, 950}};  // from x, to x, floor y

float mineHill(float x) { return 360 + 80 * std::sin(x / 260 + 1) + 60 * noise2(x, 0, 351, 200, 3); }

float mineField(float x, float y) {
  const float W = 2000;
  float f = (mineHill(x) - y) + 40 * noise2(x, y, 352, 70) + sideFalloff(x, W, 100);
  for (const auto& l : kMineLevels) {
    float gallery = slab(x, y, l[0], l[2] - 78, l[1], l[2]) + 6 * noise2(x, y, 353, 20);
    f = carve(f, gallery);
  }
  f = carve(f,
            slab(x, y, 1180, mineHill(1200) - 40, 1250, 950));  // the main shaft, from the surface to the bottom level
  f = carve(f, slab(x, y, 420, 560, 480, 760));                 // a winze between the upper levels
  f = carve(f, std::max(blob(x, y, 1560, 760, 200, 120) + 15 * noise2(x, y, 354, 40), y - 760));  // a worked-out stope
  // the old workings have been opened from the surface: an open cut over the stope, a second pit in the
  // west, and the main shaft widened into a trench
  f = carve(f,
            std::max(std::abs(x - 1600) - 70 - 0.5f * std::max(760 - y, 0.0f) + 12 * noise2(x, y, 356, 40), y - 760));
  f = carve(f,
            std::max(std::abs(x - 300) - 50 - 0.35f * std::max(950 - y, 0.0f) + 12 * noise2(x, y, 357, 40), y - 950));
  f = carve(f, std::max(std::abs(x - 1215) - 40 - 0.3f * std::max(700 - y, 0.0f) + 8 * noise2(x, y, 358, 30), y - 950));
  // under the pit the lower two levels have been worked out into one wide hall
  f = carve(f, slab(x, y, 500, 690, 1300, 950) + 10 * noise2(x, y, 359, 40));
  // the open pit, worked down in benches to the bottom level: every gallery comes out on its walls
  float bench = std::floor((y - 420) / 90);
  f = carve(f, std::max(std::abs(x - 820) - (330 - 45 * std::max(bench, 0.0f)) + 8 * noise2(x, y, 355, 30), y - 950));
  return f;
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

// Timber sets along the galleries, rails on their floors, a headframe over the shaft.
void mineDressing(Canvas& c) {
  auto solid = [&](float x, float y) { return c.px(int(x), int(y))[3] >= 0.5f; };
  for (const auto& l : kMineLevels) {
    // a set wherever the gallery has its roof (not out in the pit), rails wherever it has its floor
    for (float x = l[0] + 60; x < l[1] - 40; x += 170) {
      if (!solid(x - 40, l[2] - 84) || !solid(x + 40, l[2] - 84)) continue;
      drawBeam(c, x - 36, l[2] - 74, x + 36, l[2] - 74, 12);  // cap under the roof
      drawBeam(c, x - 30, l[2] - 72, x - 46, l[2] - 48, 8);   // braces into the walls
      drawBeam(c, x + 30, l[2] - 72, x + 46, l[2] - 48, 8);
    }
    for (float x = l[0] + 10; x < l[1] - 10;) {
      float end = x;
      while (end < l[1] - 10 && solid(end, l[2] + 3)) ++end;
      if (end - x > 40) drawRails(c, {x, end, l[2]});
      x = end + 1;
    }
  }
  float top = 0;
  for (int y = 0; y < c.height() && top == 0; ++y)
    if (c.px(1150, y)[3] >= 0.5f) top = float(y);
  drawBeam(c, 1150, top - 150, 1170, top + 10, 12);
  drawBeam(c, 1280, top - 150, 1260, top + 10, 12);
  drawBeam(c, 1135, top - 150, 1295, top - 150, 14);
  drawPlankBridge(c, {1170, 1262, top - 10});
}

}  // namespace

std::vector<TerrainSpec> undergroundTerrains() {
  return {
      {"caves", 2000, 1200, cavesField, limestone(300), {}},
      {"mine", 2000, 1100, mineField, mineRock(350), mineDressing},
  };
}
