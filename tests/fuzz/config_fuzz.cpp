// SPDX-License-Identifier: GPL-3.0-or-later
// Coverage-guided fuzzing of the settings reader: any bytes as config.txt, read, written back, read again.
// The fields stay in their ranges, what is written reads back to the same file, and a file without CR reads
// the same with its LF line ends turned into CR LF.
#include "u_data_preferences.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {
void EnterScratch()
{
    static bool entered = false;
    if (entered) return;
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/fracassor-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) std::abort();
    entered = true;
}

std::string Slurp(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const char* path, const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// The file that Save writes for the given settings text.
std::string WrittenFor(const std::string& text)
{
    Write(TPreferences::FileName, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    TPreferences p;
    p.Save();
    return Slurp(TPreferences::FileName);
}

std::string WithCrLf(const uint8_t* data, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') text += '\r';
        text += static_cast<char>(data[i]);
    }
    return text;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterScratch();
    Write(TPreferences::FileName, data, size);
    TPreferences first;
    if (first.NbTeams < 1 || first.NbTeams > 4 || first.NbVumps < 1 || first.NbVumps > 300 || first.NbAi < 0 ||
        first.NbAi > 3 || first.NbExplosifs < 0 || first.NbExplosifs > 100 || first.NetPort < 0 ||
        first.NetPort > 65535 || first.Resolution >= ResolutionCount)
        std::abort();
    first.Save();
    const std::string written = Slurp(TPreferences::FileName);
    TPreferences second;
    second.Save();
    // A computer-team count not below the team count is dropped on reading, by design; all else round-trips.
    if (first.NbAi < first.NbTeams && Slurp(TPreferences::FileName) != written) std::abort();
    if ((size == 0 || std::memchr(data, '\r', size) == nullptr) && WrittenFor(WithCrLf(data, size)) != written)
        std::abort();
    return 0;
}
