#include "u_ai_shoot.h"

#include "u_data_objects.h"
#include "u_data_teams.h"
#include "u_physics_collisions.h"
#include "u_physics_data.h"
#include "u_random.h"
#include "u_round.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

constexpr double ProjectileSize = 5;
// Rounds of the launch point following the aim angle; each moves the point by much less than the last.
constexpr int32_t LaunchRounds = 4;

// The point of the flight S + U s + A s^2 / 2 at time s, written out for the hot loops.
TVector FlightPoint(TVector s, TVector u, TVector a, double time)
{
    const double half = time * time / 2;
    return {(s.X + time * u.X) + half * a.X, (s.Y + time * u.Y) + half * a.Y};
}

// A candidate of the search: where it starts, its launch velocity, and when it comes down to the target.
struct TArc {
    TVector Start;
    TVector Speed;
    double Time = 0;
};

// The least upward speed from S that reaches T's height, plus one; none needed when T is lower.
double LeastUpward(TVector s, TVector t, TVector a)
{
    const double k = 2 * a.Y * (s.Y - t.Y);
    return k >= 0 ? std::sqrt(k) + 1 : 0;
}

// The arc from S with upward speed Vy that passes through T on its way down, the wind's drift over the
// flight compensated; false when Vy does not climb to T's height.
bool ArcFrom(TVector s, TVector t, TVector a, double vy, TArc& arc)
{
    const double k = 2 * a.Y * (s.Y - t.Y);
    if (vy * vy < k) return false;
    arc.Start = s;
    arc.Time = (vy + std::sqrt(vy * vy - k)) / a.Y;
    arc.Speed = {(t.X - s.X) / arc.Time - a.X * arc.Time / 2, -vy};
    return true;
}

// The launch point turns with the aim, and the aim with the point: the arc is found again from the
// point that its own angle gives until the two agree.
bool LaunchArc(const TVump& shooter, TVector t, TVector a, double vy, TArc& arc)
{
    TVector start = shooter.Pos;
    for (int32_t round = 0; round < LaunchRounds; ++round) {
        if (!ArcFrom(start, t, a, vy, arc)) return false;
        start = shooter.GetLaunchPoint(std::atan2(-arc.Speed.Y, arc.Speed.X) * 180 / Pi);
    }
    return ArcFrom(start, t, a, vy, arc);
}

// Clear holds at the 1000 sample times of (0, tau]. Any failing sample rejects, so the order is free:
// a coarse sweep first, then ever finer ones in between, finds what blocks most refused flights after
// a few samples.
template <typename TClear>
bool EverySample(double tau, TClear clear)
{
    for (int32_t first : SampleOrder)
        for (int32_t i = first; i <= FlightSamples; i += SampleStride)
            if (!clear(i * tau / FlightSamples)) return false;
    return true;
}

// A living Vump of the shooter's team and the room a projectile's box keeps from its box.
struct TObstacle {
    const TVump* Vump;
    double Room;
};
using TObstacles = std::vector<TObstacle>;

// The shooter's own box is kept by contact only: every flight starts beside it.
TObstacles TeamObstacles(const TTeam& team, const TVump& shooter, double margin)
{
    TObstacles obstacles;
    for (const TVump& mate : team.Vumps)
        if (mate.Health > 0) obstacles.push_back({&mate, &mate == &shooter ? 0 : margin});
    return obstacles;
}

// The projectile's box at P keeps its room from every obstacle; touching leaves no room at all.
bool Spares(const TObstacles& obstacles, TVector p)
{
    for (const TObstacle& o : obstacles) {
        const TVump& v = *o.Vump;
        const double gx = std::max({0.0, v.Pos.X - (p.X + ProjectileSize), p.X - (v.Pos.X + v.Width)});
        const double gy = std::max({0.0, v.Pos.Y - (p.Y + ProjectileSize), p.Y - (v.Pos.Y + v.Height)});
        if (gx * gx + gy * gy <= o.Room * o.Room) return false;
    }
    return true;
}
}

TAiShoot::TAiShoot(TCallback& callback, SDL_Surface* map, TTeamsManager& teams, TCollisions& collisions,
                   TTargetList& targets, TShot& shot, uint8_t& mode, uint8_t& facing)
    : Callback(callback), Map(map), Teams(teams), Collisions(collisions), Targets(targets), Shot(shot), Mode(mode),
      Facing(facing)
{}

bool TAiShoot::Solid(TVector p) const { return Air.MayBeSolid(Round(p.X), Round(p.Y)) && IsSolid(Map, p); }

void TAiShoot::Survey() { Air.Build(Map); }

bool TAiShoot::Plan()
{
    Survey();
    TVump* shooter = Teams.GetCurrentVump();
    TAiAim aim;
    const TWeaponId ballistic = shooter == nullptr ? WeaponCount : BallisticWeapon();
    if (shooter == nullptr)
        Mode = ModeNone;
    else if (ballistic != WeaponCount && PlanBallistic(*shooter, ballistic, aim))
        Mode = ModeBallistic;
    else if (Teams.GetCurrentTeam()->HasMunition(WeaponGun) && PlanDirect(*shooter, aim))
        Mode = ModeDirect;
    else
        Mode = ModeNone;
    if (Mode == ModeNone) return false;
    Shot.Power = aim.Power;
    Shot.Angle = aim.Angle;
    Shot.Weapon = Mode == ModeDirect ? TWeaponId{WeaponGun} : ballistic;
    Facing = (aim.Angle > -90 && aim.Angle < 90) ? DirectionRight : DirectionLeft;
    shooter->Facing = Facing;
    return true;
}

// The bow one time in three while the team holds both; otherwise whichever of the two it still holds.
TWeaponId TAiShoot::BallisticWeapon() const
{
    const TTeam& team = *Teams.GetCurrentTeam();
    const bool bow = team.HasMunition(WeaponBow), bazooka = team.HasMunition(WeaponBazooka);
    if (bow && bazooka) return Random(3) == 1 ? WeaponBow : WeaponBazooka;
    if (bow) return WeaponBow;
    return bazooka ? TWeaponId{WeaponBazooka} : TWeaponId{WeaponCount};
}

bool TAiShoot::PlanBallistic(const TVump& shooter, TWeaponId weapon, TAiAim& aim)
{
    const TTeam& own = *Teams.GetCurrentTeam();
    const TVector forces = Callback.GetForces();
    for (const TVump* target : Targets) {
        if (TeamNear(own, target->Pos, OwnTeamRadius)) continue;
        if (SolveLaunch(shooter, target->Pos, forces, weapon, aim)) return true;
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
    // A flat launch needs a great sideways speed that a steeper one does not: a launch above the limit
    // is passed over, and the search ends only once the upward speed alone is past it.
    for (double vy = LeastUpward(s, t, a); vy <= PowerMax; vy += UpwardStep) {
        TArc arc;
        ArcFrom(s, t, a, vy, arc);  // from the least upward speed on, every one climbs high enough
        const double speed = VectorLength(arc.Speed);
        if (speed <= PowerMax && FlightClear(s, arc.Speed, a, arc.Time)) {
            aim.Power = Round(speed);
            aim.Angle = LaunchAngle(arc.Speed.X, arc.Speed.Y);
            return true;
        }
    }
    return false;
}

bool TAiShoot::SolveLaunch(const TVump& shooter, TVector t, TVector a, TWeaponId weapon, TAiAim& aim) const
{
    const TObstacles team =
        TeamObstacles(*Teams.GetTeam(shooter.Id.Team), shooter, weapon == WeaponBazooka ? BlastRadius : ContactMargin);
    // The highest launch point, straight up, needs the least upward speed; lower ones skip what is short.
    for (double vy = LeastUpward(shooter.GetLaunchPoint(90), t, a); vy <= PowerMax; vy += UpwardStep) {
        TArc arc;
        if (!LaunchArc(shooter, t, a, vy, arc) || VectorLength(arc.Speed) > PowerMax) continue;
        // Team and ground at each sample together: whichever blocks the flight is found early.
        const bool clear = EverySample(arc.Time, [&](double time) {
            return Spares(team, FlightPoint(arc.Start, arc.Speed, a, time)) &&
                SampleClear(arc.Start, arc.Speed, a, time);
        });
        if (clear) {
            aim.Power = Round(VectorLength(arc.Speed));
            aim.Angle = LaunchAngle(arc.Speed.X, arc.Speed.Y);
            return true;
        }
    }
    return false;
}

bool TAiShoot::FlightClear(TVector s, TVector u, TVector a, double tau) const
{
    return EverySample(tau, [&](double time) { return SampleClear(s, u, a, time); });
}

bool TAiShoot::SampleClear(TVector s, TVector u, TVector a, double time) const
{
    // The vector helpers' arithmetic written out, operation for operation, in this hot loop.
    const TVector p = FlightPoint(s, u, a, time);
    if (Solid(p)) return false;
    const double bx = -u.X + (-time / 2) * a.X, by = -u.Y + (-time / 2) * a.Y;
    const double length = std::sqrt(bx * bx + by * by);
    const TVector back =
        length == 0 ? TVector{0, 0} : TVector{SideDistance * (bx / length), SideDistance * (by / length)};
    const TVector left = SideTurn.Left(back), right = SideTurn.Right(back);
    return !Solid({p.X + left.X, p.Y + left.Y}) && !Solid({p.X + right.X, p.Y + right.Y});
}

bool TAiShoot::SolveDirect(const TVump& shooter, const TVump& target, TAiAim& aim) const
{
    if (VectorDistance(shooter.Pos, target.Pos) >= SightRange) return false;
    const int32_t angle = SightAngle(target.Pos.X - shooter.Pos.X, target.Pos.Y - shooter.Pos.Y);
    const TVector from = shooter.GetLaunchPoint(angle);
    const TVector step = VectorFromPolar(1, angle);
    // How far along its line the bullet passes the target: one that starts past it never hits it.
    const double reach = VectorDot(VectorAdd(target.GetCenter(), VectorNeg(from)), step);
    if (reach <= 0) return false;
    for (int32_t i = 1; i < reach; ++i)
        if (Solid(VectorAdd(from, VectorScale(step, i)))) return false;
    if (!BulletSparesTeam(shooter, from, step, reach)) return false;
    aim.Power = PowerMax;
    aim.Angle = angle;
    return true;
}

// A bullet flies on through the Vumps it hurts until ground stops it or it leaves the map, so the
// whole line counts, beyond the target too.
bool TAiShoot::BulletSparesTeam(const TVump& shooter, TVector from, TVector step, double reach) const
{
    const TObstacles team = TeamObstacles(*Teams.GetTeam(shooter.Id.Team), shooter, ContactMargin);
    for (int32_t i = 1;; ++i) {
        const TVector p = VectorAdd(from, VectorScale(step, i));
        if (p.X < 0 || p.Y < 0 || p.X > Map->w || p.Y > Map->h || (i >= reach && Solid(p))) return true;
        if (!Spares(team, p)) return false;
    }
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
