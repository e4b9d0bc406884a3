// SPDX-License-Identifier: GPL-3.0-or-later
// Shared ground of the unit tests: SDL with an 800 x 600, 32-bit dummy video mode (so display-format
// surfaces exist), a scratch folder, and a capture of the diagnostic lines.
#pragma once
#include <SDL/SDL.h>

#include <string>
#include <vector>

// Runs the test inside a fresh empty folder that links the real data/; leaves it on destruction.
class TScratchDir {
public:
    explicit TScratchDir(bool withData = true);
    ~TScratchDir();
    TScratchDir(const TScratchDir&) = delete;
    TScratchDir& operator=(const TScratchDir&) = delete;
    const std::string& Path() const { return Dir; }

private:
    std::string Dir;
    std::string Previous;
};

// The lines a piece of code wrote on standard output. Lines() ends the capture; so does destruction.
class TStdoutCapture {
public:
    TStdoutCapture();
    ~TStdoutCapture();
    TStdoutCapture(const TStdoutCapture&) = delete;
    TStdoutCapture& operator=(const TStdoutCapture&) = delete;
    std::vector<std::string> Lines();

private:
    bool Capturing = true;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
Uint32 PixelAt(SDL_Surface* s, int x, int y);
void PutPixelAt(SDL_Surface* s, int x, int y, Uint32 value);
