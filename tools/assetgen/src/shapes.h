// SPDX-License-Identifier: GPL-3.0-or-later
// Signed distance functions for the shapes the sprites are made of (pixels, negative inside).
#pragma once
#include <vector>

#include "canvas.h"

struct Pt {
  float x, y;
};

Sdf circle(float cx, float cy, float r);
Sdf ellipse(float cx, float cy, float rx, float ry);
Sdf box(float x0, float y0, float x1, float y1, float radius = 0);  // rounded rectangle
Sdf capsule(float ax, float ay, float bx, float by, float r);       // thick segment
Sdf polygon(std::vector<Pt> pts);
Sdf ring(float cx, float cy, float r, float thickness);
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf grow(Sdf a, float d);  // outline helper: the shape grown by d pixels
Sdf rotated(Sdf a, float cx, float cy, float degrees);

// Paints a shape with a dark outline of `border` pixels and a vertical light-to-dark shading.
void drawOutlined(Canvas& c, const Sdf& s, const Rgba& fill, float border, const Rgba& outline, float y0, float y1);
Paint vgrad(const Rgba& top, const Rgba& bottom, float y0, float y1);
