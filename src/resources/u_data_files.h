// SPDX-License-Identifier: GPL-3.0-or-later
// Paths below the data directory and the loaders of images, sounds and music. Image loaders never
// fail: a missing file is reported and becomes a 0 x 0 image. The caller owns what they return.
#pragma once
#include "u_sdl_handles.h"

#include <cstdint>
#include <string>

// Conversion codes of LoadImage.
constexpr int ConvertNone = 0;
constexpr int ConvertOpaque = 1;
constexpr int ConvertAlpha = 2;

std::string JoinPath(const std::string& a, const std::string& b);
std::string DataPath(const std::string& directory, const std::string& name);

// The largest image the loaders decode, whatever the file claims. A side: SDL 1.2 keeps the length of a
// row in 16 bits, so a row of 32-bit pixels holds at most 16383 of them. The area admits an 8192 x 4096
// terrain (128 MiB once decoded) and nothing larger.
constexpr int32_t MaxImageSide = 16383;
constexpr int64_t MaxImagePixels = 8192LL * 4096;

// Why an image of that size is not decoded, or "" when it may be.
std::string ImageSizeProblem(int64_t width, int64_t height);

// Reads the header of a PNG file (or of a BMP under a name without ".png") and walks a PNG's chunks without
// decoding them: "" when LoadImage would go on to decode it, else why not in a few words. Whether the image
// data decodes is found out only by loading it.
std::string ImageFileProblem(const std::string& path);

SurfacePtr LoadImage(const std::string& path, int conversion);
SurfacePtr LoadFontImage(const std::string& name);
SurfacePtr LoadGameImage(const std::string& name);
SurfacePtr LoadFlagImage(int32_t team, uint8_t variant);
SurfacePtr LoadMapImage(const std::string& name, int conversion);
SurfacePtr LoadCreditsImage(const std::string& name);
SurfacePtr LoadOtherImage(const std::string& name, int conversion);
// Sounds are refused with a line past these bounds (see u_data_sound). An effect is a short noise: a file
// of at most 8 MiB that decodes to at most 8 MiB in the mixer's format (47 s at 44100 Hz, 16-bit stereo).
// A voice clip is a few seconds of speech: a file of at most 1 MiB that decodes to at most 2 MiB (11.9 s).
constexpr size_t MaxEffectFileBytes = 8u << 20;
constexpr size_t MaxEffectBytes = 8u << 20;
constexpr size_t MaxVoiceFileBytes = 1u << 20;
constexpr size_t MaxVoiceBytes = 2u << 20;
ChunkPtr LoadNoise(const std::string& name);
// A voice may be held to less than its own bound (what the voices loaded before it leave); meaning then says so.
ChunkPtr LoadVoice(const std::string& name, size_t bound = MaxVoiceBytes,
                   const std::string& meaning = "the bound of a voice");
// The music is streamed from its file while it plays; only a regular file is opened, of at most 64 MiB, and
// an Ogg file only when its codebooks stay within their bound (u_ogg_headers); else a line.
constexpr uint64_t MaxMusicFileBytes = uint64_t{64} << 20;
MusicPtr LoadMusic(const std::string& name);

// A map name from the settings names a file inside data/maps and nothing else: a name that is not
// plain (IsPlainName) gives the fallback instead.
std::string SafeMapName(const std::string& name, const std::string& fallback);
