/*
 * Turns height formulas and noise into the terrain pictures and paints the backdrops behind them.
 * For a terrain, a field function is sampled at each pixel, its sign becomes a solid mask, small
 * pieces are dropped from the mask, and the distance to air then guides the colouring before
 * bridges are drawn on top. The mask, not the field, has the last word on what is ground, so steps
 * that change solidity must run before the distances and colours are computed. Backdrops need no
 * mask: each pixel is mixed from sky, sun or moon, clouds or stars, and finally the hills from far
 * to near.
 */
#include "maps.h"

#include <cmath>
#include <cstdint>
#include <queue>

#include "noise.h"
#include "shapes.h"

namespace {

const float kPi = 3.14159265f;

// Taking off one half centres the noise on zero, so it raises and lowers the ground equally: with
// fbm between 0 and 1, a factor of 160 moves a height by at most 80 pixels either way. A larger
// scale gives broader features.
float noise2(float x, float y, uint32_t seed, float scale, int oct = 4) { return fbm(x / scale, y / scale, seed, oct) - 0.5f; }

// Smooth union of two fields, keeps joins between rocks rounded.
float smin(float a, float b, float k) {
  // When a and b differ by k or more, h is 0 or 1 and the result is the plain minimum. Where they
  // are equal, h is 0.5 and the result lies k / 4 below them, so k = 30 adds 7.5 pixels of ground
  // at the joint. k must not be zero.
  float h = clamp01(0.5f + 0.5f * (b - a) / k);
  return b + (a - b) * h - k * h * (1 - h);
}

// Zero on the ellipse and minus the smaller radius at its centre. It is only roughly a distance:
// with radii 110 and 55, a point 220 pixels to the right of the centre gives 55, though the edge
// is 110 away.
float blob(float x, float y, float cx, float cy, float rx, float ry) {
  float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
}

// Ground that stays away from the left and right edges of the map, so water shows at both sides.
float sideFalloff(float x, float w, float margin) {
  // Added to a field, this lowers the ground line: with a margin of 140, x = 40 gives 100 * 1.2 =
  // 120 pixels.
  float e = std::min(x, w - x);
  return e < margin ? (margin - e) * 1.2f : 0.0f;
}

// y grows downward, so h - y is negative below the line h. The caves are cut first with max and
// the ledge is joined afterwards with smin. W has to equal the width given in terrainSpecs, or the
// falloff at the right edge lands in the wrong place.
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
  // Starts far above any real value, so the first island simply replaces it in the min below.
  float f = 1e9f;
  const float cx[5] = {270, 740, 1200, 1680, 2130}, top[5] = {620, 520, 600, 470, 640}, half[5] = {170, 150, 180, 170, 160};
  for (int i = 0; i < 5; ++i) {
    float dx = (x - cx[i]) / half[i];
    // The fourth power keeps the top nearly level and then drops it quickly: nothing at the
    // centre, about 6 pixels at half the half-width, 90 at the edge.
    float h = top[i] + 40 * std::sin(x * 0.02f + float(i)) + 90 * dx * dx * dx * dx;
    // The larger of the two values keeps only what is both below the top and between the sides.
    // The sides spread by 6 pixels for every 100 of depth.
    float isl = std::max(h - y, std::abs(x - cx[i]) - half[i] - (y - top[i]) * 0.06f);
    f = std::min(f, isl + 50 * noise2(x, y, 20 + uint32_t(i), 70));
  }
  f = smin(f, blob(x, y, 960, 300, 90, 26) + 25 * noise2(x, y, 31, 30), 20);
  f = smin(f, blob(x, y, 1450, 250, 80, 24) + 25 * noise2(x, y, 32, 30), 20);
  return f + sideFalloff(x, W, 40);
}

float cavesField(float x, float y) {
  const float W = 2000;
  float h = 300 + 80 * std::sin(x * 0.005f) + 120 * noise2(x, 0, 41, 300, 3);
  float f = (h - y) + 60 * noise2(x, y, 43, 80) + sideFalloff(x, W, 90);
  // worm-like tunnels where a low-frequency noise crosses its middle value
  float worm = (std::abs(noise2(x, y * 1.6f, 47, 420, 3)) - 0.018f) * 1400;
  // Stretched along the other axis and given its own seed, so the second set of tunnels crosses
  // the first instead of following it. Values below zero are inside a tunnel.
  float worm2 = (std::abs(noise2(x * 1.3f, y, 53, 380, 3)) - 0.014f) * 1400;
  float deep = smoothstep(h + 60, h + 160, y);
  // Near the surface deep is 0 and the term is -1000, which leaves f alone. As -worm is at most
  // 0.018 * 1400 = 25.2, the term can rise above zero only once deep passes about 0.975, so
  // tunnels open only close to 160 pixels below h.
  f = std::max(f, -worm * deep - (1 - deep) * 1e3f);
  f = std::max(f, -worm2 * deep - (1 - deep) * 1e3f);
  f = std::max(f, -blob(x, y, 1000, 800, 240, 120));  // the great hall
  return f;
}

float canyonField(float x, float y) {
  const float W = 2200;
  // plateaus level out toward the bridge, so its deck rests on both rims
  float near = smoothstep(420, 230, std::abs(x - 1100));
  // The two sides have different heights, yet there is no step at x = 1100, because near is 1
  // there and the next line gives 452 for both.
  float rough = x < 1100 ? 430 + 50 * noise2(x, 0, 61, 200, 3) : 470 + 50 * noise2(x, 0, 62, 200, 3);
  float h = rough + (452 - rough) * near;
  float f = (h - y) + 50 * noise2(x, y, 63, 70) * (1 - near * 0.8f);
  // canyon walls that widen with depth: the rims overhang the drop
  float gap = 120 + 0.2f * (y - 440);
  // Positive inside the gap, which the max below turns into air. At the deck's height of 450 the
  // half-gap is 122, so before noise the rims stand at 978 and 1222, and the bridge from 945 to
  // 1255 overlaps each by 33 pixels.
  float wall = gap - std::abs(x - 1100) + 30 * noise2(x, y, 64, 60);
  f = std::max(f, wall);
  f = std::max(f, -blob(x, y, 420, 560, 120, 50));  // overhanging shelter on the left plateau
  f = std::max(f, -blob(x, y, 1800, 600, 110, 45));
  return f + sideFalloff(x, W, 110);
}

float arenaField(float x, float y) {
  const float W = 760;
  // Despite the name this is a hump: the ground line is highest, at 330, in the middle, and 0.0009
  // * 380 * 380 = 130 pixels lower at either edge.
  float bowl = 330 + 0.0009f * (x - 380) * (x - 380) + 25 * noise2(x, 0, 71, 90, 3);
  float f = (bowl - y) + 30 * noise2(x, y, 73, 40);
  f = smin(f, blob(x, y, 180, 200, 70, 16) + 10 * noise2(x, y, 75, 20), 10);
  f = smin(f, blob(x, y, 580, 220, 70, 16) + 10 * noise2(x, y, 76, 20), 10);
  return f + sideFalloff(x, W, 30);
}

// Connected pieces of ground smaller than `minSize` pixels are dropped: no floating specks.
void removeSpecks(std::vector<uint8_t>& solid, int w, int h, int minSize) {
  // -1 marks a pixel not yet visited. Labels outlive the piece they belong to, so no pixel is
  // flooded twice.
  std::vector<int> label(solid.size(), -1);
  std::vector<int> members;
  for (int start = 0; start < w * h; ++start) {
    if (!solid[start] || label[start] >= 0) continue;
    members.clear();
    std::queue<int> q;
    q.push(start);
    label[start] = start;
    while (!q.empty()) {
      int i = q.front();
      q.pop();
      members.push_back(i);
      int x = i % w, y = i / w;
      // The x tests keep the flood from wrapping into the next row, and -1 stands for a neighbour
      // outside the map. Pieces that touch only at a corner count as separate.
      const int nb[4] = {x > 0 ? i - 1 : -1, x < w - 1 ? i + 1 : -1, y > 0 ? i - w : -1, y < h - 1 ? i + w : -1};
      for (int n : nb)
        if (n >= 0 && solid[n] && label[n] < 0) {
          // Labelled when queued, not when taken out; otherwise a pixel reached from two sides
          // would enter members twice and inflate the size.
          label[n] = start;
          q.push(n);
        }
    }
    if (int(members.size()) < minSize)
      for (int i : members) solid[i] = 0;
  }
}

// Two-pass chamfer distance to the nearest air pixel, capped.
std::vector<float> distanceToAir(const std::vector<uint8_t>& solid, int w, int h, float cap) {
  std::vector<float> d(solid.size());
  for (size_t i = 0; i < d.size(); ++i) d[i] = solid[i] ? cap : 0;
  auto at = [&](int x, int y) -> float& { return d[size_t(y) * w + x]; };
  // This pass carries distances from the left and from above; the second runs backwards to bring
  // them from the right and from below. Each relies on neighbours it has already updated, so the
  // loop directions matter. The map border does not count as air.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float& v = at(x, y);
      if (x > 0) v = std::min(v, at(x - 1, y) + 1);
      if (y > 0) v = std::min(v, at(x, y - 1) + 1);
      if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + 1.414f);
      if (x < w - 1 && y > 0) v = std::min(v, at(x + 1, y - 1) + 1.414f);
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      float& v = at(x, y);
      if (x < w - 1) v = std::min(v, at(x + 1, y) + 1);
      if (y < h - 1) v = std::min(v, at(x, y + 1) + 1);
      if (x < w - 1 && y < h - 1) v = std::min(v, at(x + 1, y + 1) + 1.414f);
      if (x > 0 && y < h - 1) v = std::min(v, at(x - 1, y + 1) + 1.414f);
    }
  return d;
}

// depthUp counts the solid pixels from the surface down to this one in its column, dist is the
// distance to air in any direction, and skyward tells how far that surface faces up. The layers go
// on in order, soil, pebbles, grass, shade, each over the last.
Rgba earth(float x, float y, float depthUp, float dist, float skyward, uint32_t seed) {
  // body: topsoil to deep clay with strata and pebbles
  float strata = std::sin((y + 40 * noise2(x, y, seed + 1, 160, 3)) / 11.0f) * 0.5f + 0.5f;
  float n = fbm(x / 30, y / 30, seed + 2, 3);
  Rgba top = rgb(142, 98, 58), deep = rgb(92, 62, 44);
  Rgba c = mix(top, deep, clamp01(dist / 90));
  c = shade(c, 0.9f + 0.1f * strata + 0.14f * (n - 0.5f));
  // pebbles: one per 14 px cell, at a hashed place
  int cx = int(std::floor(x / 14)), cy = int(std::floor(y / 14));
  float px = (cx + 0.2f + 0.6f * hashUnit(cx, cy, seed + 3)) * 14, py = (cy + 0.2f + 0.6f * hashUnit(cx, cy, seed + 4)) * 14;
  // Multiplying two hashes makes small pebbles more common: two values of 0.5 give a radius of
  // 2.0, where a single one would give 2.8.
  float pr = 1.2f + 3.2f * hashUnit(cx, cy, seed + 5) * hashUnit(cx, cy, seed + 15);
  float pd = std::hypot(x - px, (y - py) * 1.3f) - pr;
  // Only cells whose hash exceeds 0.78 get a pebble, and none shows within 6 pixels of air, which
  // keeps the rim plain soil or grass.
  if (hashUnit(cx, cy, seed + 6) > 0.78f && dist > 6) {
    Rgba stone = mix(rgb(105, 92, 80), rgb(150, 132, 110), hashUnit(cx, cy, seed + 7));
    c = mix(c, shade(c, 0.7f), clamp01(1.5f - std::abs(pd + 0.8f)) * 0.6f);
    c = mix(c, mix(shade(stone, 1.15f), shade(stone, 0.85f), clamp01((y - py + pr) / (2 * pr))), clamp01(-pd));
  }
  // grass on the surfaces that face the sky
  float grassDepth = 7 + 4 * fbm(x / 9, 0, seed + 8, 2);
  if (depthUp < grassDepth && skyward > 0) {
    float blade = hashUnit(int(x), 0, seed + 9);
    Rgba g = mix(rgb(120, 200, 60), rgb(50, 120, 35), clamp01(depthUp / grassDepth));
    g = shade(g, 0.92f + 0.16f * blade);
    float edge = clamp01(grassDepth - depthUp) * skyward;
    c = mix(c, g, edge);
    if (depthUp >= grassDepth - 2) c = mix(c, rgb(60, 95, 30), 0.35f);  // the fringe below the turf
  }
  // shade close to air that is not above: walls and ceilings recede
  if (depthUp >= grassDepth || skyward < 1) c = shade(c, 0.72f + 0.28f * clamp01(dist / 7) + 0.28f * (1 - clamp01(dist / 7)) * skyward);
  return c;
}

// How much the ground surface at (x, y) faces up, from the field's smoothed gradient:
// 1 on flat ground and gentle slopes, 0 on walls and ceilings.
float surfaceFacesSky(const std::vector<float>& f, int w, int h, int x, int y) {
  auto at = [&](int i, int j) { return f[size_t(std::clamp(j, 0, h - 1)) * w + std::clamp(i, 0, w - 1)]; };
  // Differences over six pixels smooth out small bumps in the noise, which would otherwise make
  // the grass flicker from column to column.
  float gx = at(x + 3, y) - at(x - 3, y), gy = at(x, y + 3) - at(x, y - 3);
  float g = std::hypot(gx, gy);
  if (g < 1e-4f) return 1.0f;
  // On a floor the field falls as y grows, so -gy / g is 1. A slope of 45 degrees gives 0.71 and
  // still counts fully; below 0.45, steeper than about 63 degrees, nothing is left.
  return smoothstep(0.45f, 0.7f, -gy / g);
}

void drawBridge(Canvas& c, const Bridge& b) {
  Rgba wood = rgb(150, 100, 55), dark = rgb(90, 58, 32);
  float W = float(c.width()), H = float(c.height());
  // X-braces under the deck, then the deck of planks
  for (float x = b.x0 + 10; x < b.x1 - 30; x += 40) {
    c.fill(capsule(x, b.y + 8, x + 40, b.y + 34, 2.0f), dark, x - 4, b.y, x + 44, b.y + 40);
    c.fill(capsule(x + 40, b.y + 8, x, b.y + 34, 2.0f), dark, x - 4, b.y, x + 44, b.y + 40);
  }
  c.fill(box(b.x0, b.y + 32, b.x1, b.y + 37, 2), dark, b.x0, b.y, b.x1, b.y + 40);
  c.fill(box(b.x0, b.y, b.x1, b.y + 9, 1.5f), [&](float x, float y) {
    // The tone is hashed from the plank's index, so all pixels of one 12-pixel plank share it.
    int plank = int((x - b.x0) / 12);
    Rgba p = shade(wood, 0.88f + 0.2f * hashUnit(plank, 0, 91));
    if (std::fmod(x - b.x0, 12.0f) < 1.0f) p = dark;
    return mix(shade(p, 1.15f), shade(p, 0.8f), clamp01((y - b.y) / 9));
  }, b.x0, b.y, b.x1, b.y + 10);
  (void)W;
  (void)H;
}

}  // namespace

// The seeds are 100 apart because earth adds offsets of up to 15 to them; closer seeds would make
// two terrains share some of their patterns.
std::vector<TerrainSpec> terrainSpecs() {
  return {
      {"basic", 2000, 1000, 100, basicField, {}},
      {"islands", 2400, 1000, 200, islandsField, {}},
      {"caves", 2000, 1200, 300, cavesField, {}},
      {"canyon", 2200, 1000, 400, canyonField, {{945, 1255, 450}}},
      {"arena", 760, 560, 500, arenaField, {}},
  };
}

Canvas renderTerrain(const TerrainSpec& s) {
  int w = s.w, h = s.h;
  std::vector<float> f(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f[size_t(y) * w + x] = s.field(x + 0.5f, y + 0.5f);
  // nothing solid in the top rows, which the game never shows
  for (int y = 0; y < 60 && y < h; ++y)
    for (int x = 0; x < w; ++x) f[size_t(y) * w + x] = std::max(f[size_t(y) * w + x], float(60 - y));
  std::vector<uint8_t> solid(f.size());
  for (size_t i = 0; i < f.size(); ++i) solid[i] = f[i] < 0;
  removeSpecks(solid, w, h, 600);
  std::vector<float> dist = distanceToAir(solid, w, h, 200);
  Canvas c(w, h);
  for (int x = 0; x < w; ++x) {
    float depthUp = 0, skyward = 0;
    for (int y = 0; y < h; ++y) {
      size_t i = size_t(y) * w + x;
      depthUp = solid[i] ? depthUp + 1 : 0;
      // Measured once at the top pixel of each solid run and kept for the pixels beneath, so the
      // whole depth of turf follows the slope of its surface.
      if (depthUp == 1) skyward = surfaceFacesSky(f, w, h, x, y);
      // anti-aliased rim from the field's gradient; the mask itself decides solidity
      float gx = f[size_t(y) * w + std::min(x + 1, w - 1)] - f[size_t(y) * w + std::max(x - 1, 0)];
      float gy = f[size_t(std::min(y + 1, h - 1)) * w + x] - f[size_t(std::max(y - 1, 0)) * w + x];
      // Halved because the differences span two pixels. The lower bound avoids a division by zero
      // and a very wide blur where the field is almost flat.
      float g = std::max(0.3f, std::hypot(gx, gy) / 2);
      float cov = clamp01(0.5f - f[i] / g);
      // Keeps the two sides of one half apart, so testing alpha against 0.5 gives back the mask.
      // This matters where removeSpecks cleared pixels whose field is still negative: their
      // coverage would otherwise read as ground.
      float alpha = solid[i] ? std::max(cov, 0.51f) : std::min(cov, 0.49f);
      bool nearSolid = solid[i] || (x > 0 && solid[i - 1]) || (x < w - 1 && solid[i + 1]) ||
                       (y > 0 && solid[i - w]) || (y < h - 1 && solid[i + w]);
      if (!nearSolid || alpha < 0.02f) continue;
      // An air pixel on the rim passes depth 0 and skyward 1, so its faint edge takes the colour
      // of turf.
      Rgba col = earth(x + 0.5f, y + 0.5f, solid[i] ? depthUp : 0, dist[i], solid[i] ? skyward : 1.0f, s.seed);
      col.a = alpha;
      c.set(x, y, col);
    }
  }
  for (const Bridge& b : s.bridges) drawBridge(c, b);
  return c;
}

namespace {

Rgba skyAt(Sky sky, float t) {
  switch (sky) {
    case Sky::Day: return mix(rgb(70, 130, 215), rgb(200, 228, 245), t);
    // Both halves meet at the same pink at t = 0.6, so no seam shows.
    case Sky::Sunset: return t < 0.6f ? mix(rgb(40, 40, 100), rgb(200, 90, 110), t / 0.6f) : mix(rgb(200, 90, 110), rgb(255, 190, 100), (t - 0.6f) / 0.4f);
    default: return mix(rgb(5, 8, 25), rgb(30, 40, 80), t);
  }
}

// One range of hills: height profile and colour, hazier with distance.
struct Range {
  // base and amp are fractions of the picture's height, base measured from the top; a larger freq
  // packs more hills into the width.
  float base, amp, freq;
  uint32_t seed;
  Rgba colour;
};

}  // namespace

Canvas renderBackground(Sky sky, int w, int h) {
  Canvas c(w, h);
  float horizon = h * 0.62f;
  std::vector<Range> ranges;
  // Each list runs from the farthest range to the nearest, since later ones are painted over
  // earlier ones.
  if (sky == Sky::Day)
    ranges = {{0.55f, 0.16f, 1.3f, 1, rgb(150, 175, 205)}, {0.66f, 0.10f, 2.2f, 2, rgb(95, 140, 110)}, {0.78f, 0.08f, 3.1f, 3, rgb(60, 110, 60)}};
  else if (sky == Sky::Sunset)
    ranges = {{0.56f, 0.15f, 1.2f, 4, rgb(150, 80, 110)}, {0.67f, 0.10f, 2.0f, 5, rgb(95, 50, 85)}, {0.79f, 0.08f, 3.0f, 6, rgb(55, 30, 60)}};
  else
    ranges = {{0.56f, 0.15f, 1.2f, 7, rgb(30, 40, 75)}, {0.67f, 0.10f, 2.0f, 8, rgb(20, 28, 55)}, {0.79f, 0.08f, 3.0f, 9, rgb(12, 16, 35)}};
  float sunX = w * 0.72f, sunY = sky == Sky::Sunset ? horizon * 0.92f : h * 0.18f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float t = clamp01(float(y) / horizon);
      Rgba col = skyAt(sky, t);
      float sd = std::hypot(x - sunX, y - sunY);
      if (sky == Sky::Night) {
        col = mix(col, rgb(200, 210, 255), clamp01(1 - sd / 260) * 0.35f);
        col = mix(col, rgb(240, 240, 225), clamp01(60.5f - sd));
        col = mix(col, rgb(200, 200, 190), clamp01(60.5f - std::hypot(x - sunX - 18, y - sunY - 10) / 0.35f) * 0.0f);
        // About one pixel in 1250 above the horizon passes this threshold; a second seed sets its
        // brightness independently.
        float star = hashUnit(x, y, 5);
        if (star > 0.9992f && y < horizon) col = mix(col, rgb(255, 255, 240), 0.4f + 0.6f * hashUnit(x, y, 6));
      } else {
        float glow = sky == Sky::Sunset ? 0.6f : 0.45f;
        col = mix(col, rgb(255, 245, 210), clamp01(1 - sd / 420) * glow);
        col = mix(col, sky == Sky::Sunset ? rgb(255, 220, 120) : rgb(255, 252, 235), clamp01((sky == Sky::Sunset ? 72.5f : 50.5f) - sd));
        // soft clouds in bands
        float band = std::exp(-std::pow((y - h * 0.22f) / (h * 0.12f), 2.0f));
        float cl = fbm(x / 260.0f, y / 110.0f, 11, 5);
        float cov = smoothstep(0.52f, 0.68f, cl) * band;
        if (cov > 0) {
          // lit from above: white crowns, a soft blue-grey shade where more cloud lies overhead
          Rgba cloud = sky == Sky::Sunset ? rgb(255, 170, 150) : rgb(255, 255, 255);
          Rgba shadow = sky == Sky::Sunset ? rgb(200, 120, 130) : rgb(200, 212, 232);
          // The same noise read 22 pixels higher up. Seed, scales and octaves must match those of
          // cl, or the shade would no longer fit the clouds.
          float above = fbm(x / 260.0f, (y - 22) / 110.0f, 11, 5);
          col = mix(col, mix(cloud, shadow, smoothstep(0.56f, 0.72f, above) * 0.8f), cov * 0.9f);
        }
      }
      for (size_t r = 0; r < ranges.size(); ++r) {
        const Range& R = ranges[r];
        float u = float(x) / w;
        // The noise is read along a fixed row, so each column has a single height. For a base of
        // 0.55, an amp of 0.16 and noise of 0.5, the crest lies at 0.55 - 0.16 * 0.2 = 0.518 of
        // the height, before the small sine wave.
        float top = h * (R.base - R.amp * (fbm(u * R.freq * 3, 0.5f, R.seed, 4) - 0.3f) -
                         0.02f * std::sin(u * 2 * kPi * R.freq));
        float cov = clamp01(y + 0.5f - top);
        if (cov <= 0) continue;
        Rgba hill = mix(shade(R.colour, 1.08f), shade(R.colour, 0.8f), clamp01((y - top) / (h * 0.3f)));
        col = mix(col, hill, cov);
      }
      col.a = 1;
      c.set(x, y, col);
    }
  return c;
}
