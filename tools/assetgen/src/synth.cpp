// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <cmath>

// Runs its two filters one sample per call and keeps their state between calls, so each signal
// needs its own filter, stepped in sample order.
float LowPass::step(float x, float hz) {
  float a = 1.0f - std::exp(-kTau * hz / kRate);
  y += a * (x - y);
  return y;
}

float BandPass::step(float x, float hz, float q) {
  // The cap on hz holds f to at most about 1.
  float f = 2.0f * std::sin(3.14159265f * std::min(hz, kRate / 6.0f) / kRate);
  float high = x - low - band / q;
  band += f * high;
  low += f * band;
  return band;
}

Sound silence(float seconds, int channels) {
  Sound s;
  s.channels = channels;
  s.s.assign(size_t(seconds * kRate) * size_t(channels), 0.0f);
  return s;
}
