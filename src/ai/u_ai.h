// The computer player: one per match, shared by every computer team and driven by the match itself.
// Each computer turn it waits, plans a shot, turns the aim visibly towards it and fires through the
// same path as a human player. Its pauses are wall-clock milliseconds of Ticks(), not physics
// steps, so they last as long whatever the frame rate.
#pragma once
#include "u_ai_data.h"
#include "u_ai_shoot.h"
#include "u_data_weapons.h"
#include "u_physics_engines.h"
#include "u_physics_timer.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>

class TCallback;
class TCollisions;
class TTeamsManager;

class TAi : public TTurnPlayer {
public:
    enum TState : uint8_t { StateStart = 0, StateWaiting, StatePlan, StateAim, StateFire };

    TAi(TCallback& callback, TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map);
    TAi(const TAi&) = delete;
    TAi& operator=(const TAi&) = delete;

    // A computer team's turn begins: plan afresh for the team's next Vump.
    void StartTurn() override;
    // One physics step of a computer turn in the normal state; false while never started.
    bool Step() override;

    TCallback& Callback;
    TTeamsManager& Teams;
    TCollisions& Collisions;
    SDL_Surface* Map;
    bool Active = false;
    TState State = StateStart;
    TState NextState = StateWaiting;
    TTargetList Targets;
    uint8_t Mode = TAiShoot::ModeNone;
    TShot Shot;
    uint8_t Facing = 0;
    double GoalAngle = 0;
    double AimAngle = 0;
    std::unique_ptr<TAiShoot> Shooter;
    std::unique_ptr<TTimer> Timer;

private:
    void Reset();
    void Wait(TState next, int32_t ms);
    void StepPlan();
    void StepAim();
};
