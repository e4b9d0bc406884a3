// SPDX-License-Identifier: GPL-3.0-or-later
// The weapon catalogue, one row per weapon. The game and the asset generator both read it, so it
// depends on nothing: the class column is a bare name that only the weapons manager expands.
// A new weapon is a new identifier, its row here, its class and its pictures.
#pragma once
#include <array>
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

// What the shooter supplies for a weapon.
using TAimKind = uint8_t;
enum : TAimKind { AimPowered = 0, AimAngle, AimPoint, AimNone };

constexpr int32_t UnlimitedMunition = -1;

// Identifier, internal name (the stem of its pictures), display name, aim kind, munitions a team
// starts with, class.
#define FRACASSOR_WEAPONS(ROW)                                                                                         \
    ROW(WeaponBow, "bow", "Bow", AimPowered, 12, TWeaponBow)                                                           \
    ROW(WeaponBazooka, "bazooka", "Bazooka", AimPowered, UnlimitedMunition, TWeaponBazooka)                            \
    ROW(WeaponGrenade, "grenade", "Grenade", AimPowered, UnlimitedMunition, TWeaponGrenade)                            \
    ROW(WeaponFragmentation, "fragmentation", "Fragmentation Bomb", AimPowered, 9, TWeaponFragmentationBomb)           \
    ROW(WeaponGuidedMissile, "guided_missile", "Guided Missile", AimAngle, 2, TWeaponGuidedMissile)                    \
    ROW(WeaponGun, "gun", "Gun", AimAngle, 22, TWeaponGun)                                                             \
    ROW(WeaponBombarVump, "bombarvump", "BombarVump", AimPoint, 4, TWeaponBombarVump)                                  \
    ROW(WeaponKrisboul, "krisboul", "Krisboul", AimPoint, 3, TWeaponKrisboul)                                          \
    ROW(WeaponTelepod, "telepod", "Telepod", AimPoint, 3, TWeaponTelepod)                                              \
    ROW(WeaponBat, "bat", "Bat", AimNone, UnlimitedMunition, TWeaponBat)                                               \
    ROW(WeaponRisingTide, "rising_tide", "Rising Tide", AimNone, 1, TWeaponRisingTide)                                 \
    ROW(WeaponDynamite, "dynamite", "Dynamite", AimNone, 10, TWeaponDynamite)                                          \
    ROW(WeaponAbandonment, "abandonment", "Pass", AimNone, UnlimitedMunition, TWeaponAbandonment)                      \
    ROW(WeaponSurrender, "surrender", "White Flag", AimNone, UnlimitedMunition, TWeaponSurrender)                      \
    ROW(WeaponKamikaze, "kamikaze", "Kamikaze", AimNone, 42, TWeaponKamikaze)                                          \
    ROW(WeaponArmagedon, "armagedon", "Armagedon", AimNone, 1, TWeaponArmagedon)

struct TWeaponRow {
    TWeaponId Id;
    const char* Name;
    const char* Label;
    TAimKind Aim;
    int32_t Munitions;
};

#define FRACASSOR_WEAPON_ROW(id, name, label, aim, munitions, cls) TWeaponRow{id, name, label, aim, munitions},
constexpr std::array WeaponRows{FRACASSOR_WEAPONS(FRACASSOR_WEAPON_ROW)};
#undef FRACASSOR_WEAPON_ROW

constexpr int32_t WeaponCount = static_cast<int32_t>(WeaponRows.size());
constexpr TWeaponId TelepodWeapon = WeaponTelepod;

constexpr bool WeaponRowsInOrder()
{
    for (int32_t i = 0; i < WeaponCount; ++i)
        if (WeaponRows[i].Id != i) return false;
    return WeaponCount == WeaponArmagedon + 1;
}
static_assert(WeaponRowsInOrder(), "one row per weapon identifier, in identifier order");

// What an identifier outside the catalogue reads as.
constexpr TWeaponRow UnknownWeapon{WeaponCount, "unknown", "Unknown", AimNone, 0};

constexpr const TWeaponRow& WeaponRowOf(int32_t id)
{
    return id >= 0 && id < WeaponCount ? WeaponRows[id] : UnknownWeapon;
}

inline std::string WeaponImageName(int32_t id, bool right)
{
    return std::string("weapons-") + WeaponRowOf(id).Name + (right ? "-right" : "-left") + ".png";
}

inline std::string WeaponIconName(int32_t id) { return std::string("weapons-min-") + WeaponRowOf(id).Name + ".png"; }
