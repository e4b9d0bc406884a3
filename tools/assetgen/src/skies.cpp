// Backgrounds: a sky, its light, and ranges of hills hazier with distance.
#include <cmath>
#include <cstdint>

#include "maps.h"
#include "noise.h"

namespace {

const float kPi = 3.14159265f;
enum class Sky { Day, Sunset, Night };

Rgba skyAt(Sky sky, float t) {
  switch (sky) {
    case Sky::Day: return mix(rgb(70, 130, 215), rgb(200, 228, 245), t);
    case Sky::Sunset: return t < 0.6f ? mix(rgb(40, 40, 100), rgb(200, 90, 110), t / 0.6f) : mix(rgb(200, 90, 110), rgb(255, 190, 100), (t - 0.6f) / 0.4f);
    default: return mix(rgb(5, 8, 25), rgb(30, 40, 80), t);
  }
}

// One range of hills: height profile and colour, hazier with distance.
struct Range {
  float base, amp, freq;
  uint32_t seed;
  Rgba colour;
};

Canvas renderBackground(Sky sky, int w, int h) {
  Canvas c(w, h);
  float horizon = h * 0.62f;
  std::vector<Range> ranges;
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
          float above = fbm(x / 260.0f, (y - 22) / 110.0f, 11, 5);
          col = mix(col, mix(cloud, shadow, smoothstep(0.56f, 0.72f, above) * 0.8f), cov * 0.9f);
        }
      }
      for (size_t r = 0; r < ranges.size(); ++r) {
        const Range& R = ranges[r];
        float u = float(x) / w;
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

}  // namespace

std::vector<BackgroundSpec> backgroundSpecs() {
  return {
      {"day", [](int w, int h) { return renderBackground(Sky::Day, w, h); }},
      {"sunset", [](int w, int h) { return renderBackground(Sky::Sunset, w, h); }},
      {"night", [](int w, int h) { return renderBackground(Sky::Night, w, h); }},
  };
}

BackgroundSpec backgroundNamed(const std::string& name) {
  for (BackgroundSpec& b : backgroundSpecs())
    if (b.name == name) return b;
  return {};
}
