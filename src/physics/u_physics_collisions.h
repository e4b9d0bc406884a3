// SPDX-License-Identifier: GPL-3.0-or-later
// What happens when a moving body meets the terrain or the water: the swept test back along the last
// tick, pushing out, bouncing and stopping, fall damage and drowning; the rope twin for the swinging
// Vump; the ground queries of walking, boxes and the computer player; body against body.
// No state of its own: everything is recomputed each tick from the terrain pixels.
#pragma once
#include "u_data_objects.h"

#include <SDL/SDL.h>

class TRopeManager;
class TDamage;

// How a body meets the terrain in one tick: it stops at the first contact (Collide), the contact is
// searched along the whole tick's flight (Move), and it bounces off the ground (Bounce).
struct TStepFlags {
    bool Collide = true;
    bool Move = true;
    bool Bounce = true;
};
constexpr TStepFlags FullStep{};

class TCollisions {
public:
    TCollisions(SDL_Surface* terrain, TRopeManager& rope, TDamage& damage, const int32_t& waterLevel);

    bool IsOnGround(const TObject& body, TVector& p) const;
    bool IsInAir(const TObject& body, TVector& p) const;
    bool IsUnderWater(const TObject& body) const;
    bool IsOutOfMap(const TObject& body) const;
    bool HitsTerrain(const TObject& body, TVector& p) const;

    bool Step(TObject& body, bool collide, bool move, bool bounce, bool& inWater);
    bool StepRope(TVump& body, bool collide, bool move, bool bounce, bool& inWater);
    bool Step(TObject& body, TStepFlags how, bool& inWater)
    {
        return Step(body, how.Collide, how.Move, how.Bounce, inWater);
    }
    bool StepRope(TVump& body, TStepFlags how, bool& inWater)
    {
        return StepRope(body, how.Collide, how.Move, how.Bounce, inWater);
    }
    bool SweepAgainst(TObject& a, const TObject& b) const;
    // As above for a body whose flight this tick began at From and may have been cut short.
    bool SweepAgainst(TObject& a, const TObject& b, TVector from) const;
    TVector FlightStart(const TObject& body) const;  // where the last tick of free motion began
    bool Overlaps(const TObject& a, const TObject& b) const;

    bool Advance(TObject& body, double s, TVector& p) const;
    bool Unstick(TObject& body, TVector& p, double s) const;
    void BounceBody(TObject& body, TVector p, double s) const;
    TVector Bounce(TVector p, TVector v, int32_t restitution) const;
    bool FallDamage(TObject& body, double s);
    bool RopeAdvance(TVump& body, TVector& p) const;
    bool RopeUnstick(TVump& body, TVector& p) const;

    SDL_Surface* Terrain;
    TRopeManager& Rope;
    TDamage& Damage;
    const int32_t& WaterLevel;

private:
    // The sweep of a along du cannot meet b anywhere: a cheap test that spares the step-by-step one.
    static bool SweepMisses(const TObject& a, const TObject& b, TVector du, double s);
    // No step of the body's sweep along du can touch the terrain.
    bool SweptThroughAir(const TObject& body, TVector du, double s) const;
    bool AfterContact(TObject& body, bool hit, bool inWater, bool result);
};
