// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_widgets_numeric.h"

#include "u_data_font.h"
#include "u_data_surface.h"

// Edits the owner's integer through two stacked buttons or the arrow keys. Each change goes
// through SetValue, which clamps, writes through the pointer and redraws the whole widget, buttons
// included. The integer must hold a value before construction, because the constructor ends in
// SetRange, which reads and clamps it.
TWidgetNumeric::TWidgetNumeric(int32_t width, int32_t height, const std::string& label, int32_t min, int32_t max,
                               int32_t* value, const TFont& font)
    : TWidgetBasic(width, height), Font(font), Caption(font.RenderText(label, FontSmall, 0)),
      ValueImage(CreateSurface(0, 0, false)),
      MoreButton(std::make_unique<TWidgetButton>(width, 24, "top.png", "More", font)),
      LessButton(std::make_unique<TWidgetButton>(width, 24, "bottom.png", "Less", font)), Value(value)
{
    // LessButton is placed first because MoreButton is stacked on its Rect.y: with a height of 100
    // they land at 51 and 27.
    LessButton->SetPosition(0, height - 24 - 25);
    MoreButton->SetPosition(0, LessButton->Rect.y - 24);
    SetRange(min, max);
}

// Both limits are stored before SetValue uses them; narrowing 0..100 to 0..40 turns a 75 into 40
// in the owner's variable.
void TWidgetNumeric::SetRange(int32_t min, int32_t max)
{
    Min = min;
    Max = max;
    SetValue(*Value);
}

int32_t TWidgetNumeric::GetValue() const { return *Value; }

void TWidgetNumeric::SetValue(int32_t v)
{
    *Value = v < Min ? Min : (v > Max ? Max : v);
    Draw();
}

void TWidgetNumeric::Draw()
{
    SDL_Surface* s = Surface.get();
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    ValueImage = Font.RenderText(std::to_string(*Value), FontSmall, 0);
    CaptionPos = {0, static_cast<Sint16>((s->h - Caption->h) / 2), 0, 0};
    ValuePos = {static_cast<Sint16>(Caption->w + 10), CaptionPos.y, 0, 0};
    SDL_Rect at = CaptionPos;
    SDL_BlitSurface(Caption.get(), nullptr, s, &at);
    for (TWidgetButton* button : {MoreButton.get(), LessButton.get()}) {
        at = button->Rect;
        SDL_BlitSurface(button->Surface.get(), nullptr, s, &at);
    }
    at = ValuePos;
    SDL_BlitSurface(ValueImage.get(), nullptr, s, &at);
}

bool TWidgetNumeric::HandleEvent(const SDL_Event& event)
{
    const SDL_Event local = LocalEvent(event);
    // Must come before the buttons are asked: a TWidgetButton takes Return as a press, so
    // MoreButton would raise the value.
    if (IsKeyDown(event, SDLK_RETURN)) return false;
    int32_t step = (SDL_GetModState() & KMOD_CTRL) ? 10 : 1;
    if (IsMouseDown(event) && event.button.button == SDL_BUTTON_RIGHT) step = 10;
    // The buttons' positions are relative to this widget, hence the local event for them.
    if (MoreButton->HandleEvent(local) || IsKeyDown(event, SDLK_UP)) {
        SetValue(*Value + step);
        return true;
    }
    if (LessButton->HandleEvent(local) || IsKeyDown(event, SDLK_DOWN)) {
        SetValue(*Value - step);
        return true;
    }
    return false;
}
