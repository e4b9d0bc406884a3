#include "u_data_files.h"

#include "u_data_surface.h"
#include "u_diag.h"

#include <SDL/SDL_image.h>

std::string JoinPath(const std::string& a, const std::string& b) { return a + "/" + b; }

std::string DataPath(const std::string& directory, const std::string& name)
{
    return JoinPath(JoinPath("data", directory), name);
}

namespace {
SurfacePtr Convert(SurfacePtr decoded, int conversion)
{
    SDL_Surface* converted = nullptr;
    if (conversion & ConvertOpaque) converted = SDL_DisplayFormat(decoded.get());
    else if (conversion & ConvertAlpha) converted = SDL_DisplayFormatAlpha(decoded.get());
    else return decoded;
    // Without an open video mode there is no display format; the decoded image still serves.
    return converted ? SurfacePtr(converted) : std::move(decoded);
}
}

SurfacePtr LoadImage(const std::string& path, int conversion)
{
    SurfacePtr decoded(IMG_Load(path.c_str()));
    if (!decoded) {
        DiagLine("Loading " + path + " failed.");
        return CreateSurface(0, 0, false);
    }
    return Convert(std::move(decoded), conversion);
}

SurfacePtr LoadFontImage(const std::string& name) { return LoadImage(DataPath("fonts", name), ConvertAlpha); }

SurfacePtr LoadGameImage(const std::string& name) { return LoadImage(DataPath("game-images", name), ConvertAlpha); }

SurfacePtr LoadFlagImage(int32_t team, uint8_t variant)
{
    return LoadGameImage("flags-" + std::to_string(team) + "-" + std::to_string(variant) + ".png");
}

SurfacePtr LoadMapImage(const std::string& name, int conversion)
{
    return LoadImage(DataPath("maps", name), conversion);
}

SurfacePtr LoadCreditsImage(const std::string& name) { return LoadImage(DataPath("credits", name), ConvertAlpha); }

SurfacePtr LoadOtherImage(const std::string& name, int conversion)
{
    return LoadImage(DataPath("other-images", name), conversion);
}

ChunkPtr LoadNoise(const std::string& name) { return ChunkPtr(Mix_LoadWAV(DataPath("noise", name).c_str())); }

ChunkPtr LoadVoice(const std::string& name)
{
    return ChunkPtr(Mix_LoadWAV(DataPath("noise/voices", name).c_str()));
}

MusicPtr LoadMusic(const std::string& name) { return MusicPtr(Mix_LoadMUS(DataPath("noise", name).c_str())); }

std::string SafeMapName(const std::string& name, const std::string& fallback)
{
    const bool escapes = name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
                         name.find("..") != std::string::npos;
    return escapes ? fallback : name;
}
