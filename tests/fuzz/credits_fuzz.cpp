// SPDX-License-Identifier: GPL-3.0-or-later
// Coverage-guided fuzzing of the credits reader: any bytes as data/credits/credits.txt, read into frames,
// then laid out frame after frame by the credits screen, which renders the titles and texts.
// The list is well formed, every text line ends with a line feed, a file without CR reads the same with CR LF
// line ends, and nothing crashes.
#include "u_credits_screen.h"
#include "u_data_context.h"
#include "u_data_credits.h"
#include "u_data_font.h"
#include "u_sound.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The game folder: data/ links every source data folder but credits/, which holds only the file under test:
// decoding the real pictures would take most of the time, and a picture that fails keeps the layout busy.
void EnterScratch()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/fracassor-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) std::abort();
    const fs::path source = FRACASSOR_SOURCE_DATA;
    fs::create_directories("data/credits");
    for (const fs::directory_entry& e : fs::directory_iterator(source))
        if (e.path().filename() != "credits") fs::create_directory_symlink(e.path(), "data" / e.path().filename());
}

struct TShared {
    TContext Context;
    TDisplay Display{*Context.Preferences};
    TFont Font;
    TNoise Noise{*Context.Preferences};
};
TShared* Shared = nullptr;

void Write(const char* path, const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

void CheckFrames(const TFramesManager& frames, size_t size)
{
    size_t count = 0;
    for (const TFrame* f = frames.First.get(); f; f = f->Next.get()) {
        if (!f->Text.empty() && f->Text.back() != '\n') std::abort();
        if (++count > size + 1) std::abort();
    }
}

bool SameFrames(const TFrame* a, const TFrame* b)
{
    for (; a && b; a = a->Next.get(), b = b->Next.get())
        if (a->Title != b->Title || a->Img != b->Img || a->Text != b->Text) return false;
    return !a && !b;
}

void CheckCrLf(const TFramesManager& frames, const uint8_t* data, size_t size)
{
    if (size && std::memchr(data, '\r', size)) return;
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') text += '\r';
        text += static_cast<char>(data[i]);
    }
    std::istringstream in(text);
    TFramesManager crLf;
    crLf.Clear();
    crLf.Parse(in);
    if (!SameFrames(frames.First.get(), crLf.First.get())) std::abort();
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The "Loading ... failed." lines of unnamed pictures would flood the fuzzer's own report.
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) std::abort();
    EnterScratch();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) std::abort();
    Shared = new TShared;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Write("data/credits/credits.txt", data, size);
    const TFramesManager frames;
    CheckFrames(frames, size);
    CheckCrLf(frames, data, size);
    TCreditsScreen screen(Shared->Display, Shared->Context, Shared->Font, Shared->Noise);
    while (screen.CurrentFrame) screen.NextFrame();
    return 0;
}
