// SPDX-License-Identifier: GPL-3.0-or-later
// The map images of data/maps: backgrounds ("back_") and terrains ("fore_") by file-name prefix, and
// the thumbnails of the match set-up preview. The list is built once, when the object is created.
#pragma once
#include "u_sdl_handles.h"

#include <cstdint>
#include <string>
#include <vector>

enum TMapKind : uint8_t { MapBackground = 0, MapForeground = 1, MapOther = 2 };

struct TMapEntry {
    std::string FileName;  // without directory
    TMapKind Kind;
    std::string Name;  // FileName without its prefix and ".png"
};

// Case-sensitive prefix test.
TMapKind MapKind(const std::string& fileName);

// A map file the list leaves out, and why in a few words.
struct TLeftOutMap {
    std::string FileName;
    std::string Reason;
};

class TMaps {
public:
    TMaps();
    // Lists the maps whose name the match would open and whose header the loader accepts; the others are
    // reported, one line each, and kept in LeftOut.
    void setlist();

    std::vector<TMapEntry> Maps;  // in the directory search's order
    std::vector<TLeftOutMap> LeftOut;
};

// Scales each image so that it covers a 200 x 150 box; an empty image gives an empty thumbnail.
// The caller owns both results.
void MakeThumbnails(SDL_Surface* background, SDL_Surface* foreground, SurfacePtr& backThumb, SurfacePtr& foreThumb);
