// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_vector.h"

#include <cmath>

// Plain value arithmetic on two-dimensional vectors: each function returns a new result and
// changes no argument. Length, dot product and scaling are the pieces from which normalizing,
// distance and mirroring are built.
TVector Vector(double x, double y) { return TVector{x, y}; }

TVector VectorAdd(TVector a, TVector b) { return {a.X + b.X, a.Y + b.Y}; }

TVector VectorScale(TVector v, double k) { return {k * v.X, k * v.Y}; }

TVector VectorNeg(TVector v) { return {-v.X, -v.Y}; }

double VectorLength(TVector v) { return std::sqrt(v.X * v.X + v.Y * v.Y); }

TVector VectorNormalize(TVector v)
{
    const double l = VectorLength(v);
    // A zero vector has no direction, so it stays zero instead of being divided by 0.
    if (l == 0) return {0, 0};
    return {v.X / l, v.Y / l};
}

double VectorDot(TVector a, TVector b) { return a.X * b.X + a.Y * b.Y; }

double VectorDistance(TVector a, TVector b) { return VectorLength(VectorAdd(a, VectorScale(b, -1))); }

bool VectorEqual(TVector a, TVector b) { return a.X == b.X && a.Y == b.Y; }

TVector VectorMirror(TVector v, TVector axis)
{
    const double l = VectorLength(axis);
    if (l == 0) return VectorNeg(v);
    const double d = VectorDot(v, axis);
    // Twice the projection on the axis, less v: (1, 2) mirrored on (3, 0) gives (2, 0) - (1, 2) =
    // (1, -2). The axis need not have unit length.
    return VectorAdd(VectorScale(axis, d * 2 / (l * l)), VectorScale(v, -1));
}

TVector VectorRotate(TVector v, double angle)
{
    return {std::cos(angle) * v.X - std::sin(angle) * v.Y, std::sin(angle) * v.X + std::cos(angle) * v.Y};
}

TVector VectorFromPolar(double length, double angle)
{
    const long double a = angle * DegToRad;
    return {static_cast<double>(length * std::cos(a)), static_cast<double>(-length * std::sin(a))};
}

double DirectionAngle(double x, double y)
{
    if (x == 0 && y == 0) return 0;
    if (x == 0) return 90;
    long double a = std::atan(static_cast<long double>(y) / x) * 180.0L / PiLong;
    // The arctangent covers only the right half-plane; (-1, 1) gives -45, turned into 135.
    if (x < 0) a += 180;
    return static_cast<double>(a);
}
