// Diagnostic lines: one line on standard output each, flushed at once so that a crash loses none.
#pragma once
#include <string>

void DiagLine(const std::string& line);
