// SPDX-License-Identifier: GPL-3.0-or-later
// Spoken clips: espeak-ng writes each line to a WAV file, which is trimmed, resampled to
// 44100 Hz, normalised and written again.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "audio.h"
#include "sounds.h"

namespace {

// Turns a fixed table of spoken lines into sound files. For each line speak() runs the
// synthesiser, reads back its raw output, cleans up the sound and writes the clip; speakVoices()
// does this for the whole table, speakHan() for a single shout that ends as Ogg. The steps meet in
// files under tmpDir, which must already exist.
struct Line {
  const char* file;
  const char* voice;  // espeak-ng voice and variant
  int pitch;          // 0..99
  int speed;          // words per minute
  const char* text;
};

// Several clips per group, different voices, all a little high: Vumps are small.
const Line kLines[] = {
    {"turn1.wav", "en+m3", 70, 165, "Your turn!"},
    {"turn2.wav", "en+f3", 75, 170, "Let's go!"},
    {"turn3.wav", "en+Mario", 80, 160, "Ready, steady!"},
    {"turn4.wav", "en-us+m5", 72, 175, "Move it!"},
    {"success1.wav", "en+m3", 80, 170, "Yes!"},
    {"success2.wav", "en+f2", 85, 165, "Bullseye!"},
    {"success3.wav", "en-us+m7", 75, 170, "Got you!"},
    {"fail1.wav", "en+m3", 60, 150, "Oops!"},
    {"fail2.wav", "en+f4", 70, 150, "Missed!"},
    {"fail3.wav", "en-us+m2", 55, 140, "Oh no..."},
    {"suffer1.wav", "en+m3", 85, 190, "Ouch!"},
    {"suffer2.wav", "en+f3", 90, 190, "Ow ow ow!"},
    {"suffer3.wav", "en-us+m5", 80, 180, "Argh!"},
    {"dead1.wav", "en+m3", 40, 120, "Goodbye, cruel world."},
    {"dead2.wav", "en+f2", 50, 130, "I'm done for."},
    {"dead3.wav", "en-us+m7", 35, 120, "Bye bye."},
    {"win1.wav", "en+m3", 80, 160, "Victory!"},
    {"win2.wav", "en+f3", 85, 160, "We are the champions!"},
    {"win3.wav", "en-us+m5", 75, 150, "We win!"},
    {"fly1.wav", "en+m3", 95, 150, "Wheee!"},
    {"fly2.wav", "en+f2", 99, 140, "Aaaaah!"},
    {"fly3.wav", "en-us+m7", 90, 160, "I can fly!"},
};

bool speak(const Line& l, const std::string& out, const std::string& tmpDir) {
  // Every clip reuses this one file, so calls that share a tmpDir must run one after another.
  std::string raw = tmpDir + "/raw.wav";
  // The text stands in double quotes because some lines contain apostrophes; it must not contain a
  // double quote itself.
  std::string cmd = std::string("espeak-ng -w '") + raw + "' -v " + l.voice + " -p " + std::to_string(l.pitch) +
                    " -s " + std::to_string(l.speed) + " \"" + l.text + "\"";
  if (std::system(cmd.c_str()) != 0) {
    std::printf("espeak-ng failed for %s\n", l.file);
    return false;
  }
  Sound s;
  int rate = 0;
  if (!readWav(raw, s, rate)) return false;
  Sound r = resampleTo44100(s, rate);
  // Silence is cut before levelling and fading, so that the fades fall on the speech's own edges.
  trimSilence(r, 0.01f);
  levelLoudness(r, kVoiceLoudnessDb, -1.0f);
  fadeEdges(r, 0.003f, 0.02f);
  return writeWav(out, r);
}

}  // namespace

// Returns the names of the clips that failed, empty if all were written; one failure does not stop
// the rest.
std::vector<std::string> speakVoices(const std::string& dir, const std::string& tmpDir) {
  std::filesystem::create_directories(dir);
  std::vector<std::string> missing;
  for (const Line& l : kLines)
    if (!speak(l, dir + "/" + l.file, tmpDir)) missing.push_back(l.file);
  return missing;
}

bool speakHan(const std::string& path, const std::string& tmpDir) {
  Line han{"han", "en+m3", 45, 200, "Hanh!"};
  std::string wav = tmpDir + "/han.wav";
  if (!speak(han, wav, tmpDir)) return false;
  Sound s;
  int rate = 0;
  // The rate needs no second conversion, as speak() has already written this file at 44100 Hz.
  if (!readWav(wav, s, rate)) return false;
  return writeOgg(path, s, 0.4f, 14);
}
