// SPDX-License-Identifier: GPL-3.0-or-later
// The terrains of data/maps (fore_*.png), by name in order, for the soaks that play every one of them.
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

inline std::vector<std::string> ShippedTerrains()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("data/maps", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("fore_", 0) == 0 && entry.path().extension() == ".png") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
