// SPDX-License-Identifier: GPL-3.0-or-later
// Coverage-guided fuzzing of credits picture names: the input is the argument of an "#Img:" line. A picture
// is planted outside data/credits and one inside; a name that is not plain is never opened (the picture is
// empty and the name is what the file said, cut to the line cap), and a plain name opens only data/credits.
#include "fuzz_scratch.h"
#include "u_data_credits.h"
#include "u_data_files.h"
#include "u_regular_file.h"
#include "u_test_png.h"

#include <filesystem>
#include <sstream>

namespace {
// A 2 x 3 picture outside the credits folder and a 1 x 1 one inside.
void Plant()
{
    std::filesystem::create_directories("data/credits");
    WritePng("outside.png", 2, 3);
    WritePng("data/credits/inside.png", 1, 1);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::QuietStdout();
    fuzz::EnterScratch();
    fuzz::OpenVideo();
    Plant();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string name(reinterpret_cast<const char*>(data), size);
    name = name.substr(0, name.find_first_of("\r\n"));
    std::istringstream in("#Img:" + name + "\n");
    TFramesManager frames;
    frames.Clear();
    frames.Parse(in);
    if (!frames.First) std::abort();
    const std::string& img = frames.First->Img;
    if (img != name.substr(0, TFramesManager::MaxLineBytes - 5)) std::abort();
    SurfacePtr picture = LoadCreditsImage(img);
    if (!picture) std::abort();
    if (!IsPlainName(img) && picture->w != 0) std::abort();
    if (picture->w == 2) std::abort();  // the picture outside data/credits
    return 0;
}
