// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_str.h"

// Checks skip and count first, because substr throws for a skip past the end.
std::string StrSlice(const std::string& s, int skip, int count)
{
    if (skip < 0 || count <= 0 || static_cast<size_t>(skip) >= s.size()) return "";
    return s.substr(static_cast<size_t>(skip), static_cast<size_t>(count));
}
