// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_random.h"

#include "u_ticks.h"

TAiRandom::TAiRandom() { Seed(Ticks()); }

void TAiRandom::Seed(uint64_t seed) { State = seed; }

// SplitMix64: small, fast and well spread even from neighbouring seeds.
double TAiRandom::Uniform()
{
    uint64_t z = (State += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double TAiRandom::Error(double spread) { return (Uniform() + Uniform() - 1) * spread; }
