// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the front end: menu backgrounds, logo, menu and settings items, buttons,
// the window icon, the mouse cursor and the loading picture.
#include <array>
#include <cmath>

#include "art.h"
#include "noise.h"
#include "pen.h"
#include "sprites.h"
#include "text.h"

namespace {

// Draws each front-end picture from code and returns it as a finished Canvas. Shapes are filled
// from back to front, so the order of the calls is the stacking order and moving one changes what
// covers what. Most functions paint on an Art and convert it with done(), while the backdrop, logo
// and loading picture compose directly on a Canvas. Functions that take a name compare it with
// known strings, and their last branch serves every other name.
const float kPi = 3.14159265f;

// Evening sky with two rows of soft hills: the backdrop of every menu screen.
void scenery(Canvas& c) {
  int W = c.width(), H = c.height();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float t = float(y) / H;
      // Squaring t holds the night blue longer: halfway down, the sky is just a quarter of the way
      // to the warm horizon colour.
      Rgba sky = mix(rgb(22, 30, 70), rgb(190, 110, 90), t * t);
      // On a 600-pixel screen the far ridge waves around y = 432, by at most 44 pixels. Two sines
      // of unrelated wavelengths keep the hills from looking regular.
      float far = H * 0.72f + 30 * std::sin(x * 0.011f) + 14 * std::sin(x * 0.027f + 1);
      float nearH = H * 0.82f + 24 * std::sin(x * 0.008f + 2) + 10 * std::sin(x * 0.031f);
      Rgba col = sky;
      // The weight climbs from 0 to 1 within one pixel of the ridge, which smooths its edge. The
      // near hills are mixed in second so that they cover the far ones.
      col = mix(col, rgb(70, 60, 90), clamp01(y + 0.5f - far));
      col = mix(col, rgb(40, 45, 60), clamp01(y + 0.5f - nearH));
      // About 15 pixels in 10000 become stars, just above the far ridge, and they fade as t nears
      // the horizon. The fixed seed gives the same sky on every run.
      if (y < far && hashUnit(x, y, 77) > 0.9985f) col = mix(col, rgb(255, 255, 240), 1.0f - t);
      col.a = 1;
      c.set(x, y, col);
    }
}

// Works by nesting: each smaller box hides the middle of the one before, leaving 3 pixels of
// shadow, 2 of gold and 1 of brown around the black interior.
void panel(Canvas& c, float x0, float y0, float x1, float y1) {
  c.fill(box(x0 - 6, y0 - 6, x1 + 6, y1 + 6, 14), Rgba{0, 0, 0, 0.35f});
  c.fill(box(x0 - 3, y0 - 3, x1 + 3, y1 + 3, 10), rgb(200, 160, 70));
  c.fill(box(x0 - 1, y0 - 1, x1 + 1, y1 + 1, 8), rgb(60, 40, 20));
  c.fill(box(x0, y0, x1, y1, 7), rgb(0, 0, 0));
}

}  // namespace

Canvas menuBackground(const Face&, bool mainMenu) {
  Canvas c(800, 600);
  scenery(c);
  if (mainMenu)
    panel(c, 134, 244, 666, 556);
  else
    panel(c, 40, 90, 760, 560);
  return c;
}

Canvas escMenuBackground() {
  Art a(500, 300, 2);
  a.fill(box(1, 1, 499, 299, 16), Rgba{0.05f, 0.05f, 0.1f, 0.9f});
  // Cutting out a box inset by 3 leaves a gold frame; the corner radius also drops by 3, from 16
  // to 13, so the frame keeps its width round the corners.
  a.fill(subtract(box(1, 1, 499, 299, 16), box(4, 4, 496, 296, 13)), rgb(200, 160, 70));
  a.fill(box(18, 18, 482, 282, 8), rgb(0, 0, 0));
  return a.done();
}

Canvas logo(const Face& bold) {
  Canvas c(560, 150);
  Art burst(560, 150, 2);
  std::vector<Pt> star;
  for (int i = 0; i < 28; ++i) {
    // 28 steps of pi / 14 make one full turn. Odd points sit at 44, even ones at 72, and every
    // fourth at 80. The longest reach is thus 232 pixels sideways from 280 and about 70 up or down
    // from 75, inside 560 x 150.
    float ang = i * kPi / 14, r = (i % 2 ? 44.0f : 72.0f) + (i % 4 == 0 ? 8 : 0);
    // points kept inside the picture: a clipped burst reads as a cut-out
    star.push_back({280 + r * 2.9f * std::cos(ang), 75 + r * 0.88f * std::sin(ang)});
  }
  burst.fill(polygon(star), Rgba{0.95f, 0.45f, 0.1f, 0.85f});
  burst.fill(ellipse(280, 75, 170, 48), Rgba{1.0f, 0.8f, 0.2f, 0.9f});
  c.draw(burst.done(), 0, 0);
  TextStyle st;
  st.top = rgb(255, 250, 220);
  st.bottom = rgb(250, 150, 30);
  st.outline = kInk;
  st.outlineWidth = 4;
  st.shadow = 5;
  // the largest lettering whose outline and shadow stay clear of the picture's edges
  const int margin = 24;
  int size = 86;
  // With an outline of 4 and a shadow of 5, the bare lettering may measure at most 512 - 13 = 499
  // pixels. The floor of 8 ends the loop even if the text never fits.
  while (size > 8 &&
         bold.measure("FRACASSOR", size) + 2 * int(st.outlineWidth) + int(st.shadow) > c.width() - 2 * margin)
    --size;
  // Half the shadow is taken off the centre, so that lettering and shadow together look centred.
  drawTextCentred(c, bold, "FRACASSOR", size, 280 - int(st.shadow) / 2, 72, st);
  return c;
}

Canvas menuItem(const std::string& which) {
  Art a(128, 128);
  Pen p{a};
  if (which == "quick_match") {
    // two Vumps of rival teams facing each other
    for (int side = 0; side < 2; ++side) {
      // apart enough that both faces read; the star floats above them, clear of the eyes
      float cx = side ? 91 : 37, dir = side ? -1.0f : 1.0f;
      Rgba team = kTeamColours[side];
      // dir mirrors belly, eyes and mouth towards the rival, while the feet keep the same offsets
      // on both sides.
      p.outlined(ellipse(cx, 70, 22, 34), team, 2.5f);
      p.fill(ellipse(cx + dir * 3, 86, 13, 16), shade(team, 1.55f));
      for (float ex : {4.0f, 15.0f}) {
        // The ink ellipse is 1.5 larger than the white one above it, and what still shows is the
        // eye's outline.
        p.fill(ellipse(cx + dir * ex, 54, 6.5f, 8), kInk);
        p.fill(ellipse(cx + dir * ex, 54, 5, 6.5f), rgb(255, 255, 255));
        p.fill(circle(cx + dir * (ex + 2.2f), 55, 2.8f), kInk);
      }
      // The box keeps the part of the ring below y = 70, which turns a circle into a smile.
      p.fill(intersect(ring(cx + dir * 9, 68, 7, 2.4f), box(0, 70, 128, 90)), kInk);
      p.outlined(ellipse(cx - 6, 108, 8, 5), rgb(120, 70, 38), 2);
      p.outlined(ellipse(cx + 8, 108, 8, 5), rgb(120, 70, 38), 2);
    }
    std::vector<Pt> star = {{64, 14}, {70, 30}, {86, 30}, {73, 40}, {78, 56},
                            {64, 46}, {50, 56}, {55, 40}, {42, 30}, {58, 30}};
    // Shrinks the star to three quarters about (64, 35) and lifts that centre to y = 25: the top
    // point goes from 14 to 9.25, the lowest from 56 to 40.75.
    for (Pt& q : star) q = {64 + (q.x - 64) * 0.75f, 25 + (q.y - 35) * 0.75f};
    p.outlined(polygon(star), rgb(255, 210, 40), 2);
  } else if (which == "options") {
    std::vector<Pt> gear;
    for (int i = 0; i < 48; ++i) {
      // i / 3 gives three neighbouring points the same radius, so the 48 points form 16 flat runs:
      // 8 teeth and 8 gaps.
      float ang = i * kPi / 24, r = (i / 3) % 2 ? 44.0f : 56.0f;
      gear.push_back({64 + r * std::cos(ang), 64 + r * std::sin(ang)});
    }
    p.outlined(subtract(polygon(gear), circle(64, 64, 16)), rgb(160, 170, 190), 2.5f);
    p.fill(ring(64, 64, 30, 3), Rgba{0, 0, 0, 0.2f});
  } else if (which == "credits") {
    p.outlined(box(22, 18, 106, 112, 6), rgb(240, 225, 180), 2.5f);
    for (int i = 0; i < 6; ++i)
      p.fill(box(34, 34 + i * 12.0f, i % 2 ? 80.0f : 94.0f, 38 + i * 12.0f, 2), rgb(130, 100, 60));
    // The seal comes after the lines of writing because it overlaps the lowest ones.
    p.outlined(circle(90, 98, 16), rgb(220, 50, 50), 2);
    p.fill(
        polygon(
            {{90, 88}, {93, 95}, {100, 95}, {94, 100}, {96, 107}, {90, 103}, {84, 107}, {86, 100}, {80, 95}, {87, 95}}),
        rgb(255, 220, 80));
  } else {  // quit: a door with an arrow leaving through it
    p.outlined(box(28, 14, 84, 116, 3), rgb(140, 90, 50), 2.5f);
    p.fill(box(36, 22, 76, 108, 2), rgb(30, 20, 30));
    p.fill(circle(70, 66, 3.5f), rgb(250, 200, 60));
    p.outlined(polygon({{56, 58}, {92, 58}, {92, 44}, {120, 66}, {92, 88}, {92, 74}, {56, 74}}), rgb(220, 50, 40),
               2.5f);
  }
  return a.done();
}

Canvas optionItem(const std::string& which) {
  Art a(128, 128);
  Pen p{a};
  // Black goes under the whole square first, so the corners outside the rounded tile are black
  // instead of empty.
  a.fill(box(0, 0, 128, 128), rgb(0, 0, 0));
  a.fill(box(6, 6, 122, 122, 14), vgrad(rgb(70, 80, 110), rgb(30, 34, 50), 6, 122));
  if (which == "music") {
    // Stems and beam are united before drawing, so the ink runs round the whole shape and not
    // across the joints.
    p.outlined(
        unite(unite(box(46, 30, 52, 90), box(86, 22, 92, 82)), polygon({{46, 30}, {92, 18}, {92, 32}, {46, 44}})),
        rgb(255, 220, 90), 2.5f);
    p.outlined(ellipse(40, 92, 12, 9), rgb(255, 220, 90), 2.5f);
    p.outlined(ellipse(80, 84, 12, 9), rgb(255, 220, 90), 2.5f);
  } else if (which == "sounds") {
    p.outlined(polygon({{24, 50}, {44, 50}, {68, 28}, {68, 100}, {44, 78}, {24, 78}}), rgb(220, 225, 235), 2.5f);
    // Rings of radius 14, 26 and 38 are cut at x = 76, leaving the arcs in front of the
    // loudspeaker.
    for (int i = 0; i < 3; ++i)
      p.fill(intersect(ring(70, 64, 14.0f + i * 12, 5), box(76, 0, 128, 128)), rgb(120, 200, 255));
  } else if (which == "fullscreen") {
    p.outlined(box(18, 26, 110, 90, 5), rgb(60, 60, 70), 2.5f);
    a.fill(box(24, 32, 104, 84, 2), vgrad(rgb(120, 190, 250), rgb(60, 140, 70), 32, 84));
    p.outlined(box(54, 90, 74, 102), rgb(60, 60, 70), 2);
    p.outlined(box(40, 100, 88, 106, 2), rgb(60, 60, 70), 2);
    // dx and dy point from each corner into the screen: the triangle at (98, 40) with -1, 1 has
    // its legs running left and down.
    for (auto [x, y, dx, dy] :
         std::vector<std::array<float, 4>>{{30, 40, 1, 1}, {98, 40, -1, 1}, {30, 76, 1, -1}, {98, 76, -1, -1}})
      p.fill(polygon({{x, y}, {x + dx * 14, y}, {x, y + dy * 14}}), rgb(255, 255, 255));
  } else {  // scrolling: a mouse between two arrows
    p.outlined(unite(ellipse(64, 70, 20, 30), box(44, 60, 84, 80)), rgb(230, 230, 235), 2.5f);
    p.fill(box(62.5f, 42, 65.5f, 62), kInk);
    p.outlined(polygon({{8, 64}, {28, 48}, {28, 80}}), rgb(255, 210, 40), 2);
    p.outlined(polygon({{120, 64}, {100, 48}, {100, 80}}), rgb(255, 210, 40), 2);
  }
  return a.done();
}

Canvas widgetCross() {
  // black is the colour key: everything black is see-through in the toggle
  Art a(128, 128);
  a.fill(box(0, 0, 128, 128), rgb(0, 0, 0));
  // thin strokes, so that the switched-off picture stays recognisable under the cross
  Sdf x = unite(capsule(24, 24, 104, 104, 5), capsule(104, 24, 24, 104, 5));
  // The wider dark cross must go first; the red one then leaves 2.5 pixels of it as a border.
  a.fill(grow(x, 2.5f), rgb(90, 10, 10));
  a.fill(x, rgb(230, 40, 40));
  Canvas c = a.done();
  // anti-aliasing toward black would leave dark-red fringes; keep the key exact
  for (int y = 0; y < c.height(); ++y)
    for (int xx = 0; xx < c.width(); ++xx) {
      Rgba p = c.get(xx, y);
      // The border colour itself sums to about 0.43, far above the limit, so just the faintest
      // edge pixels are snapped to black.
      if (p.r + p.g + p.b < 0.08f) c.set(xx, y, rgb(0, 0, 0));
    }
  return c;
}

Canvas buttonPicture(const std::string& which) {
  bool big = which == "ok" || which == "cancel";
  // Sizes are 40 x 40 for ok and cancel, 20 x 20 for quit-mini and 28 x 20 for the rest. The
  // shapes below use fixed coordinates, so a change here means redrawing them.
  int w = big ? 40 : which == "quit-mini" ? 20 : 28, h = big ? 40 : 20;
  Art a(w, h);
  Pen p{a};
  a.fill(box(0, 0, float(w), float(h)), rgb(0, 0, 0));
  if (which == "ok") {
    p.outlined(circle(20, 20, 18), rgb(60, 170, 60), 1.5f);
    // Both strokes share the point (17, 28), where their round ends merge into the elbow of the
    // tick.
    p.fill(unite(capsule(11, 21, 17, 28, 2.6f), capsule(17, 28, 29, 12, 2.6f)), rgb(255, 255, 255));
  } else if (which == "cancel") {
    p.outlined(circle(20, 20, 18), rgb(210, 50, 40), 1.5f);
    p.fill(unite(capsule(13, 13, 27, 27, 2.6f), capsule(27, 13, 13, 27, 2.6f)), rgb(255, 255, 255));
  } else if (which == "top") {
    p.outlined(polygon({{14, 2}, {26, 17}, {2, 17}}), rgb(200, 170, 90), 1.2f);
  } else if (which == "bottom") {
    p.outlined(polygon({{2, 3}, {26, 3}, {14, 18}}), rgb(200, 170, 90), 1.2f);
  } else {  // quit-mini: a small back arrow
    p.outlined(circle(10, 10, 9), rgb(210, 50, 40), 1);
    p.fill(polygon({{4, 10}, {10, 4.5f}, {10, 8}, {15.5f, 8}, {15.5f, 12}, {10, 12}, {10, 15.5f}}), rgb(255, 255, 255));
  }
  return a.done();
}

Canvas windowIcon() {
  Art a(32, 32);
  // A scale of 2 lets the figure be laid out on a 16 x 16 grid and fill the 32-pixel icon.
  Pen p{a, 2.0f, 0, 0};
  Rgba team = kTeamColours[0];
  p.outlined(ellipse(8, 8.8f, 7, 7.6f), team, 0.7f);
  p.fill(ellipse(9, 12, 4, 3.6f), shade(team, 1.55f));
  for (float ex : {6.0f, 10.4f}) {
    p.fill(ellipse(ex, 7, 2.2f, 2.7f), kInk);
    p.fill(ellipse(ex, 7, 1.7f, 2.2f), rgb(255, 255, 255));
    p.fill(circle(ex + 0.7f, 7.4f, 1.0f), kInk);
  }
  return a.done();
}

Canvas cursor() {
  // the hot spot is the top-left pixel
  Art a(24, 24);
  // The tip lies at (1, 1) to leave room for the 1.2-pixel ink border, which reaches the corner
  // pixel that does the pointing.
  Sdf arrow = polygon({{1, 1}, {1, 19}, {6, 14.5f}, {9.5f, 22}, {13, 20.5f}, {9.5f, 13.5f}, {16, 13.5f}});
  a.fill(grow(arrow, 1.2f), kInk);
  a.fill(arrow, vgrad(rgb(255, 255, 255), rgb(255, 210, 60), 0, 22));
  return a.done();
}

Canvas loadingPicture(const Face& bold) {
  Canvas c(400, 120);
  c.fill(box(0, 0, 400, 120, 16), rgb(20, 22, 36));
  c.fill(subtract(box(0, 0, 400, 120, 16), box(4, 4, 396, 116, 12)), rgb(200, 160, 70));
  TextStyle st;
  st.top = rgb(255, 250, 220);
  st.bottom = rgb(250, 170, 40);
  st.outlineWidth = 2;
  // Centred on 230 instead of the middle, 200, to make room for the icon, which spans x = 40 to
  // 72.
  drawTextCentred(c, bold, "Loading...", 44, 230, 60, st);
  c.draw(windowIcon(), 40, 28);
  return c;
}
