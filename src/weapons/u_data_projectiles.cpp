#include "u_data_projectiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr std::array<const char*, ProjectileKindCount> Names{
    "bazooka", "bow", "grenade", "fragmentation", "gun", "krisboul", "plane", "guided_missile", "dynamite", "meteorite"};
static_assert(Names.size() == ProjectileMeteorite + 1);
constexpr int32_t FuseSteps = 50;
}

std::string ProjectileName(TProjectileKind kind) { return kind < ProjectileKindCount ? Names[kind] : "unknown"; }

TProjectile::TProjectile(TProjectileKind kind)
{
    Kind = kind;
    Width = 5;
    Height = 5;
    switch (kind) {
    case ProjectileGrenade:
    case ProjectileFragmentation:
    case ProjectileDynamite:
        Bounces = true;
        HitsVumps = false;
        break;
    case ProjectileGun:
        Gravity = false;
        Windborne = false;
        ChecksBounds = true;
        break;
    case ProjectileKrisboul:
        Width = 300;
        Height = 120;
        StopsOnContact = false;
        SweepTest = false;
        Windborne = false;
        Rotates = false;
        break;
    case ProjectilePlane:
        Gravity = false;
        Windborne = false;
        HitsTerrain = false;
        HitsVumps = false;
        DrownsInWater = false;
        break;
    default:
        break;
    }
}

void TProjectile::ResetAge()
{
    Age = 0;
    Armed = false;
}

void TProjectile::Tick()
{
    if (Armed) return;
    ++Age;
    const bool fused = Kind == ProjectileGrenade || Kind == ProjectileFragmentation || Kind == ProjectileDynamite;
    Armed = fused && Age >= FuseSteps;
}

double TProjectile::DisplayAngle()
{
    if (Speed.X == 0 && Speed.Y == 0) return Angle;
    if (Speed.X == 0) {
        Angle = 90;
    } else {
        Angle = std::atan(Speed.Y / Speed.X) * 180 / std::numbers::pi;
        if (Speed.X < 0) Angle += 180;
    }
    return Angle;
}

bool TProjectile::HasStruck(TVumpId id) const
{
    return std::any_of(Struck.begin(), Struck.end(),
                       [id](TVumpId s) { return s.Team == id.Team && s.Index == id.Index; });
}
