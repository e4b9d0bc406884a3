// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_png_walk.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
// The array also holds the literal's closing zero, so the comparison takes this count and not
// sizeof Signature.
constexpr size_t SignatureBytes = 8;
constexpr uint32_t LongestChunk = 0x7fffffffu;  // the format's own limit

uint32_t BigEndian32(const unsigned char* b)
{
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// Samples per pixel by PNG colour type. Grey (0) and palette index (3) take the default of one,
// and so does a type the format does not define.
int Channels(uint8_t colorType)
{
    switch (colorType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

// Each row is one filter byte and its pixels padded to a whole byte: 10 pixels of 1 bit take 1 + 2
// = 3 bytes. An interlace pass without columns has no rows at all, so it must not count filter
// bytes either.
uint64_t RowsBytes(uint64_t width, uint64_t rows, uint64_t bitsPerPixel)
{
    if (width == 0 || rows == 0) return 0;
    return rows * (1 + (width * bitsPerPixel + 7) / 8);
}

// Reads the file in order, never past its size; what is skipped is never read.
class TReader {
public:
    explicit TReader(int fd) : Fd(fd)
    {
        struct stat st {};
        // When fstat fails the size is 0, so every read of at least one byte is refused and the
        // walk ends as "not a PNG image".
        Size = fstat(fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
    }
    bool Read(void* into, size_t count)
    {
        // At never passes Size, so this subtraction cannot wrap, while At + count could.
        if (Size - At < count) return false;
        // pread takes its position from At, so the descriptor's own offset plays no part. An error
        // or a short read fails the call and leaves At where it was.
        const ssize_t got = count ? pread(Fd, into, count, static_cast<off_t>(At)) : 0;
        if (got != static_cast<ssize_t>(count)) return false;
        At += count;
        return true;
    }
    // A chunk's declared length is checked against the file before anything is kept for it.
    bool Append(std::string& into, size_t count)
    {
        if (Size - At < count) return false;
        const size_t had = into.size();
        into.resize(had + count);
        // If this read fails the string keeps its new length; WalkPng clears the bytes whenever it
        // sets a problem.
        return Read(into.data() + had, count);
    }
    bool Skip(uint64_t count)
    {
        if (Size - At < count) return false;
        At += count;
        return true;
    }

private:
    int Fd;
    uint64_t Size = 0;
    uint64_t At = 0;
};

// A chunk type is four bytes inside a larger buffer, with no closing zero, so string comparison
// would run on past it.
bool Is(const char* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// What a decoder reads besides the image data; the other ancillary chunks change nothing it makes.
bool Kept(const char* type) { return Is(type, "IHDR") || Is(type, "PLTE") || Is(type, "tRNS") || Is(type, "IEND"); }

// A critical chunk the format does not define: no decoder may go on past it.
bool UnknownCritical(const char* type) { return (type[0] & 0x20) == 0 && !Kept(type) && !Is(type, "IDAT"); }

const char* const CutShort = "cut short before its IEND chunk";

// The header's own fields; false when it is not one.
bool ReadHeader(TReader& file, TPngWalk& walk, uint64_t& dataBound)
{
    // Signature, then length and type, the 13 bytes of IHDR and its CRC: 33 bytes in all. IHDR's
    // fields therefore start at offset 16, with depth at 24, colour type at 25 and interlace at
    // 28.
    unsigned char head[SignatureBytes + 8 + 13 + 4];
    if (!file.Read(head, sizeof head) || std::memcmp(head, Signature, SignatureBytes) != 0 ||
        BigEndian32(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t width = BigEndian32(head + 16), height = BigEndian32(head + 20);
    walk.BitDepth = head[24];
    walk.ColorType = head[25];
    dataBound = DeflateBound(PngRowBytes(width, height, walk.ColorType, walk.BitDepth, head[28] != 0));
    walk.Bytes.assign(reinterpret_cast<const char*>(head), sizeof head);
    return true;
}

std::string TooMuchData(uint64_t bound)
{
    return "more compressed image data than the " + std::to_string(bound) + " bytes its rows may take";
}
}

uint64_t PngRowBytes(uint32_t width, uint32_t height, uint8_t colorType, uint8_t bitDepth, bool interlaced)
{
    const uint64_t bits = uint64_t{bitDepth} * static_cast<uint64_t>(Channels(colorType));
    if (!interlaced) return RowsBytes(width, height, bits);
    // Adam7: each pass takes every nth column from a first one, and every mth row likewise.
    static constexpr int Start[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
    static constexpr int Step[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
    uint64_t total = 0;
    for (int p = 0; p < 7; ++p) {
        // Rounded up, as a pass also takes a column from a partial step. The second pass starts at
        // column 4 with step 8: an image 5 wide gives (5 - 4 + 7) / 8 = 1 column, one 4 wide gives
        // none.
        const uint64_t columns =
            width > uint32_t(Start[p][0]) ? (width - Start[p][0] + Step[p][0] - 1) / Step[p][0] : 0;
        const uint64_t rows = height > uint32_t(Start[p][1]) ? (height - Start[p][1] + Step[p][1] - 1) / Step[p][1] : 0;
        total += RowsBytes(columns, rows, bits);
    }
    return total;
}

// For 4096 bytes this gives 4096 + 1 + 0 + 0 + 13 = 4110.
uint64_t DeflateBound(uint64_t bytes) { return bytes + (bytes >> 12) + (bytes >> 14) + (bytes >> 25) + 13; }

TPngWalk WalkPng(int fd, bool keepBytes)
{
    TPngWalk walk;
    TReader file(fd);
    // 64-bit sums: even MaxPngChunks chunks of LongestChunk bytes stay below 2^47.
    uint64_t dataBound = 0, data = 0, other = 0;
    if (!ReadHeader(file, walk, dataBound)) {
        walk.Problem = "not a PNG image";
        return walk;
    }
    bool dataSeen = false;
    // chunks is the number already read, and ReadHeader has taken IHDR.
    for (size_t chunks = 1;; ++chunks) {
        if (chunks > MaxPngChunks) {
            walk.Problem = "more than " + std::to_string(MaxPngChunks) + " chunks";
            break;
        }
        unsigned char head[8];
        if (!file.Read(head, sizeof head) || BigEndian32(head) > LongestChunk) {
            walk.Problem = CutShort;
            break;
        }
        const uint32_t length = BigEndian32(head);
        const char* type = reinterpret_cast<const char*>(head + 4);
        const bool isData = Is(type, "IDAT");
        if (UnknownCritical(type)) {
            walk.Problem = "a critical chunk the format does not define";
            break;
        }
        // The declared length is charged before the chunk is read, so Append never grows the
        // string past the bound.
        if (isData && (data += length) > dataBound) {
            walk.Problem = TooMuchData(dataBound);
            break;
        }
        if (!isData && Kept(type) && (other += length) > MaxPngOtherBytes) {
            walk.Problem = "more than " + std::to_string(MaxPngOtherBytes) + " bytes in its header chunks";
            break;
        }
        if (Is(type, "tRNS") && !dataSeen) walk.TransparencyFirst = true;
        dataSeen = dataSeen || isData;
        const bool keep = keepBytes && (isData || Kept(type));
        if (keep) walk.Bytes.append(reinterpret_cast<const char*>(head), sizeof head);
        // The extra four bytes are the chunk's CRC, kept with it so that a decoder finds each
        // chunk complete.
        if (!(keep ? file.Append(walk.Bytes, size_t{length} + 4) : file.Skip(uint64_t{length} + 4))) {
            walk.Problem = CutShort;
            break;
        }
        // Tested after the chunk is stored, so the kept bytes include IEND; what follows it in the
        // file is not read.
        if (Is(type, "IEND")) break;
    }
    // ReadHeader stores the header whether or not bytes were asked for, so it is dropped here too.
    if (!keepBytes || !walk.Problem.empty()) walk.Bytes.clear();
    return walk;
}
