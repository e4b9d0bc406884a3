// SPDX-License-Identifier: GPL-3.0-or-later
#include "materials.h"

#include <cmath>

#include "noise.h"

// Colours ground one pixel at a time: soilAndGrass returns a closure that holds the seed, and each
// call builds a colour from the given GroundPoint. The clay is banded by strata, roughened by
// grain and dotted by stones before grass is mixed over it. recede runs last, so its shading falls
// on the finished colour. Separate offsets on the seed keep the noise layers from echoing one
// another.
float capWeight(const GroundPoint& g, float thickness) {
  if (g.skyward <= 0 || g.depthUp >= thickness) return 0;
  return clamp01(thickness - g.depthUp) * g.skyward;
}

float strata(float x, float y, uint32_t seed, float period, float warp) {
  // Noise moves the bands by up to half of warp either way; they repeat every 2 * pi * period
  // pixels, about 69 for a period of 11.
  float w = warp * (fbm(x / 180, y / 180, seed, 3) - 0.5f);
  return std::sin((y + w) / period) * 0.5f + 0.5f;
}

Rgba stones(Rgba c, const GroundPoint& g, uint32_t seed, float cell, float chance, Rgba lo, Rgba hi) {
  int cx = int(std::floor(g.x / cell)), cy = int(std::floor(g.y / cell));
  if (hashUnit(cx, cy, seed + 6) > chance || g.dist <= 6) return c;
  float px = (cx + 0.2f + 0.6f * hashUnit(cx, cy, seed + 3)) * cell,
        py = (cy + 0.2f + 0.6f * hashUnit(cx, cy, seed + 4)) * cell;
  // Multiplying two hashes favours small stones: the radius runs from 0.09 to 0.32 of a cell.
  float pr = cell * (0.09f + 0.23f * hashUnit(cx, cy, seed + 5) * hashUnit(cx, cy, seed + 15));
  float pd = std::hypot(g.x - px, (g.y - py) * 1.3f) - pr;
  Rgba stone = mix(lo, hi, hashUnit(cx, cy, seed + 7));
  // The seam goes on first; the stone then covers it from one pixel inside its edge.
  c = mix(c, shade(c, 0.7f), clamp01(1.5f - std::abs(pd + 0.8f)) * 0.6f);
  return mix(c, mix(shade(stone, 1.15f), shade(stone, 0.85f), clamp01((g.y - py + pr) / (2 * pr))), clamp01(-pd));
}

Rgba recede(Rgba c, const GroundPoint& g, float capDepth) {
  if (g.depthUp < capDepth && g.skyward >= 1) return c;
  float near = clamp01(g.dist / 7);
  // A wall touching air gets 0.72; at distance 7, or with skyward at 1, the factor is back to 1.
  return shade(c, 0.72f + 0.28f * near + 0.28f * (1 - near) * g.skyward);
}

Rgba grain(Rgba c, float x, float y, uint32_t seed, float scale, float amount) {
  return shade(c, 1 + amount * 2 * (fbm(x / scale, y / scale, seed, 3) - 0.5f));
}

Material soilAndGrass(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    // topsoil to deep clay with strata and pebbles
    Rgba c = mix(rgb(142, 98, 58), rgb(92, 62, 44), clamp01(g.dist / 90));
    c = shade(c, 0.9f + 0.1f * strata(g.x, g.y, seed + 1, 11, 40));
    c = grain(c, g.x, g.y, seed + 2, 30, 0.07f);
    c = stones(c, g, seed, 14, 0.22f, rgb(105, 92, 80), rgb(150, 132, 110));
    // grass on the surfaces that face the sky
    float grassDepth = 7 + 4 * fbm(g.x / 9, 0, seed + 8, 2);
    if (float edge = capWeight(g, grassDepth); edge > 0) {
      Rgba grass = mix(rgb(120, 200, 60), rgb(50, 120, 35), clamp01(g.depthUp / grassDepth));
      grass = shade(grass, 0.92f + 0.16f * hashUnit(int(g.x), 0, seed + 9));
      c = mix(c, grass, edge);
      if (g.depthUp >= grassDepth - 2) c = mix(c, rgb(60, 95, 30), 0.35f);  // the fringe below the turf
    }
    return recede(c, g, grassDepth);
  };
}
