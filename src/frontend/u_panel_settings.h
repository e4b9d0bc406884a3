// SPDX-License-Identifier: GPL-3.0-or-later
// The settings panel: music, sounds, full screen and edge scrolling toggles and the resolution list,
// written into the preferences as they change. A new resolution or full-screen flag takes effect when
// the panel is left, when the display re-opens the window.
#pragma once
#include "u_pref_base.h"
#include "u_widgets_basic_menu.h"
#include "u_widgets_button.h"
#include "u_widgets_packer.h"

#include <memory>

class TPanelSettings : public TPrefBase {
public:
    TPanelSettings(TDisplay& display, TContext& context, TFont& font, TNoise& noise);

    void UpdateLayout() override;
    bool HandleEvent(const SDL_Event& event, uint8_t& action) override;
    void Draw() override;

    std::unique_ptr<TWidgetPacker> Packer;
    TWidgetBasicMenu* ResolutionMenu;  // owned by Packer
    std::unique_ptr<TWidgetButton> QuitButton;

protected:
    void Enter() override;
};
