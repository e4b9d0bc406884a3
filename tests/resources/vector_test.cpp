// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_vector.h"

#include <gtest/gtest.h>

#include <cmath>

// Checks the vector helpers on values worked out by hand. VectorEqual compares exactly, so it
// serves where results are exact in binary, as with these halves and quarters, and results that
// pass through trigonometry or a square root get a tolerance instead.
TEST(Vector, Arithmetic)
{
    const TVector a = Vector(1.5, -2), b = Vector(-4, 0.25);
    EXPECT_TRUE(VectorEqual(VectorAdd(a, b), Vector(-2.5, -1.75)));
    EXPECT_TRUE(VectorEqual(VectorScale(a, -2), Vector(-3, 4)));
    EXPECT_TRUE(VectorEqual(VectorNeg(a), Vector(-1.5, 2)));
    EXPECT_DOUBLE_EQ(VectorDot(a, b), -6.5);
    EXPECT_DOUBLE_EQ(VectorLength(Vector(3, -4)), 5);
    EXPECT_DOUBLE_EQ(VectorDistance(Vector(1, 1), Vector(4, 5)), 5);
}

TEST(Vector, NormalizeOfZeroIsZero)
{
    // A zero vector has no direction, and dividing by its length would give NaN, which equals
    // nothing.
    EXPECT_TRUE(VectorEqual(VectorNormalize(Vector(0, 0)), Vector(0, 0)));
    const TVector n = VectorNormalize(Vector(3, 4));
    EXPECT_DOUBLE_EQ(n.X, 0.6);
    EXPECT_DOUBLE_EQ(n.Y, 0.8);
}

TEST(Vector, EqualIsExact)
{
    // In doubles 0.1 + 0.2 comes out slightly above 0.3, and no tolerance hides that.
    EXPECT_FALSE(VectorEqual(Vector(0.1 + 0.2, 0), Vector(0.3, 0)));
    EXPECT_FALSE(VectorEqual(Vector(1, 2), Vector(1, 2.0000001)));
    EXPECT_TRUE(VectorEqual(Vector(-0.0, 0), Vector(0, 0)));
}

TEST(Vector, Mirror)
{
    EXPECT_TRUE(VectorEqual(VectorMirror(Vector(1, 1), Vector(1, 0)), Vector(1, -1)));
    // A zero axis gives the vector negated.
    EXPECT_TRUE(VectorEqual(VectorMirror(Vector(1, 1), Vector(0, 0)), Vector(-1, -1)));
    // The length of the axis doesn't matter, only its direction.
    EXPECT_TRUE(VectorEqual(VectorMirror(Vector(2, 0), Vector(0, 5)), Vector(-2, 0)));
    const TVector m = VectorMirror(Vector(1, 0), Vector(1, 1));  // about the diagonal
    EXPECT_NEAR(m.X, 0, 1e-15);
    EXPECT_NEAR(m.Y, 1, 1e-15);
}

TEST(Vector, PolarAndRotation)
{
    // Polar angles are in degrees with y negated, so 90 points up on a screen whose y grows
    // downwards.
    const TVector up = VectorFromPolar(10, 90);
    EXPECT_NEAR(up.X, 0, 1e-12);
    EXPECT_NE(up.X, 0);  // the cosine of 90 degrees in floating point
    EXPECT_DOUBLE_EQ(up.Y, -10);
    EXPECT_TRUE(VectorEqual(VectorFromPolar(10, 0), Vector(10, 0)));
    const TVector left = VectorFromPolar(2, 180);
    EXPECT_DOUBLE_EQ(left.X, -2);
    EXPECT_NEAR(left.Y, 0, 1e-12);
    // Rotation takes radians and doesn't negate y: a quarter turn carries (1, 0) to (0, 1), the
    // opposite way round from the polar angle above.
    const TVector down = VectorRotate(Vector(1, 0), M_PI / 2);
    EXPECT_NEAR(down.X, 0, 1e-15);
    EXPECT_DOUBLE_EQ(down.Y, 1);
}

// Here y isn't negated, so (1, 1) is 45. Left of the axis 180 is added: (-1, -1) gives 45 + 180 =
// 225 and (-1, 1) gives -45 + 180 = 135, while (2, -2) stays at -45. With x at 0 both up and down
// give 90, and the zero vector gives 0.
TEST(DirectionAngle, Quadrants)
{
    const struct {
        double X, Y, Angle;
    } cases[] = {{0, -5, 90}, {0, 5, 90}, {-1, 0, 180}, {1, 1, 45},  {-1, -1, 225},
                 {0, 0, 0},   {1, 0, 0},  {2, -2, -45}, {-1, 1, 135}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(DirectionAngle(c.X, c.Y), c.Angle) << c.X << ',' << c.Y;
}
