// SPDX-License-Identifier: GPL-3.0-or-later
// Coverage-guided fuzzing of the sound loader: any bytes as a sound file (WAV, Ogg Vorbis or neither),
// decoded and converted to the mixer's format under a bound. Nothing crashes, no chunk is kept past its
// bound, and a kept chunk's samples can all be read.
#include "fuzz_scratch.h"
#include "u_data_sound.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::QuietStdout();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, 0x8010, 2, 512) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Small enough that the fuzzer meets the bound often, as a sound of a few seconds would.
    const TSoundBound bound{1u << 20, 256u << 10, "the fuzzing bound"};
    const ChunkPtr chunk = DecodeSound(std::string(reinterpret_cast<const char*>(data), size), "sound", bound);
    if (!chunk) return 0;
    if (chunk->alen > bound.DecodedBytes) std::abort();
    unsigned sum = 0;
    for (Uint32 i = 0; i < chunk->alen; ++i) sum += chunk->abuf[i];
    return sum == 0xffffffffu;  // keeps the reads
}
