// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_widgets_preview.h"

#include "u_data_files.h"
#include "u_data_maps.h"
#include "u_physics_data.h"

#include <algorithm>

// Shows a terrain thumbnail over a background thumbnail. SetMaps looks both up by file name and,
// on a miss, loads, checks and scales the pair; Problem later reports what Note recorded. SetMaps
// only changes the pointers, so the view stays as it was until Draw runs.
TWidgetPreview::TWidgetPreview() : TWidgetBasic(200, 150) { Draw(); }

void TWidgetPreview::SetMaps(const std::string& terrain, const std::string& background)
{
    Back = BackCache.Find(background);
    Fore = ForeCache.Find(terrain);
    // MakeThumbnails works on the pair, so one missing thumbnail means loading both images again.
    if (Back && Fore) return;
    SurfacePtr backImage = LoadMapImage(background, ConvertOpaque);
    SurfacePtr foreImage = LoadMapImage(terrain, ConvertAlpha);
    Note(background, backImage.get(), false);
    Note(terrain, foreImage.get(), true);
    SurfacePtr backThumb, foreThumb;
    MakeThumbnails(backImage.get(), foreImage.get(), backThumb, foreThumb);
    // The raw pointer is taken before the SurfacePtr is handed to Add. If Add refuses, Back keeps
    // what Find gave, and Draw skips a null.
    SDL_Surface* scaled = backThumb.get();
    if (BackCache.Add(background, backThumb)) Back = scaled;
    scaled = foreThumb.get();
    if (ForeCache.Add(terrain, foreThumb)) Fore = scaled;
}

void TWidgetPreview::Note(const std::string& fileName, const SDL_Surface* loaded, bool terrain)
{
    // The loader gives a 0 x 0 image for a file it could not read; a real map has pixels.
    const char* problem = loaded->w == 0 || loaded->h == 0 ? "cannot be loaded"
        : terrain && !HasGround(loaded)                    ? "has no ground"
                                                           : nullptr;
    // A file can be loaded again with another partner, so only its first problem is recorded.
    if (problem && Problem(fileName).empty()) Problems.emplace_back(fileName, problem);
}

std::string TWidgetPreview::Problem(const std::string& fileName) const
{
    const auto found =
        std::find_if(Problems.begin(), Problems.end(), [&](const auto& p) { return p.first == fileName; });
    return found == Problems.end() ? "" : found->second;
}

void TWidgetPreview::Draw()
{
    SDL_Surface* s = Surface.get();
    // Both thumbnails cover the view; black shows only where an image failed to load.
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    for (SDL_Surface* image : {Back, Fore}) {
        if (!image) continue;
        // Centres a smaller thumbnail: one of 200 x 120 starts at y = (150 - 120) / 2 = 15.
        SDL_Rect at{static_cast<Sint16>((200 - image->w) / 2), static_cast<Sint16>((150 - image->h) / 2), 0, 0};
        SDL_BlitSurface(image, nullptr, s, &at);
    }
}

void TWidgetPreview::SetActive(bool active) { Active = active; }
