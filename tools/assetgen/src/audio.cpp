// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Low byte first, as RIFF needs whatever the byte order of the host: 0x1234 is stored as 34 12.
void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v & 0xFF));
  b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, uint16_t(v & 0xFFFF));
  put16(b, uint16_t(v >> 16));
}
// Clamping comes first so that an overshoot cannot wrap round: 1.5 gives 32767 and -1 gives
// -32767.
int16_t toPcm(float v) { return int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

bool writeWav(const std::string& path, const Sound& snd) {
  std::vector<uint8_t> b;
  uint32_t dataBytes = uint32_t(snd.s.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes; 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make the 36.
  put32(b, 36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(b, 16);
  put16(b, 1);
  put16(b, uint16_t(snd.channels));
  put32(b, kRate);
  // Bytes per second, then bytes per frame: mono gives 88200 and 2. Both must agree with the 16
  // bits per sample written below.
  put32(b, uint32_t(kRate * snd.channels * 2));
  put16(b, uint16_t(snd.channels * 2));
  put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, dataBytes);
  for (float v : snd.s) put16(b, uint16_t(toPcm(v)));
  File f(std::fopen(path.c_str(), "wb"), std::fclose);
  return f && std::fwrite(b.data(), 1, b.size(), f.get()) == b.size();
}

bool writeOgg(const std::string& path, const Sound& snd, float quality, int serial) {
  File f(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, snd.channels, kRate, quality) != 0) return false;
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", "Fracassor");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);
  ogg_packet hdr, hdrComm, hdrCode;
  // Vorbis needs its three header packets ahead of any audio. Flushing the pages straight after
  // them makes the audio start on a fresh page.
  vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComm, &hdrCode);
  ogg_stream_packetin(&os, &hdr);
  ogg_stream_packetin(&os, &hdrComm);
  ogg_stream_packetin(&os, &hdrCode);
  ogg_page og;
  auto writePage = [&f](const ogg_page& p) {
    std::fwrite(p.header, 1, size_t(p.header_len), f.get());
    std::fwrite(p.body, 1, size_t(p.body_len), f.get());
  };
  while (ogg_stream_flush(&os, &og) != 0) writePage(og);
  const size_t chunk = 1024;
  size_t frames = snd.frames(), pos = 0;
  bool eos = false;
  // Feeds the encoder up to 1024 frames at a time. Once the samples run out n is 0, and reporting
  // 0 frames tells the encoder to finish and mark its last packet. 2500 frames go in as 1024,
  // 1024, 452 and 0.
  while (!eos) {
    size_t n = std::min(chunk, frames - pos);
    float** buf = vorbis_analysis_buffer(&vd, int(chunk));
    for (size_t i = 0; i < n; ++i)
      for (int ch = 0; ch < snd.channels; ++ch) buf[ch][i] = snd.s[(pos + i) * size_t(snd.channels) + size_t(ch)];
    vorbis_analysis_wrote(&vd, int(n));
    pos += n;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          writePage(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    if (n == 0 && !eos) {
      // flushed the end-of-stream packet above; make sure the loop ends
      while (ogg_stream_flush(&os, &og) != 0) writePage(og);
      eos = true;
    }
  }
  // The block and the encoder state refer to vi, so vi is cleared last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return true;
}

// Walks the RIFF chunks from byte 12 until it meets the samples. `rate` is written only when a fmt
// chunk is passed, and the samples keep that rate until resampleTo44100 converts them.
bool readWav(const std::string& path, Sound& out, int& rate) {
  File f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) return false;
  std::vector<uint8_t> b;
  uint8_t tmp[4096];
  size_t n;
  while ((n = std::fread(tmp, 1, sizeof tmp, f.get())) > 0) b.insert(b.end(), tmp, tmp + n);
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0) return false;
  auto rd16 = [&](size_t o) { return uint16_t(b[o] | (b[o + 1] << 8)); };
  auto rd32 = [&](size_t o) { return uint32_t(rd16(o) | (uint32_t(rd16(o + 2)) << 16)); };
  size_t o = 12;
  int channels = 1, bits = 16;
  // The fmt chunk has to come before the data chunk, since the channel count and bit depth read
  // there decide how the samples are stepped through.
  while (o + 8 <= b.size()) {
    uint32_t len = rd32(o + 4);
    if (std::memcmp(&b[o], "fmt ", 4) == 0) {
      channels = rd16(o + 10);
      rate = int(rd32(o + 12));
      bits = rd16(o + 22);
    } else if (std::memcmp(&b[o], "data", 4) == 0) {
      if (bits != 16) return false;
      // espeak-ng may leave the length unset when writing; take what is there
      size_t end = std::min(b.size(), o + 8 + (len == 0 || len == 0xFFFFFFFFu ? b.size() : len));
      // Only the first channel of each frame is kept, so the result is mono whatever the file
      // holds.
      out.channels = 1;
      out.s.clear();
      for (size_t p = o + 8; p + size_t(2 * channels) <= end; p += size_t(2 * channels))
        out.s.push_back(int16_t(rd16(p)) / 32768.0f);
      return true;
    }
    // Chunks are padded to an even length and the pad byte is not part of len: a length of 5 moves
    // on by 8 + 5 + 1 = 14.
    o += 8 + len + (len & 1);
  }
  return false;
}

// Scales by the largest absolute sample, so that one lands on `peak`. Silence is left alone, as
// there is nothing to divide by.
void normalise(Sound& snd, float peak) {
  float m = 0;
  for (float v : snd.s) m = std::max(m, std::abs(v));
  if (m > 0)
    for (float& v : snd.s) v *= peak / m;
}

namespace {

// Slides a window over the samples in quarter-window steps and keeps the highest mean square. At
// 0.05 s mono the window is 2205 samples and the step 551.
float loudestRmsDb(const Sound& snd, float windowSeconds) {
  size_t win = std::max<size_t>(1, size_t(windowSeconds * kRate) * size_t(snd.channels));
  double best = 0;
  for (size_t a = 0; a < snd.s.size(); a += win / 4) {
    double sum = 0;
    size_t b = std::min(snd.s.size(), a + win);
    for (size_t i = a; i < b; ++i) sum += double(snd.s[i]) * snd.s[i];
    // Dividing by the full window even when it runs past the end counts the missing part as
    // silence, so a very short click does not read as loud.
    best = std::max(best, sum / double(win));
  }
  // Mean squares are already squared, hence 10 and not 20 times the logarithm. The floor of -200
  // keeps silence away from log10(0).
  return best > 0 ? float(10 * std::log10(best)) : -200.0f;
}

// Above the knee, peaks bend toward the ceiling and never reach it.
void softLimit(Sound& snd, float ceiling) {
  float knee = 0.7f * ceiling;
  for (float& v : snd.s) {
    float a = std::abs(v);
    // The curve leaves the knee with slope 1, so there is no kink. With a ceiling of 1 the knee is
    // 0.7, and a sample of 1.0 becomes 0.7 + 0.3 * tanh(1), about 0.93.
    if (a > knee) v = std::copysign(knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee)), v);
  }
}

}  // namespace

void levelLoudness(Sound& snd, float rmsDb, float ceilingDb) {
  float ceiling = std::pow(10.0f, ceilingDb / 20);
  // limiting takes a little loudness away: a few rounds settle it
  for (int round = 0; round < 4; ++round) {
    // A reading 6 dB under the target gives a gain of about 2. Silence reads -200 dB and gets a
    // huge gain, which still leaves zeros at zero.
    float gain = std::pow(10.0f, (rmsDb - loudestRmsDb(snd, 0.05f)) / 20);
    for (float& v : snd.s) v *= gain;
    softLimit(snd, ceiling);
  }
}

// Linear ramps at both ends, applied alike to all channels of a frame. A length of 0 skips its
// ramp and so its division.
void fadeEdges(Sound& snd, float in, float out) {
  size_t n = snd.frames(), fi = size_t(in * kRate), fo = size_t(out * kRate);
  for (size_t i = 0; i < n; ++i) {
    float g = 1;
    if (i < fi) g = float(i) / float(fi);
    // Where the two ramps overlap in a short sound the smaller gain wins. The last frame gets 1 /
    // fo, not quite zero.
    if (i + fo > n) g = std::min(g, float(n - i) / float(fo));
    for (int c = 0; c < snd.channels; ++c) snd.s[i * size_t(snd.channels) + size_t(c)] *= g;
  }
}

Sound resampleTo44100(const Sound& in, int rate) {
  Sound out;
  if (in.s.empty() || rate <= 0) return out;
  // Input samples per output sample: a rate of 22050 gives 0.5, so the output is twice as long.
  double step = double(rate) / kRate;
  size_t n = size_t(double(in.s.size()) / step);
  // cubic (Catmull-Rom) interpolation: clean enough for speech
  auto at = [&](long i) { return in.s[size_t(std::clamp<long>(i, 0, long(in.s.size()) - 1))]; };
  for (size_t i = 0; i < n; ++i) {
    double p = double(i) * step;
    long k = long(p);
    // t is the position between samples k and k + 1. At t = 0 the formula gives y1 exactly, and
    // `at` repeats the end samples where k - 1 or k + 2 falls outside.
    float t = float(p - double(k));
    float y0 = at(k - 1), y1 = at(k), y2 = at(k + 1), y3 = at(k + 2);
    out.s.push_back(y1 + 0.5f * t * (y2 - y0 + t * (2 * y0 - 5 * y1 + 4 * y2 - y3 + t * (3 * (y1 - y2) + y3 - y0))));
  }
  return out;
}

// Cuts to the first and last samples that reach `thr`, then gives back 10 ms on each side so soft
// starts and endings survive. If no sample reaches it, a runs to the end and just the last 10 ms
// remain.
void trimSilence(Sound& snd, float thr) {
  size_t a = 0, b = snd.s.size();
  while (a < b && std::abs(snd.s[a]) < thr) ++a;
  while (b > a && std::abs(snd.s[b - 1]) < thr) --b;
  size_t pad = size_t(0.01f * kRate);
  a = a > pad ? a - pad : 0;
  b = std::min(snd.s.size(), b + pad);
  snd.s = std::vector<float>(snd.s.begin() + long(a), snd.s.begin() + long(b));
}
