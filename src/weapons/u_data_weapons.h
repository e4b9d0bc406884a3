// The weapon catalogue: the sixteen weapon identifiers, their names, aim kinds and pictures, and the
// shot record that carries one fire order from the game screen or the computer player to the match.
#pragma once
#include "u_data_vector.h"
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
constexpr int WeaponCount = 16;

// What the shooter supplies for a weapon.
using TAimKind = uint8_t;
enum : TAimKind { AimPowered = 0, AimAngle, AimPoint, AimNone };

// One shot order, copied whole wherever it goes.
struct TShot {
    TWeaponId Weapon = WeaponBazooka;
    TVector Target;      // clicked point (AimPoint) or the shooter's Pos (AimNone)
    double Angle = 0;    // degrees, 0 right, 90 up
    int32_t Power = 0;   // launch speed, pixels per second (AimPowered only)
    uint8_t Facing = 0;  // 0 left, 1 right
};

std::string WeaponName(TWeaponId id);
std::string WeaponLabel(TWeaponId id);
TAimKind WeaponAimKind(TWeaponId id);
SurfacePtr LoadWeaponImage(TWeaponId id, bool right);
SurfacePtr LoadWeaponIcon(TWeaponId id);
