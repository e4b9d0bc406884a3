// SPDX-License-Identifier: GPL-3.0-or-later
// PNG forms that SDL_image 1.2 decodes wrong, and their own decoder. A grey image with a transparent colour
// comes out as a 16-bit surface of grey and alpha bytes read as red and green; a 16-bit colour image with
// one gets the low bytes of that colour as its key, while its samples keep their high bytes. Those forms go
// through libpng here, into RGBA as the format defines them (gamma ignored, as SDL_image does).
#pragma once
#include "u_png_walk.h"
#include "u_sdl_handles.h"

#include <string>

// A grey or 16-bit colour image whose transparency chunk comes before its image data.
bool IsMisreadPngForm(const TPngWalk& walk);
// Decodes the walked bytes of a PNG file into a 32-bit RGBA surface; none when they do not decode.
SurfacePtr DecodePngAsRgba(const std::string& bytes);
