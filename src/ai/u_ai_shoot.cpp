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
constexpr int32_t SampleStride = 16;
// Every residue of the stride once, halving the gaps between the samples already taken.
constexpr int32_t SampleOrder[SampleStride] = {16, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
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

bool TAiShoot::Solid(TVector p) const { return Air.MayBeSolid(Round(p.X), Round(p.Y)) && IsSolid(Map, p); }

void TAiShoot::Survey() { Air.Build(Map); }

bool TAiShoot::Plan()
{
    Survey();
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
    // Any solid point rejects, so the order of the samples is free: a coarse sweep first, then ever
    // finer ones in between, finds the ground that blocks most refused flights after a few samples.
    for (int32_t first : SampleOrder)
        for (int32_t i = first; i <= FlightSamples; i += SampleStride)
            if (!SampleClear(s, u, a, i * tau / FlightSamples)) return false;
    return true;
}

bool TAiShoot::SampleClear(TVector s, TVector u, TVector a, double time) const
{
    // The vector helpers' arithmetic written out, operation for operation, in this hot loop.
    const double half = time * time / 2;
    const TVector p{(s.X + time * u.X) + half * a.X, (s.Y + time * u.Y) + half * a.Y};
    if (Solid(p)) return false;
    const double bx = -u.X + (-time / 2) * a.X, by = -u.Y + (-time / 2) * a.Y;
    const double length = std::sqrt(bx * bx + by * by);
    const TVector back = length == 0 ? TVector{0, 0}
                                     : TVector{SideDistance * (bx / length), SideDistance * (by / length)};
    const TVector left = SideTurn.Left(back), right = SideTurn.Right(back);
    return !Solid({p.X + left.X, p.Y + left.Y}) && !Solid({p.X + right.X, p.Y + right.Y});
}

bool TAiShoot::SolveDirect(const TVump& shooter, const TVump& target, TAiAim& aim) const
{
    const double distance = VectorDistance(shooter.Pos, target.Pos);
    if (distance >= SightRange) return false;
    const TVector from = shooter.GetCenter();
    const TVector step = VectorNormalize(VectorAdd(target.GetCenter(), VectorNeg(from)));
    for (int32_t i = 1; i < distance; ++i)
        if (Solid(VectorAdd(from, VectorScale(step, i)))) return false;
    aim.Power = MaxPower;
    aim.Angle = SightAngle(target.Pos.X - shooter.Pos.X, target.Pos.Y - shooter.Pos.Y);
    return true;
}

bool TAiShoot::PlanTeleport()
{
    TVump* vump = Teams.GetCurrentVump();
    if (vump == nullptr) return false;
    Survey();
    const TVector home = vump->Pos;
    bool found = false;
    for (int32_t draw = 0; draw < TeleportDraws && !found; ++draw) {
        const int32_t x = Random(Map->w - 16);  // across first, then down: the order of the draws
        vump->Pos = Vector(x, Random(Map->h - 50));
        TVector contact;
        found = MayStand(*vump) && !Collisions.HitsTerrain(*vump, contact) && Collisions.IsOnGround(*vump, contact);
    }
    if (found) Shot.Target = vump->Pos;
    vump->Pos = home;
    return found;
}

// False when the row under the Vump's feet lies in tiles without ground, where it could not stand.
bool TAiShoot::MayStand(const TVump& vump) const
{
    const double feet = vump.Pos.Y + vump.Height + 1;
    for (int32_t i = 0; i <= vump.Width; ++i)
        if (Air.MayBeSolid(Round(vump.Pos.X + i), Round(feet))) return true;
    return false;
}
