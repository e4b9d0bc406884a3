// SPDX-License-Identifier: GPL-3.0-or-later
// The weapon panel that slides in from the right edge, 20 pixels per frame: every weapon's icon in a
// grid four wide, a cross over the weapons the current team has run out of, and the name and remaining
// count of the weapon under the mouse, kept up to date with the count while it stays. A click on an
// icon chooses that weapon and sends the panel away.
#pragma once
#include "u_data_weapons.h"
#include "u_sdl_handles.h"
#include "u_step_clock.h"

#include <array>
#include <cstdint>
#include <string>

class TDisplay;
class TFont;
class TTeamsManager;

enum TInventoryState : uint8_t { InvShown = 0, InvHidden = 1, InvOpening = 2, InvClosing = 3 };

constexpr int32_t InventoryWidth = 228;
constexpr int32_t InventorySlide = 20;

// The panel's height for so many weapons and the small font's cell height: the grid grows by a row of
// icons for every four weapons, and the label keeps its room under the last row.
int32_t InventoryHeight(int32_t weapons, int32_t cellHeight);

// The hovering description of a weapon for a munition count (-1 unlimited).
std::string MunitionLabel(const std::string& weaponLabel, int32_t count);

class TInventory {
public:
    TInventory(TDisplay& display, TFont& font, TTeamsManager& teams);
    TInventory(const TInventory&) = delete;
    TInventory& operator=(const TInventory&) = delete;

    void Toggle();
    void Draw();
    // True when an icon was clicked; Selected then names its weapon.
    bool HandleEvent(const SDL_Event& event);
    // The screen square of icon i at the panel's current place.
    SDL_Rect IconRect(int32_t i) const;
    // The panel's rectangle at its current place, for keeping clicks from the map.
    SDL_Rect PanelRect() const;
    // Moves the panel along its slide: 20 pixels per 50 ms step of the real clock since the last frame.
    void Slide();

    TDisplay& Display;
    TFont& Font;
    TTeamsManager& Teams;
    TInventoryState State = InvHidden;
    std::array<SurfacePtr, WeaponCount> Icons;
    int32_t X = 0;
    SurfacePtr Cross;
    SurfacePtr Panel;
    SurfacePtr Label;
    SDL_Rect Rect{0, 0, 0, 0};
    TWeaponId Selected = 0;
    TStepClock SlideSteps;

private:
    void SlideStep();
    int32_t Count(int32_t weapon) const;
    // The label of the hovered weapon for its count now.
    void ShowLabel(int32_t weapon);
    // The weapon and the count the label was made for (-1: no weapon hovered yet).
    int32_t LabelWeapon = -1;
    int32_t LabelCount = 0;
};
