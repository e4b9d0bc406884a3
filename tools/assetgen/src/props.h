// SPDX-License-Identifier: GPL-3.0-or-later
// Things built on the terrains, drawn over the ground after it is painted: they are solid where
// they are opaque, like the ground.
#pragma once
#include "canvas.h"

struct Span {
  float x0, x1, y;  // from x0 to x1, top at y
};

// The gap in the ground at height y around x, reaching `grip` pixels into the rock on both sides.
Span spanAcross(const Canvas& c, float x, float y, float grip = 16);
// A deck of planks on X-braces.
void drawPlankBridge(Canvas& c, const Span& s);
// A squared timber from a to b, `thick` pixels across.
void drawBeam(Canvas& c, float ax, float ay, float bx, float by, float thick);
// Two steel rails on sleepers, lying on the floor at y.
void drawRails(Canvas& c, const Span& s);
