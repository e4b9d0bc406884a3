// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_wind_info.h"

#include "u_alpha_blit.h"
#include "u_data_files.h"
#include "u_data_font.h"
#include "u_data_surface.h"
#include "u_window.h"

#include <cstdlib>
#include <string>

namespace {
// Frame, light body and a lighter upper half, as both the bar and the post are drawn.
void FillTwoTone(SDL_Surface* screen, SDL_Rect r, Uint32 body, Uint32 top)
{
    SDL_FillRect(screen, &r, SDL_MapRGB(screen->format, 0, 0, 0));
    // Shrinking by one pixel leaves the black fill as a frame: a post of 4 by 24 keeps an inside
    // of 2 by 22, whose upper 11 rows get the lighter colour.
    InflateRect(r, -1);
    SDL_FillRect(screen, &r, body);
    r.h = static_cast<Uint16>(r.h / 2);
    SDL_FillRect(screen, &r, top);
}
}

// Full strength is 500. Multiplying before dividing keeps the precision: 37 gives 7, where
// dividing first would give 0. The direction is dropped.
int32_t WindPercent(int32_t value) { return std::abs(value) * 100 / 500; }

SDL_Rect WindBar(int32_t value, int32_t cx, int32_t y)
{
    // A strength of 500 makes 60 pixels and anything below 9 makes none. A negative wind ends at
    // cx instead of starting there, so the bar grows to the left.
    const int32_t w = std::abs(value) * 120 / 1000;
    const int32_t x = value < 0 ? cx - w : cx;
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y + 4), static_cast<Uint16>(w), 16};
}

TWindInfo::TWindInfo(TDisplay& display, TFont& font)
    : Display(display), Font(font), LeftSock(LoadGameImage("wind_sock-left.png")),
      RightSock(LoadGameImage("wind_sock-right.png")), Text(CreateSurface(0, 0, true))
{
    SockRect.w = static_cast<Uint16>(RightSock->w);
    SockRect.h = static_cast<Uint16>(RightSock->h);
    SetValue(0);
}

void TWindInfo::SetValue(int32_t v)
{
    // Spares rendering the text again while the wind stays the same.
    if (v == Value) return;
    Value = v;
    // A wind of 0 shows the right sock.
    Sock = v < 0 ? LeftSock.get() : RightSock.get();
    Text = Font.RenderText(std::to_string(WindPercent(v)) + " %", FontSmall, 0);
}

void TWindInfo::Draw(SDL_Rect r, bool full)
{
    if (!full) {
        DrawCompact(r);
        return;
    }
    SDL_Surface* screen = Display.Screen;
    // The percentage is centred at the top of the rectangle, and the sock below is centred at its
    // bottom edge.
    TextRect = SDL_Rect{static_cast<Sint16>(r.x + (r.w - Text->w) / 2), r.y, 0, 0};
    BlitAlpha(Text.get(), nullptr, screen, &TextRect);
    SockRect = SDL_Rect{static_cast<Sint16>(r.x + (r.w - Sock->w) / 2), static_cast<Sint16>(r.y + r.h - Sock->h), 0, 0};
    BlitAlpha(Sock, nullptr, screen, &SockRect);
}

void TWindInfo::DrawCompact(const SDL_Rect& r)
{
    SDL_Surface* screen = Display.Screen;
    // 60 is the bar's length at full strength, so a full wind to the left begins exactly at r.x.
    const int32_t cx = r.x + 60;
    const SDL_PixelFormat* f = screen->format;
    FillTwoTone(screen, WindBar(Value, cx, r.y), SDL_MapRGB(f, 196, 196, 196), SDL_MapRGB(f, 220, 220, 220));
    // Drawn after the bar, the post hides the 2 pixels next to the centre on either side and
    // stands out 4 pixels above and below it.
    const SDL_Rect post{static_cast<Sint16>(cx - 2), r.y, 4, 24};
    FillTwoTone(screen, post, SDL_MapRGB(f, 100, 50, 0), SDL_MapRGB(f, 150, 100, 50));
}
