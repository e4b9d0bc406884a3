// SPDX-License-Identifier: GPL-3.0-or-later
// The match set-up panel: background and terrain lists with a live preview, the numbers of teams,
// Vumps per team, computer teams and explosive boxes, and the computer's level for each of its teams.
// Everything is written into the settings as it changes; Play or Return hands over to the match, which
// is made from the settings by MatchSetupOf. Moving to a terrain that has a sky of its own name shows
// that sky. Without at least one background and one terrain in data/maps the panel still opens, but it
// says so and refuses to start.
#pragma once
#include "u_data_maps.h"
#include "u_data_match_setup.h"
#include "u_pref_base.h"
#include "u_widgets_basic_menu.h"
#include "u_widgets_button.h"
#include "u_widgets_level.h"
#include "u_widgets_numeric.h"
#include "u_widgets_packer.h"
#include "u_widgets_preview.h"

#include <array>
#include <memory>
#include <string>

class TPreferences;

// The match the settings describe, with map names that stay inside data/maps.
TMatchSetup MatchSetupOf(const TPreferences& preferences);

class TPanelGame : public TPrefBase {
public:
    // Where things sit on the panel's picture (800 x 600, its frame inside 90 to 559 from the top):
    // the title, the lists' labels, the lists and preview, the numbers, the levels, the buttons and three
    // lines of notice, all inside the frame.
    static constexpr int32_t LabelsY = 94;
    static constexpr int32_t PackerX = 50;
    static constexpr int32_t PackerY = 112;
    static constexpr int32_t MapsHeight = 200;
    // A number centres its caption over its buttons, which end 25 pixels above its bottom: the row shows
    // it from just above the caption to just below the buttons.
    static constexpr int32_t NumberHeight = 162;
    static constexpr int32_t NumberHidden = 64;
    static constexpr int32_t NumbersY = MapsHeight + 8;
    static constexpr int32_t NumbersHeight = NumberHeight - 25 - NumberHidden + 6;
    static constexpr int32_t LevelsY = NumbersY + NumbersHeight + 8;
    static constexpr int32_t LevelsHeight = TWidgetLevel::Height;
    static constexpr int32_t PackerHeight = LevelsY + LevelsHeight;
    static constexpr int32_t ButtonsY = PackerY + PackerHeight + 9;
    static constexpr int32_t NoticeY = ButtonsY + 48 + 6;
    static constexpr int32_t NoticeRows = 3;
    static constexpr int32_t FrameLeft = 40;
    static constexpr int32_t FrameWidth = 720;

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
    // The notice as it is drawn: broken into lines that fit the frame, at most NoticeRows of them.
    std::string ShownNotice() const;
    // Screen rectangles of the two lists' labels and of the notice's room.
    SDL_Rect LabelRect(const TWidgetBasicMenu& menu, const SDL_Surface& label) const;
    SDL_Rect NoticeRoom() const;

    std::unique_ptr<TMaps> Maps;
    TWidgetPreview* Preview;  // the widgets below are owned by the packers
    TWidgetBasicMenu* MapMenu;
    TWidgetBasicMenu* BackgroundMenu;
    TWidgetNumeric* TeamsNumeric;
    TWidgetNumeric* VumpsNumeric;
    TWidgetNumeric* AiNumeric;
    TWidgetNumeric* BoomBoxesNumeric;
    // The levels of teams 2, 3 and 4: team 1 is never the computer's.
    std::array<TWidgetLevel*, MaxTeams - 1> Levels;
    std::unique_ptr<TWidgetPacker> MainPacker;
    TWidgetPacker* MapsRow;
    TWidgetPacker* NumbersRow;
    TWidgetPacker* LevelsRow;
    std::unique_ptr<TWidgetButton> QuitButton;
    std::unique_ptr<TWidgetButton> PlayButton;
    SurfacePtr BackgroundLabel;
    SurfacePtr TerrainLabel;
    std::string Shown;  // the text of Notice
    SurfacePtr Notice;

protected:
    void Enter() override;
    bool DrawScreen() override;

private:
    bool HasSelection() const;
    void DrawNotice();
    void DrawLabels();
    void UpdateLevels();
    // The terrain the player has moved to brings its own sky, when there is one.
    void PairSky();
    int32_t PairedTerrain = -1;
};
