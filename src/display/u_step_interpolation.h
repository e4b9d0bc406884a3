// SPDX-License-Identifier: GPL-3.0-or-later
// Where the battlefield's objects are drawn between two physics steps. Before each step the compositor
// notes where every moving object stands; a frame then draws each one between that place and its
// current one, Fraction of the way (the game time gone into the next step). An object that has no
// noted place (born in the last step), or that moved further than a step can carry it (a teleport, or
// a new object where an old one lay), is drawn where it is. The world itself is never touched.
#pragma once
#include "u_data_vector.h"

#include <unordered_map>

class TObject;

class TStepInterpolation {
public:
    void Clear() { Before.clear(); }
    void Note(const TObject& object);
    TVector At(const TObject& object) const;
    // Any point that moved from before to now in the last step.
    TVector Between(TVector before, TVector now) const;
    // A particle, which is not noted: back along its speed.
    TVector Behind(TVector pos, TVector speed) const;

    // From 0 (the place before the last step) to 1 (the current place).
    double Fraction = 1;
    // Further than this in one step is a jump, not a motion to draw.
    static constexpr double MaxStepMove = 400;

private:
    std::unordered_map<const TObject*, TVector> Before;
};
