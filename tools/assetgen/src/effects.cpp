// SPDX-License-Identifier: GPL-3.0-or-later
// Explosions, smoke, particles, boxes, crates, water and the small battlefield markers.
#include <cmath>

#include "art.h"
#include "noise.h"
#include "pen.h"
#include "sprites.h"

namespace {

const float kPi = 3.14159265f;

// A soft cloud: fbm-modulated disc with radial falloff.
void puff(Art& a, float cx, float cy, float r, const Rgba& inner, const Rgba& outer, float alpha, uint32_t seed) {
  a.fill(circle(cx, cy, r * 1.25f), [=](float x, float y) {
    // Distance from the centre in units of r: 0 in the middle, 1 at the nominal radius.
    float d = std::hypot(x - cx, y - cy) / r;
    // Dividing by r ties the size of the noise features to the cloud, so small and large puffs
    // look alike. The seed picks the pattern.
    float n = fbm(x / (r * 0.45f), y / (r * 0.45f), seed, 3);
    // With n at 0.5 the cloud is solid up to d = 0.82 and gone at 1.15. Other noise values move
    // that border in or out, which makes the outline ragged; the surrounding disc of 1.25 r is the
    // outer limit.
    float edge = clamp01((1.15f - d + (n - 0.5f) * 0.7f) * 3.0f);
    Rgba c = mix(inner, outer, clamp01(d));
    c.a = alpha * edge;
    return c;
  });
}

// Puts the frames in one column, frame i starting at row i * h. There must be at least one frame,
// and the first sets the size for all.
Canvas stack(const std::vector<Canvas>& frames) {
  int w = frames[0].width(), h = frames[0].height();
  Canvas s(w, h * int(frames.size()));
  for (size_t i = 0; i < frames.size(); ++i) s.draw(frames[i], 0, int(i) * h);
  return s;
}

}  // namespace

Canvas explosionFrames() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 6; ++i) {
    // Supersampled 2x here instead of the default 4x, so each noise puff is evaluated on a quarter
    // of the pixels.
    Art a(96, 96, 2);
    // Runs from 0 in the first frame to 1 in the sixth, and drives every size, colour and opacity
    // below.
    float t = i / 5.0f;
    float r = 20 + 24 * t;
    // smoke grows and darkens as the fire dies
    puff(a, 48, 48 - 4 * t, r * 1.05f, mix(rgb(120, 110, 100), rgb(60, 55, 55), t), rgb(40, 36, 36), 0.35f + 0.5f * t,
         11 + i);
    // The fire goes over the smoke, shrinking against it and fading from opacity 1 to 0.25.
    puff(a, 48, 48, r * (1.0f - 0.45f * t), rgb(255, 250, 200), rgb(240, 110, 20), 1.0f - 0.75f * t, 31 + i);
    // The bright core comes last so that it lies on top; both its radius and its opacity reach 0
    // in the final frame.
    puff(a, 48, 48, r * 0.55f * (1 - t), rgb(255, 255, 240), rgb(255, 200, 60), 1.0f - t, 51 + i);
    if (i < 3)
      for (int k = 0; k < 8; ++k) {
        // Eight sparks 45 degrees apart, turned 0.3 radians further each frame. In frame 0, with r
        // = 20, they reach from 14 to 32 pixels; by frame 2 they end at r, thinner and fainter.
        float ang = k * kPi / 4 + i * 0.3f, l0 = r * 0.7f, l1 = r * (1.0f + 0.3f * (2 - i));
        a.fill(capsule(48 + l0 * std::cos(ang), 48 + l0 * std::sin(ang), 48 + l1 * std::cos(ang),
                       48 + l1 * std::sin(ang), 1.6f - i * 0.4f),
               Rgba{1.0f, 0.85f, 0.4f, 0.9f - i * 0.25f});
      }
    frames.push_back(a.done());
  }
  return stack(frames);
}

Canvas smokeFrames() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 6; ++i) {
    Art a(24, 24);
    float t = i / 5.0f;
    // The radius grows from 5 to 10.5 while the opacity falls from 0.85 to 0.25, so the last frame
    // is still faintly visible. Each frame has its own seed, which makes the smoke churn.
    puff(a, 12, 12, 5 + 5.5f * t, rgb(220, 218, 215), rgb(150, 148, 146), 0.85f - 0.6f * t, 100 + i);
    frames.push_back(a.done());
  }
  return stack(frames);
}

Canvas tinySmokeFrames() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Art a(10, 10);
    // Four frames, so the division is by 3 to bring the last one to exactly 1.
    float t = i / 3.0f;
    puff(a, 5, 5, 2 + 2.2f * t, rgb(235, 235, 235), rgb(170, 170, 170), 0.8f - 0.55f * t, 200 + i);
    frames.push_back(a.done());
  }
  return stack(frames);
}

Canvas confettiFrames() {
  const Rgba cols[5] = {rgb(255, 80, 180), rgb(80, 220, 255), rgb(255, 230, 60), rgb(150, 255, 120),
                        rgb(200, 120, 255)};
  std::vector<Canvas> frames;
  for (int i = 0; i < 5; ++i) {
    Art a(8, 8);
    // Narrowing the chip makes it seem to tumble: its width is 6 at i = 0 and about 3.1 at i = 2,
    // where the sine is near its peak.
    float ang = i * 36.0f, sq = 1.0f - 0.5f * std::abs(std::sin(i * 0.9f));
    a.fill(rotated(box(4 - 3 * sq, 2.6f, 4 + 3 * sq, 5.4f, 0.5f), 4, 4, ang), cols[i]);
    // The light strip is turned by the same angle about the same centre as the chip, so it stays
    // on one long edge.
    a.fill(rotated(box(4 - 3 * sq, 2.6f, 4 + 3 * sq, 3.6f), 4, 4, ang), Rgba{1, 1, 1, 0.5f});
    frames.push_back(a.done());
  }
  return stack(frames);
}

Canvas fireSmokeFrames() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 6; ++i) {
    Art a(20, 20);
    float t = i / 5.0f;
    // Both colours slide from flame to dark grey as the puff grows from radius 3.5 to 8, so fire
    // turns into smoke within one strip.
    puff(a, 10, 10, 3.5f + 4.5f * t, mix(rgb(255, 230, 120), rgb(90, 80, 80), t),
         mix(rgb(240, 90, 20), rgb(50, 45, 45), t), 0.95f - 0.5f * t, 300 + i);
    frames.push_back(a.done());
  }
  return stack(frames);
}

Canvas explosiveBox() {
  Art a(28, 28);
  Pen p{a};
  p.outlined(box(2, 3, 26, 27, 2), rgb(200, 40, 30), 1.0f);
  // Two translucent dark bands shade whatever colour lies below, so they follow a change of the
  // box colour.
  p.fill(box(3, 9, 25, 11), Rgba{0, 0, 0, 0.25f});
  p.fill(box(3, 19, 25, 21), Rgba{0, 0, 0, 0.25f});
  p.outlined(polygon({{14, 6.5f}, {22, 21.5f}, {6, 21.5f}}), rgb(255, 210, 40), 0.8f);
  // Bar and dot of an exclamation mark, centred on x = 14 like the triangle beneath.
  p.fill(box(13.1f, 11, 14.9f, 17), kInk);
  p.fill(circle(14, 19.2f, 1.1f), kInk);
  p.gloss(8, 5.5f, 5, 1.3f, 0.4f);
  return a.done();
}

Canvas crate(bool healing) {
  Art a(32, 32);
  Pen p{a};
  p.outlined(box(2, 2, 30, 30, 2), healing ? rgb(245, 245, 240) : rgb(190, 135, 70), 1.0f);
  if (healing) {
    p.fill(box(4, 4, 28, 28, 1.5f), Rgba{0, 0, 0, 0.06f});
    // The two bars are united before outlining, so the rim follows the whole cross and does not
    // cut through its middle.
    p.outlined(unite(box(12.5f, 7, 19.5f, 25, 1), box(7, 12.5f, 25, 19.5f, 1)), rgb(225, 30, 40), 0.8f);
  } else {
    for (float y : {9.5f, 16.0f, 22.5f}) p.fill(box(3, y - 0.4f, 29, y + 0.4f), Rgba{0, 0, 0, 0.35f});
    p.fill(capsule(5, 5, 27, 27, 1.6f), rgb(150, 100, 50));
    p.fill(capsule(5, 5, 27, 27, 0.6f), Rgba{0, 0, 0, 0.25f});
    p.outlined(circle(16, 16, 6.5f), rgb(255, 210, 40), 0.9f);
    p.fill(box(15, 11.5f, 17, 17.5f), kInk);  // a question mark in short: stem and dot
    // Cutting the ring off below y = 14 leaves the hook of the question mark.
    p.fill(intersect(ring(16, 13.2f, 2.3f, 1.6f), box(12, 9, 20, 14)), kInk);
    p.fill(circle(16, 19.8f, 1.1f), kInk);
  }
  // The corner studs are shared by both kinds of crate and drawn last, over the brace ends.
  for (float cx : {4.5f, 27.5f})
    for (float cy : {4.5f, 27.5f}) p.fill(circle(cx, cy, 1.1f), rgb(90, 90, 95));
  return a.done();
}

Canvas parachute() {
  Art a(48, 48);
  Pen p{a};
  // cords from the canopy to the crate's top corners (the crate is 32 wide, centred)
  for (auto [x0, x1] : std::vector<std::pair<float, float>>{{4, 10}, {17, 13}, {31, 35}, {44, 38}})
    p.fill(capsule(x0, 17, x1, 47.5f, 0.45f), rgb(80, 70, 60));
  // The box cuts the ellipse at y = 19, just below its centre, which gives the dome a flat lower
  // edge. Painted after the cords, it hides their upper ends at y = 17.
  Sdf canopy = intersect(ellipse(24, 18, 23, 16), box(0, 0, 48, 19));
  p.outlined(canopy, rgb(240, 80, 60), 1.0f);
  // Only i = 1 and 3 paint a light wedge, from the top at x = 24 down to 6-18 and 30-42 at y = 20.
  // Intersecting with the canopy trims them to its outline.
  for (int i = 0; i < 5; ++i)
    if (i % 2)
      p.fill(intersect(canopy, polygon({{24, 2}, {float(i * 12 - 6), 20}, {float(i * 12 + 6), 20}})),
             rgb(250, 245, 235));
  p.fill(intersect(canopy, box(0, 15, 48, 20)), Rgba{0, 0, 0, 0.2f});
  return a.done();
}

Canvas ropeNode() {
  Art a(6, 6);
  // Radius 2.1 and rim 0.7 make 2.8, which just fits the 3 pixels from centre to edge.
  a.outlined(circle(3, 3, 2.1f), rgb(190, 150, 90), 0.7f, kInk);
  return a.done();
}

Canvas water(bool front) {
  // 350 wide: every wave has a whole number of periods across it, so the strips tile
  Canvas c(350, 62);
  const Rgba body = rgb(2, 57, 117);
  for (int y = 0; y < 62; ++y)
    for (int x = 0; x < 350; ++x) {
      // One full turn across the strip, so a whole-number factor on u meets itself at the right
      // edge. A new wave term must keep to whole numbers.
      float u = x / 350.0f * 2 * kPi;
      // The front crest stays between rows 6.6 and 17.4 and the back one between 3 and 13, so
      // neither is cut off at the top.
      float crest = front
                        ? 12 + 3.0f * std::sin(u * 5) + 1.6f * std::sin(u * 11 + 1.3f) + 0.8f * std::sin(u * 23 + 0.4f)
                        : 8 + 3.5f * std::sin(u * 4 + 2.0f) + 1.5f * std::sin(u * 9 + 0.7f);
      // Depth below the surface, measured straight down from the crest at the pixel centre.
      // Coverage, colour, foam and opacity all follow from it.
      float d = y + 0.5f - crest;
      float cov = clamp01(d + 0.5f);
      if (cov <= 0) continue;
      Rgba top = front ? rgb(70, 150, 215) : rgb(40, 110, 175);
      Rgba col = mix(top, body, clamp01(d / (front ? 26.0f : 30.0f)));
      // Front foam is strongest down to a depth of 0.8 and gone at 1.8, broken up along the wave
      // by the sine. The back strip has an even, half-strength line.
      float foam = front ? clamp01(1.8f - d) * (0.55f + 0.45f * std::sin(u * 17 + y)) : clamp01(1.2f - d) * 0.5f;
      col = mix(col, rgb(225, 240, 250), foam);
      // glints
      if (front && d > 4 && d < 18 && std::sin(u * 7 + d * 0.8f) > 0.96f) col = mix(col, rgb(160, 210, 240), 0.5f);
      // The front water thickens with depth, from 0.72 at the surface to opaque at about 11
      // pixels; the back keeps one opacity.
      float alpha = front ? std::min(1.0f, 0.72f + d / 40.0f) : 0.85f;
      if (y >= 54 && front) alpha = 1.0f;  // joins the opaque water body below
      col.a = alpha * cov;
      // Each pixel is written once onto an empty canvas, so set is enough. Coverage goes into
      // alpha and smooths the crest, as this strip is not supersampled.
      c.set(x, y, col);
    }
  return c;
}

Canvas windSock(bool right) {
  Art a(56, 48);
  Pen p{a};
  float px = 6;  // pole on the upwind side
  p.outlined(box(px - 1.2f, 4, px + 1.2f, 47, 0.8f), rgb(200, 200, 210), 0.8f);
  p.outlined(circle(px, 4, 2.0f), rgb(230, 60, 50), 0.7f);
  Sdf sock = polygon({{px + 1, 6}, {52, 10}, {52, 18}, {px + 1, 22}});
  p.outlined(sock, rgb(250, 130, 30), 1.0f);
  // The light bands are i = 1 and 3, at x 18.5-30 and 41.5-53. The sock ends at 52, and the
  // intersection trims the second band there.
  for (int i = 1; i < 4; i += 2) {
    float x0 = px + 1 + i * 11.5f, x1 = x0 + 11.5f;
    p.fill(intersect(sock, box(x0, 0, x1, 48)), rgb(250, 250, 245));
  }
  p.fill(intersect(sock, box(0, 16, 56, 30)), Rgba{0, 0, 0, 0.15f});
  Canvas c = a.done();
  // The sock is drawn blowing right; the other direction is its mirror image, pole included.
  return right ? c : c.flippedH();
}

Canvas bigArrow() {
  Art a(24, 30);
  // y grows downward, so the tip at (12, 29) makes this arrow point down, while bigArrowRotate has
  // its tip at the top.
  Sdf arr = polygon({{7, 1}, {17, 1}, {17, 15}, {23, 15}, {12, 29}, {1, 15}, {7, 15}});
  a.outlined(arr, rgb(255, 215, 40), 1.2f, kInk);
  // The light strip lies inside the left half of the shaft and is painted after the outline,
  // leaving the rim dark.
  a.fill(polygon({{8.5f, 2.5f}, {11, 2.5f}, {11, 16}, {8.5f, 16}}), Rgba{1, 1, 1, 0.35f});
  return a.done();
}

Canvas bigArrowRotate() {
  Art a(18, 22);
  Sdf arr = polygon({{9, 1}, {17, 11}, {12.5f, 11}, {12.5f, 21}, {5.5f, 21}, {5.5f, 11}, {1, 11}});
  a.outlined(arr, rgb(255, 120, 40), 1.1f, kInk);
  return a.done();
}

Canvas award() {
  Art a(32, 32);
  Pen p{a};
  p.outlined(polygon({{9, 0.5f}, {15, 0.5f}, {18, 12}, {12, 12}}), rgb(40, 90, 220), 0.8f);
  p.outlined(polygon({{23, 0.5f}, {17, 0.5f}, {14, 12}, {20, 12}}), rgb(220, 40, 40), 0.8f);
  // The disc reaches up to y = 10 and is drawn after the ribbons, so it covers their lower ends at
  // y = 12.
  p.outlined(circle(16, 20, 10), rgb(250, 200, 40), 1.0f);
  p.fill(ring(16, 20, 7.3f, 1.0f), rgb(200, 140, 20));
  std::vector<Pt> star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart alternate between radius 5.5 and 2.4, which gives five points.
    // Starting at -kPi / 2 puts the first point at the top.
    float ang = -kPi / 2 + i * kPi / 5, r = i % 2 ? 2.4f : 5.5f;
    star.push_back({16 + r * std::cos(ang), 20.5f + r * std::sin(ang)});
  }
  p.fill(polygon(star), rgb(255, 245, 190));
  p.gloss(12, 15, 2.5f, 1.8f, 0.5f);
  return a.done();
}
