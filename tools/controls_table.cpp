// SPDX-License-Identifier: GPL-3.0-or-later
// The game's list of controls as the README's tables: printed, written to a file (the manual page is
// made from it), or put into the README between its marker lines.
// Usage: fracassor_controls [--write FILE | --update README.md]
#include "u_controls_table.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {
bool WriteFile(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

int Update(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string readme = text.str();
    if (!in || !SpliceControls(readme)) {
        std::cerr << path << " has no lines \"" << ControlsBegin << "\" and \"" << ControlsEnd << "\"\n";
        return 1;
    }
    if (WriteFile(path, readme)) return 0;
    std::cerr << "could not write " << path << "\n";
    return 1;
}
}

int main(int argc, char** argv)
{
    if (argc == 1) {
        std::cout << ControlsMarkdown();
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--update") == 0) return Update(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        if (WriteFile(argv[2], ControlsMarkdown())) return 0;
        std::cerr << "could not write " << argv[2] << "\n";
        return 1;
    }
    std::cerr << "usage: " << argv[0] << " [--write FILE | --update README.md]\n";
    return 2;
}
