// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_objects.h"

#include <cmath>

// Sets the size and class tag of each kind of object in its constructor, and lets the As functions
// downcast on that tag alone, so a tag must match the real type.
TVector TObject::GetCenter() const { return Vector(Pos.X + Width / 2.0, Pos.Y + Height / 2.0); }

TVump::TVump() : TObject(ClassVump)
{
    Width = 6;
    Height = 40;
}

void TVump::SetId(int32_t team, int32_t index) { Id = TVumpId{team, index}; }

void TVump::SetFacing(uint8_t dir)
{
    if (dir != Facing)
        Facing = dir;
    else
        WalkFrame = (WalkFrame + 1) % 8;
}

TVector TVump::GetLaunchPoint(double angle) const
{
    const double a = static_cast<double>(angle * DegToRad);
    // Pixel Y grows downwards, so the sine is subtracted: at 90 degrees the point is 8 right of
    // Pos and 14 above it, since 16 - 30 = -14.
    return Vector(Pos.X + 8 + 30 * std::cos(a), Pos.Y + 16 - 30 * std::sin(a));
}

TExplosif::TExplosif() : TObject(ClassExplosif)
{
    Width = 28;
    Height = 28;
}

TGift::TGift() : TObject(ClassGift)
{
    Width = 32;
    Height = 32;
}

TProjectileBody::TProjectileBody() : TObject(ClassProjectile)
{
    Width = 5;
    Height = 5;
}

TVump* AsVump(TObject& body) { return body.Class == ClassVump ? static_cast<TVump*>(&body) : nullptr; }

const TVump* AsVump(const TObject& body)
{
    return body.Class == ClassVump ? static_cast<const TVump*>(&body) : nullptr;
}

const TProjectileBody* AsProjectile(const TObject& body)
{
    return body.Class == ClassProjectile ? static_cast<const TProjectileBody*>(&body) : nullptr;
}

const TGift* AsGift(const TObject& body)
{
    return body.Class == ClassGift ? static_cast<const TGift*>(&body) : nullptr;
}
