// SPDX-License-Identifier: GPL-3.0-or-later
// One labelled review picture of every generated image, lettered with the game's own
// small bitmap font.
#pragma once
#include <string>
#include <vector>

#include "art.h"

void writeContactSheet(const Output& out, const std::vector<Canvas>& fonts, const std::string& path);
