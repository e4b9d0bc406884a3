// SPDX-License-Identifier: GPL-3.0-or-later
// The match set-up panel: background and terrain lists with a live preview, the numbers of teams,
// Vumps per team, computer teams and explosive boxes. Everything is written into the preferences as
// it changes; Play or Return hands over to the match. Without at least one background and one terrain
// in data/maps the panel still opens, but it says so and refuses to start.
#pragma once
#include "u_data_maps.h"
#include "u_pref_base.h"
#include "u_widgets_basic_menu.h"
#include "u_widgets_button.h"
#include "u_widgets_numeric.h"
#include "u_widgets_packer.h"
#include "u_widgets_preview.h"

#include <memory>
#include <string>

class TPanelGame : public TPrefBase {
public:
    TPanelGame(TDisplay& display, TContext& context, TFont& font, TNoise& noise);

    void UpdateLayout() override;
    bool HandleEvent(const SDL_Event& event, uint8_t& action) override;
    void Draw() override;
    void FillMapMenus();
    void ApplyMaps(const std::string& terrain, const std::string& background);
    // A match needs a background and a terrain, both of which load, and ground on the terrain.
    bool CanStart() const;
    // Why Play is refused, or "" when it is not.
    std::string StartProblem() const;
    // The lines under the buttons: why Play is refused, and which map files were left out of the lists.
    std::string NoticeText() const;

    std::unique_ptr<TMaps> Maps;
    TWidgetPreview* Preview;  // the widgets below are owned by the packers
    TWidgetBasicMenu* MapMenu;
    TWidgetBasicMenu* BackgroundMenu;
    TWidgetNumeric* TeamsNumeric;
    TWidgetNumeric* VumpsNumeric;
    TWidgetNumeric* AiNumeric;
    TWidgetNumeric* BoomBoxesNumeric;
    std::unique_ptr<TWidgetPacker> MainPacker;
    TWidgetPacker* MapsRow;
    TWidgetPacker* NumbersRow;
    std::unique_ptr<TWidgetButton> QuitButton;
    std::unique_ptr<TWidgetButton> PlayButton;
    std::string Shown;  // the text of Notice
    SurfacePtr Notice;

protected:
    void Enter() override;
    bool DrawScreen() override;

private:
    bool HasSelection() const;
    void DrawNotice();
};
