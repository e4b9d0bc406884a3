// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a match in a real window and stops at the moments when the window must show exactly the screen
// surface: after partial frames, a whole frame, an expose, the escape menu, a new video mode, full screen
// on and off; a window scaled after the script made it larger is only looked at ("look NAME"). At each stop it writes
// the surface to FOLDER/NAME.bmp, prints "check NAME" and waits for FOLDER/NAME.done (tests/e2e/window_e2e.sh compares
// a screenshot of the window with the file). "expose NAME" asks the script to unmap and map the window, "resize NAME"
// to make it larger. The game's folder (data/, config.txt) is the working directory. Usage: window_check FOLDER
#include "u_ai_engines.h"
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_data_game_state.h"
#include "u_data_preferences.h"
#include "u_data_teams.h"
#include "u_esc_menu.h"
#include "u_game_display.h"
#include "u_map_display.h"
#include "u_physics.h"
#include "u_present_path.h"
#include "u_random.h"
#include "u_sound.h"
#include "u_ticks.h"
#include "u_window.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
std::string Folder;

// What a match screen stands on, made in the program's order.
struct TMatchParts {
    TContext Context;
    TDisplay Display{*Context.Preferences};
    TFont Font;
    TNoise Noise{*Context.Preferences};
};

// Waits for the script, keeping the window's events flowing; false after a minute.
bool Ask(const char* what, const std::string& name)
{
    std::printf("%s %s\n", what, name.c_str());
    std::fflush(stdout);
    for (int waited = 0; waited < 3000; ++waited) {
        if (std::filesystem::exists(Folder + "/" + name + ".done")) return true;
        SDL_PumpEvents();
        SDL_Delay(20);
    }
    std::printf("no answer for %s\n", name.c_str());
    return false;
}

bool Check(TDisplay& display, const std::string& name)
{
    if (SDL_SaveBMP(display.Screen, (Folder + "/" + name + ".bmp").c_str()) != 0) return false;
    return Ask("check", name);
}

void Key(TGameDisplay& game, SDLKey key)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    game.HandleEvent(event, false);
}

// Frames as the game screen plays them, on a driven clock; the human team fires at once every turn.
bool Play(TGameDisplay& game, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        const TTeam* team = game.MapDisplay->Match.CurrentTeam();
        if (game.GameStates.Current() == StateNormal && !game.Physics->NewTurn && team && !team->IsAi &&
            !game.EscMenu->Visible)
            game.MapDisplay->Fire(1200, Vector(0, 0));
        game.GameStates.Update();
        SDL_Event event;
        while (game.Display.Events.Poll(event)) game.HandleEvent(event, game.Display.Events.Repeated());
        game.ComposeFrame();
        if (game.MapDisplay->MatchOver) return false;
        game.Present();
        SDL_Delay(1);
        AdvanceTicks(50);
    }
    return true;
}

bool MatchChecks(TDisplay& display, TMatchParts& parts, const std::string& tag)
{
    TGameDisplay game(display, parts.Context, parts.Font, parts.Noise, std::make_unique<TAiEngines>());
    if (!Play(game, 40) || !Check(display, tag + "-partial")) return false;
    game.MapDisplay->Scene.Invalidate();
    return Play(game, 1) && Check(display, tag + "-whole") && Play(game, 5) && Check(display, tag + "-after-whole");
}

bool Checks(TMatchParts& parts)
{
    TDisplay& display = parts.Display;
    TPreferences& preferences = *parts.Context.Preferences;
    display.ShowLoading();
    if (!Check(display, "loading")) return false;
    {
        TGameDisplay game(display, parts.Context, parts.Font, parts.Noise, std::make_unique<TAiEngines>());
        if (!Play(game, 40) || !Check(display, "partial")) return false;
        if (!Ask("expose", "unmapped") || !Play(game, 1) || !Check(display, "exposed")) return false;
        Key(game, SDLK_ESCAPE);
        if (!Play(game, 3) || !Check(display, "menu")) return false;
        Key(game, SDLK_ESCAPE);
        if (!Play(game, 5) || !Check(display, "menu-closed")) return false;
    }
    preferences.Resolution = 2;  // 1024 x 768
    display.ApplyVideoMode();
    if (!MatchChecks(display, parts, "mode")) return false;
    preferences.Resolution = 15;  // 2048 x 1536, the whole X screen
    preferences.Fullscreen = true;
    display.ApplyVideoMode();
    if (!MatchChecks(display, parts, "fullscreen")) return false;
    preferences.Fullscreen = false;
    display.ApplyVideoMode();
    if (!MatchChecks(display, parts, "windowed")) return false;
    preferences.Resolution = 3;  // 1280 x 720
    display.ApplyVideoMode();
    if (!MatchChecks(display, parts, "back")) return false;
    // A window made larger from outside shows the screen scaled: only looked at.
    {
        TGameDisplay game(display, parts.Context, parts.Font, parts.Noise, std::make_unique<TAiEngines>());
        if (!Ask("resize", "larger") || !Play(game, 20) || !Ask("look", "scaled")) return false;
    }
    preferences.Resolution = 2;
    display.ApplyVideoMode();
    return MatchChecks(display, parts, "unscaled");
}
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::printf("usage: window_check FOLDER\n");
        return 2;
    }
    Folder = argv[1];
    ChoosePresentPath();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_EnableUNICODE(1);
    RandomSeed(42);
    DriveTicks(1000);
    bool done = false;
    {
        TMatchParts parts;
        done = Checks(parts);
    }
    ReleaseTicks();
    SDL_Quit();
    std::printf(done ? "all checked\n" : "stopped\n");
    return done ? 0 : 1;
}
