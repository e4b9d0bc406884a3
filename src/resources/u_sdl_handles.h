// SPDX-License-Identifier: GPL-3.0-or-later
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
// Music streamed from its file: the mixer reads the source while the music plays and leaves it open.
struct TStreamedMusic {
    TStreamedMusic(Mix_Music* music, SDL_RWops* source) : Music(music), Source(source) {}
    ~TStreamedMusic()
    {
        Mix_FreeMusic(Music);
        SDL_RWclose(Source);
    }
    TStreamedMusic(const TStreamedMusic&) = delete;
    TStreamedMusic& operator=(const TStreamedMusic&) = delete;
    Mix_Music* const Music;
    SDL_RWops* const Source;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, TSurfaceDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, TChunkDeleter>;
using MusicPtr = std::unique_ptr<TStreamedMusic>;
