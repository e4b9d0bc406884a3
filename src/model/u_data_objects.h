// SPDX-License-Identifier: GPL-3.0-or-later
// Everything that moves on the battlefield: plain records whose behaviour lives in the managers that
// own them and the engines that move them. Map pixels, Y downwards; speeds in pixels per second.
// The engines tell the kinds apart by the Class tag that each constructor sets.
#pragma once
#include "u_data_vector.h"

#include <cstdint>

struct TVumpId {
    int32_t Team = 0;
    int32_t Index = 0;
};

enum TObjectClass : uint8_t { ClassOther = 0, ClassVump, ClassExplosif, ClassGift, ClassProjectile };

class TObject {
public:
    TObject() = default;

    TVector GetCenter() const;

    int32_t Width = 0;
    int32_t Height = 0;
    TVector Pos;
    TVector Speed;
    bool Gravity = true;
    bool Visible = true;
    double Rotation = 0;
    double RotationSpeed = 0;
    TObjectClass Class = ClassOther;

protected:
    explicit TObject(TObjectClass kind) : Class(kind) {}
};

class TVump : public TObject {
public:
    TVump();

    void SetId(int32_t team, int32_t index);
    // The same direction takes a step of the walking animation; the other one only turns around.
    void SetFacing(uint8_t dir);
    // Where launched projectiles start: 30 pixels along the aim from the hand.
    TVector GetLaunchPoint(double angle) const;

    uint8_t Facing = 0;
    bool Moving = false;
    bool Removed = false;
    bool OnRope = false;
    int32_t WalkFrame = 0;
    int32_t DamageShown = 0;
    int32_t DamageAge = 0;
    uint8_t Emotion = 0;
    int32_t EmotionAge = 0;
    TVumpId Id;
    int32_t Health = 100;
};

class TExplosif : public TObject {
public:
    TExplosif();
};

class TGift : public TObject {
public:
    TGift();

    bool Landed = false;
    bool Parachute = true;
    uint8_t Kind = 1;
    uint8_t Weapon = 0;
};

// What the forces and the collisions read of a projectile; the weapons derive the full projectile.
class TProjectileBody : public TObject {
public:
    TProjectileBody();

    uint8_t Kind = 0;
    bool Windborne = true;
};

// Kind tests: null when the object is of another class.
TVump* AsVump(TObject& body);
const TVump* AsVump(const TObject& body);
const TProjectileBody* AsProjectile(const TObject& body);
const TGift* AsGift(const TObject& body);
