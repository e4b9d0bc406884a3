// SPDX-License-Identifier: GPL-3.0-or-later
// A 200 x 150 view of a terrain over a background. Scaled images are kept by file name, so scrolling
// back to a map already seen costs no loading.
#pragma once
#include "u_data_imgloader.h"
#include "u_widgets_basic.h"

#include <string>
#include <utility>
#include <vector>

class TWidgetPreview : public TWidgetBasic {
public:
    TWidgetPreview();

    void SetMaps(const std::string& terrain, const std::string& background);
    // Why no match can be played on a map file that SetMaps met ("cannot be loaded", "has no ground"),
    // or "" when one can.
    std::string Problem(const std::string& fileName) const;
    void Draw() override;
    // Never faded.
    void SetActive(bool active) override;

    TImgLoader ForeCache;
    TImgLoader BackCache;
    SDL_Surface* Fore = nullptr;  // owned by ForeCache
    SDL_Surface* Back = nullptr;  // owned by BackCache

private:
    std::vector<std::pair<std::string, std::string>> Problems;  // file name, problem
    void Note(const std::string& fileName, const SDL_Surface* loaded, bool terrain);
};
