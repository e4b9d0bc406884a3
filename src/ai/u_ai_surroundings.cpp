// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_surroundings.h"

#include "u_data_objects.h"
#include "u_data_teams.h"
#include "u_physics_collisions.h"
#include "u_physics_data.h"
#include "u_physics_explosion.h"

#include <algorithm>
#include <cmath>

namespace {
// The push of an explosion's puff at its centre, in pixels per second; it fades to nothing at its edge.
constexpr double BlastForce = 1500;
constexpr double BoxHalf = 14;
}

TAiSurroundings::TAiSurroundings(TTeamsManager& teams, const TCollisions& collisions, SDL_Surface* map, TBoxesRef boxes)
    : Teams(teams), Collisions(collisions), Map(map), Boxes(boxes)
{}

std::vector<TVector> TAiSurroundings::BoxCenters() const
{
    std::vector<TVector> centers;
    if (Boxes != nullptr && *Boxes)
        for (const TExplosif& box : (*Boxes)->Items) centers.push_back({box.Pos.X + BoxHalf, box.Pos.Y + BoxHalf});
    return centers;
}

std::vector<TVector> TAiSurroundings::WithBoxes(std::vector<TVector> centers, const TBlast& blast) const
{
    if (Boxes == nullptr || !*Boxes) return centers;
    const std::vector<TExplosif>& items = (*Boxes)->Items;
    std::vector<bool> set(items.size(), false);
    // A box goes off when a puff covers its centre, a ring's puff as far out as its scatter throws it;
    // each box that does is a blast of its own.
    const double reach = blast.Scatter + blast.Size * (100.0 + blast.Floor) / 200;
    for (size_t c = 0; c < centers.size(); ++c)
        for (size_t i = 0; i < items.size(); ++i) {
            const TVector box{items[i].Pos.X + BoxHalf, items[i].Pos.Y + BoxHalf};
            if (set[i] || std::fabs(centers[c].X - box.X) >= reach || std::fabs(centers[c].Y - box.Y) >= reach)
                continue;
            set[i] = true;
            centers.push_back(items[i].Pos);
        }
    return centers;
}

TToll TAiSurroundings::Toll(int32_t team, const std::vector<TVector>& centers, const TBlast& blast,
                            double gravity) const
{
    const std::vector<TVector> blasts = WithBoxes(centers, blast);
    TToll toll;
    for (const auto& t : Teams.Teams)
        for (const TVump& vump : t->Vumps) {
            if (vump.Health <= 0) continue;
            double blow = 0;
            bool drowns = false;
            for (TVector c : blasts) {
                blow += BlastBlow(vump, team, c, blast);
                drowns = drowns || Drowns(vump, c, blast, gravity);
            }
            (t->Index == team ? toll.Own : toll.Enemy) += Loss(vump, drowns ? vump.Health : blow);
        }
    return toll;
}

bool TAiSurroundings::Drowns(const TVump& vump, TVector center, const TBlast& blast, double gravity) const
{
    const TVector d = VectorAdd(vump.Pos, VectorNeg(center));
    const double distance = VectorLength(d);
    if (distance >= blast.Size || distance == 0) return false;
    TVector v = VectorScale(d, (blast.Size - distance) * BlastForce / blast.Size / distance);
    // The Vump's feet, from where it stands: it lands when they meet the ground.
    TVector p{vump.Pos.X + vump.Width / 2.0, vump.Pos.Y + vump.Height};
    const double water = Map->h - Collisions.WaterLevel;
    for (int32_t tick = 0; tick < FlightTicks; ++tick) {
        v.Y += gravity * PhysicsTick;
        const TVector step = VectorScale(v, PhysicsTick);
        const int32_t samples = std::max(1, static_cast<int32_t>(VectorLength(step) / 4));
        for (int32_t i = 1; i <= samples; ++i) {
            const TVector q = VectorAdd(p, VectorScale(step, static_cast<double>(i) / samples));
            if (q.X < 0 || q.X >= Map->w || q.Y >= water) return true;
            // Thrown down into the ground it stands on, or landing: it stays dry.
            if (IsSolid(Map, q) && (tick > 0 || v.Y > 0)) return false;
        }
        p = VectorAdd(p, step);
    }
    return false;
}
