// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_frame_strip.h"

#include "u_data_blitlayer.h"
#include "u_data_files.h"
#include "u_data_surface.h"

std::vector<SurfacePtr> CutFrames(SDL_Surface* strip, int32_t count)
{
    std::vector<SurfacePtr> frames;
    // The count must not be zero. Rows left over by the division are dropped: a strip 100 high cut
    // in 6 gives frames of 16 and ignores the last 4 rows.
    const int32_t height = strip->h / count;
    for (int32_t i = 0; i < count; ++i) {
        SurfacePtr frame = CreateSurface(strip->w, height, true);
        SDL_FillRect(frame.get(), nullptr, SDL_MapRGBA(frame->format, 0, 0, 0, 0));
        const SDL_Rect band{0, static_cast<Sint16>(i * height), static_cast<Uint16>(strip->w),
                            static_cast<Uint16>(height)};
        BlitLayer(strip, &band, frame.get(), nullptr);
        frames.push_back(std::move(frame));
    }
    return frames;
}

std::vector<SurfacePtr> LoadFrames(const std::string& gameImage, int32_t count)
{
    // The strip is freed on return, which is fine because the frames are copies.
    SurfacePtr strip = LoadGameImage(gameImage);
    return CutFrames(strip.get(), count);
}
