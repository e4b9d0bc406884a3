// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opens and reads files under a byte cap, reporting failures as a state instead of throwing.
// ReadRegularFile chains OpenRegularFile, which tests the opened descriptor rather than the name,
// and ReadOpenFile, which leaves closing to its caller.
int OpenRegularFile(const std::string& path, int folder)
{
    // Non-blocking, so that a FIFO planted at the name is turned away instead of waiting for a writer.
    const int fd = openat(folder, path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        // Set after close, which may change errno; ReadRegularFile turns this EINVAL into
        // NotRegular.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

TFileText ReadRegularFile(const std::string& path, size_t maxBytes, int folder)
{
    const int fd = OpenRegularFile(path, folder);
    if (fd < 0) {
        TFileText file;
        file.Error = errno;
        file.State = errno == ENOENT ? TFileState::Missing
            : errno == EINVAL        ? TFileState::NotRegular
                                     : TFileState::Unreadable;
        return file;
    }
    TFileText file = ReadOpenFile(fd, maxBytes);
    close(fd);
    return file;
}

TFileText ReadOpenFile(int fd, size_t maxBytes)
{
    TFileText file;
    file.State = TFileState::Whole;
    char buffer[16384];
    while (file.State == TFileState::Whole) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            file.Error = errno;
            file.State = TFileState::Unreadable;
        } else if (got == 0) {
            break;
        } else if (file.Text.size() + static_cast<size_t>(got) > maxBytes) {
            // Text never exceeds the cap, so the subtraction cannot wrap. With a cap of 20000,
            // reads of 16384 and 5000 bytes keep 3616 of the second and end as Cut; a file of
            // exactly 20000 stays Whole.
            file.Text.append(buffer, maxBytes - file.Text.size());
            file.State = TFileState::Cut;
        } else {
            file.Text.append(buffer, static_cast<size_t>(got));
        }
    }
    return file;
}

bool IsPlainName(const std::string& name)
{
    constexpr size_t LongestName = 255;
    // The two dots are refused anywhere, so "a..b.png" is turned away too.
    return name.size() <= LongestName && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
        name.find("..") == std::string::npos;
}
