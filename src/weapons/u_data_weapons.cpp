#include "u_data_weapons.h"

#include "u_data_files.h"

#include <array>

namespace {
struct TWeaponEntry {
    const char* Name;
    const char* Label;
};
constexpr std::array<TWeaponEntry, WeaponCount> Catalogue{{{"bow", "Bow"},
                                                          {"bazooka", "Bazooka"},
                                                          {"grenade", "Grenade"},
                                                          {"fragmentation", "Fragmentation Bomb"},
                                                          {"guided_missile", "Guided Missile"},
                                                          {"gun", "Gun"},
                                                          {"bombarvump", "BombarVump"},
                                                          {"krisboul", "Krisboul"},
                                                          {"telepod", "Telepod"},
                                                          {"bat", "Bat"},
                                                          {"rising_tide", "Rising Tide"},
                                                          {"dynamite", "Dynamite"},
                                                          {"abandonment", "Pass"},
                                                          {"surrender", "White Flag"},
                                                          {"kamikaze", "Kamikaze"},
                                                          {"armagedon", "Armagedon"}}};
static_assert(Catalogue.size() == WeaponArmagedon + 1);
}

std::string WeaponName(TWeaponId id) { return id < WeaponCount ? Catalogue[id].Name : "unknown"; }

std::string WeaponLabel(TWeaponId id) { return id < WeaponCount ? Catalogue[id].Label : "Unknown"; }

TAimKind WeaponAimKind(TWeaponId id)
{
    if (id <= WeaponFragmentation) return AimPowered;
    if (id <= WeaponGun) return AimAngle;
    if (id <= WeaponTelepod) return AimPoint;
    return AimNone;
}

SurfacePtr LoadWeaponImage(TWeaponId id, bool right)
{
    return LoadGameImage("weapons-" + WeaponName(id) + "-" + (right ? "right" : "left") + ".png");
}

SurfacePtr LoadWeaponIcon(TWeaponId id) { return LoadGameImage("weapons-min-" + WeaponName(id) + ".png"); }
