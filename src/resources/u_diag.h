// SPDX-License-Identifier: GPL-3.0-or-later
// Diagnostic lines: one line on standard output each, flushed at once so that a crash loses none. A line
// longer than a thousand bytes keeps only its beginning and its end.
#pragma once
#include <string>

void DiagLine(const std::string& line);
