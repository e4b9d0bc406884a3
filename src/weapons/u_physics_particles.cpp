// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_particles.h"

#include "u_random.h"

#include <array>
#include <cmath>

namespace {
// Simulates the smoke and spark sprites. The manager steps each fountain, which emits new
// particles, then moves, animates and ages all it holds, so a new particle already moves in the
// step that made it. A fountain told to stop stays until its particles are gone, while a killed
// one goes at the manager's next step with whatever it still holds. After that, plain pointers to
// it are invalid.
constexpr double TimeStep = 0.05;
constexpr std::array<int32_t, 4> FrameCounts{6, 4, 5, 6};
}

int32_t FountainFrameCount(TFountainKind kind)
{
    return kind >= FountainSmoke && kind <= FountainFireSmoke ? FrameCounts[kind - FountainSmoke] : FrameCounts[0];
}

TParticlesFountain::TParticlesFountain(TFountainKind kind, TVector position)
    : Position(position), Kind(kind), FrameCount(FountainFrameCount(kind))
{}

void TParticlesFountain::Stop()
{
    Dying = true;
    Emitting = false;
}

void TParticlesFountain::Step()
{
    // A Lifetime of -1 counts further down and does not meet 0, so such a fountain needs Stop. A
    // Lifetime of 10 gives nine emitting steps, since the tenth stops it before the emission.
    if (--Lifetime == 0) Stop();
    if (Emitting)
        for (int32_t i = 0; i <= EmitCount; ++i) Emit();
    for (auto it = Particles.begin(); it != Particles.end();) {
        TParticle& p = *it;
        p.Speed = VectorAdd(p.Speed, VectorScale(Acceleration, TimeStep));
        p.Pos = VectorAdd(p.Pos, VectorScale(p.Speed, TimeStep));
        if (FramePeriod != 0) Animate(p);
        --p.Life;
        const bool spent = (Loops > 0 && p.LoopCount >= Loops + 5) || p.Life <= 0;
        it = spent ? Particles.erase(it) : std::next(it);
    }
}

void TParticlesFountain::Emit()
{
    TParticle p;
    const int32_t jitter = Random(2) == 1 ? 1 : -1;
    // LifeJitter is a percentage: with ParticleLife 60, a draw of 25 gives 15, so the particle
    // lives 45 or 75 steps.
    p.Life = ParticleLife + jitter * (Random(LifeJitter) * ParticleLife / 100);
    p.Pos = Position;
    if (Scatter != 0) {
        // pi / 100, not pi / 180: the angles cover about 3.6 pi, so some directions come up twice as
        // often; that uneven scatter is the look of the game's smoke and confetti.
        const double a = Random(360) * Pi / 100;
        const double r = Random(Scatter);
        p.Pos = VectorAdd(Position, Vector(std::cos(a) * r, std::sin(a) * r));
    }
    p.Speed = Direction;
    if (Spread > 0) {
        const double g = Random(Spread) * Pi / 180;
        p.Speed = VectorRotate(Direction, Random(2) == 0 ? g : -g);
    }
    if (SpeedJitter > 0) {
        const int32_t factor = (Random(SpeedJitter) / 100) * (Random(2) == 0 ? 1 : -1);
        p.Speed = VectorAdd(p.Speed, VectorScale(p.Speed, factor));
    }
    Particles.push_front(p);
}

void TParticlesFountain::Animate(TParticle& p) const
{
    // The last frame only marks the end of a loop. With 6 frames and Loops 1, the fifth advance
    // reaches frame 5, counts a loop and falls back to 4. Each later period counts one more, so
    // the particle lingers five periods before Step drops it. Loops 0 wraps until Life runs out.
    if (p.Life % FramePeriod != 0 || p.Frame >= FrameCount - 1) return;
    if (++p.Frame < FrameCount - 1) return;
    if (Loops > 0 && ++p.LoopCount >= Loops) {
        --p.Frame;
        return;
    }
    p.Frame = 0;
}

TParticlesFountain* TParticlesManager::NewFountain(TFountainKind kind, TVector position)
{
    Fountains.push_front(std::make_unique<TParticlesFountain>(kind, position));
    return Fountains.front().get();
}

void TParticlesManager::Step()
{
    for (auto it = Fountains.begin(); it != Fountains.end();) {
        TParticlesFountain& f = **it;
        if (!f.Killed && (!f.Dying || !f.Particles.empty())) {
            f.Step();
            ++it;
        } else {
            it = Fountains.erase(it);
        }
    }
}
