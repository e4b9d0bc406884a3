// Under the ground: the cave system.
#include <cmath>

#include "field_kit.h"
#include "maps.h"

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
  f = std::max(f, -worm2 * deep - (1 - deep) * 1e3f);
  f = std::max(f, -blob(x, y, 1000, 800, 240, 120));  // the great hall
  return f;
}

}  // namespace

std::vector<TerrainSpec> undergroundTerrains() {
  return {
      {"caves", 2000, 1200, cavesField, soilAndGrass(300), {}},
  };
}
