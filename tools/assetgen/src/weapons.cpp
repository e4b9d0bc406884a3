// SPDX-License-Identifier: GPL-3.0-or-later
// The weapons of the catalogue: the picture a Vump holds (facing right, hand point at the centre)
// and the inventory icon, both from one drawing in a 40 x 40 design space.
#include <cmath>

#include "art.h"
#include "pen.h"
#include "row_drawings.h"
#include "sprites.h"
#include "u_weapon_table.h"

namespace {

const float kPi = 3.14159265f;

void bow(const Pen& p) {
  Sdf arc = intersect(ring(14, 20, 15, 2.4f), box(24, 2, 40, 38));
  p.outlined(arc, rgb(150, 92, 40), 0.9f);
  p.fill(capsule(27.2f, 7.2f, 27.2f, 32.8f, 0.45f), rgb(235, 230, 210));
  p.outlined(capsule(12, 20, 35, 20, 0.8f), rgb(170, 120, 70), 0.7f);
  p.outlined(polygon({{35, 17.2f}, {39.5f, 20}, {35, 22.8f}}), rgb(190, 195, 205), 0.7f);
  p.outlined(polygon({{9, 17}, {14, 20}, {9, 23}, {11, 20}}), rgb(220, 60, 50), 0.6f);
}

void bazooka(const Pen& p) {
  p.outlined(box(4, 16.5f, 36, 23.5f, 1.5f), rgb(96, 122, 60), 1.0f);
  p.outlined(box(33, 15, 39, 25, 1.2f), rgb(70, 88, 44), 1.0f);
  p.fill(ellipse(38.6f, 20, 1.2f, 3.3f), rgb(20, 20, 20));
  p.outlined(box(16, 12.5f, 21, 16.5f, 0.8f), rgb(60, 60, 66), 0.8f);
  p.fill(box(6, 16.5f, 9, 23.5f), rgb(230, 190, 40));
  p.gloss(20, 18, 12, 1.1f, 0.35f);
}

void grenadeBody(const Pen& p, float cx, float cy, const Rgba& c) {
  p.outlined(ellipse(cx, cy, 5.5f, 6.2f), c, 1.0f);
  for (int i = -1; i <= 1; ++i)
    p.fill(box(cx - 5, cy + i * 2.6f - 0.35f, cx + 5, cy + i * 2.6f + 0.35f), Rgba{0, 0, 0, 0.3f});
  p.outlined(box(cx - 2, cy - 9, cx + 2, cy - 5.5f, 0.6f), rgb(150, 150, 160), 0.8f);
  p.outlined(ring(cx + 3.5f, cy - 7.5f, 1.8f, 0.8f), rgb(200, 200, 210), 0.5f);
  p.gloss(cx - 2, cy - 2.5f, 1.5f, 2.0f, 0.5f);
}

void grenade(const Pen& p) { grenadeBody(p, 26, 19, rgb(70, 120, 50)); }

void fragmentation(const Pen& p) {
  std::vector<Pt> spikes;
  for (int i = 0; i < 16; ++i) {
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
  p.fill(polygon({{34, 18}, {39, 20}, {34, 22}}), rgb(220, 40, 40));
  p.outlined(polygon({{17, 18}, {14, 14.5f}, {20, 18}}), rgb(220, 40, 40), 0.6f);
  p.outlined(box(8, 11, 12, 15, 0.6f), rgb(220, 40, 40), 0.6f);  // tracker light
  p.fill(circle(10, 13, 1.0f), rgb(255, 230, 120));
}

void gun(const Pen& p) {
  p.outlined(box(12, 15, 37, 20.5f, 1), rgb(60, 62, 70), 1.0f);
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
  p.outlined(polygon({{22, 24}, {30, 24}, {30, 29}, {33, 29}, {26, 36}, {19, 29}, {22, 29}}), rgb(240, 200, 40), 0.8f);
}

void telepod(const Pen& p) {
  p.outlined(box(17, 13, 31, 27, 3), rgb(90, 50, 150), 1.0f);
  for (int i = 0; i < 3; ++i) p.fill(ring(24, 20, 1.6f + i * 1.8f, 0.8f), Rgba{0.85f, 0.7f, 1.0f, 1.0f - i * 0.25f});
  p.fill(capsule(29, 13, 33, 7, 0.8f), kInk);
  p.fill(circle(33, 7, 1.5f), rgb(120, 255, 220));
}

void bat(const Pen& p) {
  Sdf b = unite(capsule(16, 24, 37, 9, 1.5f), capsule(22, 19.8f, 37, 9, 3.2f));
  p.outlined(b, rgb(200, 150, 90), 1.0f);
  p.outlined(circle(15.3f, 24.5f, 2.0f), rgb(140, 90, 50), 0.7f);
  p.fill(capsule(18, 22.6f, 21, 20.4f, 1.7f), rgb(40, 40, 60));  // grip tape
}

void risingTide(const Pen& p) {
  Sdf drop = unite(circle(26, 24, 8), polygon({{26, 6}, {33.2f, 20.5f}, {18.8f, 20.5f}}));
  p.outlined(drop, rgb(50, 130, 230), 1.0f);
  p.fill(intersect(drop, box(14, 24, 38, 34)), rgb(30, 90, 190));
  p.fill(intersect(ring(26, 31, 6, 1.2f), box(18, 22, 34, 28)), rgb(200, 230, 255));
  p.gloss(22.5f, 18, 1.6f, 3, 0.6f);
}

void dynamiteStick(const Pen& p, float cx, float cy, float ang, float len) {
  Sdf stick = rotated(box(cx - len / 2, cy - 3, cx + len / 2, cy + 3, 1.2f), cx, cy, ang);
  p.outlined(stick, rgb(205, 40, 40), 1.0f);
  p.fill(intersect(stick, rotated(box(cx - 1.5f, cy - 4, cx + 1.5f, cy + 4), cx, cy, ang)), rgb(240, 210, 120));
}

void dynamite(const Pen& p) {
  dynamiteStick(p, 25, 21, 70, 16);
  p.fill(capsule(27.5f, 13.5f, 31, 7, 0.6f), rgb(60, 50, 40));
  p.fill(circle(31.5f, 6.2f, 2.2f), rgb(255, 200, 60));
  p.fill(circle(31.5f, 6.2f, 1.1f), rgb(255, 255, 220));
}

void abandonment(const Pen& p) {
  Sdf glass = unite(polygon({{18, 8}, {32, 8}, {25, 20}}), polygon({{25, 20}, {32, 32}, {18, 32}}));
  p.outlined(glass, rgb(200, 230, 245), 1.0f);
  p.fill(polygon({{21.5f, 12}, {28.5f, 12}, {25, 18.5f}}), rgb(235, 195, 100));
  p.fill(polygon({{25, 24}, {30, 31}, {20, 31}}), rgb(235, 195, 100));
  p.outlined(box(16, 5.5f, 34, 8.5f, 1), rgb(140, 90, 50), 0.8f);
  p.outlined(box(16, 31.5f, 34, 34.5f, 1), rgb(140, 90, 50), 0.8f);
}

void surrender(const Pen& p) {
  p.outlined(capsule(20, 34, 24, 3, 1.0f), rgb(150, 100, 55), 0.8f);
  Sdf cloth = polygon({{24, 4}, {31, 2.5f}, {38, 5}, {37.5f, 14}, {31, 12}, {24.5f, 14}});
  p.outlined(cloth, rgb(248, 248, 250), 0.9f);
  p.fill(intersect(cloth, ellipse(31, 8, 2, 6)), Rgba{0, 0, 0, 0.08f});
}

void kamikaze(const Pen& p) {
  p.outlined(box(16, 18, 34, 32, 1.5f), rgb(150, 40, 30), 1.0f);
  p.fill(box(16, 22, 34, 24.5f), rgb(240, 200, 50));
  p.outlined(box(23.8f, 8, 26.2f, 18, 0.5f), rgb(170, 170, 180), 0.7f);
  p.outlined(box(18, 5.5f, 32, 9, 1.2f), rgb(70, 70, 80), 0.9f);
  p.fill(capsule(34, 27, 39, 35, 0.6f), kInk);
}

void armagedon(const Pen& p) {
  for (int i = 0; i < 3; ++i) {
    float off = i * 3.5f;
    p.fill(capsule(12 - off, 8 - off * 0.5f, 24, 20, 4.5f - i), Rgba{1.0f, 0.55f - i * 0.12f, 0.1f, 0.55f});
  }
  p.outlined(circle(27, 22, 7), rgb(110, 70, 50), 1.0f);
  p.fill(circle(25, 24, 1.8f), Rgba{0, 0, 0, 0.35f});
  p.fill(circle(29.5f, 19.5f, 1.3f), Rgba{0, 0, 0, 0.35f});
  p.fill(ring(27, 22, 6.2f, 1.4f), Rgba{1.0f, 0.6f, 0.1f, 0.6f});
}

using Drawer = void (*)(const Pen&);
constexpr Drawing<Drawer> kDrawings[] = {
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
static_assert(everyRowDrawnOnce<WeaponRows, kDrawings>());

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

}  // namespace

Canvas weaponRight(const TWeaponRow& row) {
  Art a(40, 40);
  Pen p{a};
  drawingOf(kDrawings, row.Id)(p);
  drawGlove(p, 20, 20);
  return a.done();
}

Canvas weaponIcon(const TWeaponRow& row) {
  Art a(32, 32);
  Rgba t = tileColour(row.Aim);
  a.fill(box(0.5f, 0.5f, 31.5f, 31.5f, 5), kInk);
  a.fill(box(1.5f, 1.5f, 30.5f, 30.5f, 4.2f),
         [t](float, float y) { return mix(shade(t, 1.35f), shade(t, 0.7f), y / 32); });
  a.fill(box(3, 2.5f, 29, 9, 3), Rgba{1, 1, 1, 0.18f});
  Pen p{a, 0.9f, 16 - 25.5f * 0.9f, 16 - 20 * 0.9f};
  drawingOf(kDrawings, row.Id)(p);
  return a.done();
}

Canvas iconCross() {
  Art a(32, 32);
  Sdf x = unite(capsule(6, 6, 26, 26, 2.6f), capsule(26, 6, 6, 26, 2.6f));
  a.fill(box(0, 0, 32, 32, 5), Rgba{0, 0, 0, 0.35f});
  a.outlined(x, rgb(230, 30, 30), 1.2f, kInk);
  return a.done();
}

// shared with the projectile drawings
void drawGrenadeBody(const Pen& p, float cx, float cy, const Rgba& c) { grenadeBody(p, cx, cy, c); }
void drawKrisboulBlock(const Pen& p, float x0, float y0, float x1, float y1) { krisboulBlock(p, x0, y0, x1, y1); }
void drawDynamiteStick(const Pen& p, float cx, float cy, float ang, float len) { dynamiteStick(p, cx, cy, ang, len); }
