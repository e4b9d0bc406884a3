// Green lands: hills of soil and grass, islands, the small arena.
#include <cmath>

#include "field_kit.h"
#include "maps.h"

namespace {

float basicField(float x, float y) {
  const float W = 2000;
  float h = 560 + 90 * std::sin(x * 0.0041f + 0.6f) + 60 * std::sin(x * 0.0113f + 2.1f) + 160 * noise2(x, 0, 3, 380, 3);
  float f = (h - y) + 120 * noise2(x, y, 7, 95) + sideFalloff(x, W, 140);
  f = std::max(f, -blob(x, y, 1180, 690, 110, 55));  // a cave in the hill
  f = std::max(f, -blob(x, y, 520, 720, 70, 40));
  f = smin(f, blob(x, y, 1000, 300, 140, 34) + 30 * noise2(x, y, 9, 40), 30);  // a floating ledge
  return f;
}

float islandsField(float x, float y) {
  const float W = 2400;
  float f = 1e9f;
  const float cx[5] = {270, 740, 1200, 1680, 2130}, top[5] = {620, 520, 600, 470, 640}, half[5] = {170, 150, 180, 170, 160};
  for (int i = 0; i < 5; ++i) {
    float dx = (x - cx[i]) / half[i];
    float h = top[i] + 40 * std::sin(x * 0.02f + float(i)) + 90 * dx * dx * dx * dx;
    float isl = std::max(h - y, std::abs(x - cx[i]) - half[i] - (y - top[i]) * 0.06f);
    f = std::min(f, isl + 50 * noise2(x, y, 20 + uint32_t(i), 70));
  }
  f = smin(f, blob(x, y, 960, 300, 90, 26) + 25 * noise2(x, y, 31, 30), 20);
  f = smin(f, blob(x, y, 1450, 250, 80, 24) + 25 * noise2(x, y, 32, 30), 20);
  return f + sideFalloff(x, W, 40);
}

float arenaField(float x, float y) {
  const float W = 760;
  float bowl = 330 + 0.0009f * (x - 380) * (x - 380) + 25 * noise2(x, 0, 71, 90, 3);
  float f = (bowl - y) + 30 * noise2(x, y, 73, 40);
  f = smin(f, blob(x, y, 180, 200, 70, 16) + 10 * noise2(x, y, 75, 20), 10);
  f = smin(f, blob(x, y, 580, 220, 70, 16) + 10 * noise2(x, y, 76, 20), 10);
  return f + sideFalloff(x, W, 30);
}

}  // namespace

std::vector<TerrainSpec> temperateTerrains() {
  return {
      {"basic", 2000, 1000, basicField, soilAndGrass(100), {}},
      {"islands", 2400, 1000, islandsField, soilAndGrass(200), {}},
      {"arena", 760, 560, arenaField, soilAndGrass(500), {}},
  };
}
