// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_pref_base.h"

#include "u_data_files.h"
#include "u_data_font.h"

// Draws the picture and title a panel stands on and passes events to the panel's own handler.
// BeginFrame and ScreenEvent go through the virtual Draw and HandleEvent, so a derived panel
// extends those two rather than the frame hooks. Positions are worked out afresh in every Draw,
// from the current screen size.
TPrefBase::TPrefBase(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : TBasicScreen(display, context, font, noise), Background(LoadOtherImage("options-bg.png", ConvertOpaque)),
      Title(font.RenderText("Settings", FontBig, 0))
{
    TitlePos.x = static_cast<Sint16>((Display.Screen->w - Title->w) / 2);
    TitlePos.y = 50;
}

void TPrefBase::UpdateLayout()
{
    const SDL_Surface* s = Display.Screen;
    BackgroundPos.x = static_cast<Sint16>((s->w - Background->w) / 2);
    BackgroundPos.y = static_cast<Sint16>((s->h - Background->h) / 2);
    TitlePos.x = static_cast<Sint16>((s->w - Title->w) / 2);
    TitlePos.y = static_cast<Sint16>(BackgroundPos.y + 50);
}

bool TPrefBase::HandleEvent(const SDL_Event& event, uint8_t& action) { return !EndsOnQuitOrEscape(event, action); }

void TPrefBase::Draw()
{
    SDL_Surface* s = Display.Screen;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    // Virtual: a derived panel places its own widgets here too, before it blits them.
    UpdateLayout();
    // A copy, because SDL_BlitSurface writes the clipped rectangle back into its argument.
    SDL_Rect at = BackgroundPos;
    SDL_BlitSurface(Background.get(), nullptr, s, &at);
    at = TitlePos;
    SDL_BlitSurface(Title.get(), nullptr, s, &at);
}

void TPrefBase::BeginFrame() { Draw(); }

bool TPrefBase::ScreenEvent(const SDL_Event& event, bool) { return HandleEvent(event, Action); }

bool TPrefBase::DrawScreen() { return true; }
