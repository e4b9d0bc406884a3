// SPDX-License-Identifier: GPL-3.0-or-later
// The weapons of the catalogue and what they fire. A weapon's held picture (facing right, hand point
// at the centre) and its inventory icon come from one drawing in a 40 x 40 design space; each
// projectile kind is drawn pointing right (the display turns it along its flight).
#include <array>
#include <cmath>

#include "art.h"
#include "noise.h"
#include "pen.h"
#include "row_drawings.h"
#include "sprites.h"
#include "u_projectile_table.h"
#include "u_weapon_table.h"

namespace {

// Draws each weapon and projectile from simple shapes, painted back to front, so later calls cover
// earlier ones. Weapon drawers know only a Pen and the design space, which lets weaponRight() use
// them at full size under a glove and weaponIcon() scale them onto a coloured tile. Projectile
// drawers choose their own picture size and return a finished Canvas. Two tables tie the ids of
// the game's rows to the drawers, and the public functions at the end look the drawer up there.
const float kPi = 3.14159265f;

void bow(const Pen& p) {
  // The box keeps only the part of the ring right of x = 24, which leaves the curved limb.
  Sdf arc = intersect(ring(14, 20, 15, 2.4f), box(24, 2, 40, 38));
  p.outlined(arc, rgb(150, 92, 40), 0.9f);
  p.fill(capsule(27.2f, 7.2f, 27.2f, 32.8f, 0.45f), rgb(235, 230, 210));
  p.outlined(capsule(12, 20, 35, 20, 0.8f), rgb(170, 120, 70), 0.7f);
  p.outlined(polygon({{35, 17.2f}, {39.5f, 20}, {35, 22.8f}}), rgb(190, 195, 205), 0.7f);
  p.outlined(polygon({{9, 17}, {14, 20}, {9, 23}, {11, 20}}), rgb(220, 60, 50), 0.6f);
}

void bazooka(const Pen& p) {
  p.outlined(box(4, 16.5f, 36, 23.5f, 1.5f), rgb(96, 122, 60), 1.0f);
  // The muzzle is painted after the tube and hides its end; the dark bore then goes on the muzzle.
  p.outlined(box(33, 15, 39, 25, 1.2f), rgb(70, 88, 44), 1.0f);
  p.fill(ellipse(38.6f, 20, 1.2f, 3.3f), rgb(20, 20, 20));
  p.outlined(box(16, 12.5f, 21, 16.5f, 0.8f), rgb(60, 60, 66), 0.8f);
  p.fill(box(6, 16.5f, 9, 23.5f), rgb(230, 190, 40));
  p.gloss(20, 18, 12, 1.1f, 0.35f);
}

// All parts are placed relative to (cx, cy), because the held weapon and the flying grenade share
// this drawing.
void grenadeBody(const Pen& p, float cx, float cy, const Rgba& c) {
  p.outlined(ellipse(cx, cy, 5.5f, 6.2f), c, 1.0f);
  // Three dark bands, 2.6 apart: for cy = 19 they are centred on 16.4, 19 and 21.6.
  for (int i = -1; i <= 1; ++i)
    p.fill(box(cx - 5, cy + i * 2.6f - 0.35f, cx + 5, cy + i * 2.6f + 0.35f), Rgba{0, 0, 0, 0.3f});
  p.outlined(box(cx - 2, cy - 9, cx + 2, cy - 5.5f, 0.6f), rgb(150, 150, 160), 0.8f);
  p.outlined(ring(cx + 3.5f, cy - 7.5f, 1.8f, 0.8f), rgb(200, 200, 210), 0.5f);
  p.gloss(cx - 2, cy - 2.5f, 1.5f, 2.0f, 0.5f);
}

// The pen in roundBomb() is aligned to this same point (26, 19), so the two must change together.
void grenade(const Pen& p) { grenadeBody(p, 26, 19, rgb(70, 120, 50)); }

void fragmentation(const Pen& p) {
  std::vector<Pt> spikes;
  for (int i = 0; i < 16; ++i) {
    // Sixteen points, 22.5 degrees apart, alternate between radius 8.8 and 6, which makes eight
    // spikes; the orange disc of radius 5.5 stays inside the notches.
    float a = i * kPi / 8, r = i % 2 ? 6.0f : 8.8f;
    spikes.push_back({26 + r * std::cos(a), 20 + r * std::sin(a)});
  }
  p.outlined(polygon(spikes), rgb(70, 70, 78), 0.9f);
  p.outlined(circle(26, 20, 5.5f), rgb(200, 90, 30), 0.8f);
  p.fill(ring(26, 20, 3.4f, 1.0f), rgb(250, 200, 60));
  p.gloss(24, 17.5f, 1.6f, 1.4f, 0.5f);
}

void guidedMissile(const Pen& p) {
  p.outlined(box(5, 15, 28, 25, 2), rgb(70, 76, 88), 1.0f);
  p.outlined(polygon({{16, 18}, {34, 18}, {39, 20}, {34, 22}, {16, 22}}), rgb(235, 235, 240), 0.8f);
  // Repeats the three front corners of the white body, so the red nose fits its outline exactly.
  p.fill(polygon({{34, 18}, {39, 20}, {34, 22}}), rgb(220, 40, 40));
  p.outlined(polygon({{17, 18}, {14, 14.5f}, {20, 18}}), rgb(220, 40, 40), 0.6f);
  p.outlined(box(8, 11, 12, 15, 0.6f), rgb(220, 40, 40), 0.6f);  // tracker light
  p.fill(circle(10, 13, 1.0f), rgb(255, 230, 120));
}

void gun(const Pen& p) {
  p.outlined(box(12, 15, 37, 20.5f, 1), rgb(60, 62, 70), 1.0f);
  // The grip starts half a unit above the body's lower edge, so no gap opens between them.
  p.outlined(polygon({{14, 20}, {20, 20}, {18.5f, 29}, {13, 29}}), rgb(110, 70, 40), 0.9f);
  p.outlined(box(24, 20, 27, 26, 0.8f), rgb(60, 62, 70), 0.8f);  // magazine
  p.fill(box(33, 15, 37, 16.2f), rgb(140, 140, 150));
  p.gloss(24, 16.5f, 10, 0.9f, 0.35f);
}

void bombarvump(const Pen& p) {
  p.outlined(box(18, 12, 30, 30, 2), rgb(80, 90, 60), 1.0f);
  p.fill(capsule(27, 12, 31, 2, 0.7f), kInk);
  p.fill(circle(31, 2, 1.3f), rgb(230, 40, 40));
  p.outlined(box(20.5f, 15, 27.5f, 21, 1), rgb(150, 210, 150), 0.6f);
  p.fill(polygon({{21.5f, 16.5f}, {26.5f, 16.5f}, {24, 19.8f}}), rgb(40, 80, 40));  // little bomber
  p.outlined(circle(24, 25.5f, 2.2f), rgb(220, 40, 40), 0.6f);
}

// Expects the upper left corner first. The cracks are placed mostly by fractions of the size: for
// the block from (14, 9) to (38, 21) the first runs from (21.2, 11.4) to about (24.1, 16.2), where
// the second takes over.
void krisboulBlock(const Pen& p, float x0, float y0, float x1, float y1) {
  p.outlined(box(x0, y0, x1, y1, 1.5f), rgb(150, 146, 140), 1.0f);
  p.fill(box(x0 + 1, y0 + 1, x1 - 1, y0 + (y1 - y0) * 0.3f, 1), Rgba{1, 1, 1, 0.18f});
  float w = x1 - x0, h = y1 - y0;
  p.fill(capsule(x0 + w * 0.3f, y0 + h * 0.2f, x0 + w * 0.42f, y0 + h * 0.6f, 0.45f), kInk);
  p.fill(capsule(x0 + w * 0.42f, y0 + h * 0.6f, x0 + w * 0.35f, y1 - 1, 0.45f), kInk);
  p.fill(capsule(x0 + w * 0.7f, y0 + 1, x0 + w * 0.78f, y0 + h * 0.45f, 0.4f), kInk);
}

void krisboul(const Pen& p) {
  krisboulBlock(p, 14, 9, 38, 21);
  // An arrow pointing down, with its tip at (26, 36).
  p.outlined(polygon({{22, 24}, {30, 24}, {30, 29}, {33, 29}, {26, 36}, {19, 29}, {22, 29}}), rgb(240, 200, 40), 0.8f);
}

void telepod(const Pen& p) {
  p.outlined(box(17, 13, 31, 27, 3), rgb(90, 50, 150), 1.0f);
  // The rings grow outward through radii 1.6, 3.4 and 5.2 while their opacity drops from 1 to 0.75
  // and 0.5.
  for (int i = 0; i < 3; ++i) p.fill(ring(24, 20, 1.6f + i * 1.8f, 0.8f), Rgba{0.85f, 0.7f, 1.0f, 1.0f - i * 0.25f});
  p.fill(capsule(29, 13, 33, 7, 0.8f), kInk);
  p.fill(circle(33, 7, 1.5f), rgb(120, 255, 220));
}

void bat(const Pen& p) {
  // A thin capsule for the whole length and a thick one for the hitting end are joined before
  // outlining, so no line crosses the bat where they meet.
  Sdf b = unite(capsule(16, 24, 37, 9, 1.5f), capsule(22, 19.8f, 37, 9, 3.2f));
  p.outlined(b, rgb(200, 150, 90), 1.0f);
  p.outlined(circle(15.3f, 24.5f, 2.0f), rgb(140, 90, 50), 0.7f);
  p.fill(capsule(18, 22.6f, 21, 20.4f, 1.7f), rgb(40, 40, 60));  // grip tape
}

void risingTide(const Pen& p) {
  // The triangle's lower corners lie on the circle, about 8 from its centre, so the sides run into
  // the round part without a step.
  Sdf drop = unite(circle(26, 24, 8), polygon({{26, 6}, {33.2f, 20.5f}, {18.8f, 20.5f}}));
  p.outlined(drop, rgb(50, 130, 230), 1.0f);
  p.fill(intersect(drop, box(14, 24, 38, 34)), rgb(30, 90, 190));
  p.fill(intersect(ring(26, 31, 6, 1.2f), box(18, 22, 34, 28)), rgb(200, 230, 255));
  p.gloss(22.5f, 18, 1.6f, 3, 0.6f);
}

void dynamiteStick(const Pen& p, float cx, float cy, float ang, float len) {
  // Stick and band turn about the same centre by the same angle. The band is made wider than the
  // stick and cut to it, so it reaches both edges.
  Sdf stick = rotated(box(cx - len / 2, cy - 3, cx + len / 2, cy + 3, 1.2f), cx, cy, ang);
  p.outlined(stick, rgb(205, 40, 40), 1.0f);
  p.fill(intersect(stick, rotated(box(cx - 1.5f, cy - 4, cx + 1.5f, cy + 4), cx, cy, ang)), rgb(240, 210, 120));
}

void dynamite(const Pen& p) {
  dynamiteStick(p, 25, 21, 70, 16);
  // The fuse has fixed coordinates at the stick's upper end and does not follow a change of angle
  // or length.
  p.fill(capsule(27.5f, 13.5f, 31, 7, 0.6f), rgb(60, 50, 40));
  p.fill(circle(31.5f, 6.2f, 2.2f), rgb(255, 200, 60));
  p.fill(circle(31.5f, 6.2f, 1.1f), rgb(255, 255, 220));
}

void abandonment(const Pen& p) {
  Sdf glass = unite(polygon({{18, 8}, {32, 8}, {25, 20}}), polygon({{25, 20}, {32, 32}, {18, 32}}));
  p.outlined(glass, rgb(200, 230, 245), 1.0f);
  p.fill(polygon({{21.5f, 12}, {28.5f, 12}, {25, 18.5f}}), rgb(235, 195, 100));
  p.fill(polygon({{25, 24}, {30, 31}, {20, 31}}), rgb(235, 195, 100));
  // The wooden caps come last and cover the flat ends of the glass.
  p.outlined(box(16, 5.5f, 34, 8.5f, 1), rgb(140, 90, 50), 0.8f);
  p.outlined(box(16, 31.5f, 34, 34.5f, 1), rgb(140, 90, 50), 0.8f);
}

void surrender(const Pen& p) {
  p.outlined(capsule(20, 34, 24, 3, 1.0f), rgb(150, 100, 55), 0.8f);
  Sdf cloth = polygon({{24, 4}, {31, 2.5f}, {38, 5}, {37.5f, 14}, {31, 12}, {24.5f, 14}});
  p.outlined(cloth, rgb(248, 248, 250), 0.9f);
  // The shadow of the fold is cut to the cloth, as the ellipse is taller than the flag there.
  p.fill(intersect(cloth, ellipse(31, 8, 2, 6)), Rgba{0, 0, 0, 0.08f});
}

void kamikaze(const Pen& p) {
  p.outlined(box(16, 18, 34, 32, 1.5f), rgb(150, 40, 30), 1.0f);
  p.fill(box(16, 22, 34, 24.5f), rgb(240, 200, 50));
  p.outlined(box(23.8f, 8, 26.2f, 18, 0.5f), rgb(170, 170, 180), 0.7f);
  // Painted after the rod, so the handle covers its top.
  p.outlined(box(18, 5.5f, 32, 9, 1.2f), rgb(70, 70, 80), 0.9f);
  p.fill(capsule(34, 27, 39, 35, 0.6f), kInk);
}

void armagedon(const Pen& p) {
  for (int i = 0; i < 3; ++i) {
    float off = i * 3.5f;
    // All three streaks end at (24, 20), under the rock. Each further one starts farther back and
    // is thinner and redder: the last begins at (5, 4.5) with radius 2.5.
    p.fill(capsule(12 - off, 8 - off * 0.5f, 24, 20, 4.5f - i), Rgba{1.0f, 0.55f - i * 0.12f, 0.1f, 0.55f});
  }
  p.outlined(circle(27, 22, 7), rgb(110, 70, 50), 1.0f);
  p.fill(circle(25, 24, 1.8f), Rgba{0, 0, 0, 0.35f});
  p.fill(circle(29.5f, 19.5f, 1.3f), Rgba{0, 0, 0, 0.35f});
  p.fill(ring(27, 22, 6.2f, 1.4f), Rgba{1.0f, 0.6f, 0.1f, 0.6f});
}

using WeaponDrawer = void (*)(const Pen&);
constexpr Drawing<WeaponDrawer> kWeaponDrawings[] = {
    {WeaponBow, bow},
    {WeaponBazooka, bazooka},
    {WeaponGrenade, grenade},
    {WeaponFragmentation, fragmentation},
    {WeaponGuidedMissile, guidedMissile},
    {WeaponGun, gun},
    {WeaponBombarVump, bombarvump},
    {WeaponKrisboul, krisboul},
    {WeaponTelepod, telepod},
    {WeaponBat, bat},
    {WeaponRisingTide, risingTide},
    {WeaponDynamite, dynamite},
    {WeaponAbandonment, abandonment},
    {WeaponSurrender, surrender},
    {WeaponKamikaze, kamikaze},
    {WeaponArmagedon, armagedon},
};
// Stops the build when the check on rows and drawings fails, so a new weapon row needs its entry
// in the table above.
static_assert(everyRowDrawnOnce<WeaponRows, kWeaponDrawings>());

// The aim kind decides the icon's tile colour, so the panel reads by family at a glance.
Rgba tileColour(TAimKind aim) {
  switch (aim) {
    case AimPowered:
      return rgb(196, 120, 60);
    case AimAngle:
      return rgb(90, 110, 150);
    case AimPoint:
      return rgb(130, 90, 170);
    default:  // AimNone: nothing to aim
      return rgb(80, 140, 100);
  }
}

// What the weapons fire, one picture for each projectile kind.
Canvas rocket(const Rgba& body, const Rgba& tip) {
  Art a(18, 9);
  Pen p{a};
  p.outlined(polygon({{2, 1}, {6, 3}, {6, 6}, {2, 8}}), shade(body, 0.7f), 0.7f);
  p.outlined(polygon({{3, 3}, {13, 3}, {17, 4.5f}, {13, 6}, {3, 6}}), body, 0.8f);
  // The tip reuses the front corners of the body and must move with them.
  p.fill(polygon({{13, 3}, {17, 4.5f}, {13, 6}}), tip);
  p.fill(box(0, 3.6f, 3, 5.4f), rgb(255, 190, 60));
  return a.done();
}

Canvas arrow() {
  Art a(22, 7);
  Pen p{a};
  p.outlined(capsule(3, 3.5f, 17, 3.5f, 0.6f), rgb(170, 120, 70), 0.6f);
  p.outlined(polygon({{16.5f, 1}, {21.5f, 3.5f}, {16.5f, 6}}), rgb(190, 195, 205), 0.6f);
  p.outlined(polygon({{0.5f, 1}, {5, 3.5f}, {0.5f, 6}, {2.5f, 3.5f}}), rgb(220, 60, 50), 0.5f);
  return a.done();
}

Canvas roundBomb(bool frag) {
  Art a(12, 12);
  // Scales the design to 0.85 and shifts it so that the grenade's centre (26, 19) lands on (6,
  // 6.6) of the small picture. The fragmentation bomb is drawn directly in picture units with its
  // own pen.
  Pen p{a, 0.85f, 6 - 26 * 0.85f, 6.6f - 19 * 0.85f};
  if (frag) {
    Pen q{a};
    q.outlined(circle(6, 6, 4.6f), rgb(70, 70, 78), 0.8f);
    q.fill(ring(6, 6, 2.6f, 1.2f), rgb(220, 110, 40));
    q.gloss(4.6f, 4.4f, 1.1f, 1.0f, 0.5f);
  } else {
    grenadeBody(p, 26, 19, rgb(70, 120, 50));
  }
  return a.done();
}

Canvas bullet() {
  Art a(7, 4);
  a.outlined(unite(box(0.5f, 0.8f, 4.5f, 3.2f), ellipse(4.5f, 2, 2, 1.2f)), rgb(230, 190, 80), 0.5f, kInk);
  return a.done();
}

Canvas krisboulSlab() {
  // the great stone slab that falls on the target: 300 x 120
  Art a(300, 120, 2);
  Sdf slab = box(2, 6, 298, 118, 10);
  // The slab has a shaded fill instead of one colour, so its ink rim is made by first filling a
  // shape 2 units larger.
  a.fill(grow(slab, 2), kInk);
  a.fill(slab, [](float x, float y) {
    float n = fbm(x / 22, y / 22, 71, 4), fine = hashUnit(int(x), int(y), 5);
    Rgba stone = mix(rgb(110, 108, 104), rgb(170, 166, 158), n);
    stone = shade(stone, 0.92f + fine * 0.12f);
    // Lightens the top and darkens the bottom, on top of the stone's own grain.
    return mix(shade(stone, 1.15f), shade(stone, 0.75f), clamp01(y / 120));
  });
  // carved rim and cracks
  a.fill(subtract(box(10, 14, 290, 110, 6), box(14, 18, 286, 106, 4)), Rgba{0, 0, 0, 0.18f});
  // Cracks that continue each other share an end point, such as (75, 50), so they join without a
  // gap.
  for (auto [x0, y0, x1, y1] : std::vector<std::array<float, 4>>{
           {60, 6, 75, 50}, {75, 50, 66, 84}, {190, 118, 205, 80}, {205, 80, 236, 66}, {250, 6, 244, 34}})
    a.fill(capsule(x0, y0, x1, y1, 1.4f), Rgba{0.1f, 0.09f, 0.08f, 0.85f});
  // moss on top
  a.fill(intersect(slab, box(0, 0, 300, 16)), [](float x, float y) {
    // The noise varies only along x, so the moss hangs down in uneven strands; the first term
    // thins it out from 1 at y = 8 to 0 at y = 14.
    float n = fbm(x / 8, 3, 9, 3);
    return Rgba{0.35f, 0.55f, 0.2f, clamp01((14 - y) / 6 + n - 0.7f)};
  });
  a.fill(box(120, 48, 180, 76, 6), Rgba{0, 0, 0, 0.25f});
  // A warning triangle, with the bar and dot of an exclamation mark painted on it.
  a.fill(polygon({{150, 52}, {170, 72}, {130, 72}}), rgb(240, 200, 40));
  a.fill(box(148, 57, 152, 66), kInk);
  a.fill(circle(150, 69, 1.8f), kInk);
  return a.done();
}

Canvas plane() {
  // vertically symmetric so that it reads the same when turned around
  Art a(64, 26);
  Pen p{a};
  // Wings, hull and tail mirror about y = 13, half the picture's height; a change on one side
  // needs its twin on the other. The hull is painted over the wing roots.
  p.outlined(polygon({{22, 13}, {30, 1}, {36, 1}, {34, 13}, {36, 25}, {30, 25}}), rgb(90, 110, 70), 1.0f);
  p.outlined(ellipse(32, 13, 28, 6.5f), rgb(120, 140, 90), 1.0f);
  p.outlined(polygon({{4, 13}, {1, 5}, {8, 8}, {8, 18}, {1, 21}}), rgb(90, 110, 70), 0.9f);
  p.outlined(ellipse(49, 13, 5.5f, 3.4f), rgb(160, 210, 240), 0.8f);
  p.fill(ellipse(48, 12, 2.5f, 1.2f), Rgba{1, 1, 1, 0.7f});
  p.fill(circle(28, 13, 3.2f), rgb(255, 255, 255));
  p.fill(circle(28, 13, 2.0f), rgb(220, 40, 40));
  p.fill(box(59, 4, 61, 22, 1), Rgba{0.2f, 0.2f, 0.2f, 0.5f});  // propeller blur
  return a.done();
}

Canvas dynamiteProjectile() {
  Art a(16, 9);
  Pen p{a};
  // Length 12 around x = 7 ends the stick at 13, where the fuse begins.
  dynamiteStick(p, 7, 4.5f, 0, 12);
  p.fill(capsule(13, 4.5f, 15, 4.5f, 0.5f), rgb(60, 50, 40));
  p.fill(circle(15, 4.5f, 1.3f), rgb(255, 210, 80));
  return a.done();
}

Canvas meteorite() {
  Art a(24, 18);
  Pen p{a};
  // Each layer is shorter, thinner, yellower and more opaque than the one before, from radius 6.5
  // down to 3.3, so the tail is brightest in the middle.
  for (int i = 0; i < 3; ++i)
    p.fill(capsule(2 + i * 2, 9, 15, 9, 6.5f - i * 1.6f), Rgba{1.0f, 0.45f + i * 0.2f, 0.1f, 0.45f + i * 0.15f});
  p.outlined(circle(16, 9, 5.5f), rgb(110, 72, 50), 0.9f);
  p.fill(circle(17.5f, 7.5f, 1.3f), Rgba{0, 0, 0, 0.35f});
  p.fill(circle(14.5f, 11, 1.0f), Rgba{0, 0, 0, 0.35f});
  p.fill(ring(16, 9, 5.0f, 1.0f), Rgba{1.0f, 0.7f, 0.2f, 0.7f});
  return a.done();
}

using ProjectileDrawer = Canvas (*)();
// Lambdas without captures turn into plain function pointers, which lets drawers with fixed
// arguments stand beside the ordinary ones.
constexpr Drawing<ProjectileDrawer> kProjectileDrawings[] = {
    {ProjectileBazooka, [] { return rocket(rgb(96, 122, 60), rgb(220, 50, 40)); }},
    {ProjectileBow, arrow},
    {ProjectileGrenade, [] { return roundBomb(false); }},
    {ProjectileFragmentation, [] { return roundBomb(true); }},
    {ProjectileGun, bullet},
    {ProjectileKrisboul, krisboulSlab},
    {ProjectilePlane, plane},
    {ProjectileGuidedMissile, [] { return rocket(rgb(235, 235, 240), rgb(220, 40, 40)); }},
    {ProjectileDynamite, dynamiteProjectile},
    {ProjectileMeteorite, meteorite},
};
static_assert(everyRowDrawnOnce<ProjectileRows, kProjectileDrawings>());

}  // namespace

Canvas weaponRight(const TWeaponRow& row) {
  Art a(40, 40);
  Pen p{a};
  drawingOf(kWeaponDrawings, row.Id)(p);
  // The glove comes last, at the centre of the picture, so that it closes over the weapon.
  drawGlove(p, 20, 20);
  return a.done();
}

Canvas weaponIcon(const TWeaponRow& row) {
  Art a(32, 32);
  Rgba t = tileColour(row.Aim);
  a.fill(box(0.5f, 0.5f, 31.5f, 31.5f, 5), kInk);
  // One unit smaller on each side than the ink plate below, which leaves the tile a dark border.
  a.fill(box(1.5f, 1.5f, 30.5f, 30.5f, 4.2f),
         [t](float, float y) { return mix(shade(t, 1.35f), shade(t, 0.7f), y / 32); });
  a.fill(box(3, 2.5f, 29, 9, 3), Rgba{1, 1, 1, 0.18f});
  // At scale 0.9 the offsets bring the design point (25.5, 20) to the tile's centre (16, 16),
  // since the drawings lie right of their own centre.
  Pen p{a, 0.9f, 16 - 25.5f * 0.9f, 16 - 20 * 0.9f};
  drawingOf(kWeaponDrawings, row.Id)(p);
  return a.done();
}

Canvas iconCross() {
  Art a(32, 32);
  Sdf x = unite(capsule(6, 6, 26, 26, 2.6f), capsule(26, 6, 6, 26, 2.6f));
  // Translucent, so whatever lies under the cross is dimmed and still visible.
  a.fill(box(0, 0, 32, 32, 5), Rgba{0, 0, 0, 0.35f});
  a.outlined(x, rgb(230, 30, 30), 1.2f, kInk);
  return a.done();
}

// The row serves only to pick the drawer by its Kind; the drawers themselves take no arguments.
Canvas projectile(const TProjectileRow& row) { return drawingOf(kProjectileDrawings, row.Kind)(); }
