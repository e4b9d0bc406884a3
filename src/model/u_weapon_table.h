// SPDX-License-Identifier: GPL-3.0-or-later
// The weapon catalogue, one row per weapon. The game and the asset generator both read it, so it
// depends on nothing: the class column is a bare name that only the weapons manager expands.
// A new weapon is its row here, its class and its pictures.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// What the shooter supplies for a weapon.
using TAimKind = uint8_t;
enum : TAimKind { AimPowered = 0, AimAngle, AimPoint, AimNone };

// What the computer player does with a weapon: each of its plans fires one weapon, found by this
// column; a weapon none of its plans knows says AiNever, and the computer leaves it alone.
using TAiUse = uint8_t;
enum : TAiUse {
    AiNever = 0,
    AiArrow,      // a ballistic shot that only its contact hurts
    AiRocket,     // a ballistic shot that bursts; also the one that opens the way through the ground
    AiBullet,     // straight along a clear line of sight
    AiBat,        // a blow to either side from where it stands
    AiOwnBlast,   // a blast where it stands
    AiAirStrike,  // bombs dropped along an enemy's column
    AiBlock,      // a block dropped on an enemy's column
    AiTide,       // the sea raised over more enemies than its own
    AiRain,       // a rain on everybody once nobody is hurt any more
    AiTeleport,   // a move to a place where it may stand
    AiPass,       // when nothing else will do
    AiThrow,      // a bouncing throw on a fuse, into pits and behind walls
    AiScatter,    // a bouncing throw that bursts into fragments
    AiFuse,       // a stick dropped at its feet beside an enemy, walked away from before it bursts
    AiUseCount    // a new use goes before this one
};

constexpr int32_t UnlimitedMunition = -1;

// Identifier, internal name (the stem of its pictures), display name, aim kind, munitions a team
// starts with, class, what the computer player does with it.
#define FRACASSOR_WEAPONS(ROW)                                                                                         \
    ROW(WeaponBow, "bow", "Bow", AimPowered, 12, TWeaponBow, AiArrow)                                                  \
    ROW(WeaponBazooka, "bazooka", "Bazooka", AimPowered, UnlimitedMunition, TWeaponBazooka, AiRocket)                  \
    ROW(WeaponGrenade, "grenade", "Grenade", AimPowered, UnlimitedMunition, TWeaponGrenade, AiThrow)                   \
    ROW(WeaponFragmentation, "fragmentation", "Fragmentation Bomb", AimPowered, 9, TWeaponFragmentationBomb, AiScatter)\
    ROW(WeaponGuidedMissile, "guided_missile", "Guided Missile", AimAngle, 2, TWeaponGuidedMissile, AiNever)           \
    ROW(WeaponGun, "gun", "Gun", AimAngle, 22, TWeaponGun, AiBullet)                                                   \
    ROW(WeaponBombarVump, "bombarvump", "BombarVump", AimPoint, 4, TWeaponBombarVump, AiAirStrike)                     \
    ROW(WeaponKrisboul, "krisboul", "Krisboul", AimPoint, 3, TWeaponKrisboul, AiBlock)                                 \
    ROW(WeaponTelepod, "telepod", "Telepod", AimPoint, 3, TWeaponTelepod, AiTeleport)                                  \
    ROW(WeaponBat, "bat", "Bat", AimNone, UnlimitedMunition, TWeaponBat, AiBat)                                        \
    ROW(WeaponRisingTide, "rising_tide", "Rising Tide", AimNone, 1, TWeaponRisingTide, AiTide)                         \
    ROW(WeaponDynamite, "dynamite", "Dynamite", AimNone, 10, TWeaponDynamite, AiFuse)                                  \
    ROW(WeaponAbandonment, "abandonment", "Pass", AimNone, UnlimitedMunition, TWeaponAbandonment, AiPass)              \
    ROW(WeaponSurrender, "surrender", "White Flag", AimNone, UnlimitedMunition, TWeaponSurrender, AiNever)             \
    ROW(WeaponKamikaze, "kamikaze", "Kamikaze", AimNone, 42, TWeaponKamikaze, AiOwnBlast)                              \
    ROW(WeaponArmagedon, "armagedon", "Armagedon", AimNone, 1, TWeaponArmagedon, AiRain)

// The identifiers are made from the rows, numbered from 0 in row order, so the two cannot disagree.
using TWeaponId = uint8_t;
#define FRACASSOR_WEAPON_ID(id, name, label, aim, munitions, cls, ai) id,
enum : TWeaponId { FRACASSOR_WEAPONS(FRACASSOR_WEAPON_ID) };
#undef FRACASSOR_WEAPON_ID

struct TWeaponRow {
    TWeaponId Id;
    const char* Name;
    const char* Label;
    TAimKind Aim;
    int32_t Munitions;
    TAiUse Ai;
};

#define FRACASSOR_WEAPON_ROW(id, name, label, aim, munitions, cls, ai) TWeaponRow{id, name, label, aim, munitions, ai},
constexpr std::array WeaponRows{FRACASSOR_WEAPONS(FRACASSOR_WEAPON_ROW)};
#undef FRACASSOR_WEAPON_ROW

constexpr int32_t WeaponCount = static_cast<int32_t>(WeaponRows.size());
constexpr TWeaponId TelepodWeapon = WeaponTelepod;

// What an identifier outside the catalogue reads as.
constexpr TWeaponRow UnknownWeapon{WeaponCount, "unknown", "Unknown", AimNone, 0, AiNever};

constexpr const TWeaponRow& WeaponRowOf(int32_t id)
{
    return id >= 0 && id < WeaponCount ? WeaponRows[id] : UnknownWeapon;
}

inline std::string WeaponImageName(int32_t id, bool right)
{
    return std::string("weapons-") + WeaponRowOf(id).Name + (right ? "-right" : "-left") + ".png";
}

inline std::string WeaponIconName(int32_t id) { return std::string("weapons-min-") + WeaponRowOf(id).Name + ".png"; }
