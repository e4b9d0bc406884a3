// SPDX-License-Identifier: GPL-3.0-or-later
// Coverage-guided fuzzing of the image paths that take their sizes from a file: any bytes as an image,
// loaded with every conversion code, then made into a map thumbnail, cut into a frame strip and used as a
// font. The loader never returns no image, never one past its limits, and what it accepts from the header
// it may still fail to decode; nothing crashes and nothing is allocated past the limits.
#include "fuzz_scratch.h"
#include "u_data_files.h"
#include "u_data_font.h"
#include "u_data_maps.h"
#include "u_frame_strip.h"

namespace {
void CheckImage(const SDL_Surface* image)
{
    if (!image) std::abort();
    if (image->w > MaxImageSide || image->h > MaxImageSide) std::abort();
    if (int64_t{image->w} * image->h > MaxImagePixels) std::abort();
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::QuietStdout();
    fuzz::EnterScratch();
    fuzz::OpenVideo();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteBytes("image.png", data, size);
    const bool accepted = ImageFileProblem("image.png").empty();
    for (int code : {ConvertNone, ConvertOpaque, ConvertAlpha}) {
        SurfacePtr image = LoadImage("image.png", code);
        CheckImage(image.get());
        if (!accepted && image->w != 0) std::abort();  // refused from the header, yet decoded
    }
    SurfacePtr image = LoadImage("image.png", ConvertAlpha);
    SurfacePtr backThumb, foreThumb;
    MakeThumbnails(image.get(), image.get(), backThumb, foreThumb);
    CheckImage(backThumb.get());
    CheckImage(foreThumb.get());
    for (int32_t count : {1, 3, 8})
        for (const SurfacePtr& frame : CutFrames(image.get(), count)) CheckImage(frame.get());
    static TFont* font = new TFont;
    font->Medium = std::move(image);
    const std::string text(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
    CheckImage(font->RenderText(text, FontMedium, 0).get());
    return 0;
}
