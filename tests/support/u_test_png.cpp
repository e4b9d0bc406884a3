/*
 * Writes PNG files byte by byte: the signature, then the IHDR, IDAT and IEND chunks, each framed
 * by Chunk. The pixel data is compressed row by row from one shared zero row, and cutting short
 * happens last, on the finished bytes, so a cut can fall inside a chunk.
 */
#include "u_test_png.h"

#include "u_test_env.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace {
void Put32(std::string& out, uint32_t v)
{
    // PNG numbers are big-endian: 0x120 goes out as 00 00 01 20.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

void Chunk(std::string& out, const char* type, const std::string& data)
{
    Put32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, hence the joined string.
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    Put32(
        out,
        static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

std::string Header(uint32_t width, uint32_t height)
{
    std::string out("\x89PNG\r\n\x1a\n", 8), ihdr;
    Put32(ihdr, width);
    Put32(ihdr, height);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter method, no interlace
    Chunk(out, "IHDR", ihdr);
    return out;
}

// Every row is a filter byte and 4 * width zero bytes.
std::string Pixels(uint32_t width, uint32_t height)
{
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) throw std::runtime_error("deflateInit");
    const std::vector<Bytef> row(size_t{width} * 4 + 1, 0);
    std::string out;
    std::vector<Bytef> buffer(1 << 16);
    // One pass more than there are rows: the last has no input and only finishes the stream.
    for (uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = const_cast<Bytef*>(row.data());
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A completely filled buffer may mean that more output is waiting, so deflate is called
        // again until it leaves room.
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}
}

std::string PngBytes(uint32_t width, uint32_t height, size_t keep)
{
    std::string out = Header(width, height);
    Chunk(out, "IDAT", Pixels(width, height));
    Chunk(out, "IEND", "");
    return keep < out.size() ? out.substr(0, keep) : out;
}

void WritePng(const std::string& path, uint32_t width, uint32_t height, size_t keep)
{
    WriteFile(path, PngBytes(width, height, keep));
}

std::string PngHeaderOnly(uint32_t width, uint32_t height) { return Header(width, height); }
