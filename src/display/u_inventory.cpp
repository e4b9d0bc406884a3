// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_inventory.h"

#include "u_alpha_blit.h"
#include "u_data_events.h"
#include "u_data_files.h"
#include "u_data_font.h"
#include "u_data_surface.h"
#include "u_data_teams.h"
#include "u_info_bar.h"
#include "u_ticks.h"
#include "u_window.h"

namespace {
// Slides, paints and hit-tests the weapon panel. Rect holds its resting place and X its moving
// left edge; the icon squares used for drawing and for the mouse both come from X, so they agree
// during a slide. Toggle only sets the direction and restarts the clock, and Draw advances the
// slide before it paints. HandleEvent turns a click into Selected and a mouse move into a new
// label.
constexpr int32_t IconColumns = 4;
constexpr int32_t IconPitch = 52;  // from one icon to the next, across and down
constexpr int32_t GridMargin = 20;
// Under the grid, with one cell height of the small font: a gap, the label's two lines and the 20
// pixels under them.
constexpr int32_t LabelRoom = 72;
}

int32_t InventoryHeight(int32_t weapons, int32_t cellHeight)
{
    // Rounds up to whole rows: 13 weapons give (13 + 3) / 4 = 4 rows, and with cells 12 high the
    // panel is 12 + 20 + 208 + 72 = 312 pixels.
    const int32_t rows = (weapons + IconColumns - 1) / IconColumns;
    return cellHeight + GridMargin + rows * IconPitch + LabelRoom;
}

std::string MunitionLabel(const std::string& weaponLabel, int32_t count)
{
    if (count < 0) return weaponLabel + "\n(no limit)";
    if (count == 0) return weaponLabel + "\n(no more)";
    return weaponLabel + "\n(" + std::to_string(count) + " left)";
}

TInventory::TInventory(TDisplay& display, TFont& font, TTeamsManager& teams)
    : Display(display), Font(font), Teams(teams)
{
    for (int32_t i = 0; i < WeaponCount; ++i) Icons[i] = LoadWeaponIcon(static_cast<TWeaponId>(i));
    const SDL_Surface* screen = display.Screen;
    // The closed position, equal to Rect.x + InventoryWidth, to match the initial state InvHidden.
    X = screen->w;
    Cross = LoadGameImage("weapons-min-cross.png");
    const int32_t height = InventoryHeight(WeaponCount, font.CellSize(FontSmall).h);
    Rect = SDL_Rect{static_cast<Sint16>(screen->w - InventoryWidth), static_cast<Sint16>(screen->h / 2 - height / 2),
                    static_cast<Uint16>(InventoryWidth), static_cast<Uint16>(height)};
    Panel = CreateSurface(InventoryWidth, height, true);
    SDL_FillRect(Panel.get(), nullptr, PanelColor);
    RoundCorners(Panel.get(), 6);
    // Draw reads the label's size even before any weapon has been hovered, so an empty surface
    // stands in until then.
    Label = CreateSurface(0, 0, true);
}

void TInventory::Toggle()
{
    // A toggle in mid-slide turns the panel round from where it is, since X is left alone.
    State = (State == InvHidden || State == InvClosing) ? InvOpening : InvClosing;
    SlideSteps.Start(Ticks());
}

SDL_Rect TInventory::IconRect(int32_t i) const
{
    // Icon 6 is in column 2 of row 1, so it lies at X + 124 and Rect.y + 72.
    return SDL_Rect{static_cast<Sint16>(X + GridMargin + IconPitch * (i % IconColumns)),
                    static_cast<Sint16>(Rect.y + GridMargin + IconPitch * (i / IconColumns)), 32, 32};
}

SDL_Rect TInventory::PanelRect() const { return SDL_Rect{static_cast<Sint16>(X), Rect.y, Rect.w, Rect.h}; }

int32_t TInventory::Count(int32_t weapon) const
{
    // Without a current team each count is 0, so all icons are crossed out.
    const TTeam* team = Teams.GetCurrentTeam();
    return team ? team->Munitions[weapon] : 0;
}

void TInventory::Slide()
{
    const bool moving = State == InvOpening || State == InvClosing;
    // At rest a single pass runs, which pins an open panel's X to Rect.x.
    for (int32_t steps = moving ? SlideSteps.Advance(Ticks()) : 1; steps > 0; --steps) SlideStep();
}

void TInventory::SlideStep()
{
    switch (State) {
    case InvShown: X = Rect.x; break;
    case InvOpening:
        X -= InventorySlide;
        // The width of 228 is not a multiple of 20: eleven steps cover 220 pixels, and the twelfth
        // would overshoot, so X is clamped and the slide ends.
        if (X <= Rect.x) {
            X = Rect.x;
            State = InvShown;
        }
        break;
    case InvClosing:
        X += InventorySlide;
        if (X >= Rect.x + InventoryWidth) {
            X = Rect.x + InventoryWidth;
            State = InvHidden;
        }
        break;
    case InvHidden: break;
    }
}

void TInventory::ShowLabel(int32_t weapon)
{
    LabelWeapon = weapon;
    LabelCount = Count(weapon);
    Label = Font.RenderText(MunitionLabel(WeaponLabel(static_cast<TWeaponId>(weapon)), LabelCount), FontSmall, 0);
}

void TInventory::Draw()
{
    if (State == InvHidden) return;
    Slide();
    // The text is rendered again only when the count differs from the one it was made for, not at
    // every frame.
    if (LabelWeapon >= 0 && Count(LabelWeapon) != LabelCount) ShowLabel(LabelWeapon);
    SDL_Surface* screen = Display.Screen;
    SDL_Rect at{static_cast<Sint16>(X), Rect.y, 0, 0};
    BlitAlpha(Panel.get(), nullptr, screen, &at);
    for (int32_t i = 0; i < WeaponCount; ++i) {
        SDL_Rect icon = IconRect(i);
        BlitAlpha(Icons[i].get(), nullptr, screen, &icon);
        // The square is worked out again because the blit before it was given the rectangle by
        // pointer and could have changed it.
        icon = IconRect(i);
        if (Count(i) == 0) BlitAlpha(Cross.get(), nullptr, screen, &icon);
    }
    at = SDL_Rect{static_cast<Sint16>(X + (InventoryWidth - Label->w) / 2),
                  static_cast<Sint16>(Rect.y + Panel->h - 20 - Label->h), 0, 0};
    BlitAlpha(Label.get(), nullptr, screen, &at);
}

bool TInventory::HandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        for (int32_t i = 0; i < WeaponCount; ++i) {
            if (!PointInRect(event.button.x, event.button.y, 0, IconRect(i))) continue;
            Selected = static_cast<TWeaponId>(i);
            Toggle();
            return true;
        }
        return false;
    }
    if (event.type == SDL_MOUSEMOTION) {
        for (int32_t i = 0; i < WeaponCount; ++i)
            if (PointInRect(event.motion.x, event.motion.y, 0, IconRect(i))) ShowLabel(i);
    }
    return false;
}
