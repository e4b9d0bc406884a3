// SPDX-License-Identifier: GPL-3.0-or-later
// Deterministic value noise: every texture and terrain is built from fixed seeds.
#pragma once
#include <cstdint>

uint32_t hash32(uint32_t x);
float hashUnit(int x, int y, uint32_t seed);              // 0..1
float valueNoise(float x, float y, uint32_t seed);        // smooth, 0..1
float fbm(float x, float y, uint32_t seed, int octaves);  // about 0..1

// Small fixed-seed generator for layout decisions (xorshift).
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
  uint32_t next();
  float unit() { return (next() >> 8) / 16777216.0f; }
  float range(float a, float b) { return a + (b - a) * unit(); }
  int below(int n) { return int(next() % uint32_t(n)); }

 private:
  uint32_t s_;
};
