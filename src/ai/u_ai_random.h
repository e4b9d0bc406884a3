// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's own random stream, for the errors of its levels: seeded from the clock seam
// when the computer is made, or from a seed a benchmark gives. The game's shared generator is never
// drawn from here, so a seeded match plays the same whatever levels its computer teams play at.
#pragma once
#include <cstdint>

class TAiRandom {
public:
    TAiRandom();
    void Seed(uint64_t seed);
    // Uniform over [0, 1).
    double Uniform();
    // Within -Spread .. Spread, the small errors more often than the large ones (a triangle).
    double Error(double spread);

private:
    uint64_t State = 0;
};
