// SPDX-License-Identifier: GPL-3.0-or-later
// Slicing of texts: the characters after the first `skip`, at most `count` of them.
#pragma once
#include <string>

std::string StrSlice(const std::string& s, int skip, int count);
