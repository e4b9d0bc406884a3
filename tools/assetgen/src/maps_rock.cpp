// Bare rock: the canyon.
#include <cmath>

#include "field_kit.h"
#include "maps.h"
#include "props.h"

namespace {

float canyonField(float x, float y) {
  const float W = 2200;
  // plateaus level out toward the bridge, so its deck rests on both rims
  float near = smoothstep(420, 230, std::abs(x - 1100));
  float rough = x < 1100 ? 430 + 50 * noise2(x, 0, 61, 200, 3) : 470 + 50 * noise2(x, 0, 62, 200, 3);
  float h = rough + (452 - rough) * near;
  float f = (h - y) + 50 * noise2(x, y, 63, 70) * (1 - near * 0.8f);
  // canyon walls that widen with depth: the rims overhang the drop
  float gap = 120 + 0.2f * (y - 440);
  float wall = gap - std::abs(x - 1100) + 30 * noise2(x, y, 64, 60);
  f = std::max(f, wall);
  f = std::max(f, -blob(x, y, 420, 560, 120, 50));  // overhanging shelter on the left plateau
  f = std::max(f, -blob(x, y, 1800, 600, 110, 45));
  return f + sideFalloff(x, W, 110);
}

}  // namespace

std::vector<TerrainSpec> rockTerrains() {
  return {
      {"canyon", 2200, 1000, canyonField, soilAndGrass(400), [](Canvas& c) { drawPlankBridge(c, {945, 1255, 450}); }},
  };
}
