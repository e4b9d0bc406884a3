// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_present_path.h"

#include "u_diag.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Puts the screen surface into the window by one of two ways, chosen again on each present. The
// direct way checks the window through TSdl2Window, cuts the parts to the screen, copies them into
// the framebuffer and sends them; when it fails, SDL's own update call takes over. The way used
// last and the framebuffer seen last decide whether the changed parts are enough or the whole
// screen has to go.
void ChoosePresentPath()
{
    // The last argument 0 keeps a value the user gave.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}

namespace {
// The part of r inside the screen, as SDL2 counts rectangles.
TSdl2Rect Clip(const SDL_Rect& r, int width, int height)
{
    const int x0 = std::max<int>(r.x, 0), y0 = std::max<int>(r.y, 0);
    const int x1 = std::min<int>(r.x + r.w, width), y1 = std::min<int>(r.y + r.h, height);
    // A part at x = -5 with width 20 becomes x = 0, width 15. One wholly outside would get a
    // negative size, which becomes 0 and is erased by PartsToSend.
    return TSdl2Rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

void Copy(const SDL_Surface* screen, Uint8* pixels, int pitch, const TSdl2Rect& r)
{
    // Four bytes a pixel on both sides is what Check has established; the two pitches may differ,
    // so rows are copied one by one.
    const Uint8* from = static_cast<const Uint8*>(screen->pixels) + r.y * screen->pitch + r.x * 4;
    Uint8* to = pixels + r.y * pitch + r.x * 4;
    for (int y = 0; y < r.h; ++y) std::memcpy(to + y * pitch, from + y * screen->pitch, static_cast<size_t>(r.w) * 4);
}
}

void PartsToSend(const SDL_Rect* parts, int count, int width, int height, std::vector<TSdl2Rect>& rects)
{
    rects.clear();
    if (parts)
        for (int i = 0; i < count; ++i) rects.push_back(Clip(parts[i], width, height));
    else
        rects.push_back(TSdl2Rect{0, 0, width, height});
    std::erase_if(rects, [](const TSdl2Rect& r) { return r.w == 0 || r.h == 0; });
}

void TPresentPath::Say(const std::string& why)
{
    // Only the latest reason is remembered: a lasting one prints once, a changed one prints again.
    if (why == Said) return;
    Said = why;
    DiagLine("The window is presented through sdl12-compat, whole on every frame: " + why + ".");
}

bool TPresentPath::PresentDirect(SDL_Surface* screen, const SDL_Rect* parts, int count)
{
    if (!Window) Window = std::make_unique<TSdl2Window>();
    const std::string why = Window->Check(screen);
    if (!why.empty()) {
        Say(why);
        return false;
    }
    // A framebuffer SDL2 made anew, or one last written by sdl12-compat, holds something else.
    if (Stale || !LastDirect || Window->Identity != LastIdentity || Window->Pixels != LastPixels) parts = nullptr;
    PartsToSend(parts, count, screen->w, screen->h, Rects);
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    for (const TSdl2Rect& r : Rects) Copy(screen, Window->Pixels, Window->Pitch, r);
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    // With nothing left after clipping there is nothing to send, and the present still counts as
    // direct.
    if (!Rects.empty() && !Window->Send(Rects.data(), static_cast<int>(Rects.size()))) {
        Say("SDL2 could not send the framebuffer");
        return false;
    }
    // Recorded only after a successful send, so a failed one cannot make its framebuffer pass for
    // up to date.
    LastIdentity = Window->Identity;
    LastPixels = Window->Pixels;
    return true;
}

void TPresentPath::Present(SDL_Surface* screen, const SDL_Rect* parts, int count)
{
    if (!screen) return;
    const bool direct = PresentDirect(screen, parts, count);
    if (!direct) {
        // sdl12-compat's texture missed what went the direct way: it gets the whole screen once.
        if (parts && LastDirect == direct && !Stale) {
            // An empty list of parts means no change, so nothing is sent.
            if (count > 0) SDL_UpdateRects(screen, count, const_cast<SDL_Rect*>(parts));
        } else
            SDL_UpdateRect(screen, 0, 0, 0, 0);
    }
    LastDirect = direct;
    Stale = false;
}
