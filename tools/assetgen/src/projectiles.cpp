// SPDX-License-Identifier: GPL-3.0-or-later
// Flying things, drawn pointing right (the display turns them along their flight).
#include <array>
#include <cmath>

#include "art.h"
#include "noise.h"
#include "pen.h"
#include "row_drawings.h"
#include "sprites.h"
#include "u_projectile_table.h"

namespace {

// Paints each projectile on a small canvas of its own and picks the painter through a table.
// projectile() looks up the row's Kind in kDrawings and runs the function found there, so a
// picture is painted afresh on every call. The painters share no state, and within each one later
// shapes cover earlier ones: fins lie under the body, and the tip lies over it.
Canvas rocket(const Rgba& body, const Rgba& tip) {
  Art a(18, 9);
  Pen p{a};
  p.outlined(polygon({{2, 1}, {6, 3}, {6, 6}, {2, 8}}), shade(body, 0.7f), 0.7f);
  p.outlined(polygon({{3, 3}, {13, 3}, {17, 4.5f}, {13, 6}, {3, 6}}), body, 0.8f);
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
  // The offsets are target centre minus scaled design centre, so the design point (26, 19) lands
  // on (6, 6.6) of the 12 x 12 picture. A new scale has to be changed in all three places.
  Pen p{a, 0.85f, 6 - 26 * 0.85f, 6.6f - 19 * 0.85f};
  if (frag) {
    // The fragmentation bomb is laid out directly in picture pixels, so it needs a pen without
    // scale or offset.
    Pen q{a};
    q.outlined(circle(6, 6, 4.6f), rgb(70, 70, 78), 0.8f);
    q.fill(ring(6, 6, 2.6f, 1.2f), rgb(220, 110, 40));
    q.gloss(4.6f, 4.4f, 1.1f, 1.0f, 0.5f);
  } else {
    drawGrenadeBody(p, 26, 19, rgb(70, 120, 50));
  }
  return a.done();
}

Canvas bullet() {
  Art a(7, 4);
  a.outlined(unite(box(0.5f, 0.8f, 4.5f, 3.2f), ellipse(4.5f, 2, 2, 1.2f)), rgb(230, 190, 80), 0.5f, kInk);
  return a.done();
}

Canvas krisboul() {
  // the great stone slab that falls on the target: 300 x 120
  Art a(300, 120, 2);
  Sdf slab = box(2, 6, 298, 118, 10);
  // The slab stops 2 pixels short of the left, right and bottom edges, just enough for this ink
  // border to fit.
  a.fill(grow(slab, 2), kInk);
  a.fill(slab, [](float x, float y) {
    // n varies slowly and gives broad patches; fine changes with every whole pixel and gives the
    // speckle.
    float n = fbm(x / 22, y / 22, 71, 4), fine = hashUnit(int(x), int(y), 5);
    Rgba stone = mix(rgb(110, 108, 104), rgb(170, 166, 158), n);
    stone = shade(stone, 0.92f + fine * 0.12f);
    return mix(shade(stone, 1.15f), shade(stone, 0.75f), clamp01(y / 120));
  });
  // carved rim and cracks
  a.fill(subtract(box(10, 14, 290, 110, 6), box(14, 18, 286, 106, 4)), Rgba{0, 0, 0, 0.18f});
  // Segments that share an end point, such as (75, 50), join into one bent crack.
  for (auto [x0, y0, x1, y1] : std::vector<std::array<float, 4>>{
           {60, 6, 75, 50}, {75, 50, 66, 84}, {190, 118, 205, 80}, {205, 80, 236, 66}, {250, 6, 244, 34}})
    a.fill(capsule(x0, y0, x1, y1, 1.4f), Rgba{0.1f, 0.09f, 0.08f, 0.85f});
  // moss on top
  a.fill(intersect(slab, box(0, 0, 300, 16)), [](float x, float y) {
    float n = fbm(x / 8, 3, 9, 3);
    // The noise varies along x alone, so it moves the moss's lower edge up and down. With n = 0.5
    // the opacity is 0.8 at y = 8 and 0 by y = 14.
    return Rgba{0.35f, 0.55f, 0.2f, clamp01((14 - y) / 6 + n - 0.7f)};
  });
  a.fill(box(120, 48, 180, 76, 6), Rgba{0, 0, 0, 0.25f});
  a.fill(polygon({{150, 52}, {170, 72}, {130, 72}}), rgb(240, 200, 40));
  a.fill(box(148, 57, 152, 66), kInk);
  a.fill(circle(150, 69, 1.8f), kInk);
  return a.done();
}

Canvas plane() {
  // vertically symmetric so that it reads the same when turned around
  Art a(64, 26);
  Pen p{a};
  // The wings come first so that the fuselage hides where they meet.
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
  drawDynamiteStick(p, 7, 4.5f, 0, 12);
  p.fill(capsule(13, 4.5f, 15, 4.5f, 0.5f), rgb(60, 50, 40));
  p.fill(circle(15, 4.5f, 1.3f), rgb(255, 210, 80));
  return a.done();
}

Canvas meteorite() {
  Art a(24, 18);
  Pen p{a};
  // Each pass starts further right, is thinner, yellower and more opaque: radii 6.5, 4.9 and 3.3
  // build a hot core inside an orange tail. The rock then covers the front ends.
  for (int i = 0; i < 3; ++i)
    p.fill(capsule(2 + i * 2, 9, 15, 9, 6.5f - i * 1.6f), Rgba{1.0f, 0.45f + i * 0.2f, 0.1f, 0.45f + i * 0.15f});
  p.outlined(circle(16, 9, 5.5f), rgb(110, 72, 50), 0.9f);
  p.fill(circle(17.5f, 7.5f, 1.3f), Rgba{0, 0, 0, 0.35f});
  p.fill(circle(14.5f, 11, 1.0f), Rgba{0, 0, 0, 0.35f});
  p.fill(ring(16, 9, 5.0f, 1.0f), Rgba{1.0f, 0.7f, 0.2f, 0.7f});
  return a.done();
}

using Drawer = Canvas (*)();
// Lambdas without captures convert to plain function pointers, which lets them supply colours or a
// flag to a shared painter and still sit in a constexpr table.
constexpr Drawing<Drawer> kDrawings[] = {
    {ProjectileBazooka, [] { return rocket(rgb(96, 122, 60), rgb(220, 50, 40)); }},
    {ProjectileBow, arrow},
    {ProjectileGrenade, [] { return roundBomb(false); }},
    {ProjectileFragmentation, [] { return roundBomb(true); }},
    {ProjectileGun, bullet},
    {ProjectileKrisboul, krisboul},
    {ProjectilePlane, plane},
    {ProjectileGuidedMissile, [] { return rocket(rgb(235, 235, 240), rgb(220, 40, 40)); }},
    {ProjectileDynamite, dynamiteProjectile},
    {ProjectileMeteorite, meteorite},
};
// Checked at compile time, so the projectile rows and this table have to be changed together.
static_assert(everyRowDrawnOnce<ProjectileRows, kDrawings>());

}  // namespace

Canvas projectile(const TProjectileRow& row) { return drawingOf(kDrawings, row.Kind)(); }
