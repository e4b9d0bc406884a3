// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the synthesised effects and of the music.
#pragma once
#include <cstdint>
#include <vector>

#include "audio.h"

class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
  float next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return float(s_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t s_;
};

// One-pole low-pass with a cutoff that can move per sample.
struct LowPass {
  float y = 0;
  float step(float x, float cutoffHz);
};

// State-variable band-pass.
struct BandPass {
  float low = 0, band = 0;
  float step(float x, float hz, float q);
};

constexpr float kTau = 6.2831853f;
inline float secs(size_t i) { return float(i) / kRate; }
Sound silence(float seconds, int channels = 1);
