// The first screen until the menus exist: the main menu's picture, left with Escape or by closing.
#pragma once
#include "u_data_basicscreen.h"

class TPlainScreen : public TBasicScreen {
public:
    TPlainScreen(TDisplay& display, TContext& context, TFont& font, TNoise& noise);
    uint8_t Run() override;

private:
    SurfacePtr Background;
};
