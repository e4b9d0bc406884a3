// SPDX-License-Identifier: GPL-3.0-or-later
// What libvorbis would allocate for the codebooks of an Ogg Vorbis file, read from the setup header of
// every link (every logical stream of a chained or multiplexed file) before vorbisfile sees it: vorbisfile
// unpacks every link's codebooks when it opens a file, and the tables they declare are allocated before a
// sample is decoded. A few hundred bytes may declare gigabytes of them. The pages and packets are read with
// libogg, as vorbisfile reads them; the work is one pass over the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The tables of every codebook of a file, its links together, may take at most this much.
constexpr uint64_t MaxCodebookBytes = uint64_t{16} << 20;
// A sound or a music is one link, or a few chained; vorbisfile keeps the headers of every link.
constexpr size_t MaxOggLinks = 256;

// The bytes libvorbis allocates for the codebooks of one setup header packet, counted up to the first
// codebook it could not read (which it allocates for before it finds out).
uint64_t CodebookBytes(const unsigned char* packet, size_t length);

// Reads the file through the reader given (which returns how many bytes it put in, 0 at the end); "" when
// its codebooks stay within MaxCodebookBytes, else why not.
using TOggRead = size_t (*)(void* source, char* into, size_t size);
std::string OggCodebookProblem(TOggRead read, void* source);
std::string OggCodebookProblem(const std::string& bytes);
