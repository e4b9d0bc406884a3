/*
 * Shows two centred lines of text and polls for input until the player quits or presses Escape.
 * Run handles the waiting events first, then draws and pauses.
 */
#include "u_game_placeholder.h"

#include "u_data_context.h"
#include "u_data_events.h"
#include "u_data_font.h"
#include "u_menu_events.h"

TGamePlaceholder::TGamePlaceholder(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : TBasicScreen(display, context, font, noise),
      Message(font.RenderText("The match screen is not built yet.", FontMedium, 0)),
      Hint(font.RenderText("Press Esc to see the statistics.", FontSmall, 0))
{
    Context.Statistics->Reset(Context.Preferences->NbTeams, Context.Preferences->NbVumps);
}

uint8_t TGamePlaceholder::Run()
{
    SetKeyRepeat(false);
    for (;;) {
        SDL_Event event;
        // The queue is emptied before each drawing, so keys do not lag behind the 50 ms pause.
        while (PollMenuEvent(event)) {
            if (event.type == SDL_QUIT) return ActQuit;
            // Leaves through HandOver, whereas closing the window returns ActQuit directly.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) return HandOver(ActStatistics);
        }
        SDL_Surface* s = Display.Screen;
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        SDL_Rect at{static_cast<Sint16>((s->w - Message->w) / 2), static_cast<Sint16>(s->h / 2 - Message->h), 0, 0};
        SDL_BlitSurface(Message.get(), nullptr, s, &at);
        at = {static_cast<Sint16>((s->w - Hint->w) / 2), static_cast<Sint16>(s->h / 2 + 10), 0, 0};
        SDL_BlitSurface(Hint.get(), nullptr, s, &at);
        Display.Present();
        // Limits the loop to about 20 rounds a second, so waiting costs little processor time.
        SDL_Delay(50);
    }
}
