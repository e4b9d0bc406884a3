// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_shoot.h"

#include "u_ai_surroundings.h"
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
// From the hand to the point where the weapon starts its projectile, along the aim.
constexpr double LaunchReach = 30;
// How far from its own side a rocket's burst can reach it, its rings' scatter included.
constexpr double EnemyWatch = 200;
// Rounds of the launch point following the aim angle; each moves the point by much less than the last.
constexpr int32_t LaunchRounds = 4;

// The point of the flight S + U s + A s^2 / 2 at time s, written out for the hot loops.
TVector FlightPoint(TVector s, TVector u, TVector a, double time)
{
    const double half = time * time / 2;
    return {(s.X + time * u.X) + half * a.X, (s.Y + time * u.Y) + half * a.Y};
}

double Cross(TVector u, TVector v) { return u.X * v.Y - u.Y * v.X; }

// A shot as the engine flies it: every tick the speed takes the acceleration, then the position the
// speed, so the points it passes lie on the parabola Start + Path s + A s^2 / 2 with Path the launch
// speed plus half a tick of the acceleration; Time is when it reaches the point aimed at.
struct TArc {
    TVector Start;
    TVector Path;
    double Time = 0;
    double Power = 0;
    int32_t Angle = 0;
};

// The least upward speed from S that reaches T's height, plus one; none needed when T is lower.
double LeastUpward(TVector s, TVector t, TVector a)
{
    const double k = 2 * a.Y * (s.Y - t.Y);
    return k >= 0 ? std::sqrt(k) + 1 : 0;
}

// The direction, in whole degrees, of the parabola from S with upward speed Vy that passes through T
// on its way down, the wind's drift compensated; false when Vy does not climb to T's height.
bool ArcAngle(TVector s, TVector t, TVector a, double vy, int32_t& angle)
{
    const double k = 2 * a.Y * (s.Y - t.Y);
    if (vy * vy < k || a.Y <= 0) return false;
    const double time = (vy + std::sqrt(vy * vy - k)) / a.Y;
    const TVector path{(t.X - s.X) / time - a.X * time / 2, -vy};
    const TVector launch = VectorAdd(path, VectorScale(a, -PhysicsTick / 2));
    angle = LaunchAngle(launch.X, launch.Y);
    return true;
}

// The power that takes the engine's flight from the launch point of a whole-degree angle through T,
// exactly: T - S = p D t + A (t^2 + tick t) / 2 with D the unit direction; crossing with D leaves t.
// Straight up, where any power keeps to the line, it is the power of the upward speed Vy.
bool ArcAtAngle(TVector start, TVector t, TVector a, int32_t angle, double vy, TArc& arc)
{
    const TVector dir = VectorFromPolar(1, angle);
    const TVector d = VectorAdd(t, VectorNeg(start));
    double time = 0, power = 0;
    if (angle == 90 || angle == -90) {
        const double k = 2 * a.Y * d.Y;
        if (std::fabs(d.X) > 0.5 || a.X != 0 || vy * vy < -k) return false;
        time = (vy + std::sqrt(vy * vy + k)) / a.Y;
        power = vy + a.Y * PhysicsTick / 2;
    } else {
        const double across = Cross(a, dir);
        const double q = across == 0 ? 0 : Cross(d, dir) / across;
        if (!(q > 0)) return false;
        time = (-PhysicsTick + std::sqrt(PhysicsTick * PhysicsTick + 8 * q)) / 2;
        power = VectorDot(VectorAdd(d, VectorScale(a, -q)), dir) / time;
    }
    if (!(power > 0) || power > PowerMax) return false;
    arc.Start = start;
    arc.Time = time;
    arc.Power = power;
    arc.Angle = angle;
    arc.Path = VectorAdd(VectorScale(dir, Round(power)), VectorScale(a, PhysicsTick / 2));
    return true;
}

// The candidates from S to T by rising upward speed, each at its whole-degree angle: Start gives the
// launch point of an angle (the weapon's launch point turns with the aim). Each is handed to Try, until
// Try takes one.
template <typename TStart, typename TTry>
bool EachArc(TStart start, TVector t, TVector a, TTry take)
{
    int32_t last = 1000;
    // The highest launch point, straight up, needs the least upward speed; lower ones skip what is short.
    for (double vy = LeastUpward(start(90), t, a); vy <= PowerMax; vy += UpwardStep) {
        int32_t angle = 0;
        TVector from = start(90);
        // The launch point turns with the aim, and the aim with the point, until the two agree.
        bool found = true;
        for (int32_t round = 0; round < LaunchRounds && found; ++round) {
            found = ArcAngle(from, t, a, vy, angle);
            from = start(angle);
        }
        if (!found || angle == last) continue;
        last = angle;
        TArc arc;
        if (ArcAtAngle(start(angle), t, a, angle, vy, arc) && take(arc)) return true;
    }
    return false;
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

// A rocket bursts on the first Vump it meets: an enemy near the shooter's own side that stands in the
// way would burst it there. Those are kept by contact, the target itself excepted.
void AddEnemiesNearTeam(TTeamsManager& teams, const TVump& shooter, const TVump* target, TObstacles& obstacles)
{
    const TTeam& own = *teams.GetTeam(shooter.Id.Team);
    for (const auto& team : teams.Teams) {
        if (team->Index == own.Index) continue;
        for (const TVump& enemy : team->Vumps)
            if (&enemy != target && enemy.Health > 0 && MateNear(own, nullptr, enemy.Pos, EnemyWatch))
                obstacles.push_back({&enemy, 0});
    }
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

// The projectile's whole box at P meets the ground, not only its corner.
template <typename TSolid>
bool BoxTouches(TVector p, TSolid solid)
{
    return solid(p) || solid({p.X + ProjectileSize, p.Y}) || solid({p.X, p.Y + ProjectileSize}) ||
        solid({p.X + ProjectileSize, p.Y + ProjectileSize});
}

// Where the flight first meets the ground before it reaches its end; false when it meets none, or a
// mate of the shooter first.
template <typename TSolid>
bool FirstContact(const TArc& arc, TVector a, const TObstacles& team, TSolid solid, TVector& contact)
{
    for (int32_t i = 1; i <= FlightSamples; ++i) {
        const TVector p = FlightPoint(arc.Start, arc.Path, a, i * arc.Time / FlightSamples);
        if (!Spares(team, p)) return false;
        if (BoxTouches(p, solid)) {
            contact = p;
            return true;
        }
    }
    return false;
}
}

TAiShoot::TAiShoot(TCallback& callback, SDL_Surface* map, TTeamsManager& teams, TCollisions& collisions,
                   TTargetList& targets, TShot& shot, uint8_t& mode, uint8_t& facing,
                   const TAiSurroundings& surroundings)
    : Callback(callback), Map(map), Teams(teams), Collisions(collisions), Targets(targets), Shot(shot), Mode(mode),
      Facing(facing), Surroundings(surroundings)
{}

bool TAiShoot::Solid(TVector p) const { return Air.MayBeSolid(Round(p.X), Round(p.Y)) && IsSolid(Map, p); }

void TAiShoot::Survey() { Air.Build(Map); }

bool TAiShoot::Plan()
{
    Survey();
    Mode = ModeNone;
    TVump* shooter = Teams.GetCurrentVump();
    if (shooter == nullptr) return false;
    // What spares its own side first, then what costs it less than it costs the enemy.
    TTargetList costly;
    TAiAim aim;
    if (CurrentLevel(Teams).Rockets && Teams.GetCurrentTeam()->HasMunition(RocketWeapon) && PlanBursts(*shooter, aim))
        return Take(*shooter, ModeBallistic, RocketWeapon, aim);
    const TWeaponId ballistic = BallisticWeapon();
    if (ballistic != WeaponCount && PlanBallistic(*shooter, ballistic, costly, aim))
        return Take(*shooter, ModeBallistic, ballistic, aim);
    const bool close = CurrentLevel(Teams).Close;
    if (close && Teams.GetCurrentTeam()->HasMunition(BulletWeapon) && PlanDirect(*shooter, aim))
        return Take(*shooter, ModeDirect, BulletWeapon, aim);
    if (close && PlanBlow(*shooter)) return true;
    for (const TVump* target : costly)
        if (SolveLaunch(*shooter, target, AimPoint(*target), Callback.GetForces(), RocketWeapon, aim))
            return Take(*shooter, ModeBallistic, RocketWeapon, aim);
    return false;
}

bool TAiShoot::Take(TVump& shooter, uint8_t mode, TWeaponId weapon, const TAiAim& aim)
{
    Mode = mode;
    Shot.Power = aim.Power;
    Shot.Angle = aim.Angle;
    Shot.Weapon = weapon;
    Goal = aim.Goal;
    Facing = FacingOf(aim.Angle);
    shooter.Facing = Facing;
    return true;
}

uint8_t TAiShoot::FacingOf(double angle) { return (angle > -90 && angle < 90) ? DirectionRight : DirectionLeft; }

TToll TAiShoot::BurstToll(TVector center) const
{
    if (!CurrentLevel(Teams).Surroundings) return BlastToll(Teams, Teams.Current.Team, center, StandardBlast);
    return Surroundings.Toll(Teams.Current.Team, {center}, StandardBlast, Callback.GetForces().Y);
}

std::span<TVump* const> TAiShoot::Considered() const
{
    const size_t limit = static_cast<size_t>(CurrentLevel(Teams).Targets);
    return {Targets.data(), limit > 0 ? std::min(limit, Targets.size()) : Targets.size()};
}

double TAiShoot::Worth() const
{
    if (Mode == ModeBallistic && Shot.Weapon == RocketWeapon) return BurstToll(Goal).Enemy;
    if (Mode == ModeBallistic) return ProjectileRowOf(ProjectileBow).Hurt;
    return Mode == ModeDirect ? ProjectileRowOf(ProjectileGun).Hurt : 0;
}

// The enemies and the boxes, by what a rocket bursting on each would take from the enemy, the most
// first; only what spares its own side, boxes and water reckoned in.
bool TAiShoot::PlanBursts(const TVump& shooter, TAiAim& aim)
{
    const TTeam& own = *Teams.GetCurrentTeam();
    struct TGoal {
        TToll Toll;
        TVector Point;
        const TVump* Target;  // null for a box
    };
    std::vector<TGoal> goals;
    for (const TVump* target : Targets) goals.push_back({BurstToll(AimPoint(*target)), AimPoint(*target), target});
    for (TVector box : Surroundings.BoxCenters()) goals.push_back({BurstToll(box), box, nullptr});
    std::stable_sort(goals.begin(), goals.end(),
                     [](const TGoal& a, const TGoal& b) { return a.Toll.Enemy > b.Toll.Enemy; });
    const TVector forces = Callback.GetForces();
    for (const TGoal& goal : goals)
        if (goal.Toll.Spares() && goal.Toll.Enemy > 0 && !MateNear(own, &shooter, goal.Point, OwnTeamRadius) &&
            SolveLaunch(shooter, goal.Target, goal.Point, forces, RocketWeapon, aim))
            return true;
    return false;
}

// The weapons that strike from where the shooter stands, aimed by its facing alone: the bat to either
// side, or the kamikaze's own blast, whichever pays best.
bool TAiShoot::PlanBlow(TVump& shooter)
{
    const TTeam& team = *Teams.GetCurrentTeam();
    const double weight = CurrentLevel(Teams).OwnWeight;
    TToll best;
    TWeaponId weapon = WeaponCount;
    uint8_t facing = shooter.Facing;
    const auto consider = [&](TWeaponId w, uint8_t side, const TToll& toll) {
        if (!team.HasMunition(w) || !toll.Pays(weight) ||
            toll.Enemy - weight * toll.Own <= best.Enemy - weight * best.Own)
            return;
        best = toll;
        weapon = w;
        facing = side;
    };
    // Blows from up close throw their own side about as hard as the enemy: they are worth it only at
    // twice the price to the enemy.
    const auto doubled = [](TToll toll) {
        toll.Own *= 2;
        return toll;
    };
    for (uint8_t side : {DirectionLeft, DirectionRight})
        consider(BatWeapon, side, doubled(BatToll(Teams, shooter, side)));
    consider(OwnBlastWeapon, shooter.Facing, doubled(BlastToll(Teams, shooter.Id.Team, shooter.Pos, KamikazeBlast)));
    if (weapon == WeaponCount) return false;
    Mode = ModeBlow;
    Shot.Weapon = weapon;
    Shot.Power = 0;
    Shot.Angle = 0;
    Shot.Facing = Facing = facing;
    Shot.Target = shooter.Pos;
    shooter.Facing = facing;
    return true;
}

// The bow one time in three while the team holds both; otherwise whichever of the two it still holds.
TWeaponId TAiShoot::BallisticWeapon() const
{
    const TTeam& team = *Teams.GetCurrentTeam();
    const bool bow = team.HasMunition(ArrowWeapon), bazooka = team.HasMunition(RocketWeapon);
    if (bow && bazooka) return Random(3) == 1 ? ArrowWeapon : RocketWeapon;
    if (bow) return ArrowWeapon;
    return bazooka ? TWeaponId{RocketWeapon} : TWeaponId{WeaponCount};
}

TVector TAiShoot::AimPoint(const TVump& target)
{
    return VectorAdd(target.GetCenter(), Vector(-ProjectileSize / 2, -ProjectileSize / 2));
}

// No shot goes to an enemy beside a living mate, and no rocket where its blast would cost the shooter
// something: those it would cost less than the enemy are kept in Costly for a later choice.
bool TAiShoot::PlanBallistic(const TVump& shooter, TWeaponId weapon, TTargetList& costly, TAiAim& aim)
{
    const TTeam& own = *Teams.GetCurrentTeam();
    const TVector forces = Callback.GetForces();
    const double weight = CurrentLevel(Teams).OwnWeight;
    for (TVump* target : Considered()) {
        if (MateNear(own, &shooter, target->Pos, OwnTeamRadius)) continue;
        if (weapon == RocketWeapon) {
            const TToll toll = BurstToll(AimPoint(*target));
            if (!toll.Spares()) {
                if (toll.Pays(weight)) costly.push_back(target);
                continue;
            }
        }
        if (SolveLaunch(shooter, target, AimPoint(*target), forces, weapon, aim)) return true;
    }
    return false;
}

bool TAiShoot::PlanDirect(const TVump& shooter, TAiAim& aim)
{
    for (const TVump* target : Considered())
        if (SolveDirect(shooter, *target, aim)) return true;
    return false;
}

bool TAiShoot::SolveBallistic(TVector s, TVector t, TVector a, TAiAim& aim) const
{
    return EachArc([s](double) { return s; }, t, a,
                   [&](const TArc& arc) {
                       if (!FlightClear(arc.Start, arc.Path, a, arc.Time)) return false;
                       aim = {Round(arc.Power), arc.Angle, t};
                       return true;
                   });
}

bool TAiShoot::SolveLaunch(const TVump& shooter, const TVump* target, TVector t, TVector a, TWeaponId weapon,
                           TAiAim& aim) const
{
    TObstacles team =
        TeamObstacles(*Teams.GetTeam(shooter.Id.Team), shooter, weapon == RocketWeapon ? BlastRadius : ContactMargin);
    if (weapon == RocketWeapon) AddEnemiesNearTeam(Teams, shooter, target, team);
    return EachArc([&](double angle) { return shooter.GetLaunchPoint(angle); }, t, a,
                   [&](const TArc& arc) {
                       // Team and ground at each sample together: whichever blocks the flight is found early.
                       const bool clear = EverySample(arc.Time, [&](double time) {
                           return Spares(team, FlightPoint(arc.Start, arc.Path, a, time)) &&
                               SampleClear(arc.Start, arc.Path, a, time);
                       });
                       if (clear) aim = {Round(arc.Power), arc.Angle, t};
                       return clear;
                   });
}

bool TAiShoot::PlanOpening()
{
    Survey();
    Mode = ModeNone;
    TVump* shooter = Teams.GetCurrentVump();
    if (shooter == nullptr || !Teams.GetCurrentTeam()->HasMunition(RocketWeapon)) return false;
    const TVector a = Callback.GetForces();
    TObstacles team = TeamObstacles(*Teams.GetCurrentTeam(), *shooter, BlastRadius);
    AddEnemiesNearTeam(Teams, *shooter, nullptr, team);
    bool found = false;
    TAiAim aim;
    const int32_t tried = std::min<int32_t>(static_cast<int32_t>(Targets.size()), OpeningTargets);
    for (int32_t i = 0; i < tried; ++i) {
        const TVector t = AimPoint(*Targets[i]);
        // Only what brings the rocket's crater nearer the enemy than the shooter stands is worth a turn.
        double nearest = VectorDistance(shooter->Pos, t) - BlastRadius;
        EachArc([&](double angle) { return shooter->GetLaunchPoint(angle); }, t, a,
                [&](const TArc& arc) {
                    TVector contact;
                    if (!FirstContact(
                            arc, a, team, [this](TVector p) { return Solid(p); }, contact))
                        return false;
                    const double left = VectorDistance(contact, t);
                    if (left < nearest && BurstToll(contact).Spares()) {
                        nearest = left;
                        found = true;
                        aim = {Round(arc.Power), arc.Angle, contact};
                    }
                    return false;
                });
    }
    return found && Take(*shooter, ModeOpening, RocketWeapon, aim);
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
    // The bullet's box at the target's centre. The launch point lies on the aim's ray from the hand, so
    // the line from the hand through that centre is the bullet's own.
    const TVector goal = AimPoint(target);
    const TVector hand = shooter.GetLaunchPoint(0);
    const int32_t angle = SightAngle(goal.X - (hand.X - LaunchReach), goal.Y - hand.Y);
    const TVector from = shooter.GetLaunchPoint(angle);
    const TVector step = VectorFromPolar(1, angle);
    const TVector toGoal = VectorAdd(goal, VectorNeg(from));
    // How far along its line the bullet passes the target: one that starts past it never hits it, and
    // one whose whole-degree line passes beside its box neither.
    const double reach = VectorDot(toGoal, step);
    if (reach <= 0 || std::fabs(Cross(step, toGoal)) > (target.Width + ProjectileSize) / 2.0) return false;
    for (int32_t i = 1; i < reach; ++i)
        if (BoxTouches(VectorAdd(from, VectorScale(step, i)), [this](TVector p) { return Solid(p); })) return false;
    if (!BulletSparesTeam(shooter, from, step, reach)) return false;
    aim = {PowerMax, angle, goal};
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
    int32_t found = 0;
    double best = 0;
    for (int32_t draw = 0; draw < TeleportDraws && found < TeleportChoices; ++draw) {
        const int32_t x = Random(Map->w - 16);  // across first, then down: the order of the draws
        vump->Pos = Vector(x, Random(Map->h - 50));
        if (!MayLand(*vump)) continue;
        // Of the places found, the one nearest to the range a rocket likes best.
        const double score = std::fabs(EnemyDistance(vump->Pos) - TeleportRange);
        if (found++ == 0 || score < best) {
            best = score;
            Shot.Target = vump->Pos;
        }
    }
    vump->Pos = home;
    return found > 0;
}

// A place to land: free standing ground, out of the blast of a shot at any living mate, touching no
// other Vump.
bool TAiShoot::MayLand(const TVump& vump) const
{
    TVector contact;
    if (!MayStand(vump) || Collisions.HitsTerrain(vump, contact) || !Collisions.IsOnGround(vump, contact)) return false;
    if (MateNear(*Teams.GetTeam(vump.Id.Team), &vump, vump.Pos, BlastRadius)) return false;
    for (const auto& team : Teams.Teams)
        for (const TVump& other : team->Vumps)
            if (&other != &vump && other.Health > 0 && std::fabs(other.Pos.X - vump.Pos.X) < vump.Width + 1 &&
                std::fabs(other.Pos.Y - vump.Pos.Y) < vump.Height + 1)
                return false;
    return true;
}

double TAiShoot::EnemyDistance(TVector p) const
{
    double nearest = 1e9;
    for (const TVump* target : Targets) nearest = std::min(nearest, VectorDistance(target->Pos, p));
    return nearest;
}

// False when the row under the Vump's feet lies in tiles without ground, where it could not stand.
bool TAiShoot::MayStand(const TVump& vump) const
{
    const double feet = vump.Pos.Y + vump.Height + 1;
    for (int32_t i = 0; i <= vump.Width; ++i)
        if (Air.MayBeSolid(Round(vump.Pos.X + i), Round(feet))) return true;
    return false;
}
