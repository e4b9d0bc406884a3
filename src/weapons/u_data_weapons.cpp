// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_weapons.h"

#include "u_data_files.h"

// The lookups here go through the weapon's table row, so a changed row needs no change here.
std::string WeaponName(TWeaponId id) { return WeaponRowOf(id).Name; }

std::string WeaponLabel(TWeaponId id) { return WeaponRowOf(id).Label; }

TAimKind WeaponAimKind(TWeaponId id) { return WeaponRowOf(id).Aim; }

// Nothing is cached here: each call goes through LoadGameImage again.
SurfacePtr LoadWeaponImage(TWeaponId id, bool right) { return LoadGameImage(WeaponImageName(id, right)); }

SurfacePtr LoadWeaponIcon(TWeaponId id) { return LoadGameImage(WeaponIconName(id)); }
