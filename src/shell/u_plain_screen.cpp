/*
 * Shows one still picture until the user leaves. Each round handles all waiting events before it
 * redraws, and the returned action code tells the screen stack whether to quit or go back.
 */
#include "u_plain_screen.h"

#include "u_data_events.h"
#include "u_data_files.h"

TPlainScreen::TPlainScreen(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : TBasicScreen(display, context, font, noise), Background(LoadOtherImage("mainmenu-bg.png", ConvertOpaque))
{
}

uint8_t TPlainScreen::Run()
{
    SetKeyRepeat(false);
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return ActQuit;
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) return ActBack;
        }
        SDL_Surface* screen = Display.Screen;
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        SDL_BlitSurface(Background.get(), nullptr, screen, nullptr);
        Display.Present();
        // Limits the loop to about 20 redraws a second, so an idle screen does not keep a
        // processor core busy.
        SDL_Delay(50);
    }
}
