// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_maps.h"

#include "u_data_files.h"
#include "u_data_surface.h"
#include "u_diag.h"
#include "u_regular_file.h"

#include <SDL/SDL_rotozoom.h>

#include <algorithm>
#include <cmath>
#include <glob.h>
#include <utility>

// Lists the playable map images and makes preview thumbnails. The list is rebuilt from a search
// for PNG files: the name's prefix decides the kind, files of neither kind are passed over
// silently, and the rest go through the name and header checks into either Maps or LeftOut.
// Thumbnails are scaled from images already loaded and do not touch the list.
TMapKind MapKind(const std::string& fileName)
{
    const std::string prefix = fileName.substr(0, 5);
    if (prefix == "back_") return MapBackground;
    if (prefix == "fore_") return MapForeground;
    return MapOther;
}

TMaps::TMaps() { setlist(); }

namespace {
// Why a map file cannot be played, or "".
std::string MapProblem(const std::string& directory, const std::string& fileName)
{
    if (!IsPlainName(fileName)) return "a name the match would not open";
    return ImageFileProblem(directory + fileName);
}
}

void TMaps::setlist()
{
    Maps.clear();
    LeftOut.clear();
    const std::string directory = DataPath("maps", "");
    const std::string pattern = directory + "*.png";
    glob_t found{};
    // A search that matches nothing also returns non-zero, so an empty directory ends here with
    // both lists empty.
    if (glob(pattern.c_str(), 0, nullptr, &found) != 0) {
        globfree(&found);
        DiagLine("u_data_maps/TMaps.setlist ERROR : cannot find first");
        return;
    }
    for (size_t i = 0; i < found.gl_pathc; ++i) {
        const std::string fileName = std::string(found.gl_pathv[i]).substr(directory.size());
        const TMapKind kind = MapKind(fileName);
        if (kind == MapOther) continue;
        const std::string problem = MapProblem(directory, fileName);
        if (problem.empty()) {
            // The 9 is the prefix's 5 characters plus the 4 of ".png": "fore_hill.png" has 13, so
            // 4 are kept, "hill". Prefix and pattern together ensure at least 9.
            Maps.push_back({fileName, kind, fileName.substr(5, fileName.size() - 9)});
        } else {
            DiagLine("u_data_maps: " + directory + fileName + " is left out of the list: " + problem + ".");
            LeftOut.push_back({fileName, problem});
        }
    }
    globfree(&found);
}

namespace {
SurfacePtr Thumbnail(SDL_Surface* image)
{
    if (image->w == 0 || image->h == 0) return CreateSurface(0, 0, false);
    // The larger ratio makes the image cover the box: 800 x 300 gives 0.25 and 0.5, so the
    // thumbnail is 400 x 150.
    const double zoom = std::max(200.0 / image->w, 150.0 / image->h);
    // The zoom keeps sizes in 16 bits: an image past the loader's limits, or a thin strip whose thumbnail
    // would be, gets an empty thumbnail rather than reaching it.
    const bool fits = ImageSizeProblem(image->w, image->h).empty() &&
        ImageSizeProblem(std::llround(image->w * zoom), std::llround(image->h * zoom)).empty();
    SurfacePtr scaled(fits ? rotozoomSurface(image, 0, zoom, SMOOTHING_ON) : nullptr);
    return scaled ? std::move(scaled) : CreateSurface(0, 0, false);
}
}

void MakeThumbnails(SDL_Surface* background, SDL_Surface* foreground, SurfacePtr& backThumb, SurfacePtr& foreThumb)
{
    backThumb = Thumbnail(background);
    foreThumb = Thumbnail(foreground);
}
