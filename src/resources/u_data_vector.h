// SPDX-License-Identifier: GPL-3.0-or-later
// Two-dimensional vectors of the game world: map pixels, Y growing downwards. Polar angles are
// degrees counter-clockwise on screen (90 points up); VectorRotate alone takes radians.
#pragma once
#include <numbers>

// Pi, and the long double sums of the physics that turn degrees into radians.
constexpr long double PiLong = std::numbers::pi_v<long double>;
constexpr double Pi = std::numbers::pi;
static_assert(static_cast<double>(PiLong) == Pi);
constexpr long double DegToRad = PiLong / 180.0L;

struct TVector {
    double X = 0;
    double Y = 0;
};

TVector Vector(double x, double y);
TVector VectorAdd(TVector a, TVector b);
TVector VectorScale(TVector v, double k);
TVector VectorNeg(TVector v);
double VectorLength(TVector v);
TVector VectorNormalize(TVector v);
double VectorDot(TVector a, TVector b);
double VectorDistance(TVector a, TVector b);
bool VectorEqual(TVector a, TVector b);
TVector VectorMirror(TVector v, TVector axis);
// Turns by an angle in radians, clockwise on screen when it is positive.
TVector VectorRotate(TVector v, double angle);
// So long along an angle in degrees: 0 points right and 90 straight up on screen, to a negative Y.
TVector VectorFromPolar(double length, double angle);

// Drawing angle in degrees of a velocity, between -90 and 270.
double DirectionAngle(double x, double y);
