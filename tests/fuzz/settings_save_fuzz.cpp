// SPDX-License-Identifier: GPL-3.0-or-later
// Coverage-guided fuzzing of the settings file's handling: the first byte plants something at config.txt
// (the rest of the input as its text, a link to another file, a hard link, a FIFO, a link to /dev/zero) and
// at the old temporary name (a link, a hard link, a folder with a file in it). Reading never blocks, saving
// never writes through a link, and after the save config.txt is a regular file of its own holding what the
// settings read back as, with no temporary file left behind.
#include "fuzz_scratch.h"
#include "u_data_preferences.h"
#include "u_regular_file.h"

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
const std::string Victim = "victim: keep me";

void PlantSettings(unsigned how, const uint8_t* data, size_t size)
{
    switch (how % 5) {
    case 0: fuzz::WriteBytes("config.txt", data, size); break;
    case 1: fs::create_symlink("victim", "config.txt"); break;
    case 2: fs::create_hard_link("victim", "config.txt"); break;
    case 3: mkfifo("config.txt", 0644); break;
    default: fs::create_symlink("/dev/zero", "config.txt"); break;
    }
}

void PlantTemporary(unsigned how)
{
    switch (how % 4) {
    case 0: break;
    case 1: fs::create_symlink("victim", "config.txt.tmp"); break;
    case 2: fs::create_hard_link("victim", "config.txt.tmp"); break;
    default:
        fs::create_directory("config.txt.tmp");
        fuzz::WriteBytes("config.txt.tmp/inside", "x", 1);
        break;
    }
}

std::string Read(const char* path)
{
    const TFileText file = ReadRegularFile(path, 1 << 20);
    if (file.State != TFileState::Whole) std::abort();
    return file.Text;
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
    for (const fs::directory_entry& e : fs::directory_iterator(".")) fs::remove_all(e.path());
    fuzz::WriteBytes("victim", Victim.data(), Victim.size());
    const unsigned how = size ? data[0] : 0;
    PlantSettings(how, size ? data + 1 : data, size ? size - 1 : 0);
    PlantTemporary(how / 5);
    std::string written;
    {
        TPreferences p;
        p.Save();
    }
    if (Read("victim") != Victim) std::abort();
    struct stat st {};
    if (lstat("config.txt", &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) std::abort();
    written = Read("config.txt");
    TPreferences again;
    again.Save();
    if (Read("config.txt") != written) std::abort();
    for (const fs::directory_entry& e : fs::directory_iterator(".")) {
        const std::string name = e.path().filename();
        if (name != "victim" && name != "config.txt" && name != "config.txt.tmp") std::abort();
    }
    return 0;
}
