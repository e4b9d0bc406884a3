// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_png.h"

#include "u_data_files.h"

#include <png.h>

#include <cstring>
#include <unistd.h>

namespace {
uint32_t BigEndian32(const unsigned char* b)
{
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// libpng reads through pread from the start of the file, so the descriptor's own offset does not matter.
struct TSource {
    int Fd;
    off_t At;
};

void ReadFromFd(png_structp png, png_bytep data, size_t length)
{
    auto* source = static_cast<TSource*>(png_get_io_ptr(png));
    while (length > 0) {
        const ssize_t got = pread(source->Fd, data, length, source->At);
        if (got <= 0) png_error(png, "short file");
        source->At += got;
        data += got;
        length -= static_cast<size_t>(got);
    }
}

// The reasons stay with libpng: a file that does not decode is reported by the caller.
void Quiet(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

SDL_Surface* RgbaSurface(png_uint_32 width, png_uint_32 height)
{
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    return SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(width), static_cast<int>(height), 32, 0x000000ff,
                                0x0000ff00, 0x00ff0000, 0xff000000);
#else
    return SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(width), static_cast<int>(height), 32, 0xff000000,
                                0x00ff0000, 0x0000ff00, 0x000000ff);
#endif
}

// No C++ object lives across the jump back from a libpng error.
SDL_Surface* Decode(png_structp png, png_infop info, SDL_Surface* volatile& surface)
{
    if (setjmp(png_jmpbuf(png))) return nullptr;
    png_set_user_limits(png, MaxImageSide, MaxImageSide);
    png_read_info(png, info);
    png_set_expand(png);  // palette to colour, small grey to 8 bits, the transparent colour to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t{width} * 4) return nullptr;
    surface = RgbaSurface(width, height);
    if (!surface) return nullptr;
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, static_cast<png_bytep>(surface->pixels) + size_t{y} * surface->pitch, nullptr);
    png_read_end(png, nullptr);
    return surface;
}
}

bool IsMisreadPngForm(int fd)
{
    unsigned char head[33];
    if (pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) return false;
    const int depth = head[24], colorType = head[25];
    if (!(colorType == PNG_COLOR_TYPE_GRAY || (colorType == PNG_COLOR_TYPE_RGB && depth == 16))) return false;
    // tRNS comes before the first IDAT; a file that runs out first holds none.
    // Past a few thousand chunks the file is odd enough to go to the decoder that is right for every form.
    off_t at = sizeof head;
    unsigned char chunk[8];
    for (int seen = 0; pread(fd, chunk, sizeof chunk, at) == static_cast<ssize_t>(sizeof chunk); ++seen) {
        if (seen == 4096) return true;
        if (std::memcmp(chunk + 4, "tRNS", 4) == 0) return true;
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0 || std::memcmp(chunk + 4, "IEND", 4) == 0) return false;
        at += off_t{12} + BigEndian32(chunk);
    }
    return false;
}

SurfacePtr DecodePngAsRgba(int fd)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Quiet, QuietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return nullptr;
    }
    TSource source{fd, 0};
    png_set_read_fn(png, &source, ReadFromFd);
    SDL_Surface* volatile surface = nullptr;
    SDL_Surface* decoded = Decode(png, info, surface);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded) SDL_FreeSurface(surface);
    return SurfacePtr(decoded);
}
