// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_imgloader.h"

// Keeps named images in a list searched from the front; Add refuses a known name without touching
// the caller's image, and Find lends a pointer.
bool TImgLoader::Add(const std::string& name, SurfacePtr& image)
{
    for (const TImgNode& n : Nodes)
        if (n.Name == name) return false;
    Nodes.push_back({name, std::move(image)});
    return true;
}

SDL_Surface* TImgLoader::Find(const std::string& name) const
{
    for (const TImgNode& n : Nodes)
        if (n.Name == name) return n.Image.get();
    return nullptr;
}
