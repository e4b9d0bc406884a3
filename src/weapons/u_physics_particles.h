// SPDX-License-Identifier: GPL-3.0-or-later
// Particle fountains: emitters of short-lived animated sprites (smoke trails, puffs, fuse sparks,
// teleport confetti). Purely visual; stepped once per physics step of 0.05 s, before the weapon.
// The manager owns every fountain; weapons keep plain pointers and stop them through the flags.
#pragma once
#include "u_data_vector.h"
#include "u_physics_engines.h"

#include <cstdint>
#include <list>
#include <memory>

using TFountainKind = uint8_t;
enum : TFountainKind { FountainSmoke = 1, FountainTinySmoke, FountainConfetti, FountainFireSmoke };

struct TParticle {
    int32_t Life = 0;  // steps left
    TVector Pos;
    TVector Speed;
    int32_t Frame = 0;
    int32_t LoopCount = 0;  // times the last frame was reached
};

class TParticlesFountain {
public:
    TParticlesFountain(TFountainKind kind, TVector position);

    void Step();
    void Stop();  // no more emission; removed once its last particle is gone

    std::list<TParticle> Particles;  // newest first
    TVector Position;
    TVector Direction{0, -30};
    int32_t Lifetime = 100;  // -1: until a weapon stops it
    int32_t ParticleLife = 60;
    int32_t EmitCount = 20;
    TVector Acceleration;
    int32_t Spread = 180;
    int32_t SpeedJitter = 0;
    int32_t Scatter = 0;
    int32_t LifeJitter = 0;
    TFountainKind Kind;
    int32_t FrameCount;
    int32_t FramePeriod = 0;
    int32_t Loops = 1;
    bool Emitting = true;
    bool Dying = false;
    bool Killed = false;

private:
    void Emit();
    void Animate(TParticle& p) const;
};

int32_t FountainFrameCount(TFountainKind kind);

class TParticlesManager : public TParticlesEngine {
public:
    TParticlesFountain* NewFountain(TFountainKind kind, TVector position);
    void Step() override;

    std::list<std::unique_ptr<TParticlesFountain>> Fountains;  // newest first
};
