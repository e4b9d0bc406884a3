// SPDX-License-Identifier: GPL-3.0-or-later
// The Vump: its one drawing (seen from the side for the sprites, from the front for the application
// icon), body sheets per team, the shared legs sheet, the resting hands, the grave, the flags and the
// thought bubbles.
#include <array>
#include <cmath>

#include "art.h"
#include "pen.h"
#include "sprites.h"

namespace {

const Rgba kGlove = rgb(250, 248, 240);
const Rgba kBoot = rgb(120, 70, 38);

// Where the parts of a Vump lie in a drawing's design space.
struct Eye {
  float rx, ry, whiteRx, whiteRy;
  float pupilDx, pupilY, pupilR;  // across from the eye's centre, and at its own height
  float glintDx, glintY, glintR;
};
struct Pose {
  Sdf bean, belly, smile, stalk;
  float border;
  float gloss[4];  // centre and radii
  float eyeX[2], eyeY;
  Eye eye;
  float tip[3];  // centre and radius of the ball on the antenna's stalk
};

// Seen from the side in its 16 x 26 sprite: eyes and smile turned to the right.
Pose sideView() {
  return {.bean = unite(ellipse(8, 14.2f, 7.0f, 11.2f), ellipse(8.6f, 9.0f, 6.6f, 7.2f)),
          .belly = ellipse(9.4f, 19.0f, 4.6f, 5.6f),
          .smile = intersect(ring(11.6f, 11.6f, 2.4f, 0.9f), box(8, 12.4f, 16, 16)),
          .stalk = capsule(7.5f, 2.6f, 6.0f, 0.6f, 0.55f),
          .border = 1.0f,
          .gloss = {5.2f, 6.2f, 1.8f, 2.6f},
          .eyeX = {9.2f, 12.9f},
          .eyeY = 8.6f,
          .eye = {2.25f, 2.8f, 1.75f, 2.3f, 0.75f, 9.0f, 1.0f, 0.35f, 8.2f, 0.38f},
          .tip = {5.9f, 0.9f, 0.9f}};
}

// Seen from the front and close in a 64-unit square: the head fills the top, the eyes are big.
Pose frontView() {
  return {.bean = unite(ellipse(32, 38, 17, 22), ellipse(32, 27, 16, 16)),
          .belly = ellipse(32, 50, 11, 11),
          .smile = intersect(ring(32, 34, 6.5f, 2.0f), box(20, 36, 44, 46)),
          .stalk = capsule(31, 11.5f, 27, 5, 1.3f),
          .border = 1.6f,
          .gloss = {22, 20, 3.6f, 5.6f},
          .eyeX = {25.0f, 39.0f},
          .eyeY = 25,
          .eye = {6.2f, 7.6f, 5.0f, 6.4f, 1.4f, 26.2f, 2.8f, 0.4f, 24.0f, 1.0f},
          .tip = {26.6f, 4.6f, 2.4f}};
}

// Draws one step of an eight-frame walk; column 0 walks left and column 1 right. Both feet follow
// the same cycle half a turn apart. While cos(p) is positive the foot is lifted and swings
// forward, otherwise it slides back along the ground, so frame 7 leads smoothly into frame 0.
void legsFrame(Art& a, int col, int frame) {
  float dir = col == 1 ? 1.0f : -1.0f;
  float ph = float(frame) / 8.0f * 2.0f * 3.14159265f;
  // back leg first, darker
  for (int leg = 1; leg >= 0; --leg) {
    float p = ph + (leg ? 3.14159265f : 0.0f);
    float hipX = 8 + (leg ? 2.0f : -2.0f);
    // In frame 0 the front foot is straight under its hip and lifted by 3, to 17.2; in frame 2 it
    // is 3.4 ahead and down at 20.2.
    float footX = hipX + dir * std::sin(p) * 3.4f;
    float lift = std::max(0.0f, std::cos(p)) * 3.0f;
    float footY = 20.2f - lift;
    // The knee is pushed 1.2 past the midpoint in the walking direction, so the leg bends
    // forwards. A foot at 20.2 puts it at 9.85.
    float kneeX = (hipX + footX) / 2 + dir * 1.2f, kneeY = (footY - 1.5f) * 0.5f + 0.5f;
    Rgba legC = leg ? rgb(70, 60, 78) : rgb(96, 84, 104);
    // Both ink segments go down before either coloured one, otherwise the shin's outline would cut
    // across the thigh at the knee. Radii of 2.5 and 1.7 leave a rim of 0.8.
    for (auto [x0, y0, x1, y1] :
         {std::array<float, 4>{hipX, 0.0f, kneeX, kneeY}, std::array<float, 4>{kneeX, kneeY, footX, footY - 1.2f}})
      a.fill(capsule(x0, y0, x1, y1, 2.5f), kInk);
    a.fill(capsule(hipX, 0.0f, kneeX, kneeY, 1.7f), legC);
    a.fill(capsule(kneeX, kneeY, footX, footY - 1.2f, 1.7f), legC);
    Sdf boot = unite(ellipse(footX + dir * 1.8f, footY + 1.0f, 3.8f, 2.4f), circle(footX, footY - 0.2f, 2.2f));
    a.outlined(boot, leg ? shade(kBoot, 0.8f) : kBoot, 0.9f, kInk);
    a.fill(ellipse(footX + dir * 2.2f, footY, 1.4f, 0.7f), Rgba{1, 1, 1, 0.3f});
  }
}

}  // namespace

void drawVump(const Pen& p, const Rgba& team, VumpView view) {
  const Pose o = view == VumpView::side ? sideView() : frontView();
  const Eye& e = o.eye;
  p.outlined(o.bean, team, o.border);
  p.fill(intersect(o.bean, o.belly), shade(team, 1.55f));
  p.gloss(o.gloss[0], o.gloss[1], o.gloss[2], o.gloss[3], 0.35f);
  for (float ex : o.eyeX) {
    p.fill(ellipse(ex, o.eyeY, e.rx, e.ry), kInk);
    p.fill(ellipse(ex, o.eyeY, e.whiteRx, e.whiteRy), rgb(255, 255, 255));
    p.fill(circle(ex + e.pupilDx, e.pupilY, e.pupilR), rgb(20, 20, 30));
    p.fill(circle(ex + e.glintDx, e.glintY, e.glintR), rgb(255, 255, 255));
  }
  p.fill(o.smile, kInk);
  p.fill(o.stalk, kInk);
  p.fill(circle(o.tip[0], o.tip[1], o.tip[2]), shade(team, 1.3f));
}

Canvas vumpBody(int team) {
  Art a(16, 26);
  drawVump(Pen{a}, kTeamColours[team], VumpView::side);
  Canvas right = a.done();
  Canvas sheet(32, 26);
  sheet.draw(right.flippedH(), 0, 0);
  sheet.draw(right, 16, 0);
  return sheet;
}

Canvas vumpLegs() {
  Canvas sheet(32, 192);
  for (int f = 0; f < 8; ++f)
    for (int col = 0; col < 2; ++col) {
      // Each cell is drawn on its own surface and then copied: frame 5 facing right lands at (16,
      // 120).
      Art a(16, 24);
      legsFrame(a, col, f);
      sheet.draw(a.done(), col * 16, f * 24);
    }
  return sheet;
}

// Works in the coordinates of the given Pen, so the same mitten serves the resting hands and the
// held weapons.
void drawGlove(const Pen& p, float x, float y) {
  // a round mitten with a thumb and a cuff
  p.outlined(unite(ellipse(x, y, 3.0f, 2.7f), circle(x - 1.4f, y - 2.3f, 1.3f)), kGlove, 0.9f);
  p.fill(ellipse(x + 0.6f, y + 0.8f, 1.6f, 1.0f), Rgba{0.6f, 0.58f, 0.55f, 0.35f});
}

Canvas handsRight() {
  // centred on the hand point: one glove at each side of the belly
  Art a(24, 16);
  Pen p{a};
  // Both gloves are 8.5 from the middle column 12, but they are not mirrored: the thumb is on the
  // left in each.
  drawGlove(p, 3.5f, 9.0f);
  drawGlove(p, 20.5f, 9.0f);
  return a.done();
}

Canvas grave() {
  // 24 x 43: stone with a mound; the small flag is planted at (11, 32)
  Art a(24, 43);
  // The circle is as wide as the slab, 3 to 21, so the top rounds off without a shoulder.
  Sdf stone = unite(box(3, 10, 21, 36, 1.5f), circle(12, 11, 9));
  a.outlined(stone, rgb(150, 152, 160), 1.0f, kInk);
  a.fill(intersect(stone, box(15, 0, 24, 43)), Rgba{0, 0, 0, 0.12f});
  a.fill(box(10.8f, 8, 13.2f, 24, 0.6f), rgb(70, 72, 80));
  a.fill(box(7, 12.2f, 17, 14.6f, 0.6f), rgb(70, 72, 80));
  // Drawn after the stone, so that the mound covers its foot.
  a.outlined(ellipse(12, 39, 11.5f, 4.5f), rgb(110, 78, 46), 1.0f, kInk);
  a.fill(ellipse(9, 37.5f, 4, 1.2f), Rgba{1, 1, 1, 0.18f});
  return a.done();
}

namespace {

void emblem(Art& a, int team, float cx, float cy, float r) {
  Rgba w = rgb(255, 255, 255);
  switch (team) {
    case 0: {  // star
      std::vector<Pt> pts;
      for (int i = 0; i < 10; ++i) {
        // Starts straight up, since y grows downwards, and turns 36 degrees per point; alternating
        // radii make ten points into five arms.
        float ang = -3.14159265f / 2 + i * 3.14159265f / 5;
        float rr = i % 2 ? r * 0.45f : r;
        pts.push_back({cx + rr * std::cos(ang), cy + rr * std::sin(ang)});
      }
      a.fill(polygon(pts), w);
      break;
    }
    case 1:  // ring
      a.fill(ring(cx, cy, r * 0.7f, r * 0.45f), w);
      break;
    case 2:  // diamond
      a.fill(polygon({{cx, cy - r}, {cx + r * 0.75f, cy}, {cx, cy + r}, {cx - r * 0.75f, cy}}), w);
      break;
    // Team 3 ends up here, and so would any higher number.
    default:  // cross
      a.fill(
          unite(box(cx - r, cy - r * 0.3f, cx + r, cy + r * 0.3f), box(cx - r * 0.3f, cy - r, cx + r * 0.3f, cy + r)),
          w);
  }
}

}  // namespace

Canvas flag(int team, int variant) {
  // Only variant 0 is the large flag; the rest is laid out in fractions of W and H, so the emblem
  // radius is 10.24 there and 3.2 on the small one.
  int w = variant == 0 ? 48 : 14, h = variant == 0 ? 32 : 10;
  Art a(w, h);
  Rgba c = kTeamColours[team];
  float W = float(w), H = float(h);
  // cloth with a soft wave of light and shade
  a.fill(box(0, 0, W, H), [c, W](float x, float) {
    // Sine moved into 0..1, with 1.2 waves across the cloth: at width 48 the first bright crest is
    // at x = 10.
    float wave = std::sin(x / W * 6.2831853f * 1.2f) * 0.5f + 0.5f;
    return mix(shade(c, 0.8f), shade(c, 1.25f), wave);
  });
  a.fill(box(0, H * 0.72f, W, H), Rgba{0, 0, 0, 0.12f});
  emblem(a, team, W * 0.5f, H * 0.5f, H * 0.32f);
  return a.done();
}

Canvas bubble() {
  Art a(40, 34);
  Sdf cloud = unite(unite(ellipse(19, 14, 16, 11), circle(10, 11, 8)), unite(circle(27, 10, 8), circle(20, 7, 7)));
  Sdf tail = unite(circle(33, 27, 3), circle(37.5f, 31.5f, 1.8f));
  // Joining all parts before outlining puts ink only around the outer edge, not where the puffs
  // overlap.
  a.outlined(unite(cloud, tail), rgb(250, 250, 255), 1.0f, kInk);
  return a.done();
}

Canvas ideaBulb() {
  Art a(18, 22);
  Sdf glass = unite(circle(9, 8, 6.5f), box(6, 10, 12, 16, 1));
  // The glow goes under the glass and reaches 2 pixels past the bulb's radius, so it shows as a
  // halo.
  a.fill(circle(9, 8, 8.5f), Rgba{1, 0.9f, 0.3f, 0.35f});
  a.outlined(glass, rgb(255, 220, 60), 1.0f, kInk);
  a.gloss(6.8f, 5.8f, 1.6f, 2.4f, 0.7f);
  a.outlined(box(6, 16, 12, 20, 1), rgb(150, 150, 160), 0.9f, kInk);
  a.fill(box(6, 17.6f, 12, 18.3f), kInk);
  return a.done();
}

Canvas telepodThought() {
  Art a(20, 20);
  a.outlined(circle(10, 10, 8.5f), rgb(120, 60, 200), 1.0f, kInk);
  // Radii 2, 4.4 and 6.8 fade from 0.9 to 0.5 opacity, echoing the rings on the telepod weapon.
  for (int i = 0; i < 3; ++i) a.fill(ring(10, 10, 2.0f + i * 2.4f, 0.9f), Rgba{0.85f, 0.7f, 1.0f, 0.9f - i * 0.2f});
  a.fill(circle(10, 10, 1.3f), rgb(255, 255, 255));
  return a.done();
}
