// SPDX-License-Identifier: GPL-3.0-or-later
// The bat: one swing that throws and hurts the Vumps close by on the shooter's facing side.
#pragma once
#include "u_weapon_basic.h"

class TWeaponBat : public TWeaponBasic {
public:
    using TWeaponBasic::TWeaponBasic;
    bool Step() override;
};
