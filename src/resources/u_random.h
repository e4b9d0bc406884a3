// SPDX-License-Identifier: GPL-3.0-or-later
// The one shared random generator. Random(n) is uniform over 0 .. n-1 and 0 for n <= 0.
// Randomize seeds from Ticks(), so a test that drives the clock gets the same sequence.
#pragma once
#include <cstdint>

int32_t Random(int32_t n);
void Randomize();
void RandomSeed(uint64_t seed);
