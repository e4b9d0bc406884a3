// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_random.h"

#include "u_ticks.h"

#include <chrono>

namespace {
uint64_t State = 0x853c49e6748fea9bULL;

// splitmix64: tiny, fast, and good enough for a game; reproducible across platforms.
uint64_t Next()
{
    uint64_t z = (State += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t ClockSeed()
{
    if (TicksDriven()) return Ticks();
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}

int32_t Random(int32_t n)
{
    if (n <= 0) return 0;
    // 64-bit multiply-shift keeps the draw unbiased enough for n far below 2^32.
    return static_cast<int32_t>(((Next() >> 32) * static_cast<uint64_t>(n)) >> 32);
}

void Randomize() { RandomSeed(ClockSeed()); }

void RandomSeed(uint64_t seed) { State = seed; }
