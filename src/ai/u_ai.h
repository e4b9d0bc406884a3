// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player: one per match, shared by every computer team and driven by the match itself.
// Each computer turn it waits, plans a shot, turns the aim visibly towards it and fires through the
// same path as a human player. When it has no shot it looks, in turn, for a rocket that opens the way,
// a walk towards a crate or the nearest enemy (planning again on the way and after it), the weapons
// that strike from above, a teleport, and once nobody has been hurt for long the armagedon; it passes
// only when none of these is left. Its pauses are milliseconds of game time, not physics steps, so
// they last as long whatever the frame rate and stand still while the match is paused; each planning
// stage runs in a frame of its own,
// and the throws' search over several. What it may do, how well it aims and how long it pauses is the
// row of the current team's level; its aiming errors come from a random stream of its own.
#pragma once
#include "u_ai_data.h"
#include "u_ai_fuse.h"
#include "u_ai_move.h"
#include "u_ai_random.h"
#include "u_ai_shoot.h"
#include "u_ai_strikes.h"
#include "u_ai_surroundings.h"
#include "u_ai_throw.h"
#include "u_data_weapons.h"
#include "u_physics_engines.h"
#include "u_physics_timer.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <list>
#include <memory>

class TCallback;
class TCollisions;
class TTeamsManager;

class TAi : public TTurnPlayer {
public:
    enum TState : uint8_t {
        StateStart = 0,
        StateWaiting,
        StatePlan,
        StateAim,
        StateFire,
        StateOpen,
        StateWalk,
        StateThrow,
        StateLast,
        StateEscape,  // walking away from its dynamite while the fuse burns
        StateWeigh    // weighing other weapons against the shot planned
    };

    // Crates and boxes may be null: a match without them.
    TAi(TCallback& callback, TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map,
        const TCrateList* crates = nullptr, TBoxesRef boxes = nullptr);
    TAi(const TAi&) = delete;
    TAi& operator=(const TAi&) = delete;

    // A computer team's turn begins: plan afresh for the team's next Vump.
    void StartTurn() override;
    // One physics step of a computer turn in the normal state, or while its dynamite burns; false
    // while never started.
    bool Step() override;
    TComputerAim ShownAim() const override;
    // In a state that plans in this step.
    bool Planning() const
    {
        return State == StatePlan || State == StateWeigh || State == StateOpen || State == StateLast ||
            State == StateWalk || State == StateThrow;
    }

    // Computer turns in a row in which no Vump lost health before the armagedon is let loose.
    static constexpr int32_t StallTurns = 6;
    // Computer turns in a row without a Vump hurt after which every level aims true, so that no
    // level's errors keep a match standing still; later than the armagedon, so that a match that has
    // stood still for a moment does not hand a beginner's computer the exact level's aim.
    static constexpr int32_t TrueAimTurns = 2 * StallTurns;
    // Frames between two plans on a walk, how far across a crate is worth the detour, and how near a
    // walk goes: into a crate, to a bat's reach of an enemy.
    static constexpr int32_t WalkPlanFrames = 10;
    static constexpr double CrateRise = 60;
    static constexpr double CrateNear = 4;
    static constexpr double EnemyNear = 40;
    static constexpr int32_t RestWait = 40;
    // How much more than the shot planned a throw or a stick of dynamite must take from the enemy to be
    // taken instead.
    static constexpr double ThrowMargin = 1.25;

    TCallback& Callback;
    TTeamsManager& Teams;
    TCollisions& Collisions;
    SDL_Surface* Map;
    const TCrateList* Crates;
    bool Active = false;
    bool Walked = false;  // this turn's walk is done: the next plans go on to the last resorts
    bool Thrown = false;  // this turn's throws have been searched
    // A level that picks its Vump weighs one of its team a frame: the next one, the best so far.
    int32_t PickNext = 0;
    int32_t PickBest = -1;
    double PickWorth = 0;
    // The shot planned this turn and its worth, while other weapons are weighed against it, stage by stage.
    bool ShotPlanned = false;
    double ShotWorth = 0;
    enum TWeighing : uint8_t { WeighStrikes, WeighFuse, WeighDone } Weighing = WeighDone;
    int32_t WalkFrames = 0;
    int32_t RestFrames = 0;  // frames waited for the Vump to come to rest before a plan
    int32_t Stalled = 0;     // computer turns begun since a Vump last lost health
    int64_t LastHealth = -1;
    TState State = StateStart;
    TState NextState = StateWaiting;
    TTargetList Targets;
    uint8_t Mode = TAiShoot::ModeNone;
    TShot Shot;
    uint8_t Facing = 0;
    double GoalAngle = 0;
    double AimAngle = 0;
    TAiRandom Dice;
    // The shot planned before the throws were searched, kept when no throw beats it.
    TShot Planned;
    uint8_t PlannedMode = TAiShoot::ModeNone;
    TVector PlannedGoal;
    std::unique_ptr<TAiSurroundings> Surroundings;
    std::unique_ptr<TAiShoot> Shooter;
    std::unique_ptr<TAiMove> Mover;
    std::unique_ptr<TAiStrikes> Strikes;
    std::unique_ptr<TAiThrow> Thrower;
    std::unique_ptr<TAiFuse> Fuse;
    std::unique_ptr<TTimer> Timer;

private:
    void Reset();
    void Wait(TState next, int32_t ms);
    void TakeAim();
    void Misjudge();
    void StepPlan();
    bool StepPick();
    void StepWeigh();
    void WeighVump(int32_t index);
    void StepOpen();
    void StepWalk();
    void StepThrow();
    void StartThrows(bool planned, double worth);
    void StepLast();
    bool PlanFuse(double planned);
    void StepFire();
    void StepAim();
    bool StartWalk(bool cratesOnly);
    void CountStall();
};
