// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_message_list.h"

#include "u_data_font.h"
#include "u_diag.h"

// Keeps messages in a ring of five slots, where First is the oldest, Last the newest and both are
// -1 until Add is first called; Draw walks from one to the other.
TMessageList::TMessageList(const TFont& font) : Font(font) {}

void TMessageList::Add(const std::string& text)
{
    DiagLine("* Message * : " + text);
    if (Last < 0) {
        First = 0;
        Last = 0;
    } else {
        Last = (Last + 1) % Slots;
        // The sixth message moves Last from 4 to 0, onto First, so First moves on to 1.
        if (Last == First) First = (First + 1) % Slots;
    }
    Texts[Last] = text;
    Images[Last] = Font.RenderText(text, FontSmall, 0);
}

void TMessageList::Draw(SDL_Surface* screen) const
{
    if (Last < 0 || !screen) return;
    Sint16 y = static_cast<Sint16>(Y);
    for (int32_t k = First;; k = (k + 1) % Slots) {
        if (SDL_Surface* image = Images[k].get()) {
            SDL_Rect at{static_cast<Sint16>(X), y, 0, 0};
            SDL_BlitSurface(image, nullptr, screen, &at);
            y = static_cast<Sint16>(y + image->h);
        }
        if (k == Last) break;
    }
}
