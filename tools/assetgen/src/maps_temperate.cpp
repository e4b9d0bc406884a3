// SPDX-License-Identifier: GPL-3.0-or-later
// Green lands: hills of soil and grass, tropical islands, a jungle, a beach, islands in the sky and
// the arena.
#include <cmath>
#include <memory>

#include "field_kit.h"
#include "maps.h"
#include "noise.h"
#include "props.h"

namespace {

// Turf on the surfaces that face the sky: `lush` and `dry` are its top and its roots.
Rgba turf(Rgba c, const GroundPoint& g, uint32_t seed, Rgba lush, Rgba dry, float depth) {
  float w = capWeight(g, depth);
  if (w <= 0) return c;
  Rgba grass = mix(lush, dry, clamp01(g.depthUp / depth));
  grass = shade(grass, 0.9f + 0.2f * hashUnit(int(g.x), 0, seed + 9));
  c = mix(c, grass, w);
  if (g.depthUp >= depth - 2) c = mix(c, shade(dry, 0.7f), 0.35f);
  return c;
}

float basicField(float x, float y) {
  const float W = 2000;
  float h = 560 + 90 * std::sin(x * 0.0041f + 0.6f) + 60 * std::sin(x * 0.0113f + 2.1f) + 160 * noise2(x, 0, 3, 380, 3);
  float f = (h - y) + 120 * noise2(x, y, 7, 95) + sideFalloff(x, W, 140);
  f = carve(f, hollow(x, y, 1180, 690, 110, 55, 11));  // a cave in the hill
  f = carve(f, hollow(x, y, 520, 720, 70, 40, 12));
  f = smin(f, blob(x, y, 1000, 300, 140, 34) + 30 * noise2(x, y, 9, 40), 30);  // a floating ledge
  return f;
}

float islandsField(float x, float y) {
  const float W = 2400;
  float f = 1e9f;
  const float cx[5] = {270, 740, 1200, 1680, 2130}, top[5] = {620, 520, 600, 470, 640},
              half[5] = {170, 150, 180, 170, 160};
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

// The arena: one wide island that fills a 1920 x 1080 screen, a bowl of clay between two high rims,
// and platforms of cut stone over it.
const float kArenaW = 1960;
struct ArenaLedge {
  float x, y, half;
};
const ArenaLedge kArenaLedges[] = {{400, 400, 120}, {1560, 400, 120}, {980, 300, 150}, {690, 600, 80}, {1270, 600, 80}};

float arenaLedges(float x, float y) {
  float f = 1e3f;
  for (const ArenaLedge& l : kArenaLedges) f = std::min(f, blob(x, y, l.x, l.y, l.half, 18) + 8 * noise2(x, y, 75, 20));
  return f;
}

float arenaField(float x, float y) {
  float u = (x - kArenaW / 2) / 760;
  float bowl = 560 + 260 * std::max(0.0f, 1 - u * u) + 25 * noise2(x, 0, 71, 90, 3);
  float f = (bowl - y) + 30 * noise2(x, y, 73, 40);
  // the island's flanks fall to the sea at both ends, a little outward as they go down
  f = std::max(f, std::abs(x - kArenaW / 2) - 880 - 0.1f * (y - 560) + 20 * noise2(x, y, 74, 60));
  return smin(f, arenaLedges(x, y), 10);
}

// Tropical islands: white coral sand on the shores, palm-green turf above, porous coral rock below.
Material coralAndSand(uint32_t seed, float shore) {
  return [seed, shore](const GroundPoint& g) {
    Rgba c = mix(rgb(206, 182, 140), rgb(150, 120, 92), clamp01(g.dist / 100));
    c = grain(c, g.x, g.y, seed + 2, 12, 0.08f);
    float pore = valueNoise(g.x / 5, g.y / 5, seed + 3);
    if (g.dist > 8) c = mix(c, shade(c, 0.62f), smoothstep(0.8f, 0.9f, pore) * 0.7f);
    c = stones(c, g, seed, 22, 0.15f, rgb(230, 215, 190), rgb(190, 160, 130));
    float sand = smoothstep(shore - 60, shore + 20, g.y + 30 * noise2(g.x, 0, seed + 4, 90, 2));
    Rgba top = mix(rgb(110, 205, 70), rgb(245, 228, 180), sand),
         under = mix(rgb(40, 130, 40), rgb(220, 196, 150), sand);
    c = turf(c, g, seed, top, under, 8 + 5 * fbm(g.x / 11, 0, seed + 8, 2));
    return recede(c, g, 12);
  };
}

// The arena: packed red clay round the bowl, cut stone slabs on the two ledges.
Material clayAndSlabs(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    Rgba c = mix(rgb(168, 96, 62), rgb(120, 66, 46), clamp01(g.dist / 60));
    c = shade(c, 0.93f + 0.07f * strata(g.x, g.y, seed + 1, 4, 12));
    c = grain(c, g.x, g.y, seed + 2, 6, 0.06f);
    if (arenaLedges(g.x, g.y) < 3) {  // the platforms: courses of stone
      float row = std::floor(g.y / 12), bx = g.x + (int(row) % 2) * 14;
      Rgba stone = shade(rgb(176, 168, 150), 0.88f + 0.22f * hashUnit(int(bx / 28), int(row), seed + 3));
      bool joint = std::fmod(g.y, 12.0f) < 1.5f || std::fmod(bx, 28.0f) < 1.5f;
      c = joint ? rgb(96, 88, 80) : grain(stone, g.x, g.y, seed + 4, 4, 0.08f);
    }
    c = turf(c, g, seed, rgb(150, 190, 70), rgb(100, 120, 50), 4);
    return recede(c, g, 4);
  };
}

// The jungle floor: a rolling ground of loam under moss, great roots arching out of it and the
// trunks of giant trees.
float jungleGround(float x) { return 720 + 70 * std::sin(x * 0.004f + 1.0f) + 120 * noise2(x, 0, 601, 330, 3); }

float jungleRoots(float x, float y) {
  float f = 1e3f;
  // arches: from a trunk's foot out over the ground and down again
  const float arch[5][4] = {{380, 0.8f, 220, 150},
                            {900, 1.2f, 260, 190},
                            {1460, 0.9f, 240, 160},
                            {1900, 1.1f, 200, 140},
                            {2180, 1.0f, 150, 110}};
  for (const auto& a : arch) {
    float cx = a[0], base = jungleGround(cx) + 30, r = a[2], rise = a[3];
    // every other root reaches the other way; each stops short in the air, so none closes a hollow
    float dx = (x - cx) / r * (a[1] > 1 ? -1 : 1);
    if (dx < -1.3f || dx > 0.75f) continue;
    float yc = base - rise * std::sqrt(std::max(0.0f, 1 - dx * dx));
    float thick = 13 + 7 * a[1] * (1 - std::abs(dx)) + 6 * noise2(x, y, 602, 30);
    float cut = std::max(dx < -1 ? (-dx - 1) * 400 : 0.0f, (dx - 0.55f) * 300);
    f = std::min(f, std::abs(y - yc) - thick * (1 - 0.5f * clamp01(dx / 0.75f)) + std::max(cut, 0.0f));
  }
  return f;
}

// trunks of the giant trees, broken off high above the ground
float jungleTrunks(float x, float y) {
  const float t[3][3] = {{500, 330, 34}, {1270, 300, 40}, {1840, 360, 36}};
  float f = 1e3f;
  for (const auto& v : t) {
    float flare = std::max(0.0f, y - (jungleGround(v[0]) - 90)) * 0.45f;
    f = std::min(f, std::max(std::abs(x - v[0] - 6 * std::sin(y / 60)) - v[2] - flare, v[1] - y));
  }
  return f + 6 * noise2(x, y, 606, 20);
}

float jungleField(float x, float y) {
  const float W = 2400;
  float h = jungleGround(x);
  float f = (h - y) + 70 * noise2(x, y, 604, 80) + sideFalloff(x, W, 120);
  f = smin(f, jungleRoots(x, y), 10);
  return std::min(f, jungleTrunks(x, y));
}

Material jungleLoam(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    float wood = std::min(jungleRoots(g.x, g.y), jungleTrunks(g.x, g.y));
    Rgba c;
    if (wood < 0 && g.y < jungleGround(g.x) - 4) {
      // bark: long furrows along the wood
      c = mix(rgb(120, 84, 56), rgb(84, 58, 40), smoothstep(0.4f, 0.8f, valueNoise(g.x / 14, g.y / 3, seed + 1)));
      c = grain(c, g.x, g.y, seed + 2, 5, 0.1f);
    } else {
      c = mix(rgb(116, 82, 52), rgb(78, 56, 40), clamp01(g.dist / 80));
      c = grain(c, g.x, g.y, seed + 3, 18, 0.1f);
      c = stones(c, g, seed, 18, 0.1f, rgb(90, 84, 70), rgb(130, 118, 96));
      // fine rootlets in the loam
      c = mix(c, rgb(150, 110, 70), smoothstep(0.975f, 0.995f, ridged(g.x, g.y * 0.7f, seed + 4, 50, 2)) * 0.7f);
    }
    Rgba moss = mix(rgb(70, 150, 50), rgb(30, 90, 35), fbm(g.x / 20, g.y / 20, seed + 5, 2));
    c = turf(c, g, seed, moss, rgb(30, 70, 30), 7 + 5 * fbm(g.x / 9, 0, seed + 6, 2));
    // moss creeping down the shaded sides
    if (g.skyward < 1 && g.dist < 4 && fbm(g.x / 16, g.y / 16, seed + 7, 2) > 0.55f) c = mix(c, rgb(50, 110, 45), 0.6f);
    return recede(c, g, 10);
  };
}

// The beach: dunes held by marram grass, a headland of dark rock with an arch the sea has cut, a
// low strand and a pier out over the water.
float beachGround(float x) {
  static const std::vector<Knot> k = {{0, 1000},   {120, 720},  {300, 560},  {480, 640},  {640, 520},
                                      {820, 610},  {980, 560},  {1120, 420}, {1330, 380}, {1480, 470},
                                      {1620, 700}, {1900, 760}, {2150, 820}, {2400, 1000}};
  return throughKnots(k, x) + 20 * noise2(x, 0, 701, 120, 3);
}

// The headland's rock under the crest, its flanks buried ever deeper in the sand drifted against them
// as they go down to the dunes and the strand.
bool beachRock(float x, float y) {
  // a crag that widens as it goes down, its sides broken into buttresses and gullies
  float body =
      std::abs(x - 1320) - 170 - 0.45f * (y - 380) + 80 * noise2(x, y, 702, 130, 3) + 20 * noise2(x, y, 703, 35, 2);
  float drift = std::max(std::abs(x - 1320) - 170, 0.0f) * 0.6f + 20 * noise2(x, 0, 708, 60, 2) - 12;
  return std::max(body, beachGround(x) + drift - y) < 0;
}

float beachField(float x, float y) {
  const float W = 2400;
  float h = beachGround(x);
  float f =
      (h - y) + (beachRock(x, y) ? 35 * noise2(x, y, 704, 50) : 12 * noise2(x, y, 705, 60)) + sideFalloff(x, W, 80);
  f = carve(f, std::max(blob(x, y, 1330, 880, 130, 120) + 15 * noise2(x, y, 706, 40), y - 950));  // the sea arch
  f = carve(f, std::max(hollow(x, y, 1200, 520, 80, 45, 707), y - 545));                          // a cave in the cliff
  // posts of the pier, down into the sand and the water
  for (float px = 1980; px < 2340; px += 90) f = std::min(f, slab(x, y, px, 660, px + 12, 1000));
  return f;
}

Material sandAndRock(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    Rgba c;
    if (beachRock(g.x, g.y)) {
      c = mix(rgb(118, 108, 102), rgb(84, 78, 78), strata(g.x, g.y - 0.5f * g.x, seed + 1, 7, 40));
      c = grain(c, g.x, g.y, seed + 2, 7, 0.1f);
      c = mix(c, rgb(60, 56, 58), smoothstep(0.97f, 0.995f, ridged(g.x, g.y, seed + 3, 70, 3)) * 0.7f);
      if (g.y > 880) c = mix(c, rgb(50, 90, 60), 0.4f);  // weed where the tide reaches
    } else {
      // sand in wind ripples, darker and wetter toward the sea
      c = mix(rgb(222, 196, 140), rgb(184, 150, 104), clamp01(g.dist / 70));
      c = shade(c, 0.95f + 0.05f * std::sin((g.x + 10 * std::sin(g.y / 9)) / 3 + g.y / 2));
      c = mix(c, rgb(150, 124, 90), smoothstep(780, 900, g.y) * 0.7f);
      c = grain(c, g.x, g.y, seed + 4, 3, 0.06f);
      c = stones(c, g, seed, 30, 0.05f, rgb(240, 236, 226), rgb(200, 190, 170));  // shells
      // marram grass on the dune crests
      if (g.x < 1050 && g.open && capWeight(g, 6) > 0 && fbm(g.x / 40, 0, seed + 5, 2) > 0.5f)
        c = mix(c, rgb(140, 160, 70), capWeight(g, 6) * 0.9f);
    }
    return recede(c, g, 6);
  };
}

void beachDressing(Canvas& c) { drawPlankBridge(c, {1930, 2360, 650}); }

// Islands in the sky: turf on top, soil, then a long rocky keel hanging under each, and stepping
// stones between them.
struct SkyIsle {
  float cx, top, half, keel;
};
const SkyIsle kSkyIsles[] = {{260, 760, 190, 300},   {700, 520, 150, 260},  {1080, 860, 200, 280},
                             {1500, 420, 170, 300},  {1900, 720, 190, 300}, {2260, 500, 140, 240},
                             {1300, 1150, 260, 120}, {500, 1120, 180, 110}};

float skyField(float x, float y) {
  float f = 1e3f;
  for (const SkyIsle& s : kSkyIsles) {
    float dx = (x - s.cx) / s.half;
    if (std::abs(dx) > 1.5f) continue;
    float top = s.top + 25 * noise2(x, 0, 651, 60, 2) + 30 * dx * dx;
    float bottom = top + s.keel * (1 - dx * dx) * (0.8f + 0.4f * fbm(x / 30, s.top, 652, 3));
    float isle = std::max(top - y, y - bottom);
    isle = std::max(isle, (std::abs(dx) - 1) * s.half);
    f = std::min(f, isle + 18 * noise2(x, y, 653, 40));
  }
  // stepping stones
  const float st[6][3] = {{480, 640, 40},  {900, 700, 36},  {1290, 640, 40},
                          {1700, 600, 38}, {2080, 620, 34}, {1300, 980, 50}};
  for (const auto& v : st) f = std::min(f, blob(x, y, v[0], v[1], v[2], v[2] * 0.45f) + 8 * noise2(x, y, 654, 20));
  return f;
}

Material skyEarth(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    // soil near the top, pale blue-grey keel rock further down, with veins of glowing crystal
    float keel = smoothstep(40, 120, g.depthUp + 30 * noise2(g.x, g.y, seed + 1, 50));
    Rgba soil = mix(rgb(140, 100, 64), rgb(104, 74, 52), clamp01(g.dist / 40));
    Rgba rock = mix(rgb(132, 130, 150), rgb(96, 96, 120), strata(g.x, g.y, seed + 2, 9, 30));
    Rgba c = mix(soil, rock, keel);
    c = grain(c, g.x, g.y, seed + 3, 10, 0.08f);
    float vein = ridged(g.x, g.y, seed + 4, 90, 3);
    c = mix(c, rgb(140, 220, 235), smoothstep(0.975f, 0.995f, vein) * keel * 0.8f);
    c = stones(c, g, seed, 16, 0.15f, rgb(110, 104, 100), rgb(160, 150, 140));
    c = turf(c, g, seed, rgb(130, 210, 80), rgb(60, 130, 40), 8 + 4 * fbm(g.x / 9, 0, seed + 8, 2));
    return recede(c, g, 12);
  };
}

void skyDressing(Canvas& c) { drawPlankBridge(c, spanAcross(c, 1700, 560)); }

}  // namespace

std::vector<TerrainSpec> temperateTerrains() {
  return {
      {"basic", 2000, 1000, basicField, soilAndGrass(100), {}},
      {"islands", 2400, 1000, islandsField, coralAndSand(200, 800), {}},
      {"arena", int(kArenaW), 1160, arenaField, clayAndSlabs(500), {}},
      {"jungle", 2400, 1200, jungleField, jungleLoam(600), {}},
      {"beach", 2400, 1000, beachField, sandAndRock(700), beachDressing},
      {"skyisles", 2400, 1400, skyField, skyEarth(650), skyDressing},
  };
}
