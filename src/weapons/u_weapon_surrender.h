// SPDX-License-Identifier: GPL-3.0-or-later
// "White Flag": the current team gives up the match; all its Vumps die at once.
#pragma once
#include "u_weapon_basic.h"

class TWeaponSurrender : public TWeaponBasic {
public:
    using TWeaponBasic::TWeaponBasic;
    bool Step() override;
};
