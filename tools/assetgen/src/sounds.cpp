// SPDX-License-Identifier: GPL-3.0-or-later
// The sound effects, synthesised.
#include "sounds.h"

#include <cmath>
#include <functional>
#include <string>

#include "audio.h"
#include "synth.h"

namespace {

// Synthesises each effect sample by sample and hands them out under their file names. Each
// generator gives render a function of time, which it calls once per sample in order; oscillator
// phases, filters and noise captured by that function advance with each call. effects then levels
// the loudness, so the gains inside a generator mainly set the balance between its layers.
Sound render(float seconds, const std::function<float(size_t, float)>& f) {
  Sound s = silence(seconds);
  for (size_t i = 0; i < s.s.size(); ++i) s.s[i] = f(i, secs(i));
  return s;
}

Sound jump() {
  float ph = 0;
  return render(0.22f, [&](size_t, float t) {
    float hz = 260 + 900 * t + 30 * std::sin(kTau * 18 * t);
    // The phase is summed step by step because the pitch moves. Taking sin(kTau * hz * t) instead
    // would make the 900 * t sweep climb twice as fast.
    ph += kTau * hz / kRate;
    return 0.6f * std::sin(ph) * std::exp(-t * 9) * std::min(1.0f, t * 300);
  });
}

Sound fire() {
  Noise n(11);
  LowPass lp, lp2;
  float ph = 0;
  return render(0.7f, [&](size_t, float t) {
    // Three layers with their own decay: noise whose cutoff falls from 2700 towards 200, a sine
    // sinking from 165 towards 45 Hz, and a hiss that takes 50 ms to come in.
    float boom = lp.step(n.next(), 2500 * std::exp(-t * 5) + 200) * std::exp(-t * 6);
    ph += kTau * (120 * std::exp(-t * 8) + 45) / kRate;
    float thump = std::sin(ph) * std::exp(-t * 12);
    float hiss = lp2.step(n.next(), 6000) * 0.3f * std::exp(-t * 3) * std::min(1.0f, t * 20);
    return 0.9f * boom + 0.8f * thump + hiss;
  });
}

Sound arrow() {
  Noise n(12);
  BandPass bp;
  // plucked string (Karplus-Strong) for the bow, a short whoosh for the arrow
  std::vector<float> ring(kRate / 196);
  // The string starts as one period of noise. The length of the ring sets the pitch, about 196 Hz.
  for (float& v : ring) v = n.next();
  size_t k = 0;
  return render(0.45f, [&](size_t, float t) {
    float a = ring[k], b = ring[(k + 1) % ring.size()];
    // Averaging neighbours wears down the high frequencies first, and the factor 0.996 makes the
    // whole string die away. The output uses `a`, the value read before this overwrite.
    ring[k] = 0.5f * (a + b) * 0.996f;
    k = (k + 1) % ring.size();
    // The half sine peaks at 0.175 s and reaches zero at 0.35 s, so the string's tail ends the
    // clip alone.
    float whoosh = bp.step(n.next(), 800 + 3000 * t, 3) * std::sin(3.14159f * std::min(1.0f, t / 0.35f)) * 0.8f;
    return 0.5f * a * std::exp(-t * 7) + whoosh;
  });
}

Sound plant() {
  Noise n(13);
  LowPass lp;
  float ph = 0;
  return render(0.25f, [&](size_t, float t) {
    // The pitch drops from 240 towards 70 Hz, while the noise dies nearly three times as fast and
    // leaves just a tick at the start.
    ph += kTau * (170 * std::exp(-t * 20) + 70) / kRate;
    return 0.8f * std::sin(ph) * std::exp(-t * 22) + 0.6f * lp.step(n.next(), 3000) * std::exp(-t * 60);
  });
}

Sound explosion() {
  Noise n(14);
  LowPass lp, lp2, sub;
  float ph = 0;
  return render(1.8f, [&](size_t, float t) {
    float env = std::min(1.0f, t * 400) * std::exp(-t * 2.6f);
    float body = lp.step(lp2.step(n.next(), 1800 * std::exp(-t * 2) + 120), 900 * std::exp(-t * 1.5f) + 80);
    ph += kTau * (70 * std::exp(-t * 3) + 28) / kRate;
    // A second noise value is drawn only when the first passes the threshold, so the crackle is
    // sparse single samples, which the filter below softens.
    float crackle = (n.next() > 0.995f ? n.next() : 0.0f) * std::exp(-t * 3);
    return 2.4f * body * env + 0.7f * std::sin(ph) * std::exp(-t * 3.5f) + 0.4f * sub.step(crackle, 4000);
  });
}

Sound bounce() {
  return render(0.16f, [](size_t, float t) {
    float e = std::exp(-t * 40);
    // The partials are not multiples of one another, which gives a struck sound rather than a sung
    // note. Their pitch is fixed, so the phase can come straight from t.
    return 0.6f * e * (std::sin(kTau * 420 * t) + 0.6f * std::sin(kTau * 690 * t) + 0.3f * std::sin(kTau * 1130 * t));
  });
}

Sound throwing() {
  Noise n(15);
  BandPass bp;
  return render(0.32f, [&](size_t, float t) {
    float env = std::sin(3.14159f * t / 0.32f);
    // Squaring the half sine makes the swell start and end more gently; it still peaks halfway, at
    // 0.16 s.
    return 1.6f * bp.step(n.next(), 500 + 1800 * t / 0.32f, 2.5f) * env * env;
  });
}

Sound earthquake() {
  Noise n(16);
  LowPass lp, lp2;
  return render(2.6f, [&](size_t, float t) {
    float env = std::min(1.0f, t * 3) * std::min(1.0f, (2.6f - t) * 2);
    // The product of the sines stays within -1 and 1, so the rumble swings between 0.2 and 1 and
    // never stops.
    float wobble = 0.6f + 0.4f * std::sin(kTau * 5.3f * t) * std::sin(kTau * 1.7f * t);
    return 5.0f * lp2.step(lp.step(n.next(), 140), 90) * env * wobble + 0.15f * std::sin(kTau * 38 * t) * env;
  });
}

Sound splash() {
  Noise n(17);
  LowPass lp;
  Sound s = render(0.9f, [&](size_t, float t) {
    float white = n.next();
    // Taking the low-passed noise away from the noise itself leaves the high part.
    float hi = white - lp.step(white, 1200);
    return 0.7f * hi * std::exp(-t * 6) * std::min(1.0f, t * 200);
  });
  // bubbles: short rising blips
  for (int b = 0; b < 7; ++b) {
    float start = 0.12f + b * 0.09f + 0.03f * n.next(), f0 = 500 + 120 * b + 200 * n.next(), ph = 0;
    // Blips are added onto the splash, and the check against the size keeps a late one inside the
    // buffer.
    for (size_t i = size_t(start * kRate); i < s.s.size() && i < size_t((start + 0.06f) * kRate); ++i) {
      float t = secs(i) - start;
      ph += kTau * (f0 + 9000 * t) / kRate;
      // Each blip climbs 540 Hz in its 0.06 s; the half sine brings it in and out at zero, so it
      // does not click.
      s.s[i] += 0.25f * std::sin(ph) * std::sin(3.14159f * t / 0.06f);
    }
  }
  return s;
}

Sound objectFall() {
  Noise n(18);
  LowPass lp;
  float ph = 0;
  return render(0.45f, [&](size_t, float t) {
    ph += kTau * (110 * std::exp(-t * 10) + 55) / kRate;
    float knock = std::exp(-t * 30) * (std::sin(kTau * 310 * t) + 0.5f * std::sin(kTau * 520 * t));
    // A second, weaker hit 80 ms after the first. At that moment the 450 Hz sine has completed 36
    // whole cycles, so it enters at zero.
    float rattle = (t > 0.08f ? std::exp(-(t - 0.08f) * 25) * 0.4f * std::sin(kTau * 450 * t) : 0.0f);
    return 0.9f * std::sin(ph) * std::exp(-t * 14) + 0.35f * knock + rattle +
           0.4f * lp.step(n.next(), 1500) * std::exp(-t * 40);
  });
}

Sound takeObject() {
  return render(0.5f, [](size_t, float t) {
    auto tone = [](float hz, float tt) {
      if (tt < 0) return 0.0f;
      return std::exp(-tt * 7) *
             (std::sin(kTau * hz * tt) + 0.3f * std::sin(kTau * 2 * hz * tt) + 0.1f * std::sin(kTau * 3 * hz * tt)) *
             std::min(1.0f, tt * 500);
    };
    // The second note comes 90 ms after the first and is about a fifth higher (ratio near 3:2); a
    // negative tt keeps it silent until then.
    return 0.35f * (tone(1318.5f, t) + tone(1975.5f, t - 0.09f));
  });
}

Sound plane() {
  // exactly one second, every component a whole number of cycles: it loops without a seam
  Noise n(19);
  // One entry per sample of the one second rendered below; a longer render would index past its
  // end.
  std::vector<float> grain(kRate);
  LowPass lp;
  for (int pass = 0; pass < 2; ++pass)
    for (float& v : grain) v = lp.step(n.next(), 400);  // second pass: filter state has wrapped
  return render(1.0f, [&](size_t i, float t) {
    float am = 0.75f + 0.25f * std::sin(kTau * 28 * t);
    float drone =
        std::sin(kTau * 84 * t) + 0.5f * std::sin(kTau * 168 * t + 0.5f) + 0.25f * std::sin(kTau * 252 * t + 1.1f);
    return 0.3f * drone * am + 0.6f * grain[i] * am;
  });
}

Sound fuiii() {
  float ph = 0;
  return render(1.3f, [&](size_t, float t) {
    // Falls from 2100 Hz to about 790 Hz at the end of the 1.3 s.
    float hz = 1900 * std::exp(-t * 0.9f) + 200;
    ph += kTau * hz / kRate;
    float env = std::min(1.0f, t * 8) * std::min(1.0f, (1.3f - t) * 6);
    return 0.4f * env * (std::sin(ph) + 0.15f * std::sin(2 * ph));
  });
}

Sound telepod() {
  float ph = 0, mph = 0;
  return render(0.9f, [&](size_t, float t) {
    float hz = 300 + 1400 * t;
    mph += kTau * hz * 1.5f / kRate;
    // The modulator runs at 1.5 times the carrier's pitch and acts twice: here it bends the
    // carrier's step by up to 0.06 radians, and in the output it shifts the phase by up to 2.
    ph += kTau * hz / kRate + 0.02f * std::sin(mph) * 3;
    float trem = 0.6f + 0.4f * std::sin(kTau * 24 * t);
    float env = std::min(1.0f, t * 20) * std::exp(-t * 2.2f);
    return 0.45f * std::sin(ph + 2.0f * std::sin(mph)) * trem * env;
  });
}

void finish(Sound& s) {
  levelLoudness(s, kEffectLoudnessDb, -1.0f);
  fadeEdges(s, 0.002f, 0.01f);
}

}  // namespace

std::vector<NamedSound> effects() {
  std::vector<NamedSound> out = {
      {"jump.wav", jump()},
      {"fire.wav", fire()},
      {"arrow.wav", arrow()},
      {"plant.wav", plant()},
      {"explosion.wav", explosion()},
      {"bounce.wav", bounce()},
      {"throw.wav", throwing()},
      {"earthquake.wav", earthquake()},
      {"waterfall.wav", splash()},
      {"objectfall.wav", objectFall()},
      {"takeobject.wav", takeObject()},
      {"fuiii.wav", fuiii()},
      {"telepod.wav", telepod()},
  };
  // Taken by reference so that the stored sounds change. The plane joins the list only after this
  // loop, which would otherwise fade its ends.
  for (auto& e : out) finish(e.sound);
  Sound p = plane();
  levelLoudness(p, kEffectLoudnessDb, -1.0f);  // no fades: it loops
  out.push_back({"plane.wav", p});
  return out;
}
