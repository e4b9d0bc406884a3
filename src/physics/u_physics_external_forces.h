// SPDX-License-Identifier: GPL-3.0-or-later
// Gravity and the wind of the turn, and one tick of free motion of a body: speed first, then position
// with the new speed; the pendulum for the Vump on the rope; the slowing spin of thrown bodies.
// Collisions are the caller's next step.
#pragma once
#include "u_data_objects.h"

class TRopeManager;

class TExternalForces {
public:
    explicit TExternalForces(TRopeManager& rope);

    void NewWind();
    void Apply(TObject& body);

    TRopeManager& Rope;
    TVector Gravity{0, 989};
    TVector Wind;

private:
    void Pendulum(TVump& vump);
    void Spin(TObject& body);
};
