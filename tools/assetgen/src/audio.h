// SPDX-License-Identifier: GPL-3.0-or-later
// Sample buffers at 44100 Hz, WAV and Ogg Vorbis writers, and the WAV reader for spoken clips.
#pragma once
#include <string>
#include <vector>

constexpr int kRate = 44100;

struct Sound {
  int channels = 1;
  std::vector<float> s;  // interleaved, -1..1
  size_t frames() const { return s.size() / size_t(channels); }
};

bool writeWav(const std::string& path, const Sound& snd);
bool writeOgg(const std::string& path, const Sound& snd, float quality, int serial);
bool readWav(const std::string& path, Sound& out, int& rate);

void normalise(Sound& snd, float peak);
// Sets the loudness, the RMS of the loudest 50 ms, to `rmsDb` (dB of full scale); peaks that would
// pass `ceilingDb` are bent smoothly under it instead of clipping. Every effect and voice is levelled
// so, which keeps them within a few dB of each other whatever their shape.
void levelLoudness(Sound& snd, float rmsDb, float ceilingDb);
void fadeEdges(Sound& snd, float inSeconds, float outSeconds);
Sound resampleTo44100(const Sound& in, int rate);  // mono only
void trimSilence(Sound& snd, float threshold);
