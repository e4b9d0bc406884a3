// Terrains (alpha is the ground) and backgrounds of the maps directory.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

struct Bridge {
  float x0, x1, y;  // deck from x0 to x1, top at y
};

struct TerrainSpec {
  std::string name;
  int w, h;
  uint32_t seed;
  std::function<float(float, float)> field;  // negative = ground, roughly in pixels
  std::vector<Bridge> bridges;
};

std::vector<TerrainSpec> terrainSpecs();
Canvas renderTerrain(const TerrainSpec& s);

enum class Sky { Day, Sunset, Night };
Canvas renderBackground(Sky sky, int w, int h);
