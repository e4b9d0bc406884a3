// SPDX-License-Identifier: GPL-3.0-or-later
// What each kind of projectile is and does, one row per kind. The game and the asset generator both
// read it, so it depends on nothing; the few codes it holds (launch sound, trail look) are turned
// into sounds and particles by the projectiles manager and the weapons.
#pragma once
#include "u_table_check.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

using TProjectileKind = uint8_t;
enum : TProjectileKind {
    ProjectileBazooka = 0,
    ProjectileBow,
    ProjectileGrenade,
    ProjectileFragmentation,
    ProjectileGun,
    ProjectileKrisboul,
    ProjectilePlane,
    ProjectileGuidedMissile,
    ProjectileDynamite,
    ProjectileMeteorite,
    ProjectileKindCount  // a new kind goes before this one, and its row at the same place in the table
};

// Scatter, floor and size of an explosion.
struct TBlast {
    int32_t Scatter;
    int32_t Floor;
    int32_t Size;
};
constexpr TBlast StandardBlast{75, 75, 150};
constexpr TBlast MeteoriteBlast{90, 90, 150};
constexpr TBlast KamikazeBlast{150, 150, 300};

using TLaunchSound = uint8_t;
enum : TLaunchSound { LaunchSilent = 0, LaunchFire, LaunchArrow, LaunchThrow };

// On the ground: a blast, lodged in it, a bullet hole, or its block cut out of it (by its weapon).
using TTerrainEffect = uint8_t;
enum : TTerrainEffect { TerrainNothing = 0, TerrainBlast, TerrainStick, TerrainHole, TerrainBlock };

// On a Vump it touches: a blast, a fixed hurt, or death.
using TVumpEffect = uint8_t;
enum : TVumpEffect { VumpNothing = 0, VumpBlast, VumpHurt, VumpKill };

using TTrailLook = uint8_t;
enum : TTrailLook { TrailNone = 0, TrailSmoke, TrailFireSmoke };

// The smoke a weapon may leave behind the projectile.
struct TTrail {
    TTrailLook Look;
    double Rise;  // vertical acceleration of the puffs, pixels per second squared
    int32_t FramePeriod;
    int32_t Scatter;
};
constexpr TTrail NoTrail{TrailNone, 0, 0, 0};

constexpr int32_t BounceRestitution = 30;  // percent of the speed kept by a bouncing body
constexpr int32_t FuseSteps = 50;

struct TProjectileRow {
    TProjectileKind Kind;
    const char* Name;  // its picture is "projectiles-" + Name + ".png"
    int32_t Width = 5;
    int32_t Height = 5;
    bool Gravity = true;
    bool StopsOnContact = true;
    bool Bounces = false;
    bool SweepTest = true;
    bool Windborne = true;
    bool HitsTerrain = true;
    bool HitsVumps = true;
    bool ChecksBounds = false;
    bool DrownsInWater = true;  // splashes and stops in the water
    bool Rotates = true;
    int32_t Fuse = 0;  // steps until armed; 0 never arms
    int32_t Restitution = BounceRestitution;
    TLaunchSound Launch = LaunchSilent;
    TTerrainEffect OnTerrain = TerrainNothing;
    TVumpEffect OnVump = VumpNothing;
    TBlast Blast = StandardBlast;  // for TerrainBlast and VumpBlast
    int32_t Hurt = 0;              // for VumpHurt
    int32_t Hole = 0;              // radius and border of TerrainHole
    TTrail Trail = NoTrail;
};

constexpr TTrail RocketTrail{TrailSmoke, -200, 3, 10};

constexpr std::array ProjectileRows{
    TProjectileRow{.Kind = ProjectileBazooka,
                   .Name = "bazooka",
                   .Launch = LaunchFire,
                   .OnTerrain = TerrainBlast,
                   .OnVump = VumpBlast,
                   .Trail = RocketTrail},
    TProjectileRow{.Kind = ProjectileBow,
                   .Name = "bow",
                   .Launch = LaunchArrow,
                   .OnTerrain = TerrainStick,
                   .OnVump = VumpHurt,
                   .Hurt = 30},
    TProjectileRow{.Kind = ProjectileGrenade,
                   .Name = "grenade",
                   .Bounces = true,
                   .HitsVumps = false,
                   .Fuse = FuseSteps,
                   .Restitution = 60,
                   .Launch = LaunchThrow},
    TProjectileRow{.Kind = ProjectileFragmentation,
                   .Name = "fragmentation",
                   .Bounces = true,
                   .HitsVumps = false,
                   .Fuse = FuseSteps,
                   .Launch = LaunchThrow},
    TProjectileRow{.Kind = ProjectileGun,
                   .Name = "gun",
                   .Gravity = false,
                   .Windborne = false,
                   .ChecksBounds = true,
                   .Launch = LaunchFire,
                   .OnTerrain = TerrainHole,
                   .OnVump = VumpHurt,
                   .Hurt = 50,
                   .Hole = 15},
    TProjectileRow{.Kind = ProjectileKrisboul,
                   .Name = "krisboul",
                   .Width = 300,
                   .Height = 120,
                   .StopsOnContact = false,
                   .SweepTest = false,
                   .Windborne = false,
                   .Rotates = false,
                   .OnTerrain = TerrainBlock,
                   .OnVump = VumpKill},
    TProjectileRow{.Kind = ProjectilePlane,
                   .Name = "plane",
                   .Gravity = false,
                   .Windborne = false,
                   .HitsTerrain = false,
                   .HitsVumps = false,
                   .DrownsInWater = false},
    TProjectileRow{.Kind = ProjectileGuidedMissile,
                   .Name = "guided_missile",
                   .Gravity = false,
                   .Windborne = false,
                   .Launch = LaunchFire,
                   .OnTerrain = TerrainBlast,
                   .OnVump = VumpBlast,
                   .Trail = TTrail{TrailFireSmoke, 989, 1, 10}},
    TProjectileRow{.Kind = ProjectileDynamite,
                   .Name = "dynamite",
                   .Bounces = true,
                   .HitsVumps = false,
                   .Fuse = FuseSteps},
    TProjectileRow{.Kind = ProjectileMeteorite,
                   .Name = "meteorite",
                   .OnTerrain = TerrainBlast,
                   .Blast = MeteoriteBlast,
                   .Trail = TTrail{TrailSmoke, -200, 3, 15}},
};

static_assert(ProjectileRows.size() == ProjectileKindCount, "one row per projectile kind");

template <std::size_t... I>
consteval bool ProjectileRowsInOrder(std::index_sequence<I...>)
{
    return (
        TTableCheck<"at the place of its kind", RowNameOf<ProjectileRows, I>(), ProjectileRows[I].Kind == I>::Value &&
        ...);
}
static_assert(ProjectileRowsInOrder(std::make_index_sequence<ProjectileRows.size()>()));

// A kind outside the table flies with the defaults and does nothing when it hits.
constexpr TProjectileRow UnknownProjectile{.Kind = ProjectileKindCount, .Name = "unknown"};

constexpr const TProjectileRow& ProjectileRowOf(int kind)
{
    return kind >= 0 && kind < ProjectileKindCount ? ProjectileRows[kind] : UnknownProjectile;
}

inline std::string ProjectileImageName(int kind)
{
    return std::string("projectiles-") + ProjectileRowOf(kind).Name + ".png";
}
