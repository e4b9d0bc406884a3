// SPDX-License-Identifier: GPL-3.0-or-later
// From a terrain's field to its picture: the field decides the ground, small specks are dropped,
// and the material paints every solid pixel from its depth and the way its surface faces.
#include <cstdint>
#include <queue>

#include "maps.h"
#include "parallel.h"

namespace {

// Connected pieces of ground smaller than `minSize` pixels are dropped: no floating specks.
void removeSpecks(std::vector<uint8_t>& solid, int w, int h, int minSize) {
  std::vector<uint8_t> seen(solid.size(), 0);
  std::vector<int> members;
  for (int start = 0; start < w * h; ++start) {
    if (!solid[start] || seen[start]) continue;
    members.clear();
    std::queue<int> q;
    q.push(start);
    seen[start] = 1;
    while (!q.empty()) {
      int i = q.front();
      q.pop();
      members.push_back(i);
      int x = i % w, y = i / w;
      const int nb[4] = {x > 0 ? i - 1 : -1, x < w - 1 ? i + 1 : -1, y > 0 ? i - w : -1, y < h - 1 ? i + w : -1};
      for (int n : nb)
        if (n >= 0 && solid[n] && !seen[n]) {
          seen[n] = 1;
          q.push(n);
        }
    }
    if (int(members.size()) < minSize)
      for (int i : members) solid[i] = 0;
  }
}

// The pixels of the kind `want` (1 solid, 0 air) that a 4-connected way through that kind links to
// the given seed pixels.
std::vector<uint8_t> reachedFrom(const std::vector<uint8_t>& solid, int w, int h, uint8_t want,
                                 const std::vector<int>& seeds) {
  std::vector<uint8_t> seen(solid.size(), 0);
  std::queue<int> q;
  for (int i : seeds)
    if (solid[i] == want && !seen[i]) {
      seen[i] = 1;
      q.push(i);
    }
  while (!q.empty()) {
    int i = q.front();
    q.pop();
    int x = i % w, y = i / w;
    const int nb[4] = {x > 0 ? i - 1 : -1, x < w - 1 ? i + 1 : -1, y > 0 ? i - w : -1, y < h - 1 ? i + w : -1};
    for (int n : nb)
      if (n >= 0 && solid[n] == want && !seen[n]) {
        seen[n] = 1;
        q.push(n);
      }
  }
  return seen;
}

std::vector<int> row(int w, int y) {
  std::vector<int> r(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) r[size_t(x)] = y * w + x;
  return r;
}

// Air that no way from the top row reaches becomes ground; the field follows, so that no rim is drawn
// round the filled pocket.
void fillPockets(int w, int h, std::vector<uint8_t>& solid, std::vector<float>& f) {
  std::vector<uint8_t> open = reachedFrom(solid, w, h, 0, row(w, 0));
  for (size_t i = 0; i < solid.size(); ++i)
    if (!solid[i] && !open[i]) solid[i] = 1, f[i] = std::min(f[i], -3.0f);
}

// Two-pass chamfer distance to the nearest air pixel, capped.
std::vector<float> distanceToAir(const std::vector<uint8_t>& solid, int w, int h, float cap) {
  std::vector<float> d(solid.size());
  for (size_t i = 0; i < d.size(); ++i) d[i] = solid[i] ? cap : 0;
  auto at = [&](int x, int y) -> float& { return d[size_t(y) * w + x]; };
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

// How much the ground surface at (x, y) faces up, from the field's smoothed gradient:
// 1 on flat ground and gentle slopes, 0 on walls and ceilings.
float surfaceFacesSky(const std::vector<float>& f, int w, int h, int x, int y) {
  auto at = [&](int i, int j) { return f[size_t(std::clamp(j, 0, h - 1)) * w + std::clamp(i, 0, w - 1)]; };
  float gx = at(x + 3, y) - at(x - 3, y), gy = at(x, y + 3) - at(x, y - 3);
  float g = std::hypot(gx, gy);
  if (g < 1e-4f) return 1.0f;
  return smoothstep(0.45f, 0.7f, -gy / g);
}

void paintColumn(const TerrainSpec& s, const std::vector<float>& f, const std::vector<uint8_t>& solid,
                 const std::vector<float>& dist, Canvas& c, int x) {
  int w = s.w, h = s.h;
  float depthUp = 0, skyward = 0;
  int runs = 0;
  for (int y = 0; y < h; ++y) {
    size_t i = size_t(y) * w + x;
    depthUp = solid[i] ? depthUp + 1 : 0;
    if (depthUp == 1) ++runs;
    if (depthUp == 1) skyward = surfaceFacesSky(f, w, h, x, y);
    // anti-aliased rim from the field's gradient; the mask itself decides solidity
    float gx = f[size_t(y) * w + std::min(x + 1, w - 1)] - f[size_t(y) * w + std::max(x - 1, 0)];
    float gy = f[size_t(std::min(y + 1, h - 1)) * w + x] - f[size_t(std::max(y - 1, 0)) * w + x];
    float g = std::max(0.3f, std::hypot(gx, gy) / 2);
    float cov = clamp01(0.5f - f[i] / g);
    float alpha = solid[i] ? std::max(cov, 0.51f) : std::min(cov, 0.49f);
    bool nearSolid = solid[i] || (x > 0 && solid[i - 1]) || (x < w - 1 && solid[i + 1]) || (y > 0 && solid[i - w]) ||
                     (y < h - 1 && solid[i + w]);
    if (!nearSolid || alpha < 0.02f) continue;
    GroundPoint p{x + 0.5f, y + 0.5f, solid[i] ? depthUp : 0, dist[i], solid[i] ? skyward : 1.0f, runs <= 1};
    Rgba col = s.material(p);
    col.a = alpha;
    c.set(x, y, col);
  }
}

}  // namespace

std::vector<TerrainSpec> terrainSpecs() {
  std::vector<TerrainSpec> all;
  for (auto family : {temperateTerrains, rockTerrains, coldTerrains, undergroundTerrains})
    for (TerrainSpec& s : family()) all.push_back(std::move(s));
  return all;
}

TerrainSpec terrainNamed(const std::string& name) {
  for (TerrainSpec& s : terrainSpecs())
    if (s.name == name) return s;
  return {};
}

Canvas renderTerrain(const TerrainSpec& s) {
  int w = s.w, h = s.h;
  std::vector<float> f(size_t(w) * h);
  parallelFor(h, [&](int y) {
    for (int x = 0; x < w; ++x) f[size_t(y) * w + x] = s.field(x + 0.5f, y + 0.5f);
  });
  // nothing solid in the top rows, which the game never shows
  for (int y = 0; y < 60 && y < h; ++y)
    for (int x = 0; x < w; ++x) f[size_t(y) * w + x] = std::max(f[size_t(y) * w + x], float(60 - y));
  std::vector<uint8_t> solid(f.size());
  for (size_t i = 0; i < f.size(); ++i) solid[i] = f[i] < 0;
  removeSpecks(solid, w, h, s.minPiece);
  if (s.noPockets) fillPockets(w, h, solid, f);
  std::vector<float> dist = distanceToAir(solid, w, h, 200);
  Canvas c(w, h);
  parallelFor(w, [&](int x) { paintColumn(s, f, solid, dist, c, x); });
  if (s.dressing) s.dressing(c);
  return c;
}
