// SPDX-License-Identifier: GPL-3.0-or-later
// The weapon catalogue as the game reads it: names, aim kinds and pictures by identifier (the shot
// record TShot carries one as its Weapon). The rows themselves are in u_weapon_table.h.
#pragma once
#include "u_data_teams.h"
#include "u_physics_data.h"
#include "u_sdl_handles.h"
#include "u_weapon_table.h"

#include <string>

std::string WeaponName(TWeaponId id);
std::string WeaponLabel(TWeaponId id);
TAimKind WeaponAimKind(TWeaponId id);
SurfacePtr LoadWeaponImage(TWeaponId id, bool right);
SurfacePtr LoadWeaponIcon(TWeaponId id);
