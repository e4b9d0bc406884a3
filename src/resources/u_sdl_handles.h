// Owning handles for SDL surfaces, mixer chunks and music: one owner each, freed exactly once.
#pragma once
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <memory>

struct TSurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct TMusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, TSurfaceDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, TChunkDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, TMusicDeleter>;
