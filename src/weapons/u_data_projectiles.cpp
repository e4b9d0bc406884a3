// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_projectiles.h"

#include <algorithm>
#include <cmath>

std::string ProjectileName(TProjectileKind kind) { return ProjectileRowOf(kind).Name; }

TProjectile::TProjectile(TProjectileKind kind)
{
    const TProjectileRow& row = ProjectileRowOf(kind);
    Kind = kind;
    Width = row.Width;
    Height = row.Height;
    Gravity = row.Gravity;
    StopsOnContact = row.StopsOnContact;
    Bounces = row.Bounces;
    SweepTest = row.SweepTest;
    Windborne = row.Windborne;
    HitsTerrain = row.HitsTerrain;
    HitsVumps = row.HitsVumps;
    ChecksBounds = row.ChecksBounds;
    DrownsInWater = row.DrownsInWater;
    Rotates = row.Rotates;
}

// Restarts the fuse. Armed has to be cleared too, since Tick stops counting once it is set.
void TProjectile::ResetAge()
{
    Age = 0;
    Armed = false;
}

void TProjectile::Tick()
{
    if (Armed) return;
    ++Age;
    const int32_t fuse = ProjectileRowOf(Kind).Fuse;
    // A Fuse of zero or less never arms; with 50, the 50th call after a reset does.
    Armed = fuse > 0 && Age >= fuse;
}

double TProjectile::DisplayAngle()
{
    // At rest there is no direction, so the last angle stays.
    if (Speed.X == 0 && Speed.Y == 0) return Angle;
    if (Speed.X == 0) {
        Angle = 90;
    } else {
        // atan only covers -90 to 90 degrees, so leftward flight needs half a turn more: a speed
        // of (-1, 1) gives -45 + 180 = 135.
        Angle = std::atan(Speed.Y / Speed.X) * 180 / Pi;
        if (Speed.X < 0) Angle += 180;
    }
    return Angle;
}

bool TProjectile::HasStruck(TVumpId id) const
{
    return std::any_of(Struck.begin(), Struck.end(),
                       [id](TVumpId s) { return s.Team == id.Team && s.Index == id.Index; });
}
