// SPDX-License-Identifier: GPL-3.0-or-later
// Coverage-guided fuzzing of the map list: the input names files (one a line) put in data/maps, each made a
// small PNG, a file that only declares a huge size, garbage or a FIFO by the first byte of its line. Every
// listed map has a plain name the match opens as it stands, its kind's prefix and a header the loader
// accepts; every other back_/fore_ file is reported as left out; nothing blocks or crashes.
#include "fuzz_scratch.h"
#include "u_data_files.h"
#include "u_data_maps.h"
#include "u_regular_file.h"

#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
const unsigned char SmallPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                                  0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                                  0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
                                  0x9c, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01, 0x7a, 0x5e, 0xab, 0x3f,
                                  0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const unsigned char HugeHeader[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00,
                                    0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x3e, 0x80, 0x00, 0x00,
                                    0x3e, 0x80, 0x08, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Makes one file of the given name; false when the name cannot be a file name here.
bool Plant(const std::string& name, unsigned char how)
{
    if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) return false;
    const std::string path = "data/maps/" + name;
    switch (how % 4) {
    case 0: fuzz::WriteBytes(path, SmallPng, sizeof SmallPng); break;
    case 1: fuzz::WriteBytes(path, HugeHeader, sizeof HugeHeader); break;
    case 2: fuzz::WriteBytes(path, name.data(), name.size()); break;
    default: return mkfifo(path.c_str(), 0644) == 0;
    }
    return true;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::QuietStdout();
    fuzz::EnterScratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fs::remove_all("data");
    fs::create_directories("data/maps");
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::set<std::string> planted;
    for (size_t start = 0; start < input.size();) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string line = input.substr(start, end - start);
        const std::string name = line.empty() ? "" : line.substr(1);
        if (!name.empty() && !planted.count(name) && Plant(name, static_cast<unsigned char>(line[0])))
            planted.insert(name);
        start = end + 1;
    }
    const TMaps maps;
    std::set<std::string> seen;
    for (const TMapEntry& e : maps.Maps) {
        if (!IsPlainName(e.FileName) || SafeMapName(e.FileName, "") != e.FileName) std::abort();
        if (MapKind(e.FileName) != e.Kind || e.Kind == MapOther) std::abort();
        if (!ImageFileProblem("data/maps/" + e.FileName).empty()) std::abort();
        if (e.Name != e.FileName.substr(5, e.FileName.size() - 9)) std::abort();
        if (!seen.insert(e.FileName).second) std::abort();
    }
    for (const TLeftOutMap& m : maps.LeftOut)
        if (m.Reason.empty() || !seen.insert(m.FileName).second) std::abort();
    for (const std::string& name : planted) {
        const bool png = name.size() >= 4 && name.compare(name.size() - 4, 4, ".png") == 0;
        if (png && MapKind(name) != MapOther && !seen.count(name)) std::abort();
    }
    return 0;
}
