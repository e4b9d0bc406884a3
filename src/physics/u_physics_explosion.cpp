// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_explosion.h"

#include "u_physics_collisions.h"
#include "u_physics_damage.h"
#include "u_physics_external_forces.h"
#include "u_random.h"
#include "u_round.h"
#include "u_sound.h"

#include <cmath>

namespace {
// Runs the explosions and the explosive boxes, which feed each other. Explode only queues an
// explosion; Update ages it, and each puff that reaches the acting frame carves the ground, blasts
// the Vumps and tests the boxes. A box that goes off queues another explosion, so chains spread
// from one step to the next. The boxes have their own Update, which moves them and detonates those
// whose collision step says so.
constexpr int32_t SoundAge = 6;
constexpr int32_t RimWidth = 50;
constexpr int32_t BlastDamage = 40;
constexpr int32_t BlastForce = 1500;
constexpr int32_t BoxSide = 28;
constexpr int32_t BoxHalf = 14;
}

TExplosionsPhy::TExplosionsPhy(SDL_Surface* terrain, TDamage& damage, const std::unique_ptr<TExplosifsManager>& boxes,
                               TNoise& noise)
    : Terrain(terrain), Damage(damage), Boxes(boxes), Noise(noise)
{}

void TExplosionsPhy::Explode(TVector center, int32_t scatter, int32_t floor, int32_t size)
{
    // The constructor takes size before floor, the other way round from this method's parameters.
    Explosions.push_back(std::make_unique<TExplosion>(Round(center.X), Round(center.Y), scatter, size, floor));
}

void TExplosionsPhy::Update()
{
    // Act can append explosions through the boxes; the count taken beforehand leaves those for the
    // next step. The reference e survives a growing vector because the explosions are held by
    // pointer.
    const size_t count = Explosions.size();
    for (size_t i = 0; i < count; ++i) {
        TExplosion& e = *Explosions[i];
        if (e.IsFinished()) continue;
        if (e.Age == SoundAge) Noise.PlaySound(SoundExplosion);
        ++e.Age;
        TPuff* p = nullptr;
        while (e.AgeNextPuff(p))
            if (p->Frame == TExplosion::ActFrame) Act(*p);
    }
}

void TExplosionsPhy::Act(const TPuff& puff)
{
    // A puff of size 60 removes a radius of 25 and scorches out to 75, while its blast reaches 60.
    CarveHole(Terrain, Damage.Scorch, (5 * puff.Size / 6) / 2, RimWidth, puff.X, puff.Y);
    Damage.Blast(Vector(puff.X, puff.Y), puff.Size, BlastDamage, BlastForce);
    if (!Boxes) return;
    // After a hit j stays where it is, because Detonate has moved the last box into that slot.
    for (int32_t j = 0; j < static_cast<int32_t>(Boxes->Items.size());)
        if (!Boxes->TryTrigger(puff, j)) ++j;
}

bool TExplosionsPhy::AllFinished() const
{
    for (const auto& e : Explosions)
        if (!e->IsFinished()) return false;
    return true;
}

TExplosifsManager::TExplosifsManager(SDL_Surface* terrain, int32_t nbExplosifs, TExplosionsPhy& explosions,
                                     TCollisions& collisions, TExternalForces& forces)
    : Terrain(terrain), Explosions(explosions), Items(static_cast<size_t>(nbExplosifs > 0 ? nbExplosifs : 0)),
      Collisions(collisions), Forces(forces)
{}

void TExplosifsManager::PlaceAll()
{
    std::vector<TExplosif> placed;
    placed.reserve(Items.size());
    for (TExplosif& box : Items) {
        TVector p;
        for (int32_t draw = 0; draw < PlacementDraws; ++draw) {
            // C++ leaves the order of evaluating arguments open, so x is drawn in its own
            // statement to fix which random number becomes which coordinate.
            const int32_t x = Random(Terrain->w - BoxSide);
            box.Pos = Vector(x, Random(Terrain->h - BoxSide));
            if (!Collisions.HitsTerrain(box, p) && Collisions.IsOnGround(box, p)) {
                placed.push_back(box);
                break;
            }
        }
    }
    // Items now holds just the boxes that found a place, so its size can be below the number asked
    // for.
    Items = std::move(placed);
}

void TExplosifsManager::Update()
{
    bool inWater = false;
    for (int32_t i = 0; i < static_cast<int32_t>(Items.size());) {
        Forces.Apply(Items[i]);
        if (Collisions.Step(Items[i], {.Move = false}, inWater))
            Detonate(i);
        else
            ++i;
    }
}

void TExplosifsManager::Detonate(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(Items.size())) return;
    // The position must be used before the slot is overwritten by the last box. The order of the
    // boxes is not kept, so an index held across this call may mean another box.
    Explosions.Explode(Items[index].Pos, StandardBlast);
    Items[index] = Items.back();
    Items.pop_back();
}

bool TExplosifsManager::TryTrigger(const TPuff& puff, int32_t index)
{
    const TExplosif& box = Items[index];
    // The reach is a square around the box's centre, not a circle: a box at X 100 has its centre
    // at 114, and a puff of size 30 at X 140 is 26 away on that axis and reaches it.
    if (std::fabs(puff.X - box.Pos.X - BoxHalf) < puff.Size && std::fabs(puff.Y - box.Pos.Y - BoxHalf) < puff.Size) {
        Detonate(index);
        return true;
    }
    return false;
}
