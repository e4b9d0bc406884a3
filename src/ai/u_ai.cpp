/*
 * Plays a computer turn as a state machine. StartTurn resets it and a Step advances at most one
 * state, with StateWaiting between the others so that planning, aiming and firing are spaced out
 * in time. Shooter works on references to Targets, Shot, Mode and Facing held here, so its results
 * are in place when a planning call returns.
 */
#include "u_ai.h"

#include "u_data_objects.h"
#include "u_data_teams.h"
#include "u_physics_data.h"

#include <cmath>

namespace {
constexpr int32_t FirstPause = 2000;
constexpr int32_t ShortPause = 300;
constexpr int32_t AimPause = 50;
constexpr double AimStep = 5;
constexpr int32_t TimerDuration = 3000;
constexpr uint8_t EmotionIdea = 1;
constexpr uint8_t EmotionTelepod = 4;
}

TAi::TAi(TCallback& callback, TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map)
    : Callback(callback), Teams(teams), Collisions(collisions), Map(map)
{
    Reset();
    Shooter = std::make_unique<TAiShoot>(Callback, Map, Teams, Collisions, Targets, Shot, Mode, Facing);
    Timer = std::make_unique<TTimer>(TimerDuration);
}

void TAi::Reset()
{
    Mode = TAiShoot::ModeNone;
    Shot = TShot{};
    Shot.Weapon = WeaponBazooka;
    AimAngle = 0;
    GoalAngle = 0;
    State = StateStart;
    NextState = StateWaiting;
}

void TAi::Wait(TState next, int32_t ms)
{
    State = StateWaiting;
    Timer->SetDuration(ms);
    Timer->Restart();
    NextState = next;
}

void TAi::StartTurn()
{
    Active = true;
    BuildTargets(Teams, Targets);
    Reset();
    Callback.SwitchVump();
}

bool TAi::Step()
{
    if (!Active) return false;
    switch (State) {
    case StateStart:
        // StartTurn built the list before SwitchVump; distances are measured from the current
        // Vump, so it is built again here.
        BuildTargets(Teams, Targets);
        Wait(StatePlan, FirstPause);
        break;
    case StateWaiting:
        if (Timer->Remaining() <= 0) State = NextState;
        break;
    case StatePlan: StepPlan(); break;
    case StateAim: StepAim(); break;
    case StateFire: Callback.Fire(Shot); break;
    }
    return Active;
}

// Plan and PlanTeleport succeed only for a current Vump, so the thought bubble always has one.
void TAi::StepPlan()
{
    if (Shooter->Plan()) {
        // Only the aim is folded; Shot.Angle keeps the full angle, so 135 becomes 45 with the Vump
        // facing left.
        GoalAngle = FoldAimAngle(Shot.Angle);
        Teams.GetCurrentVump()->Emotion = EmotionIdea;
        Wait(StateAim, ShortPause);
        return;
    }
    if (Teams.GetCurrentTeam()->HasMunition(WeaponTelepod) && Shooter->PlanTeleport()) {
        Teams.GetCurrentVump()->Emotion = EmotionTelepod;
        Shot.Weapon = WeaponTelepod;
    } else {
        Shot.Weapon = WeaponAbandonment;
    }
    Wait(StateFire, ShortPause);
}

void TAi::StepAim()
{
    // Turns from 0 in steps of 5 and ends exactly on the goal: for 12 it goes 5, 10, then 15 is
    // cut back to 12.
    AimAngle += GoalAngle >= 0 ? AimStep : -AimStep;
    if (std::fabs(AimAngle) >= std::fabs(GoalAngle)) {
        AimAngle = GoalAngle;
        Wait(StateFire, ShortPause);
    } else {
        Wait(StateAim, AimPause);
    }
}
