// SPDX-License-Identifier: GPL-3.0-or-later
// The kamikaze: a double-sized explosion on the shooter's own spot.
#pragma once
#include "u_weapon_basic.h"

class TWeaponKamikaze : public TWeaponBasic {
public:
    using TWeaponBasic::TWeaponBasic;
    bool Step() override;
};
