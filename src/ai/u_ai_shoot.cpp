#include "u_ai_shoot.h"

#include "u_data_objects.h"
#include "u_data_teams.h"
#include "u_physics_collisions.h"
#include "u_physics_data.h"
#include "u_random.h"
#include "u_round.h"

#include <cmath>

namespace {
constexpr int32_t FlightSamples = 1000;
constexpr double SideDistance = 10;
constexpr double UpwardStep = 50;

// VectorRotate by +-90 radians with the sine and cosine taken once; the arithmetic is the same.
struct TSideTurn {
    double Cos = std::cos(90.0);
    double Sin = std::sin(90.0);
    TVector Left(TVector v) const { return {Cos * v.X - Sin * v.Y, Sin * v.X + Cos * v.Y}; }
    TVector Right(TVector v) const { return {Cos * v.X + Sin * v.Y, -Sin * v.X + Cos * v.Y}; }
};
const TSideTurn SideTurn;
}

TAiShoot::TAiShoot(TCallback& callback, SDL_Surface* map, TTeamsManager& teams, TCollisions& collisions,
                   TTargetList& targets, TShot& shot, uint8_t& mode, uint8_t& facing)
    : Callback(callback), Map(map), Teams(teams), Collisions(collisions), Targets(targets), Shot(shot),
      Mode(mode), Facing(facing)
{
}

bool TAiShoot::Plan()
{
    TVump* shooter = Teams.GetCurrentVump();
    TAiAim aim;
    if (shooter == nullptr) Mode = ModeNone;
    else if (PlanBallistic(*shooter, aim)) Mode = ModeBallistic;
    else if (PlanDirect(*shooter, aim)) Mode = ModeDirect;
    else Mode = ModeNone;
    if (Mode == ModeNone) return false;
    Shot.Power = aim.Power;
    Shot.Angle = aim.Angle;
    if (Mode == ModeDirect) Shot.Weapon = WeaponGun;
    else Shot.Weapon = Random(3) == 1 ? WeaponBow : WeaponBazooka;
    Facing = (aim.Angle > -90 && aim.Angle < 90) ? 1 : 0;
    shooter->Facing = Facing;
    return true;
}

bool TAiShoot::PlanBallistic(const TVump& shooter, TAiAim& aim)
{
    const TTeam& own = *Teams.GetCurrentTeam();
    const TVector forces = Callback.GetForces();
    for (const TVump* target : Targets) {
        if (TeamNear(own, target->Pos, OwnTeamRadius)) continue;
        if (SolveBallistic(shooter.Pos, target->Pos, forces, aim)) return true;
    }
    return false;
}

bool TAiShoot::PlanDirect(const TVump& shooter, TAiAim& aim)
{
    for (const TVump* target : Targets)
        if (SolveDirect(shooter, *target, aim)) return true;
    return false;
}

bool TAiShoot::SolveBallistic(TVector s, TVector t, TVector a, TAiAim& aim) const
{
    const double k = 2 * a.Y * (s.Y - t.Y);
    // A flat launch needs a great sideways speed that a steeper one does not: a launch above the limit
    // is passed over, and the search ends only once the upward speed alone is past it.
    for (double vy = k >= 0 ? std::sqrt(k) + 1 : 0; vy <= MaxPower; vy += UpwardStep) {
        const double tau = (vy + std::sqrt(vy * vy - k)) / a.Y;
        const double ux = (t.X - s.X) / tau - a.X * tau / 2;
        const double speed = std::sqrt(ux * ux + vy * vy);
        if (speed <= MaxPower && FlightClear(s, {ux, -vy}, a, tau)) {
            aim.Power = Round(speed);
            aim.Angle = LaunchAngle(ux, -vy);
            return true;
        }
    }
    return false;
}

bool TAiShoot::FlightClear(TVector s, TVector u, TVector a, double tau) const
{
    for (int32_t i = 1; i <= FlightSamples; ++i) {
        const double time = i * tau / FlightSamples;
        const TVector p = VectorAdd(VectorAdd(s, VectorScale(u, time)), VectorScale(a, time * time / 2));
        if (IsSolid(Map, p)) return false;
        const TVector back = VectorScale(VectorNormalize(VectorAdd(VectorNeg(u), VectorScale(a, -time / 2))),
                                         SideDistance);
        if (IsSolid(Map, VectorAdd(p, SideTurn.Left(back)))) return false;
        if (IsSolid(Map, VectorAdd(p, SideTurn.Right(back)))) return false;
    }
    return true;
}

bool TAiShoot::SolveDirect(const TVump& shooter, const TVump& target, TAiAim& aim) const
{
    const double distance = VectorDistance(shooter.Pos, target.Pos);
    if (distance >= SightRange) return false;
    const TVector from = shooter.GetCenter();
    const TVector step = VectorNormalize(VectorAdd(target.GetCenter(), VectorNeg(from)));
    for (int32_t i = 1; i < distance; ++i)
        if (IsSolid(Map, VectorAdd(from, VectorScale(step, i)))) return false;
    aim.Power = MaxPower;
    aim.Angle = SightAngle(target.Pos.X - shooter.Pos.X, target.Pos.Y - shooter.Pos.Y);
    return true;
}

bool TAiShoot::PlanTeleport()
{
    TVump* vump = Teams.GetCurrentVump();
    if (vump == nullptr) return false;
    const TVector home = vump->Pos;
    bool found = false;
    for (int32_t draw = 0; draw < TeleportDraws && !found; ++draw) {
        vump->Pos = Vector(Random(Map->w - 16), Random(Map->h - 50));
        TVector contact;
        found = !Collisions.HitsTerrain(*vump, contact) && Collisions.IsOnGround(*vump, contact);
    }
    if (found) Shot.Target = vump->Pos;
    vump->Pos = home;
    return found;
}
