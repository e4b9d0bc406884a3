// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_step_interpolation.h"

#include "u_data_objects.h"
#include "u_physics_data.h"

// Stores positions by object address. Note has to run before the step moves the object, because At
// measures the move from the stored place to the current one.
void TStepInterpolation::Note(const TObject& object) { Before[&object] = object.Pos; }

TVector TStepInterpolation::At(const TObject& object) const
{
    const auto noted = Before.find(&object);
    return noted == Before.end() ? object.Pos : Between(noted->second, object.Pos);
}

TVector TStepInterpolation::Between(TVector before, TVector now) const
{
    const TVector move = VectorAdd(now, VectorNeg(before));
    if (VectorLength(move) > MaxStepMove) return now;
    return VectorAdd(before, VectorScale(move, Fraction));
}

TVector TStepInterpolation::Behind(TVector pos, TVector speed) const
{
    // At Fraction 0.25 the particle is drawn three quarters of a PhysicsTick back.
    return VectorAdd(pos, VectorScale(speed, -(1 - Fraction) * PhysicsTick));
}
