// SPDX-License-Identifier: GPL-3.0-or-later
// The fragmentation bomb: every time its fragments arm, each one bursts into two that fly up to
// either side, three times over; the last generation explodes. Fragments of one generation share
// their age, so they arm together. Entries become null when their fragment is gone.
#pragma once
#include "u_weapon_basic.h"

#include <vector>

class TWeaponFragmentationBomb : public TWeaponBasic {
public:
    explicit TWeaponFragmentationBomb(TWeaponsContext* context);
    bool Step() override;

    int32_t Count = 0;
    int32_t Stage = 0;
    std::vector<TProjectile*> Fragments;

private:
    void AddFragment(TVector position, TVector speed);
    void Split();
};
