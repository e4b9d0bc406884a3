// SPDX-License-Identifier: GPL-3.0-or-later
// "Pass": gives up the turn with a word of scorn.
#pragma once
#include "u_weapon_basic.h"

class TWeaponAbandonment : public TWeaponBasic {
public:
    using TWeaponBasic::TWeaponBasic;
    bool Step() override;
};
