// SPDX-License-Identifier: GPL-3.0-or-later
// What the frame benchmark and the match screen's soak share: a fresh folder to run in, linking the
// real data/, since a match writes its settings file where it runs. Left and removed on destruction
// (the link goes, not the data).
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class TScratchFolder {
public:
    TScratchFolder()
    {
        char cwd[4096];
        char dir[] = "/tmp/fracassor-run-XXXXXX";
        if (!getcwd(cwd, sizeof cwd) || !mkdtemp(dir)) return;
        Previous = cwd;
        Dir = dir;
        Ready = symlink((Previous + "/data").c_str(), (Dir + "/data").c_str()) == 0 && chdir(dir) == 0;
    }
    ~TScratchFolder()
    {
        if (Dir.empty()) return;
        if (chdir(Previous.c_str()) != 0) return;
        std::error_code ignored;
        std::filesystem::remove_all(Dir, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    bool Ready = false;

private:
    std::string Previous, Dir;
};
