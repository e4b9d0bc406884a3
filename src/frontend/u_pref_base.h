// SPDX-License-Identifier: GPL-3.0-or-later
// The common ground of the two panels: the centred panel picture with the title "Settings", and
// leaving on Escape or when the window is closed. A panel's frame draws it before its events.
#pragma once
#include "u_data_basicscreen.h"

#include <SDL/SDL.h>

class TPrefBase : public TBasicScreen {
public:
    TPrefBase(TDisplay& display, TContext& context, TFont& font, TNoise& noise);

    virtual void UpdateLayout();
    // False when the event ends the panel; action then holds the code to return.
    virtual bool HandleEvent(const SDL_Event& event, uint8_t& action);
    // Clears the screen, places everything (UpdateLayout) and draws the picture and the title.
    virtual void Draw();

    SurfacePtr Background;
    SurfacePtr Title;
    SDL_Rect BackgroundPos{0, 0, 0, 0};
    SDL_Rect TitlePos{0, 0, 0, 0};

protected:
    void BeginFrame() override;
    bool ScreenEvent(const SDL_Event& event, bool repeated) override;
    bool DrawScreen() override;
};
