// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every widget: an opaque image of its own size, placed by Rect in its parent (a screen or
// a packer). The owner feeds it events in the parent's coordinates, lets it redraw, and blits Surface
// at Rect. There are no callbacks: HandleEvent says whether the widget took the event, and the owner
// reads the widget's state afterwards.
#pragma once
#include "u_sdl_handles.h"

#include <cstdint>

class TWidgetBasic {
public:
    TWidgetBasic(int32_t width, int32_t height);
    virtual ~TWidgetBasic() = default;
    TWidgetBasic(const TWidgetBasic&) = delete;
    TWidgetBasic& operator=(const TWidgetBasic&) = delete;

    // An inactive widget is drawn faded.
    virtual void SetActive(bool active);
    virtual void Draw() = 0;
    // Takes any key and any mouse button pressed inside, the right and bottom edges included.
    virtual bool HandleEvent(const SDL_Event& event);

    void SetPosition(int32_t x, int32_t y);
    // The event with its mouse position made relative to this widget (16-bit, wrapping).
    SDL_Event LocalEvent(const SDL_Event& event) const;

    bool Active = false;
    SurfacePtr Surface;
    SDL_Rect Rect;
};

bool IsKeyDown(const SDL_Event& event, SDLKey key);
bool IsMouseDown(const SDL_Event& event);
// Blits the widget's image at its rectangle.
void BlitWidget(const TWidgetBasic& widget, SDL_Surface* target);
