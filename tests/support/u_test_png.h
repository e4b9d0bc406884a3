// PNG files made by the tests: transparent RGBA images of any size (the rows are streamed through zlib, so a
// huge image costs little memory and a small file), optionally cut short.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The PNG bytes of a w x h transparent image; only the first keep bytes when keep is smaller.
std::string PngBytes(uint32_t width, uint32_t height, size_t keep = SIZE_MAX);
void WritePng(const std::string& path, uint32_t width, uint32_t height, size_t keep = SIZE_MAX);
// The signature and the header chunk alone: a file that only declares its size.
std::string PngHeaderOnly(uint32_t width, uint32_t height);
