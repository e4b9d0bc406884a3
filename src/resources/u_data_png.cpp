// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_png.h"

#include "u_data_files.h"

#include <png.h>

#include <cstring>

namespace {
struct TSource {
    const std::string& Bytes;
    size_t At;
};

// The bytes were walked to IEND; a decoder that asks for more than they hold stops here.
void ReadFromMemory(png_structp png, png_bytep data, size_t length)
{
    auto* source = static_cast<TSource*>(png_get_io_ptr(png));
    if (source->Bytes.size() - source->At < length) png_error(png, "short file");
    std::memcpy(data, source->Bytes.data() + source->At, length);
    source->At += length;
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

bool IsMisreadPngForm(const TPngWalk& walk)
{
    const bool keyed =
        walk.ColorType == PNG_COLOR_TYPE_GRAY || (walk.ColorType == PNG_COLOR_TYPE_RGB && walk.BitDepth == 16);
    return keyed && walk.TransparencyFirst;
}

SurfacePtr DecodePngAsRgba(const std::string& bytes)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Quiet, QuietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return nullptr;
    }
    TSource source{bytes, 0};
    png_set_read_fn(png, &source, ReadFromMemory);
    SDL_Surface* volatile surface = nullptr;
    SDL_Surface* decoded = Decode(png, info, surface);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded) SDL_FreeSurface(surface);
    return SurfacePtr(decoded);
}
