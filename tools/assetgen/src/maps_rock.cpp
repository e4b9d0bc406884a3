// SPDX-License-Identifier: GPL-3.0-or-later
// Bare rock: a canyon of red rock, desert mesas of layered sandstone, a volcanic field of basalt with
// glowing cracks, and the ruins of a walled town.
#include <cmath>

#include "field_kit.h"
#include "maps.h"
#include "noise.h"
#include "props.h"

namespace {

// Sparse dry scrub on the surfaces open to the sky.
Rgba scrub(Rgba c, const GroundPoint& g, uint32_t seed, Rgba tint) {
  float w = capWeight(g, 5);
  if (w <= 0 || !g.open) return c;
  return mix(c, tint, w * smoothstep(0.55f, 0.7f, fbm(g.x / 25, 0, seed + 30, 3)));
}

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
  // shelters under overhangs, eaten into both walls of the canyon
  f = carve(f, hollow(x, y, 880, 620, 120, 50, 65));
  f = carve(f, hollow(x, y, 1330, 680, 110, 45, 66));
  return f + sideFalloff(x, W, 110);
}

// The canyon: red rock in thick beds, streaks of dark varnish down the walls.
Material redRock(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    float bed = strata(g.x, g.y, seed + 1, 14, 50);
    Rgba c = mix(rgb(190, 92, 52), rgb(150, 70, 44), bed);
    c = mix(c, rgb(214, 150, 96), smoothstep(0.93f, 0.98f, strata(g.x, g.y, seed + 2, 31, 50)) * 0.7f);  // pale bands
    c = grain(c, g.x, g.y, seed + 3, 6, 0.07f);
    float varnish = fbm(g.x / 6, g.y / 90, seed + 4, 3);
    c = mix(c, rgb(96, 52, 40), smoothstep(0.6f, 0.75f, varnish) * 0.5f);
    c = stones(c, g, seed, 20, 0.08f, rgb(150, 90, 60), rgb(200, 140, 100));
    c = scrub(c, g, seed, rgb(130, 130, 70));
    return recede(c, g, 5);
  };
}

// Desert mesas: flat caps of hard rock on layered sandstone, hoodoos and an arch between them,
// dunes on the floor.
float mesaTop(float x) {
  static const std::vector<Knot> k = {{0, 900},    {150, 820},  {260, 420},  {560, 410},  {660, 700},
                                      {820, 760},  {940, 520},  {1060, 300}, {1380, 290}, {1480, 560},
                                      {1640, 780}, {1800, 740}, {1900, 460}, {2250, 450}, {2400, 900}};
  return throughKnots(k, x);
}

float desertField(float x, float y) {
  const float W = 2400;
  float h = mesaTop(x) + 10 * noise2(x, 0, 301, 70, 3);
  // sandstone is eaten back in its soft beds: the walls step in and out with the layers
  float soft = strata(x, y, 302, 9, 30);
  float f = (h - y) + 26 * soft + 20 * noise2(x, y, 303, 50) + sideFalloff(x, W, 100);
  // hoodoos: columns with a heavy cap
  const float hoo[3][3] = {{760, 560, 26}, {1720, 600, 30}, {860, 640, 20}};
  for (const auto& v : hoo) {
    float col = std::max(std::abs(x - v[0]) - v[2] - 6 * std::sin(y / 17), v[1] - y);
    float cap = blob(x, y, v[0], v[1], v[2] * 2.2f, 22);
    f = std::min(f, std::min(col, cap) + 6 * noise2(x, y, 304, 20));
  }
  // an arch between the middle mesa and the eastern one
  f = smin(f, segment(x, y, 1420, 420, 1930, 560, 26) + 8 * soft + 10 * noise2(x, y, 305, 30), 20);
  f = carve(f, std::max(hollow(x, y, 1140, 430, 90, 42, 307), y - 452));  // a rock shelter under the middle cap
  f = carve(f, std::max(hollow(x, y, 420, 520, 80, 40, 308), y - 540));
  // the dune floor
  float dune = 860 + 35 * std::sin(x / 90 + 0.4f * std::sin(x / 230)) + 20 * noise2(x, 0, 306, 150, 2);
  return std::min(f, dune - y + sideFalloff(x, W, 100));
}

Material sandstone(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    float floor = 860 + 35 * std::sin(g.x / 90 + 0.4f * std::sin(g.x / 230));
    if (g.y > floor - 25 && g.depthUp < 90 && g.open) {  // loose dune sand
      Rgba c = mix(rgb(226, 180, 120), rgb(196, 146, 96), clamp01(g.dist / 50));
      c = shade(c, 0.96f + 0.04f * std::sin(g.x / 4 + g.y / 3));
      return recede(grain(c, g.x, g.y, seed + 9, 3, 0.05f), g, 4);
    }
    // layers of buff, rose and ochre, a hard dark cap at the top of each mesa
    float s = strata(g.x, g.y, seed + 1, 9, 30), s2 = strata(g.x, g.y, seed + 2, 23, 30);
    Rgba c = mix(mix(rgb(222, 168, 110), rgb(196, 112, 78), s), rgb(170, 120, 70), s2 * 0.6f);
    c = mix(c, rgb(120, 84, 62), capWeight(g, 14) * (g.open ? 0.8f : 0));
    c = mix(c, shade(c, 0.8f), smoothstep(0.85f, 0.95f, s) * 0.6f);  // the soft beds sit in shadow
    c = grain(c, g.x, g.y, seed + 3, 4, 0.06f);
    c = stones(c, g, seed, 24, 0.06f, rgb(150, 100, 70), rgb(210, 170, 120));
    c = scrub(c, g, seed, rgb(150, 150, 80));
    return recede(c, g, 8);
  };
}

// The volcanic field: a cone with a crater, lava tubes inside it, flows of basalt that stop in
// columns, all of it cracked where the heat still glows.
float volcanoGround(float x) {
  float cone = 330 + 0.9f * std::abs(x - 1200);
  float bowl = 470 - 0.012f * (x - 1200) * (x - 1200);  // the crater, lower than its rim
  float h = std::max(cone, bowl);
  h = std::min(h, 780 + 30 * std::sin(x / 130));
  return h + 30 * noise2(x, 0, 401, 120, 3);
}

float volcanoField(float x, float y) {
  const float W = 2400;
  float h = volcanoGround(x);
  float f = (h - y) + 40 * noise2(x, y, 402, 70) + sideFalloff(x, W, 120);
  // lava tubes: one under each flank, one through the cone's foot
  f = carve(f, std::max(segment(x, y, 520, 860, 980, 760, 38) + 10 * noise2(x, y, 403, 30), y - 800));
  f = carve(f, std::max(segment(x, y, 1430, 770, 1900, 880, 38) + 10 * noise2(x, y, 404, 30), y - 900));
  f = carve(f, std::max(blob(x, y, 1200, 760, 160, 70) + 12 * noise2(x, y, 405, 40),
                        y - 790));  // the magma chamber, cold now
  // basalt columns standing out of the western flow
  for (int i = 0; i < 4; ++i) {
    float cx = 260 + i * 46, top = 640 + 40 * hashUnit(i, 0, 406);
    f = std::min(f, std::max(std::abs(x - cx) - 20, top - y));
  }
  // a tongue of rock reaching over the eastern flank
  f = smin(f, segment(x, y, 1560, 640, 1780, 660, 20) + 10 * noise2(x, y, 407, 25), 14);
  return f;
}

Material basaltAndEmbers(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    // tuff in thin layers under the flows, ash on top
    Rgba c = mix(rgb(118, 100, 92), rgb(88, 74, 72), strata(g.x, g.y + 0.3f * std::abs(g.x - 1200), seed + 1, 6, 120));
    float px = g.x / 46;  // column joints where the basalt shows
    if (g.x < 460 && g.y > 600)
      c = mix(rgb(96, 92, 96), rgb(70, 66, 72), clamp01(std::abs(px - std::round(px)) * 4 - 1));
    c = grain(c, g.x, g.y, seed + 2, 5, 0.1f);
    c = stones(c, g, seed, 18, 0.14f, rgb(60, 56, 60), rgb(110, 100, 100));  // vesicles and bombs
    // glowing cracks, hotter deeper in the cone
    float crack = ridged(g.x, g.y, seed + 3, 120, 4);
    float heat =
        smoothstep(0.94f, 0.99f, crack) * smoothstep(10, 40, g.dist) * (0.6f + 0.4f * smoothstep(500, 900, g.y));
    c = mix(c, mix(rgb(200, 60, 20), rgb(255, 190, 60), smoothstep(0.985f, 0.997f, crack)), heat);
    c = mix(c, rgb(150, 70, 40), smoothstep(0.88f, 0.94f, crack) * smoothstep(10, 40, g.dist) * 0.35f);  // warm halo
    c = mix(c, rgb(140, 132, 128), capWeight(g, 6) * (g.open ? 0.8f : 0));                               // ash
    float pool = smoothstep(90, 40, std::abs(g.x - 1200)) * smoothstep(440, 470, g.y) * (g.y < 520) *
                 clamp01(1 - g.depthUp / 16);
    c = mix(c, mix(rgb(255, 200, 70), rgb(230, 80, 20), clamp01(g.depthUp / 16)), pool);  // lava still in the crater
    return recede(c, g, 6);
  };
}

// The ruins of a walled town: a hill, broken walls and towers of masonry, a stone bridge over a
// gully, cellars.
struct Wall {
  float x0, x1, top;  // a stretch of wall standing on the hill from x0 to x1 up to `top`
};
const Wall kRuinWalls[] = {{180, 230, 420},   {230, 520, 560},   {520, 580, 380},   {860, 900, 640},  {1280, 1340, 330},
                           {1340, 1560, 520}, {1560, 1610, 400}, {1900, 1950, 430}, {1950, 2180, 580}};

float ruinsHill(float x) { return 700 + 60 * std::sin(x / 280 + 0.5f) + 30 * noise2(x, 0, 501, 150, 3); }

float ruinsMasonry(float x, float y) {
  float f = 1e3f;
  for (const Wall& w : kRuinWalls) {
    // broken tops: the courses fall away in steps
    float top = w.top + 60 * smoothstep(0.4f, 0.8f, valueNoise(x / 30, 0, 502 + uint32_t(w.x0)));
    float s = slab(x, y, w.x0, top, w.x1, ruinsHill(x) + 40);
    // doorways and windows
    float door = std::max(std::abs(std::fmod(x - w.x0 + 200, 140.0f) - 70) - 26, ruinsHill(x) - 90 - y);
    if (w.x1 - w.x0 > 100)
      s = carve(s, std::max(door, blob(x, y, x, ruinsHill(x) - 90, 26, 26) - 1e3f * (y > ruinsHill(x) - 90)));
    f = std::min(f, s);
  }
  // the stone bridge over the gully, its arch carved out below
  float deck = slab(x, y, 560, 640, 1080, 676);
  float archStone = slab(x, y, 580, 640, 1060, 760);
  archStone = carve(archStone, blob(x, y, 700, 800, 110, 130));
  archStone = carve(archStone, blob(x, y, 960, 800, 110, 130));
  return std::min(f, std::min(deck, archStone));
}

float ruinsField(float x, float y) {
  const float W = 2400;
  float h = ruinsHill(x);
  // the gully the bridge crosses
  h += 260 * smoothstep(230, 90, std::abs(x - 810));
  float f = (h - y) + 30 * noise2(x, y, 503, 60) + sideFalloff(x, W, 110);
  f = carve(f, std::max(slab(x, y, 1380, h + 60, 1540, h + 150), 0.0f));  // a cellar under the great hall
  f = carve(f, slab(x, y, 1440, h - 20, 1480, h + 70));                   // and its shaft
  f = std::min(f, ruinsMasonry(x, y));
  // rubble heaps at the feet of the walls
  f = smin(f, blob(x, y, 600, h + 10, 60, 30) + 12 * noise2(x, y, 504, 12), 10);
  f = smin(f, blob(x, y, 1230, h + 10, 70, 34) + 12 * noise2(x, y, 505, 12), 10);
  return f;
}

Material masonryAndEarth(uint32_t seed) {
  return [seed](const GroundPoint& g) {
    Rgba c;
    if (ruinsMasonry(g.x, g.y) < 0) {
      // ashlar in courses, each block its own shade, mortar joints, moss in the cracks
      float row = std::floor(g.y / 16), bx = g.x + (int(row) % 2) * 17;
      float block = hashUnit(int(std::floor(bx / 34)), int(row), seed + 1);
      c = shade(rgb(184, 172, 150), 0.82f + 0.26f * block);
      c = grain(c, g.x, g.y, seed + 2, 4, 0.08f);
      if (std::fmod(g.y, 16.0f) < 2 || std::fmod(bx, 34.0f) < 2) c = rgb(110, 100, 88);
      c = mix(c, rgb(90, 120, 60), smoothstep(0.7f, 0.8f, fbm(g.x / 20, g.y / 20, seed + 3, 3)) * 0.5f);
    } else {
      c = mix(rgb(150, 112, 76), rgb(110, 84, 62), clamp01(g.dist / 70));
      c = grain(c, g.x, g.y, seed + 4, 14, 0.08f);
      c = stones(c, g, seed, 16, 0.25f, rgb(150, 140, 120), rgb(200, 190, 170));  // broken masonry in the soil
      float grass = 6 + 4 * fbm(g.x / 9, 0, seed + 8, 2);
      if (float w = capWeight(g, grass); w > 0)
        c = mix(c, mix(rgb(130, 170, 70), rgb(80, 110, 45), g.depthUp / grass), w);
    }
    return recede(c, g, 6);
  };
}

}  // namespace

std::vector<TerrainSpec> rockTerrains() {
  return {
      {"canyon", 2200, 1000, canyonField, redRock(400),
       [](Canvas& c) {
         drawPlankBridge(c, {945, 1255, 450});
       },
       600, true},
      {"desert", 2400, 1100, desertField, sandstone(300), {}},
      {"volcano", 2400, 1100, volcanoField, basaltAndEmbers(420), {}},
      {"ruins", 2400, 1100, ruinsField, masonryAndEarth(520), {}},
  };
}
