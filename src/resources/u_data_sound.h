// SPDX-License-Identifier: GPL-3.0-or-later
// Sound files made into mixer chunks, measured before anything is kept: the file is read whole through the
// regular-file open, within its cap; it is decoded (8- and 16-bit PCM WAV here, Ogg Vorbis by vorbisfile)
// and converted to the mixer's format only while the result stays within its bound, and the decoding of an
// Ogg stream stops as soon as it would not. An Ogg file whose codebooks declare more than their bound
// (u_ogg_headers) is refused with a line before vorbisfile sees it. Needs the mixer open: its format is what a chunk
// holds.
#pragma once
#include "u_sdl_handles.h"

#include <cstddef>
#include <string>

struct TSoundBound {
    size_t FileBytes;     // the longest file read
    size_t DecodedBytes;  // the most its chunk may hold
    std::string Meaning;  // what the bound is, for the line that refuses a sound
};

// The conversion works in a buffer larger than what it keeps; this many times the bound at most.
constexpr size_t SoundWorkFactor = 8;

// None for a missing or undecodable file, without a word; none for a file that is not a regular file or is
// past its bound, with one line naming the file and the bound.
ChunkPtr LoadSoundFile(const std::string& path, const TSoundBound& bound);
// The same for the bytes of a file already read; path only names it in the line.
ChunkPtr DecodeSound(const std::string& bytes, const std::string& path, const TSoundBound& bound);
