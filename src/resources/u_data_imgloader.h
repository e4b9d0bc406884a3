// SPDX-License-Identifier: GPL-3.0-or-later
// A list of images kept under a name, in insertion order, so an image built once is found again.
// The loader owns the images it accepted and frees them with itself.
#pragma once
#include "u_sdl_handles.h"

#include <string>
#include <vector>

class TImgLoader {
public:
    TImgLoader() = default;
    TImgLoader(const TImgLoader&) = delete;
    TImgLoader& operator=(const TImgLoader&) = delete;

    // Takes the image when the name is new (image becomes empty); otherwise the caller keeps it.
    bool Add(const std::string& name, SurfacePtr& image);
    SDL_Surface* Find(const std::string& name) const;

private:
    struct TImgNode {
        std::string Name;
        SurfacePtr Image;
    };
    std::vector<TImgNode> Nodes;
};
