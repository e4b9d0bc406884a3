// SPDX-License-Identifier: GPL-3.0-or-later
// What the ground is made of: a material paints one solid pixel from where it lies in the ground.
// Body colours stay in the middle of the range, so that the darkened rim a crater leaves reads as
// scorched ground on every terrain.
#pragma once
#include <cstdint>
#include <functional>

#include "canvas.h"

struct GroundPoint {
  float x, y;
  float depthUp;  // solid pixels from here up to the air above
  float dist;     // distance to the nearest air, capped
  float skyward;  // 1 where the surface above faces the sky, 0 on walls and ceilings
  bool open;      // nothing solid stands above this pixel's run of ground: its top is out in the weather
};
using Material = std::function<Rgba(const GroundPoint&)>;

// A layer of `thickness` pixels lying on the surfaces that face the sky: 1 at the top, 0 below it.
float capWeight(const GroundPoint& g, float thickness);
// Bands of rock along y, warped by noise: 0..1.
float strata(float x, float y, uint32_t seed, float period, float warp);
// Stones scattered one per `cell` pixels, with a dark seam round each.
Rgba stones(Rgba c, const GroundPoint& g, uint32_t seed, float cell, float chance, Rgba lo, Rgba hi);
// Ground close to air that is not above it is shaded: walls and ceilings recede. `capDepth` keeps
// the top layer lit.
Rgba recede(Rgba c, const GroundPoint& g, float capDepth);
// Fine grain of the body, +-amount around 1.
Rgba grain(Rgba c, float x, float y, uint32_t seed, float scale, float amount);

// Families of terrains share the look of their ground; each family file paints its own.
Material soilAndGrass(uint32_t seed);
