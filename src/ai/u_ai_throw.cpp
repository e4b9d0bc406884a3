// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_throw.h"

#include "u_ai_surroundings.h"
#include "u_data_objects.h"
#include "u_data_projectiles.h"
#include "u_data_teams.h"
#include "u_physics_collisions.h"
#include "u_physics_data.h"

#include <cmath>

namespace {
constexpr int32_t AngleLow = -85;
constexpr int32_t Angles = 360 / TAiThrow::AngleStep;
constexpr int32_t Powers = TAiThrow::PowerTop / TAiThrow::PowerStep;
constexpr int32_t Candidates = Angles * Powers;
// A fragmentation bomb splits three times, each fragment in two at this speed, bursting as it splits.
constexpr int32_t Generations = 3;
constexpr double BurstSpeed = 600;
// The first burst of a fragmentation bomb this far from every enemy is not worth flying its fragments.
constexpr double FragmentWatch = 300;
// How far from every burst its own side stands.
constexpr double OwnMargin = 400;
// A flight that has not burst after this many steps is lost (a fuse burns in far fewer).
constexpr int32_t FlightLimit = 400;

TProjectileKind KindOf(TWeaponId weapon) { return weapon == ThrowWeapon ? ProjectileGrenade : ProjectileFragmentation; }
}

TAiThrow::TAiThrow(TCallback& callback, TTeamsManager& teams, TCollisions& collisions, SDL_Surface* map,
                   const TAiSurroundings& surroundings)
    : Callback(callback), Teams(teams), Collisions(collisions), Map(map), Surroundings(surroundings)
{}

void TAiThrow::Start(double bar)
{
    Weapons.clear();
    Next = 0;
    Best = TToll{0, bar};
    Weapon = WeaponCount;
    const TTeam* team = Teams.GetCurrentTeam();
    if (team == nullptr || Teams.GetCurrentVump() == nullptr) return;
    for (TWeaponId w : {ThrowWeapon, ScatterWeapon})
        if (team->HasMunition(w)) Weapons.push_back(w);
}

bool TAiThrow::Step()
{
    const TVump* shooter = Teams.GetCurrentVump();
    const int32_t total = static_cast<int32_t>(Weapons.size()) * Candidates;
    if (shooter == nullptr) return true;
    for (int32_t flights = 0; flights < FlightsPerStep && Next < total; ++Next) {
        const TWeaponId weapon = Weapons[Next / Candidates];
        const int32_t c = Next % Candidates;
        const int32_t angle = AngleLow + (c / Powers) * AngleStep, power = PowerStep * (1 + c % Powers);
        flights += Weigh(weapon, angle, power);
    }
    return Next >= total;
}

// A throw is kept when it spares its own side and takes more from the enemy than the best so far; the
// flights it took to know, fragments counted.
int32_t TAiThrow::Weigh(TWeaponId weapon, int32_t angle, int32_t power)
{
    const TVump& shooter = *Teams.GetCurrentVump();
    int32_t flights = 0;
    const std::vector<TVector> bursts = Bursts(shooter, weapon, angle, power, &flights);
    // Bursts whose fragments and craters come down otherwise than flown stay well away from its own side.
    if (bursts.empty()) return flights;
    for (TVector burst : bursts)
        if (MateNear(*Teams.GetCurrentTeam(), nullptr, burst, OwnMargin)) return flights;
    const TToll toll = Surroundings.Toll(shooter.Id.Team, bursts, StandardBlast, Callback.GetForces().Y);
    if (!toll.Spares() || toll.Enemy <= Best.Enemy) return flights;
    Best = toll;
    Weapon = weapon;
    Aim = {power, angle, bursts.front()};
    return flights;
}

// One step of the projectiles engine for a projectile of the throw: the fuse, the forces, the terrain
// with its bounces; false once it is lost to the water or beyond the sides of the map.
bool TAiThrow::Flight(TProjectile& p) const
{
    p.Tick();
    Integrate(Callback.GetForces(), p.Speed);
    Integrate(p.Speed, p.Pos);
    bool inWater = false;
    Collisions.Step(p, {.Collide = p.StopsOnContact, .Move = p.SweepTest, .Bounce = p.Bounces}, inWater);
    return !inWater && !Collisions.IsUnderWater(p) && p.Pos.X >= 0 && p.Pos.X <= Map->w;
}

bool TAiThrow::FlyToBurst(TProjectile& p) const
{
    bool alive = true;
    for (int32_t step = 0; alive && !p.Armed && step < FlightLimit; ++step) alive = Flight(p);
    return alive && p.Armed;
}

std::vector<TVector> TAiThrow::Bursts(const TVump& shooter, TWeaponId weapon, int32_t angle, int32_t power,
                                      int32_t* flights) const
{
    std::vector<TProjectile> flying{TProjectile(KindOf(weapon))};
    flying[0].Pos = shooter.GetLaunchPoint(angle);
    flying[0].Speed = VectorFromPolar(power, angle);
    std::vector<TVector> bursts;
    const int32_t splits = weapon == ThrowWeapon ? 0 : Generations;
    for (int32_t stage = 0; stage <= splits && !flying.empty(); ++stage) {
        std::vector<TProjectile> next;
        for (TProjectile& p : flying) {
            if (flights != nullptr) ++*flights;
            if (!FlyToBurst(p)) continue;
            bursts.push_back(p.Pos);
            if (stage == splits) continue;
            TProjectile left = p, right = p;
            left.Speed = Vector(-BurstSpeed, -BurstSpeed);
            right.Speed = Vector(BurstSpeed, -BurstSpeed);
            left.ResetAge();
            right.ResetAge();
            next.push_back(left);
            next.push_back(right);
        }
        // Fragments are flown only where the first burst comes down near an enemy, and far enough from
        // its own side for the throw to be kept at all.
        if (stage == 0 && splits > 0 && !bursts.empty()) {
            double nearest = 1e9;
            for (const auto& team : Teams.Teams)
                for (const TVump& v : team->Vumps)
                    if (v.Health > 0 && team->Index != shooter.Id.Team)
                        nearest = std::min(nearest, VectorDistance(v.Pos, bursts[0]));
            if (nearest > FragmentWatch || MateNear(*Teams.GetTeam(shooter.Id.Team), nullptr, bursts[0], OwnMargin))
                next.clear();
        }
        flying = std::move(next);
    }
    return bursts;
}
