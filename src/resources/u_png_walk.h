// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG file's chunks walked from the signature to IEND before any decoder sees them: a walk, not a
// decode, so its work is bounded by the size the header declares. A file whose chunks do not reach IEND
// inside it, whose compressed image data is larger than deflate's worst case for its rows, or that holds
// more chunks or more bytes besides its image data than an image needs, is refused with the reason. What
// the decoders get is the file as it was walked, kept in memory: the header, the palette, the
// transparency, the image data and the end; the other chunks are skipped unread.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct TPngWalk {
    std::string Problem;  // why the file is not decoded, "" when it may be
    std::string Bytes;    // the chunks kept, with the signature; only when asked for
    uint8_t ColorType = 0;
    uint8_t BitDepth = 0;
    bool TransparencyFirst = false;  // a tRNS chunk comes before the image data
};

// Past these, a file is no image the game may need.
constexpr size_t MaxPngChunks = size_t{1} << 16;
constexpr size_t MaxPngOtherBytes = size_t{64} << 10;  // kept chunks besides the image data

// The bytes of filtered rows a PNG header declares (each pass of an interlaced image counted).
uint64_t PngRowBytes(uint32_t width, uint32_t height, uint8_t colorType, uint8_t bitDepth, bool interlaced);
// Deflate's worst case for that many bytes, the zlib stream's own header and check included.
uint64_t DeflateBound(uint64_t bytes);

// Walks the PNG file at fd from its start (its offset is left anywhere); keeps the bytes when asked.
TPngWalk WalkPng(int fd, bool keepBytes);
