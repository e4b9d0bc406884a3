// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_test_png.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {
// Written here rather than through the test environment, so that the fuzz programs can plant pictures too.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed open leaves the stream in the failed state and turns the write into a no-op, so
    // this check reports it too.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Appends v with its highest byte first, the order PNG uses: 800 is 0x320 and comes out as 00 00
// 03 20.
void Put32(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// Appends a length, the type, the data and a checksum. The length counts the data alone, while the
// CRC covers type and data together, which is why the two are joined first. The type must have
// four characters.
void Chunk(std::string& out, const char* type, const std::string& data)
{
    Put32(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    Put32(
        out,
        static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// The defaults, colour type 6 at 8 bits, are RGBA with four bytes per pixel, which is what Pixels
// produces.
std::string Header(uint32_t width, uint32_t height, uint8_t colorType = 6, uint8_t bitDepth = 8)
{
    std::string out("\x89PNG\r\n\x1a\n", 8), ihdr;
    Put32(ihdr, width);
    Put32(ihdr, height);
    ihdr += static_cast<char>(bitDepth);
    ihdr += static_cast<char>(colorType);
    // The explicit length keeps the three zero bytes; built from the bare literal, the string
    // would end at the first and be empty.
    ihdr += std::string("\x00\x00\x00", 3);  // deflate, no filter method, no interlace
    Chunk(out, "IHDR", ihdr);
    return out;
}

// Samples per pixel. Grey (0) and palette (3) both take the default of 1, a palette pixel being a
// single index.
int ChannelsOf(uint8_t colorType)
{
    switch (colorType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

// The rows of the form with filter 0, samples packed high bits first.
std::string PackedRows(const TPngForm& form)
{
    // Counts samples, not bytes. Widening before the multiplication keeps a large width from
    // overflowing 32 bits.
    const size_t perRow = size_t{form.Width} * ChannelsOf(form.ColorType);
    std::string rows;
    for (uint32_t y = 0; y < form.Height; ++y) {
        rows += '\0';
        uint32_t bits = 0, held = 0;
        for (size_t i = 0; i < perRow; ++i) {
            // at() throws when Samples holds fewer than Height * perRow values, so a form that is
            // too short does not yield a picture.
            const uint16_t v = form.Samples.at(y * perRow + i);
            if (form.BitDepth == 16) {
                rows += static_cast<char>(v >> 8);
                rows += static_cast<char>(v & 0xff);
                continue;
            }
            // Earlier samples move up to make room, so the first ends in the high bits. At depth 2
            // the samples 1, 2, 3, 0 give 1, 6, 27, 108, written as 0x6c. A sample too large for
            // the depth would spill into its neighbours.
            bits = bits << form.BitDepth | v;
            held += form.BitDepth;
            if (held == 8) {
                rows += static_cast<char>(bits);
                bits = held = 0;
            }
        }
        // Each row starts on a byte boundary, so a partly filled byte is padded with zeros on the
        // right. Three 1-bit samples 1, 0, 1 leave bits 5 and held 3, and 5 << 5 writes 0xa0.
        if (held) rows += static_cast<char>(bits << (8 - held));
    }
    return rows;
}

// Every row is a filter byte and 4 * width zero bytes.
std::string Pixels(uint32_t width, uint32_t height)
{
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) throw std::runtime_error("deflateInit");
    // One row serves for the whole image, so the uncompressed pixels never exist in memory at
    // once. A width of 2 makes 9 bytes.
    const std::vector<Bytef> row(size_t{width} * 4 + 1, 0);
    std::string out;
    std::vector<Bytef> buffer(1 << 16);
    // The pass at y == height is one more than there are rows: it feeds no input and only tells
    // zlib to finish the stream.
    for (uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = const_cast<Bytef*>(row.data());
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A completely filled buffer may mean more output is waiting, so deflate is called again
        // until it leaves room to spare.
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
    // The cut is made on the finished file, so it may fall anywhere, even inside a chunk. The
    // default SIZE_MAX is larger than the size and keeps everything.
    return keep < out.size() ? out.substr(0, keep) : out;
}

void WritePng(const std::string& path, uint32_t width, uint32_t height, size_t keep)
{
    WriteBytes(path, PngBytes(width, height, keep));
}

std::string PngHeaderOnly(uint32_t width, uint32_t height) { return Header(width, height); }

std::string PngOfForm(const TPngForm& form)
{
    std::string out = Header(form.Width, form.Height, form.ColorType, form.BitDepth);
    // PNG wants the palette ahead of the transparency, and both ahead of the image data.
    if (!form.Palette.empty()) Chunk(out, "PLTE", form.Palette);
    if (!form.Transparency.empty()) Chunk(out, "tRNS", form.Transparency);
    const std::string rows = PackedRows(form);
    // compressBound gives the worst case. compress then lowers size to the bytes really used, and
    // the resize below drops the rest.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                 static_cast<uLong>(rows.size())) != Z_OK)
        throw std::runtime_error("compress");
    packed.resize(size);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", "");
    return out;
}

void SavePng(SDL_Surface* surface, const std::string& path)
{
    if (surface->format->BytesPerPixel != 4) throw std::runtime_error("SavePng takes 32-bit surfaces");
    TPngForm form;
    form.ColorType = 6;
    form.Width = static_cast<uint32_t>(surface->w);
    form.Height = static_cast<uint32_t>(surface->h);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            // Rows are found by pitch, which may include padding, so the surface cannot be read as
            // one run of pixels.
            std::memcpy(&pixel, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
            Uint8 c[4];
            // Goes through the surface's own masks, so any 32-bit channel order comes out as R, G,
            // B, A. A surface without an alpha mask yields 255, opaque.
            SDL_GetRGBA(pixel, surface->format, &c[0], &c[1], &c[2], &c[3]);
            form.Samples.insert(form.Samples.end(), c, c + 4);
        }
    }
    WriteBytes(path, PngOfForm(form));
}
