// SPDX-License-Identifier: GPL-3.0-or-later
// The match music: an island jam of exactly 32 bars at 105 beats per minute. Every note is
// written into a circular buffer, so tails that run past the end sound at the start and
// the loop has no seam.
#include <cmath>

#include "noise.h"
#include "sounds.h"
#include "synth.h"

namespace {

constexpr int kBeat = kRate * 60 / 105;  // 25200 samples, exact
constexpr int kBar = 4 * kBeat;
constexpr int kBars = 32;
constexpr int kSixteenth = kBeat / 4;

float midiHz(int n) { return 440.0f * std::pow(2.0f, (n - 69) / 12.0f); }

class Track {
 public:
  Track() : buf_(size_t(kBar) * kBars * 2, 0.0f) {}
  // pan: -1 left .. 1 right
  template <class F>
  void note(long start, float seconds, float pan, F&& voice) {
    size_t n = size_t(seconds * kRate), total = buf_.size() / 2;
    float gl = std::sqrt(0.5f * (1 - pan)), gr = std::sqrt(0.5f * (1 + pan));
    for (size_t i = 0; i < n; ++i) {
      float v = voice(secs(i));
      size_t k = (size_t(start) + i) % total;
      buf_[2 * k] += v * gl;
      buf_[2 * k + 1] += v * gr;
    }
  }
  Sound sound() const {
    Sound s;
    s.channels = 2;
    s.s = buf_;
    return s;
  }

 private:
  std::vector<float> buf_;
};

struct Chord {
  int root;      // midi note of the bass root
  int tones[3];  // chord tones, midi
};

// F  C  Dm  Bb / Gm  C  F  C   (A section) and Dm Bb F C / Gm Bb C C (B section)
const Chord kF{41, {65, 69, 72}}, kC{36, {64, 67, 72}}, kDm{38, {65, 69, 74}}, kBb{46, {65, 70, 74}},
    kGm{43, {67, 70, 74}};
const Chord kA[8] = {kF, kC, kDm, kBb, kF, kC, kBb, kC};
const Chord kB[8] = {kDm, kBb, kF, kC, kGm, kBb, kC, kC};

float marimba(float hz, float t) {
  return std::exp(-t * 9) * (std::sin(kTau * hz * t) + 0.25f * std::sin(kTau * hz * 3.93f * t) * std::exp(-t * 30)) *
         std::min(1.0f, t * 800);
}

float steelDrum(float hz, float t) {
  float e = std::exp(-t * 4.5f) * std::min(1.0f, t * 600);
  return e * (std::sin(kTau * hz * t) + 0.45f * std::sin(kTau * hz * 2.0f * t + 0.3f) * std::exp(-t * 3) +
              0.2f * std::sin(kTau * hz * 3.01f * t) * std::exp(-t * 6));
}

float bassTone(float hz, float t) {
  float e = std::exp(-t * 3.5f) * std::min(1.0f, t * 300);
  return e * (std::sin(kTau * hz * t) + 0.3f * std::sin(kTau * 2 * hz * t) * std::exp(-t * 6));
}

float pad(float hz, float t, float len) {
  float e = std::min(1.0f, t / 0.4f) * std::min(1.0f, (len - t) / 0.5f);
  return e * (std::sin(kTau * hz * t) + std::sin(kTau * hz * 1.004f * t + 1.0f)) * 0.5f;
}

void drums(Track& tr, int bar, bool full) {
  long b0 = long(bar) * kBar;
  Noise n(uint32_t(1000 + bar));
  for (int beat = 0; beat < 4; ++beat) {
    long at = b0 + long(beat) * kBeat;
    if (beat == 0 || beat == 2 || (full && beat == 3 && bar % 2 == 1))
      tr.note(at + (beat == 3 ? kSixteenth * 2 : 0), 0.35f, 0, [](float t) {
        float ph = kTau * (50 * t + 70 * (1 - std::exp(-t * 25)) / 25);
        return 0.9f * std::sin(ph) * std::exp(-t * 9);
      });
    if (full && (beat == 1 || beat == 3)) {
      Noise sn(uint32_t(7 + bar * 4 + beat));
      BandPass bp;
      tr.note(at, 0.22f, 0.15f, [sn, bp](float t) mutable {
        return 0.5f * bp.step(sn.next(), 2200, 1.2f) * std::exp(-t * 18) +
               0.2f * std::sin(kTau * 330 * t) * std::exp(-t * 30);
      });
    }
  }
  // shaker on sixteenths, accented off-beats
  for (int s = 0; s < 16; ++s) {
    float amp = (s % 4 == 2 ? 0.22f : 0.1f) * (full ? 1.0f : 0.6f);
    Noise sh(uint32_t(50000 + bar * 16 + s));
    LowPass lp;
    tr.note(b0 + long(s) * kSixteenth, 0.08f, -0.35f, [sh, lp, amp](float t) mutable {
      float w = sh.next();
      return amp * (w - lp.step(w, 5000)) * std::exp(-t * 60);
    });
  }
  (void)n;
}

void harmony(Track& tr, int bar, const Chord& c) {
  long b0 = long(bar) * kBar;
  // bass: root on one, fifth-ish pickup and root again
  const int pattern[4][2] = {{0, 0}, {6, 7}, {8, 0}, {14, 12}};
  for (auto [step, interval] : pattern) {
    float hz = midiHz(c.root + interval);
    tr.note(b0 + long(step) * kSixteenth, 0.5f, 0, [hz](float t) { return 0.55f * bassTone(hz, t); });
  }
  // marimba off-beat chords
  for (int beat = 0; beat < 4; ++beat)
    for (int k = 0; k < 3; ++k) {
      float hz = midiHz(c.tones[k]);
      tr.note(b0 + long(beat) * kBeat + 2 * kSixteenth, 0.4f, -0.3f + 0.3f * k,
              [hz](float t) { return 0.11f * marimba(hz, t); });
    }
  float len = float(kBar) / kRate + 0.3f;
  for (int k = 0; k < 3; ++k) {
    float hz = midiHz(c.tones[k] - 12);
    tr.note(b0, len, 0.5f - 0.5f * k, [hz, len](float t) { return 0.05f * pad(hz, t, len); });
  }
}

// A melody on the F major pentatonic, leaning on chord tones on strong beats.
void melody(Track& tr, int bar, const Chord& c, Rng& rng, int phraseBar) {
  static const int scale[] = {65, 67, 69, 72, 74, 77, 79, 81};
  long b0 = long(bar) * kBar;
  int rhythm = phraseBar % 4 == 3 ? 1 : rng.below(3);
  static const int patterns[3][8] = {
      {0, 3, 6, 8, 10, 12, -1, -1}, {0, 6, 8, -1, -1, -1, -1, -1}, {0, 2, 4, 7, 10, 14, -1, -1}};
  for (int i = 0; i < 8 && patterns[rhythm][i] >= 0; ++i) {
    int step = patterns[rhythm][i];
    int note = (step % 8 == 0) ? c.tones[rng.below(3)] + 12 : scale[rng.below(8)];
    while (note > 84) note -= 12;
    while (note < 65) note += 12;
    float hz = midiHz(note);
    tr.note(b0 + long(step) * kSixteenth, 0.9f, 0.25f, [hz](float t) { return 0.2f * steelDrum(hz, t); });
  }
}

}  // namespace

Sound music() {
  Track tr;
  Rng rng(2024);
  for (int bar = 0; bar < kBars; ++bar) {
    int section = bar / 8;  // A A B A
    const Chord& c = section == 2 ? kB[bar % 8] : kA[bar % 8];
    harmony(tr, bar, c);
    drums(tr, bar, section > 0 || bar % 8 >= 4);
    if (section > 0) melody(tr, bar, c, rng, bar % 8);
  }
  Sound s = tr.sound();
  normalise(s, 0.8f);
  return s;
}
