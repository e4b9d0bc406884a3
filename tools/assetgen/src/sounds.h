// SPDX-License-Identifier: GPL-3.0-or-later
// Sound generators: effects (sounds.cpp), spoken clips (voices.cpp), music (music.cpp).
#pragma once
#include <string>
#include <vector>

#include "audio.h"

struct NamedSound {
  std::string name;
  Sound sound;
};

// Loudness of every effect and of every voice (RMS of the loudest 50 ms, dB of full scale).
constexpr float kEffectLoudnessDb = -14.0f;
constexpr float kVoiceLoudnessDb = -15.0f;

std::vector<NamedSound> effects();
// Speaks every voice clip with espeak-ng into WAV files of dir; returns the names it could not write.
std::vector<std::string> speakVoices(const std::string& dir, const std::string& tmpDir);
// The grunt of "han.ogg", spoken and encoded as Ogg Vorbis.
bool speakHan(const std::string& path, const std::string& tmpDir);
Sound music();
