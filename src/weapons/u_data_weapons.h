// The weapon catalogue: the sixteen weapon identifiers (WeaponCount of them; the shot record TShot
// carries one as its Weapon), their names, aim kinds and pictures.
#pragma once
#include "u_data_teams.h"
#include "u_physics_data.h"
#include "u_sdl_handles.h"

#include <cstdint>
#include <string>

using TWeaponId = uint8_t;
enum : TWeaponId {
    WeaponBow = 0,
    WeaponBazooka,
    WeaponGrenade,
    WeaponFragmentation,
    WeaponGuidedMissile,
    WeaponGun,
    WeaponBombarVump,
    WeaponKrisboul,
    WeaponTelepod,
    WeaponBat,
    WeaponRisingTide,
    WeaponDynamite,
    WeaponAbandonment,
    WeaponSurrender,
    WeaponKamikaze,
    WeaponArmagedon
};
static_assert(WeaponArmagedon + 1 == WeaponCount);

// What the shooter supplies for a weapon.
using TAimKind = uint8_t;
enum : TAimKind { AimPowered = 0, AimAngle, AimPoint, AimNone };

std::string WeaponName(TWeaponId id);
std::string WeaponLabel(TWeaponId id);
TAimKind WeaponAimKind(TWeaponId id);
SurfacePtr LoadWeaponImage(TWeaponId id, bool right);
SurfacePtr LoadWeaponIcon(TWeaponId id);
