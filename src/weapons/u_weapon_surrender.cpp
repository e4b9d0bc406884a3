// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_surrender.h"

#include "u_data_teams.h"
#include "u_message_list.h"
#include "u_physics_damage.h"

// Posts a message and kills each index below NbVumps in the current team, all in one step.
FRACASSOR_WEAPON_UNIT(TWeaponSurrender)

bool TWeaponSurrender::Step()
{
    Context->Messages->Add("You really are a L-O-S-E-R!");
    const TTeamsManager& teams = *Context->Teams;
    for (int32_t j = 0; j < teams.NbVumps; ++j) Context->Damage->Kill(TVumpId{teams.Current.Team, j});
    return true;
}
