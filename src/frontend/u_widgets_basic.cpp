// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_widgets_basic.h"

#include "u_data_surface.h"

// Gives widgets their surface, their place and a hit test. Events arrive in the parent's
// coordinates, and LocalEvent shifts them by Rect, so a widget must be positioned before its
// events are tested.
TWidgetBasic::TWidgetBasic(int32_t width, int32_t height)
    : Surface(CreateSurface(width, height, false)), Rect{0, 0, static_cast<Uint16>(width), static_cast<Uint16>(height)}
{}

void TWidgetBasic::SetActive(bool active)
{
    Active = active;
    SDL_SetAlpha(Surface.get(), SDL_SRCALPHA, active ? 255 : 100);
}

// The local position is unsigned, so one comparison per axis covers both sides: a click at 90 on a
// widget placed at 100 wraps to 65526, far beyond its width.
bool TWidgetBasic::HandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_KEYDOWN) return true;
    if (event.type != SDL_MOUSEBUTTONDOWN) return false;
    const SDL_Event local = LocalEvent(event);
    return local.button.x <= Rect.w && local.button.y <= Rect.h;
}

void TWidgetBasic::SetPosition(int32_t x, int32_t y)
{
    Rect.x = static_cast<Sint16>(x);
    Rect.y = static_cast<Sint16>(y);
}

SDL_Event TWidgetBasic::LocalEvent(const SDL_Event& event) const
{
    // Works on a copy, so the caller can pass the same event on to other widgets.
    SDL_Event local = event;
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        local.button.x = static_cast<Uint16>(event.button.x - Rect.x);
        local.button.y = static_cast<Uint16>(event.button.y - Rect.y);
    } else if (event.type == SDL_MOUSEMOTION) {
        local.motion.x = static_cast<Uint16>(event.motion.x - Rect.x);
        local.motion.y = static_cast<Uint16>(event.motion.y - Rect.y);
    }
    return local;
}

bool IsKeyDown(const SDL_Event& event, SDLKey key) { return event.type == SDL_KEYDOWN && event.key.keysym.sym == key; }

bool IsMouseDown(const SDL_Event& event) { return event.type == SDL_MOUSEBUTTONDOWN; }

void BlitWidget(const TWidgetBasic& widget, SDL_Surface* target)
{
    // SDL writes the clipped rectangle back, which must not move the widget.
    SDL_Rect at = widget.Rect;
    SDL_BlitSurface(widget.Surface.get(), nullptr, target, &at);
}
