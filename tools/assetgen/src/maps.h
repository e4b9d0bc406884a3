// SPDX-License-Identifier: GPL-3.0-or-later
// Terrains (alpha is the ground) and backgrounds of the maps directory.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "materials.h"

using Field = std::function<float(float, float)>;  // negative = ground, roughly in pixels
using Dressing = std::function<void(Canvas&)>;     // what is built on the ground: bridges, beams

struct TerrainSpec {
  std::string name;
  int w, h;
  Field field;
  Material material;
  Dressing dressing;
  // Pieces of ground smaller than this many pixels are dropped: no rocks hanging in the air.
  int minPiece = 600;
  // Air that no way from the sky reaches is filled: no sealed pockets in the rock.
  bool noPockets = false;
};

// One list per family of terrains, each in its own file.
std::vector<TerrainSpec> temperateTerrains();
std::vector<TerrainSpec> rockTerrains();
std::vector<TerrainSpec> coldTerrains();
std::vector<TerrainSpec> undergroundTerrains();

std::vector<TerrainSpec> terrainSpecs();
TerrainSpec terrainNamed(const std::string& name);
Canvas renderTerrain(const TerrainSpec& s);

struct BackgroundSpec {
  std::string name;
  std::function<Canvas(int w, int h)> render;
};
std::vector<BackgroundSpec> backgroundSpecs();
BackgroundSpec backgroundNamed(const std::string& name);
