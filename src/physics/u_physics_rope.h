// SPDX-License-Identifier: GPL-3.0-or-later
// The one rope of a match: shot along the aim, it sticks where the line first meets ground; the
// Vump swings around the last pivot, the rope wraps round corners it sweeps against and unwraps when
// the swing comes back. The pendulum itself is integrated by the external forces and collided by
// TCollisions::StepRope. Segments are never shorter than one pixel (the pendulum divides by it).
#pragma once
#include "u_physics_data.h"

#include <SDL/SDL.h>

class TRopeManager {
public:
    explicit TRopeManager(SDL_Surface* terrain);

    bool IsActive() const;
    TRopeState& GetRope() { return State; }
    const TRopeState& GetRope() const { return State; }
    bool Fire(TVump& vump, double aim);
    void Release();
    void Swing(uint8_t dir);
    void ChangeLength(bool longer);
    void Update();

    void AddNode(TVector p, double length, double angle);
    bool SegmentHit(TVector& c) const;
    bool Wrap();
    void Unwrap();
    void RemoveLast();

    static constexpr double MinLength = 1;
    static constexpr double ShortestLength = 30;
    static constexpr double LengthStep = 5;
    static constexpr double SwingImpulse = 10;

    SDL_Surface* Terrain;
    TRopeState State;
};
