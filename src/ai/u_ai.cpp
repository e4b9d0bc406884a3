// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai.h"

#include "u_data_objects.h"
#include "u_data_teams.h"
#include "u_physics_data.h"
#include "u_round.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int32_t FirstPause = 2000;
constexpr int32_t ShortPause = 300;
constexpr int32_t AimPause = 50;
constexpr double AimStep = 5;
constexpr int32_t TimerDuration = 3000;
constexpr uint8_t EmotionIdea = 1;
constexpr uint8_t EmotionTelepod = 4;
}

TAi::TAi(TCallback& callback, TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map, const TCrateList* crates,
         TBoxesRef boxes)
    : Callback(callback), Teams(teams), Collisions(collisions), Map(map), Crates(crates)
{
    Reset();
    Surroundings = std::make_unique<TAiSurroundings>(Teams, Collisions, Map, boxes);
    Shooter = std::make_unique<TAiShoot>(Callback, Map, Teams, Collisions, Targets, Shot, Mode, Facing, *Surroundings);
    Mover = std::make_unique<TAiMove>(Callback, Teams, Collisions, Map);
    Strikes = std::make_unique<TAiStrikes>(Callback, Teams, Collisions, Map, Targets, Shot, *Surroundings);
    Thrower = std::make_unique<TAiThrow>(Callback, Teams, Collisions, Map, *Surroundings);
    Fuse = std::make_unique<TAiFuse>(Teams, Collisions, Map, *Shooter, *Thrower, Crates);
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
    Walked = false;
    Thrown = false;
    PickNext = 0;
    PickBest = -1;
    PickWorth = 0;
    WalkFrames = 0;
    RestFrames = 0;
}

void TAi::Wait(TState next, int32_t ms)
{
    State = StateWaiting;
    Timer->SetDuration(ms * CurrentLevel(Teams).PausePercent / 100);
    Timer->Restart();
    NextState = next;
}

void TAi::StartTurn()
{
    Active = true;
    CountStall();
    BuildTargets(Teams, Targets);
    Reset();
    Callback.SwitchVump();
}

bool TAi::Step()
{
    if (!Active) return false;
    switch (State) {
    case StateStart:
        BuildTargets(Teams, Targets);
        Wait(StatePlan, FirstPause);
        break;
    case StateWaiting:
        if (Timer->Remaining() <= 0) State = NextState;
        break;
    case StatePlan: StepPlan(); break;
    case StateWeigh: StepWeigh(); break;
    case StateOpen: StepOpen(); break;
    case StateWalk: StepWalk(); break;
    case StateThrow: StepThrow(); break;
    case StateLast: StepLast(); break;
    case StateAim: StepAim(); break;
    case StateFire: StepFire(); break;
    case StateEscape: Mover->Step(); break;
    }
    return Active;
}

TComputerAim TAi::ShownAim() const
{
    // Until its plan is made the computer has chosen nothing.
    const bool planned = State == StateAim || State == StateFire || NextState == StateAim || NextState == StateFire;
    return {Active, planned, Shot.Weapon, AimAngle};
}

void TAi::CountStall()
{
    int64_t health = 0;
    for (const auto& team : Teams.Teams) health += team->TotalHealth();
    Stalled = health == LastHealth ? Stalled + 1 : 0;
    LastHealth = health;
}

// Every plan succeeds only for a current Vump, so the thought bubble always has one.
void TAi::TakeAim()
{
    Misjudge();
    GoalAngle = FoldAimAngle(Shot.Angle);
    Teams.GetCurrentVump()->Emotion = EmotionIdea;
    Wait(StateAim, ShortPause);
}

// The error of the current team's level on the shot it aims: none for a blow from where it stands, and
// nothing drawn at all at a level without errors. Once nobody has been hurt for long every level aims
// true.
void TAi::Misjudge()
{
    const TAiLevelRow& level = CurrentLevel(Teams);
    const TVump* vump = Teams.GetCurrentVump();
    if (Mode == TAiShoot::ModeBlow || Mode == TAiShoot::ModeFuse || vump == nullptr || Stalled >= TrueAimTurns) return;
    const double distance = VectorDistance(vump->Pos, Shooter->Goal), wind = Callback.GetForces().X;
    const double angle = level.Angle.At(distance, wind), power = level.Power.At(distance, wind);
    if (angle == 0 && power == 0) return;
    Shot.Angle = Round(Shot.Angle + Dice.Error(angle));
    Shot.Power = std::clamp<int32_t>(Round(Shot.Power * (1 + Dice.Error(power))), 1, PowerMax);
    Facing = TAiShoot::FacingOf(Shot.Angle);
    Teams.GetCurrentVump()->Facing = Facing;
}

// A Vump still sliding or falling is waited for, a while: shots are planned from where it stands. A
// level that fetches crates first walks to one within reach before it plans.
void TAi::StepPlan()
{
    if (!Mover->AtRest() && ++RestFrames < RestWait) return;
    RestFrames = 0;
    const TAiLevelRow& level = CurrentLevel(Teams);
    if (level.Picks && StepPick()) return;
    const TVump* vump = Teams.GetCurrentVump();
    if (level.CratesFirst && !Walked && vump != nullptr && vump->Health <= level.CrateHealth && StartWalk(true)) {
        State = StateWalk;
        return;
    }
    ShotPlanned = Shooter->Plan();
    ShotWorth = ShotPlanned ? Shooter->Worth() : 0;
    Weighing = WeighStrikes;
    State = StateWeigh;
    StepWeigh();
}

// What a level weighs against the shot planned, one stage a frame so that no frame holds them all:
// the strikes, then the dynamite, then the throws over frames of their own. A level that weighs
// nothing decides in the frame of its plan.
void TAi::StepWeigh()
{
    const TAiLevelRow& level = CurrentLevel(Teams);
    if (Weighing == WeighStrikes) {
        Weighing = WeighFuse;
        if (level.WeighsStrikes) {
            if (Strikes->PlanBest(ShotWorth)) {
                Mode = TAiShoot::ModeStrike;
                ShotWorth = Strikes->Taken;
                ShotPlanned = true;
            }
            return;
        }
    }
    if (Weighing == WeighFuse) {
        Weighing = WeighDone;
        if (level.Fuse) {
            if (PlanFuse(ShotWorth * ThrowMargin)) TakeAim();
            return;
        }
    }
    if (level.Throws && !Thrown)
        StartThrows(ShotPlanned, ShotWorth);
    else if (ShotPlanned)
        TakeAim();
    else
        State = StateOpen;
}

// Before it acts, a level that picks weighs the shot of each Vump of its team where it stands, one a
// frame, the rotation's own first, then selects the one whose shot takes most, as a player clicks it;
// true while it is still weighing or selecting.
bool TAi::StepPick()
{
    const TTeam* team = Teams.GetCurrentTeam();
    if (team == nullptr || Teams.GetCurrentVump() == nullptr || PickNext > team->NbVumps) return false;
    if (PickNext < team->NbVumps) {
        WeighVump((Teams.Current.Index + PickNext++) % team->NbVumps);
        return true;
    }
    ++PickNext;
    if (PickBest < 0 || PickBest == Teams.Current.Index) return false;
    // The pick takes the frame: the plan for the Vump picked comes in the next one.
    Teams.SelectVump(PickBest);
    BuildTargets(Teams, Targets);
    return true;
}

// The plan is made for the Vump as if selected and the selection is put back within the frame, so
// neither the picture nor the Vump's facing shows the weighing.
void TAi::WeighVump(int32_t index)
{
    TVump& vump = Teams.GetCurrentTeam()->Vumps[index];
    if (vump.Health <= 0 || vump.Moving) return;
    const int32_t current = Teams.Current.Index;
    const uint8_t facing = vump.Facing;
    Teams.SelectVump(index);
    BuildTargets(Teams, Targets);
    if (const double worth = Shooter->Plan() ? Shooter->Worth() : 0; worth > PickWorth) {
        PickWorth = worth;
        PickBest = index;
    }
    vump.Facing = facing;
    Teams.SelectVump(current);
    BuildTargets(Teams, Targets);
}

// A throw is taken over the shot planned when it takes clearly more from the enemy.
void TAi::StartThrows(bool planned, double worth)
{
    PlannedMode = planned ? Mode : TAiShoot::ModeNone;
    Planned = Shot;
    PlannedGoal = Shooter->Goal;
    Thrower->Start(planned ? worth * ThrowMargin : 0);
    State = StateThrow;
}

void TAi::StepThrow()
{
    if (!Thrower->Step()) return;
    Thrown = true;
    if (Thrower->Found()) {
        Mode = TAiShoot::ModeThrow;
        Shot.Weapon = Thrower->Weapon;
        Shot.Power = Thrower->Aim.Power;
        Shot.Angle = Thrower->Aim.Angle;
        Shooter->Goal = Thrower->Aim.Goal;
    } else if (PlannedMode != TAiShoot::ModeNone) {
        Mode = PlannedMode;
        Shot = Planned;
        Shooter->Goal = PlannedGoal;
    } else {
        State = StateOpen;
        return;
    }
    // A blow keeps the facing it chose, a strike needs none; a shot faces its angle.
    if (Mode != TAiShoot::ModeBlow && Mode != TAiShoot::ModeStrike) {
        Facing = TAiShoot::FacingOf(Shot.Angle);
        Teams.GetCurrentVump()->Facing = Facing;
    }
    TakeAim();
}

// Once nobody has been hurt for long, digging on has not been enough: the rocket that opens the way
// then waits until the last resorts have had their turn.
void TAi::StepOpen()
{
    if (CurrentLevel(Teams).WalksFirst && !Walked && StartWalk(false))
        State = StateWalk;
    else if (Stalled < StallTurns && Shooter->PlanOpening())
        TakeAim();
    else if (!Walked && StartWalk(false))
        State = StateWalk;
    else
        State = StateLast;
}

// Towards a crate close by on about the same level, within the reach of the current team's level,
// otherwise (unless it walks for crates only) towards the nearest enemy.
bool TAi::StartWalk(bool cratesOnly)
{
    WalkFrames = 0;
    const TVump* vump = Teams.GetCurrentVump();
    if (vump == nullptr) {
        Walked = true;
        return false;
    }
    const TAiLevelRow& level = CurrentLevel(Teams);
    const double reach = level.CrateReach;
    double nearest = std::numeric_limits<double>::max();
    TVector goal = Targets.empty() ? vump->GetCenter() : Targets.front()->GetCenter();
    double near = EnemyNear;
    if (Crates != nullptr)
        for (const auto& crate : *Crates) {
            const double across = std::fabs(crate->Pos.X - vump->Pos.X);
            // A crate may be a trap: a level that reckons surroundings fetches none from beside a mate.
            if (crate->Landed && across < reach && across < nearest &&
                std::fabs(crate->Pos.Y + crate->Height - (vump->Pos.Y + vump->Height)) < CrateRise &&
                !(level.Surroundings && MateNear(*Teams.GetCurrentTeam(), vump, crate->Pos, TAiShoot::BlastRadius))) {
                nearest = across;
                goal = crate->GetCenter();
                near = CrateNear;
            }
        }
    if (cratesOnly && near != CrateNear) return false;
    Walked = true;
    return Mover->Start(goal, near);
}

void TAi::StepWalk()
{
    if (!Mover->Step()) {
        State = StatePlan;
        return;
    }
    if (++WalkFrames % WalkPlanFrames == 0 && Mover->AtRest() && Shooter->Plan()) TakeAim();
}

void TAi::StepLast()
{
    TTeam& team = *Teams.GetCurrentTeam();
    if (Strikes->Plan(false)) {
        Mode = TAiShoot::ModeStrike;
        Teams.GetCurrentVump()->Emotion = EmotionIdea;
    } else if (team.HasMunition(TeleportWeapon) && Shooter->PlanTeleport()) {
        Teams.GetCurrentVump()->Emotion = EmotionTelepod;
        Shot.Weapon = TeleportWeapon;
    } else if (Stalled >= StallTurns && Strikes->Plan(true)) {
        Mode = TAiShoot::ModeStrike;
        Teams.GetCurrentVump()->Emotion = EmotionIdea;
    } else if (Stalled >= StallTurns && Shooter->PlanOpening()) {
        TakeAim();
        return;
    } else {
        Shot.Weapon = PassWeapon;
    }
    Wait(StateFire, ShortPause);
}

// Taken over the shot planned when it takes more from the enemy; the stick drops at its feet, so the
// shot has neither angle nor power.
bool TAi::PlanFuse(double planned)
{
    // The feet that will walk the way out must take its first step, too.
    if (!Fuse->Plan(planned) || !Mover->Start(Fuse->Goal, 0)) return false;
    Mode = TAiShoot::ModeFuse;
    Shot = TShot{};
    Shot.Weapon = FuseWeapon;
    Shot.Target = Teams.GetCurrentVump()->Pos;
    Shot.Facing = Facing = Teams.GetCurrentVump()->Facing;
    return true;
}

// Once the dynamite is lit the match steps the computer on, and it walks out of the blast.
void TAi::StepFire()
{
    Callback.Fire(Shot);
    if (Mode != TAiShoot::ModeFuse) return;
    State = StateEscape;
    Mover->Start(Fuse->Goal, 0);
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
