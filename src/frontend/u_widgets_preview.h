// A 200 x 150 view of a terrain over a background. Scaled images are kept by file name, so scrolling
// back to a map already seen costs no loading.
#pragma once
#include "u_data_imgloader.h"
#include "u_widgets_basic.h"

#include <string>
#include <vector>

class TWidgetPreview : public TWidgetBasic {
public:
    TWidgetPreview();

    void SetMaps(const std::string& terrain, const std::string& background);
    // False for a map file that failed to load when SetMaps last met it (no match can be played on it).
    bool Loads(const std::string& fileName) const;
    void Draw() override;
    // Never faded.
    void SetActive(bool active) override;

    TImgLoader ForeCache;
    TImgLoader BackCache;
    SDL_Surface* Fore = nullptr;  // owned by ForeCache
    SDL_Surface* Back = nullptr;  // owned by BackCache

private:
    std::vector<std::string> Unloadable;
    void Note(const std::string& fileName, const SDL_Surface* loaded);
};
