// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_weapon_abandonment.h"

#include "u_message_list.h"

// Finishes on its first step, leaving one message as its only effect.
FRACASSOR_WEAPON_UNIT(TWeaponAbandonment)

bool TWeaponAbandonment::Step()
{
    Context->Messages->Add("You pass your turn, loser!");
    return true;
}
