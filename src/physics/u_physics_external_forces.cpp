// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_external_forces.h"

#include "u_physics_data.h"
#include "u_physics_rope.h"
#include "u_random.h"
#include "u_round.h"

#include <cmath>

namespace {
// Chooses by the body's class which accelerations act on it, moves it one tick and then lets any
// rotation run down. A Vump on the rope takes another path: the rope's angle is moved, and the
// body's place is derived from it. The wind is drawn on construction and stays until NewWind draws
// again.
constexpr double ParachuteLift = -600;
constexpr double SpinBrake = 300;
}

TExternalForces::TExternalForces(TRopeManager& rope) : Rope(rope) { NewWind(); }

void TExternalForces::NewWind() { Wind = Vector(Random(1000) - 500, 0); }

void TExternalForces::Apply(TObject& body)
{
    switch (body.Class) {
    case ClassProjectile: {
        TVector a;
        if (body.Gravity) a = VectorAdd(a, Gravity);
        if (AsProjectile(body)->Windborne) a = VectorAdd(a, Wind);
        Integrate(a, body.Speed);
        Integrate(body.Speed, body.Pos);
        break;
    }
    case ClassGift: {
        TVector a = Gravity;
        // The parachute only weakens the fall: 989 - 600 leaves 389 downwards. Crates ignore the
        // wind.
        if (AsGift(body)->Parachute) a.Y += ParachuteLift;
        Integrate(a, body.Speed);
        Integrate(body.Speed, body.Pos);
        break;
    }
    case ClassVump: {
        TVump& vump = *AsVump(body);
        if (vump.OnRope) {
            Pendulum(vump);
        } else {
            if (vump.Gravity) Integrate(Gravity, vump.Speed);
            Integrate(vump.Speed, vump.Pos);
        }
        break;
    }
    default:
        if (body.Gravity) Integrate(VectorAdd(Gravity, Wind), body.Speed);
        Integrate(body.Speed, body.Pos);
        break;
    }
    if (body.RotationSpeed != 0) Spin(body);
}

void TExternalForces::Pendulum(TVump& vump)
{
    TRopeState& rope = Rope.GetRope();
    // On the rope the motion lives in the angular speed, so a linear speed left over would be
    // stale.
    vump.Speed = TVector{};
    if (!rope.Attached()) return;
    TRopeNode& n = rope.Last();
    // The sign pulls the angle back towards 0, and a shorter segment swings faster. At 30 degrees
    // and length 100 the acceleration is -49.45. The length must not be 0.
    rope.AngularAcceleration = std::sin(static_cast<double>(n.Angle * DegToRad)) * (-Gravity.Y / n.Length * 10);
    IntegrateScalar(rope.AngularSpeed, rope.AngularAcceleration);
    IntegrateScalar(n.Angle, rope.AngularSpeed);
    PlaceOnRope(rope, vump);
}

void TExternalForces::Spin(TObject& body)
{
    // The direction is taken before braking so that a change of sign can be noticed below. Each
    // tick takes off 15: a rotation speed of 20 goes to 5, then to -10, which is set to 0.
    const double s = body.RotationSpeed >= 0 ? 1 : -1;
    IntegrateScalar(body.RotationSpeed, -SpinBrake * s);
    IntegrateScalar(body.Rotation, body.RotationSpeed);
    // Wrapping rounds to whole degrees: 365.4 becomes 5 and -10 becomes 350.
    if (body.Rotation >= 360)
        body.Rotation = Round(body.Rotation) % 360;
    else if (body.Rotation < 0)
        body.Rotation = 360 - Round(std::fabs(body.Rotation)) % 360;
    if ((s > 0 && body.RotationSpeed <= 0) || (s < 0 && body.RotationSpeed >= 0)) {
        body.RotationSpeed = 0;
        // A Vump ends upright, while other bodies keep the angle at which they stopped.
        if (body.Class == ClassVump) body.Rotation = 0;
    }
}
