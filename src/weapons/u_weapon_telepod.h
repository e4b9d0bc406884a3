// SPDX-License-Identifier: GPL-3.0-or-later
// The telepod: confetti, the shooter vanishes, confetti at the target, and on the 30th step the
// shooter's top-left corner is put on the clicked point, wherever that is.
#pragma once
#include "u_weapon_basic.h"

class TWeaponTelepod : public TWeaponBasic {
public:
    explicit TWeaponTelepod(TWeaponsContext* context);
    bool Step() override;

    int32_t Ticks = 0;

private:
    void Confetti(TVector at) const;
};
