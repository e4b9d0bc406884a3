// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_diag.h"

#include <cstdio>

namespace {
// A line carries names and values from outside input; a huge one is shown by its two ends.
constexpr size_t LongestLine = 1000, KeptHead = 600, KeptTail = 300;

std::string Shortened(const std::string& line)
{
    if (line.size() <= LongestLine) return line;
    return line.substr(0, KeptHead) + " [" + std::to_string(line.size() - KeptHead - KeptTail) + " bytes left out] " +
        line.substr(line.size() - KeptTail);
}
}

void DiagLine(const std::string& line)
{
    const std::string shown = Shortened(line);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
