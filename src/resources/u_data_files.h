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

SurfacePtr LoadImage(const std::string& path, int conversion);
SurfacePtr LoadFontImage(const std::string& name);
SurfacePtr LoadGameImage(const std::string& name);
SurfacePtr LoadFlagImage(int32_t team, uint8_t variant);
SurfacePtr LoadMapImage(const std::string& name, int conversion);
SurfacePtr LoadCreditsImage(const std::string& name);
SurfacePtr LoadOtherImage(const std::string& name, int conversion);
ChunkPtr LoadNoise(const std::string& name);
ChunkPtr LoadVoice(const std::string& name);
MusicPtr LoadMusic(const std::string& name);

// A map name from the settings names a file inside data/maps and nothing else: a name holding a
// path separator or ".." gives the fallback instead.
std::string SafeMapName(const std::string& name, const std::string& fallback);
