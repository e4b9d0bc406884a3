// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted human players of the frame benchmarks: each turn the current Vump walks a few steps,
// turns its aim and fires one of the weapons that dig or stick, with a power drawn from the turn
// number. The computer's turns are left to the computer.
#pragma once
#include "u_ai_engines.h"
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_data_game_state.h"
#include "u_data_teams.h"
#include "u_game_display.h"
#include "u_map_display.h"
#include "u_physics.h"
#include "u_sound.h"
#include "u_vump_display.h"
#include "u_window.h"

// The match screen with what it stands on, made the way the program makes them.
struct TMatchScreen {
    TContext Context;
    TDisplay Display{*Context.Preferences};
    TFont Font;
    TNoise Noise{*Context.Preferences};
    TGameDisplay Game{Display, Context, Font, Noise, std::make_unique<TAiEngines>()};
};

class TMatchScript {
public:
    explicit TMatchScript(TGameDisplay& game) : Game(game) {}

    void Play()
    {
        TPhysics& physics = *Game.Physics;
        const TTeam* team = physics.Teams->GetCurrentTeam();
        if (Game.GameStates.Current() != StateNormal || physics.NewTurn || (team && team->IsAi)) {
            Frame = 0;
            return;
        }
        ++Frame;
        if (Frame < 8) {
            physics.Move(MoveWalk, Turn % 2 ? DirectionRight : DirectionLeft);
            return;
        }
        if (Frame < 12) {
            Game.MapDisplay->VumpDisplay->AddAim(6);
            return;
        }
        static const TWeaponId weapons[] = {WeaponBazooka, WeaponGrenade, WeaponGun, WeaponBow, WeaponFragmentation};
        Game.MapDisplay->SelectWeapon(weapons[Turn % 5]);
        Game.MapDisplay->Fire(900 + 150 * (Turn % 7), Vector(0, 0));
        ++Turn;
        Frame = 0;
    }

private:
    TGameDisplay& Game;
    int Frame = 0;
    int Turn = 0;
};
