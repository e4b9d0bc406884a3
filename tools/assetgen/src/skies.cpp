// SPDX-License-Identifier: GPL-3.0-or-later
// Backgrounds: a sky with its light and weather, and ranges of land hazier with distance, so that
// the picture has depth behind the terrain.
#include <cmath>
#include <cstdint>

#include "maps.h"
#include "noise.h"
#include "parallel.h"

namespace {

const float kPi = 3.14159265f;

enum class Relief { Hills, Mesas, Peaks, Cones };

// One range of land: where its crest lies (fractions of the height), its shape and its colour.
struct Range {
  // Heights count downwards, so a smaller base puts the range higher in the picture, and amp lifts
  // the crest by being subtracted.
  float base, amp, freq;
  uint32_t seed;
  Rgba colour;
  Relief relief = Relief::Hills;
};

struct SkyLook {
  Rgba zenith, middle, horizon;  // the gradient, middle at 60 % of the way down to the horizon
  float sunX, sunY, sunR;        // fractions of the width and height; radius in pixels
  Rgba sun, glow;
  float glowR, glowAmount;
  bool moon = false, stars = false;
  Rgba cloud{}, cloudShadow{};
  float cloudCover = 0;  // 0: clear
  // Where the band of clouds lies (fractions of the height), its own noise and the size of its clouds.
  float cloudY = 0.22f, cloudSpread = 0.12f;
  uint32_t cloudSeed = 11;
  float cloudW = 260, cloudH = 110;
  Rgba haze{};
  float hazeAmount = 0;  // toward the horizon
  std::vector<Range> ranges{};
  enum class Weather { Clear, Snow, Embers } weather = Weather::Clear;
};

// Gives the crest as a fraction of the picture height for u, the fraction of the width. For hills
// with base 0.55, amp 0.16 and noise 0.5 it is 0.55 - 0.16 * 0.2 = 0.518 before the slow sine is
// taken off.
float crest(const Range& r, float u) {
  float n = fbm(u * r.freq * 3, 0.5f, r.seed, 4);
  switch (r.relief) {
    case Relief::Mesas: {
      // Two steps make terraces: t is 0 for noise below 0.42, stays at 0.7 between 0.5 and 0.6,
      // and reaches 1 from 0.66.
      float t = smoothstep(0.42f, 0.5f, n) * 0.7f + smoothstep(0.6f, 0.66f, n) * 0.3f;  // flat tops, steep sides
      return r.base - r.amp * (t - 0.3f) - 0.005f * fbm(u * 60, 0, r.seed + 1, 2);
    }
    case Relief::Peaks:
      // Folding the noise about 0.5 makes a sharp ridge wherever it crosses that value: n = 0.5
      // lifts the crest by 0.98 of amp, n = 0.2 by only 0.14.
      return r.base - r.amp * (1 - std::abs(2 * n - 1) - 0.3f) * 1.4f;
    case Relief::Cones: {
      float h = 0;
      for (int i = 0; i < 3; ++i) {
        float cx = 0.2f + 0.3f * i + 0.08f * (hashUnit(i, 0, r.seed) - 0.5f);
        // The heights come to 0.9, 1.08 and 0.66 for i = 0, 1, 2, so the middle cone is the
        // tallest. Taking the maximum lets neighbouring slopes meet in a valley instead of adding
        // up.
        h = std::max(h, (0.9f - 0.3f * i * (i == 1 ? -0.6f : 0.4f)) - std::abs(u - cx) * 3.2f);
      }
      return r.base - r.amp * (std::max(h, 0.0f) + 0.15f * n - 0.1f);
    }
    default:
      return r.base - r.amp * (n - 0.3f) - 0.02f * std::sin(u * 2 * kPi * r.freq);
  }
}

Rgba skyGradient(const SkyLook& s, float t) {
  // Both halves give the middle colour at t = 0.6, so there is no seam.
  return t < 0.6f ? mix(s.zenith, s.middle, t / 0.6f) : mix(s.middle, s.horizon, (t - 0.6f) / 0.4f);
}

Rgba skyPixel(const SkyLook& s, int x, int y, int w, int h) {
  float horizon = h * 0.62f;
  Rgba col = skyGradient(s, clamp01(float(y) / horizon));
  float sd = std::hypot(x - s.sunX * w, y - s.sunY * h);
  col = mix(col, s.glow, clamp01(1 - sd / s.glowR) * s.glowAmount);
  col = mix(col, s.sun, clamp01(s.sunR + 0.5f - sd));
  if (s.moon)
    col = mix(
        col, shade(s.sun, 0.8f),
        clamp01(s.sunR * 0.35f - std::hypot(x - s.sunX * w + s.sunR * 0.3f, y - s.sunY * h - s.sunR * 0.2f)) * 0.5f);
  if (s.stars && y < horizon && hashUnit(x, y, 5) > 0.9992f)
    col = mix(col, rgb(255, 255, 240), 0.4f + 0.6f * hashUnit(x, y, 6));
  if (s.cloudCover > 0) {
    // soft clouds in a band, lit from above: bright crowns, shaded where more cloud lies overhead
    float band = std::exp(-std::pow((y - h * s.cloudY) / (h * s.cloudSpread), 2.0f));
    float cl = fbm(x / s.cloudW, y / s.cloudH, s.cloudSeed, 5);
    float cov = smoothstep(0.68f - 0.16f * s.cloudCover, 0.84f - 0.16f * s.cloudCover, cl) * band;
    if (cov > 0) {
      float above = fbm(x / s.cloudW, (y - 0.2f * s.cloudH) / s.cloudH, s.cloudSeed, 5);
      col = mix(col, mix(s.cloud, s.cloudShadow, smoothstep(0.56f, 0.72f, above) * 0.8f), cov * 0.9f);
    }
  }
  return col;
}

// Lays one range over the colour behind it. depth is the index in s.ranges, 0 being the farthest:
// with three ranges and hazeAmount 0.9 the haze takes 0.54, 0.36 and 0.18 of the land colour.
Rgba rangePixel(const SkyLook& s, const Range& r, size_t depth, Rgba col, int x, int y, int w, int h) {
  float u = float(x) / w, top = h * crest(r, u);
  // Coverage rises from 0 to 1 within one pixel of the crest, which smooths the skyline.
  float cov = clamp01(y + 0.5f - top);
  if (cov <= 0) return col;
  Rgba land = mix(shade(r.colour, 1.08f), shade(r.colour, 0.8f), clamp01((y - top) / (h * 0.3f)));
  // The snow fades out within a tenth of the picture height below the crest, and crests lying low
  // in the picture get less of it.
  if (r.relief == Relief::Peaks)
    land = mix(land, mix(rgb(235, 240, 248), r.colour, 0.35f),
               smoothstep(h * 0.1f, 0.0f, y - top) * smoothstep(0.5f, 0.35f, top / h));
  if (r.relief == Relief::Mesas) land = shade(land, 0.92f + 0.08f * std::sin(y / 5.0f));  // the beds show even far off
  // farther ranges sink into the haze
  land = mix(land, s.haze, s.hazeAmount * (1 - float(depth) / float(s.ranges.size())) * 0.6f);
  return mix(col, land, cov);
}

// Keeps no list of particles: each pixel hashes the cell it lies in and works out that cell's
// flake or ember. Any thread therefore gets the same answer for a cell.
Rgba weatherPixel(const SkyLook& s, Rgba col, int x, int y) {
  if (s.weather == SkyLook::Weather::Snow) {
    // flakes of two sizes blown slantwise, and the haze of the storm
    for (int layer = 0; layer < 2; ++layer) {
      // Adding 0.45 * y to x slants the grid, so the flakes have to be measured in sx too, not in
      // x.
      float cell = layer ? 9.0f : 5.0f, sx = x + y * 0.45f;
      int cx = int(sx / cell), cy = int(y / cell);
      float fx = (cx + hashUnit(cx, cy, 70 + layer)) * cell, fy = (cy + hashUnit(cx, cy, 80 + layer)) * cell;
      if (hashUnit(cx, cy, 90 + layer) > (layer ? 0.93f : 0.96f))
        col = mix(col, rgb(250, 252, 255), clamp01((layer ? 2.2f : 1.4f) - std::hypot(sx - fx, y - fy)) * 0.85f);
    }
  }
  if (s.weather == SkyLook::Weather::Embers) {
    int cx = x / 7, cy = y / 7;
    // An ember sits in the middle of its 7 pixel cell and reaches 1.8 pixels, so it is not cut at
    // the cell border. The limit of 300 is in pixels and does not scale with the picture.
    if (hashUnit(cx, cy, 95) > 0.994f && y > 300) {
      float fx = cx * 7 + 3.5f, fy = cy * 7 + 3.5f;
      col = mix(col, rgb(255, 170, 60),
                clamp01(1.8f - std::hypot(x - fx, y - fy)) * (0.5f + 0.5f * hashUnit(cx, cy, 96)));
    }
  }
  return col;
}

Canvas skyPicture(const SkyLook& s, int w, int h) {
  Canvas c(w, h);
  parallelFor(h, [&](int y) {
    for (int x = 0; x < w; ++x) {
      Rgba col = skyPixel(s, x, y, w, h);
      for (size_t r = 0; r < s.ranges.size(); ++r) col = rangePixel(s, s.ranges[r], r, col, x, y, w, h);
      col = mix(col, s.haze, s.hazeAmount * smoothstep(0.2f, 0.62f, float(y) / h) * 0.35f);
      col = weatherPixel(s, col, x, y);
      col.a = 1;
      c.set(x, y, col);
    }
  });
  return c;
}

SkyLook day() {
  SkyLook s{rgb(70, 130, 215),
            rgb(150, 195, 236),
            rgb(200, 228, 245),
            0.72f,
            0.18f,
            50,
            rgb(255, 252, 235),
            rgb(255, 245, 210),
            420,
            0.45f};
  s.cloud = rgb(255, 255, 255), s.cloudShadow = rgb(200, 212, 232), s.cloudCover = 1;
  // The bases grow from range to range, so the nearer land starts lower and leaves the farther
  // crests in view.
  s.ranges = {{0.55f, 0.16f, 1.3f, 1, rgb(150, 175, 205)},
              {0.66f, 0.10f, 2.2f, 2, rgb(95, 140, 110)},
              {0.78f, 0.08f, 3.1f, 3, rgb(60, 110, 60)}};
  return s;
}

SkyLook sunset() {
  SkyLook s{rgb(40, 40, 100),
            rgb(200, 90, 110),
            rgb(255, 190, 100),
            0.72f,
            0.57f,
            72,
            rgb(255, 220, 120),
            rgb(255, 245, 210),
            420,
            0.6f};
  // long streaks low over the hills, lit from the sun below them
  s.cloud = rgb(255, 176, 130), s.cloudShadow = rgb(150, 70, 110), s.cloudCover = 1.15f;
  s.cloudY = 0.38f, s.cloudSpread = 0.1f, s.cloudSeed = 17, s.cloudW = 560, s.cloudH = 34;
  s.ranges = {{0.56f, 0.15f, 1.2f, 4, rgb(150, 80, 110)},
              {0.67f, 0.10f, 2.0f, 5, rgb(95, 50, 85)},
              {0.79f, 0.08f, 3.0f, 6, rgb(55, 30, 60)}};
  return s;
}

SkyLook night() {
  SkyLook s{
      rgb(5, 8, 25), rgb(20, 27, 60), rgb(30, 40, 80), 0.72f, 0.18f, 60, rgb(240, 240, 225), rgb(200, 210, 255), 260,
      0.35f};
  s.moon = true, s.stars = true;
  s.ranges = {{0.56f, 0.15f, 1.2f, 7, rgb(30, 40, 75)},
              {0.67f, 0.10f, 2.0f, 8, rgb(20, 28, 55)},
              {0.79f, 0.08f, 3.0f, 9, rgb(12, 16, 35)}};
  return s;
}

// Desert haze: a white-hot sky, mesas fading into dust.
SkyLook desert() {
  SkyLook s{rgb(110, 160, 210),
            rgb(200, 200, 190),
            rgb(240, 214, 170),
            0.3f,
            0.14f,
            46,
            rgb(255, 253, 240),
            rgb(255, 240, 200),
            600,
            0.6f};
  s.haze = rgb(235, 205, 160), s.hazeAmount = 0.8f;
  s.ranges = {{0.52f, 0.14f, 1.1f, 21, rgb(200, 150, 120), Relief::Mesas},
              {0.62f, 0.12f, 1.7f, 22, rgb(190, 120, 80), Relief::Mesas},
              {0.74f, 0.06f, 2.6f, 23, rgb(170, 100, 60), Relief::Hills},
              {0.84f, 0.04f, 4.0f, 24, rgb(210, 160, 100), Relief::Hills}};
  return s;
}

// A snow storm over the peaks: a low grey light, far ridges lost in the snow.
SkyLook snowStorm() {
  SkyLook s{rgb(110, 120, 140),
            rgb(160, 170, 186),
            rgb(200, 208, 218),
            0.62f,
            0.2f,
            0,
            rgb(230, 232, 236),
            rgb(220, 224, 232),
            500,
            0.3f};  // the sun only a paler patch
  s.cloud = rgb(200, 205, 214), s.cloudShadow = rgb(140, 148, 162), s.cloudCover = 1.6f;
  s.haze = rgb(205, 212, 222), s.hazeAmount = 0.9f;
  s.weather = SkyLook::Weather::Snow;
  s.ranges = {{0.50f, 0.20f, 1.4f, 31, rgb(130, 140, 160), Relief::Peaks},
              {0.62f, 0.16f, 2.0f, 32, rgb(100, 110, 132), Relief::Peaks},
              {0.76f, 0.10f, 3.0f, 33, rgb(76, 84, 104), Relief::Peaks}};
  return s;
}

// Volcanic dusk: a red sky under a pall of ash, cones on the skyline, embers in the air.
SkyLook volcanicDusk() {
  SkyLook s{rgb(30, 20, 30),
            rgb(110, 40, 36),
            rgb(230, 110, 50),
            0.5f,
            0.33f,
            0,
            rgb(255, 200, 120),
            rgb(255, 120, 60),
            380,
            0.65f};  // the glow over the crater
  s.cloud = rgb(90, 60, 60), s.cloudShadow = rgb(40, 30, 34), s.cloudCover = 1.8f;
  s.haze = rgb(150, 70, 50), s.hazeAmount = 0.5f;
  s.weather = SkyLook::Weather::Embers;
  // With noise 0.5 the middle cone tops out at 0.56 - 0.22 * (1.08 + 0.075 - 0.1), about 0.33.
  // That is also the height of the glow's centre, so base, amp and sunY belong together.
  s.ranges = {{0.56f, 0.22f, 1.0f, 41, rgb(80, 46, 50), Relief::Cones},
              {0.68f, 0.08f, 2.2f, 42, rgb(52, 32, 36), Relief::Hills},
              {0.80f, 0.06f, 3.2f, 43, rgb(30, 20, 24), Relief::Hills}};
  return s;
}

// The length of the tooth of a row of hanging or rising formations at x: teeth of about `cell` pixels,
// of every length up to `len`.
float teeth(float x, float cell, float len, uint32_t seed) {
  int c = int(std::floor(x / cell));
  float best = 0;
  for (int i = c - 1; i <= c + 1; ++i) {
    float cx = (i + 0.5f) * cell + 0.3f * cell * (hashUnit(i, 0, seed) - 0.5f);
    float half = cell * (0.25f + 0.3f * hashUnit(i, 1, seed));
    float t = 1 - std::abs(x - cx) / half;
    if (t > 0) best = std::max(best, len * std::pow(hashUnit(i, 2, seed), 1.5f) * std::pow(t, 1.6f));
  }
  return best;
}

// The caves' own sky: the far wall of a cavern in dark rock, faintly lit by pale crystals, with rows of
// stalactites hanging from the roof and stalagmites rising from the floor, darker the nearer they are.
Canvas caveWall(int w, int h) {
  Canvas c(w, h);
  const float lights[3][3] = {{0.22f, 0.58f, 0.3f}, {0.62f, 0.46f, 0.36f}, {0.88f, 0.64f, 0.22f}};  // x, y, reach
  parallelFor(h, [&](int y) {
    for (int x = 0; x < w; ++x) {
      float n = fbm(x / 220.0f, y / 140.0f, 61, 5);
      Rgba col = mix(rgb(30, 27, 32), rgb(64, 57, 56), n);
      col = shade(col, 0.9f + 0.12f * std::sin((y + 40 * fbm(x / 300.0f, 0, 62, 3)) / 9.0f));  // beds
      float lit = 0;
      for (const auto& l : lights)
        lit += std::exp(-std::pow(std::hypot(x - l[0] * w, (y - l[1] * h) * 1.4f) / (l[2] * w), 2.0f));
      col = mix(col, rgb(70, 112, 118), clamp01(lit) * 0.32f);
      if (hashUnit(x / 4, y / 4, 63) > 0.9996f && lit > 0.35f) col = mix(col, rgb(170, 220, 225), 0.5f);  // crystals
      for (int k = 0; k < 3; ++k) {
        float cell = 70.0f + 50 * k, len = h * (0.12f + 0.06f * k), roof = h * (0.04f + 0.03f * k);
        float floor = h * (0.96f - 0.04f * k);
        Rgba rock = mix(rgb(44, 40, 46), rgb(14, 12, 16), k / 2.0f);
        rock = shade(rock, 0.9f + 0.2f * fbm(x / 40.0f, y / 40.0f, 64 + k, 3));
        float hang = roof + teeth(x + 500.0f * k, cell, len, 70 + k) - y;
        float rise = y - (floor - teeth(x + 300.0f * k, cell * 1.3f, len * 0.7f, 80 + k));
        col = mix(col, rock, clamp01(std::max(hang, rise) + 0.5f));
      }
      col.a = 1;
      c.set(x, y, col);
    }
  });
  return c;
}

}  // namespace

std::vector<BackgroundSpec> backgroundSpecs() {
  auto entry = [](const std::string& name, SkyLook (*look)()) {
    return BackgroundSpec{name, [look](int w, int h) { return skyPicture(look(), w, h); }};
  };
  return {entry("day", day),
          entry("sunset", sunset),
          entry("night", night),
          entry("desert", desert),
          entry("peaks", snowStorm),
          entry("volcano", volcanicDusk),
          BackgroundSpec{"caves", caveWall}};
}

BackgroundSpec backgroundNamed(const std::string& name) {
  for (BackgroundSpec& b : backgroundSpecs())
    if (b.name == name) return b;
  // An unknown name gives a default spec, not an error, so the caller has to check for it.
  return {};
}
