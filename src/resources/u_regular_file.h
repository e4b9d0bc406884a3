// SPDX-License-Identifier: GPL-3.0-or-later
// Files that come from outside the program (settings, credits, images, voices): only regular files are
// opened, without blocking on a FIFO or a device, and never read past a cap.
#pragma once
#include <cstddef>
#include <fcntl.h>
#include <string>

enum class TFileState { Missing, NotRegular, Unreadable, Whole, Cut };

struct TFileText {
    TFileState State = TFileState::Missing;
    std::string Text;  // at most the cap asked for
    int Error = 0;     // errno of a failed open or read
};

// Opens a regular file for reading; -1 with errno set otherwise (EINVAL for a FIFO, a device, a folder).
// A relative path is taken from the open folder given, the working directory by default.
int OpenRegularFile(const std::string& path, int folder = AT_FDCWD);
TFileText ReadRegularFile(const std::string& path, size_t maxBytes, int folder = AT_FDCWD);
// Reads a file already opened (and checked by the caller) from where it stands, within the cap; fd stays open.
TFileText ReadOpenFile(int fd, size_t maxBytes);

// A name from outside input names a file right inside its data folder: no path separator, no "..",
// no longer than a file name may be. The empty name is plain (it names no file, and fails to load).
bool IsPlainName(const std::string& name);
