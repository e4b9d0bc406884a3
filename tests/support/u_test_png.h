// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files made by the tests: transparent RGBA images of any size (the rows are streamed through zlib, so a
// huge image costs little memory and a small file), optionally cut short.
#pragma once
#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The PNG bytes of a w x h transparent image; only the first keep bytes when keep is smaller.
std::string PngBytes(uint32_t width, uint32_t height, size_t keep = SIZE_MAX);
void WritePng(const std::string& path, uint32_t width, uint32_t height, size_t keep = SIZE_MAX);
// The signature and the header chunk alone: a file that only declares its size.
std::string PngHeaderOnly(uint32_t width, uint32_t height);

// A small PNG of any colour type and bit depth, made from the samples as the file stores them: row by row,
// channel by channel, each below 2 to the bit depth. The palette and transparency chunks are written when
// given (their bytes as the file holds them).
struct TPngForm {
    uint8_t ColorType = 0;
    uint8_t BitDepth = 8;
    uint32_t Width = 0;
    uint32_t Height = 0;
    std::vector<uint16_t> Samples;
    std::string Palette;
    std::string Transparency;
};
std::string PngOfForm(const TPngForm& form);
// Saves a 32-bit surface as an 8-bit RGBA PNG.
void SavePng(SDL_Surface* surface, const std::string& path);
