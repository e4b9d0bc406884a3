// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes.h"

#include <cmath>
#include <limits>

// Builds shapes as functions that give the signed distance from a point to an outline, and paints
// them on a canvas. The primitives capture their dimensions by value; the combinators capture
// other shapes and call them per point, so they nest freely. drawOutlined uses grow for the border
// and vgrad for the body.
Sdf circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    float k = std::sqrt(dx * dx + dy * dy);
    // first-order distance approximation, exact enough for anti-aliasing
    float gx = dx / rx, gy = dy / ry;
    float g = std::sqrt(gx * gx + gy * gy);
    if (g < 1e-6f) return -std::min(rx, ry);
    // Divides k - 1 by the slope of k, which is g / k. With radii 10 and 5, a point 12 along the
    // long axis has k = 1.2 and g = 0.12, giving 2 pixels.
    return (k - 1) * k / g;
  };
}

Sdf box(float x0, float y0, float x1, float y1, float radius) {
  // The half sizes shrink by the radius that is subtracted again at the end, so corners round
  // while the sides stay in place. The radius must not exceed half the shorter side.
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  return [=](float x, float y) {
    float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

Sdf capsule(float ax, float ay, float bx, float by, float r) {
  return [=](float x, float y) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float l2 = dx * dx + dy * dy;
    float t = l2 > 0 ? std::clamp((px * dx + py * dy) / l2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - r;
  };
}

Sdf polygon(std::vector<Pt> v) {
  return [v](float x, float y) {
    float d = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting j at the last point closes the outline. Without points the loop never runs and
    // everywhere is outside.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
      float wx = x - v[i].x, wy = y - v[i].y;
      float l2 = ex * ex + ey * ey;
      float t = l2 > 0 ? std::clamp((wx * ex + wy * ey) / l2, 0.0f, 1.0f) : 0.0f;
      d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
      // Each edge crossed to the right of the point flips `inside`. The unequal comparisons count
      // a shared vertex once and keep level edges out of the division.
      if (((v[i].y > y) != (v[j].y > y)) && (x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x))
        inside = !inside;
    }
    return inside ? -d : d;
  };
}

Sdf ring(float cx, float cy, float r, float t) {
  return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - t / 2; };
}

Sdf unite(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf subtract(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf intersect(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf grow(Sdf a, float d) {
  return [=](float x, float y) { return a(x, y) - d; };
}
Sdf rotated(Sdf a, float cx, float cy, float deg) {
  // The sample point is turned backwards, hence the minus; with y downwards, positive degrees turn
  // the shape clockwise.
  float r = -deg * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
  return [=](float x, float y) {
    float dx = x - cx, dy = y - cy;
    return a(cx + dx * c - dy * s, cy + dx * s + dy * c);
  };
}

Paint vgrad(const Rgba& top, const Rgba& bottom, float y0, float y1) {
  return [=](float, float y) { return mix(top, bottom, clamp01((y - y0) / (y1 - y0))); };
}

void drawOutlined(Canvas& c, const Sdf& s, const Rgba& fill, float border, const Rgba& outline, float y0, float y1) {
  float W = float(c.width()), H = float(c.height());
  // The grown shape goes down first, so the fill leaves only the border showing.
  if (border > 0) c.fill(grow(s, border), outline, 0, 0, W, H);
  c.fill(s, vgrad(shade(fill, 1.25f), shade(fill, 0.8f), y0, y1), 0, 0, W, H);
}
