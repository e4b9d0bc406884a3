// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_panel_settings.h"

#include "u_data_context.h"
#include "u_data_surface.h"
#include "u_widgets_binary.h"

// Lets the player change the preferences in place: a toggle writes through a pointer to its flag,
// while the resolution is copied from the list after every event. The packer owns and arranges
// these widgets; Quit stands outside it, so it is placed, tested and blitted on its own.
// UpdateLayout runs from within the base's Draw, before the widgets are blitted.
TPanelSettings::TPanelSettings(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : TPrefBase(display, context, font, noise), Packer(std::make_unique<TWidgetPacker>(700, 2, 3, 450)),
      QuitButton(std::make_unique<TWidgetButton>(150, 48, "cancel.png", "Quit", font))
{
    TPreferences& p = *Context.Preferences;
    // The toggle keeps this address and writes through it, so the preferences must outlive the
    // panel.
    Packer->Add(std::make_unique<TWidgetBinary>(150, 160, "options-items-music.png", "Music", &p.ActiveMusic, font));
    Packer->Add(std::make_unique<TWidgetBinary>(150, 160, "options-items-sounds.png", "Sounds", &p.ActiveSounds, font));
    Packer->Add(
        std::make_unique<TWidgetBinary>(150, 160, "options-items-fullscreen.png", "Fullscreen", &p.Fullscreen, font));
    Packer->Add(
        std::make_unique<TWidgetBinary>(150, 160, "options-items-scrolling.png", "Scrolling", &p.Scrolling, font));
    auto resolutions = std::make_unique<TWidgetBasicMenu>(200, 200, 0, 0, FontSmall, font);
    // The item's code is the enum value itself, so HandleEvent can cast the selected code straight
    // back.
    for (int32_t i = 0; i < ResolutionCount; ++i)
        resolutions->AddItem(ResolutionToStr(static_cast<TResolution>(i)), i, CreateSurface(0, 0, false));
    resolutions->SelectCode(p.Resolution);
    // Taken before the move, which leaves the local pointer null.
    ResolutionMenu = resolutions.get();
    Packer->Add(std::move(resolutions));
}

void TPanelSettings::UpdateLayout()
{
    TPrefBase::UpdateLayout();
    Packer->SetPosition(BackgroundPos.x + 50, BackgroundPos.y + 100);
    QuitButton->SetPosition(BackgroundPos.x + 750 - QuitButton->Rect.w, BackgroundPos.y + 550 - QuitButton->Rect.h);
}

bool TPanelSettings::HandleEvent(const SDL_Event& event, uint8_t& action)
{
    bool goOn = true;
    Packer->HandleEvent(event);
    if (IsMouseDown(event) && QuitButton->HandleEvent(event)) {
        goOn = false;
        action = ActBack;
    }
    // The base call stands first so that && cannot skip it, even when Quit has cleared goOn.
    goOn = TPrefBase::HandleEvent(event, action) && goOn;
    Context.Preferences->Resolution = static_cast<TResolution>(ResolutionMenu->SelectedCode());
    return goOn;
}

void TPanelSettings::Draw()
{
    TPrefBase::Draw();
    Packer->Draw();
    BlitWidget(*Packer, Display.Screen);
    BlitWidget(*QuitButton, Display.Screen);
}

void TPanelSettings::Enter()
{
    TPrefBase::Enter();
    Packer->Draw();
}
