// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_gifts.h"

#include "u_message_list.h"
#include "u_physics_collisions.h"
#include "u_physics_explosion.h"
#include "u_physics_external_forces.h"
#include "u_random.h"

namespace {
constexpr int32_t FullHealth = 100;
}

// Draws a weapon with a chance in proportion to its count. With counts 3 and 1 and the rest 0, the
// first is taken when Random(4) < 3; otherwise 1 remains and Random(1) < 1 takes the second.
TWeaponId DrawGiftWeapon(const TMunitions& counts)
{
    int32_t remaining = 0;
    for (int32_t c : counts)
        if (c > 0) remaining += c;
    for (TWeaponId i = 0; i < WeaponCount; ++i) {
        // Its count is not subtracted, so it stays in remaining as the chance that the loop picks
        // nothing.
        if (i == GiftLastResort) continue;
        // An unlimited count (-1) adds one to what is left.
        if (Random(remaining) < counts[i] && counts[i] >= 0) return i;
        remaining -= counts[i];
    }
    return GiftLastResort;
}

TGiftsManager::TGiftsManager(SDL_Surface* map, TTeamsManager& teams, TExternalForces& forces, TCollisions& collisions,
                             TMessageList& messages, TExplosionsPhy& explosions)
    : Map(map), Teams(teams), Forces(forces), Collisions(collisions), Messages(messages), Explosions(explosions)
{}

void TGiftsManager::DropGift()
{
    Gifts.push_front(std::make_unique<TGift>());
    TGift& gift = *Gifts.front();
    gift.Pos = Vector(Random(Map->w), 0);
    gift.Speed = Vector(0, 0);
    // Out of ten: 0 and 1 make a trap, 2 to 4 health, 5 to 9 a weapon.
    const int32_t r = Random(10);
    if (r < 2) {
        gift.Kind = GiftTrap;
    } else if (r >= 5) {
        gift.Kind = GiftWeapon;
        // Drawn from the stock of the team playing at the drop; Open credits the team playing at
        // the pickup.
        gift.Weapon = DrawGiftWeapon(Teams.GetCurrentTeam()->Munitions);
    } else {
        gift.Kind = GiftHealth;
    }
}

bool TGiftsManager::Step()
{
    bool landing = false;
    for (auto it = Gifts.begin(); it != Gifts.end();) {
        TGift& gift = **it;
        Forces.Apply(gift);
        bool inWater = false;
        const bool contact = Collisions.Step(gift, FullStep, inWater);
        // Landed makes each gift report its landing once, though contact may last for many steps.
        if (contact && !gift.Landed) {
            gift.Landed = true;
            gift.Parachute = false;
            landing = true;
        }
        // Must stay last in the loop body: erase destroys the gift that the reference above names.
        it = contact && inWater ? Gifts.erase(it) : std::next(it);
    }
    return landing;
}

bool TGiftsManager::Pickup(TVump& vump)
{
    for (auto it = Gifts.begin(); it != Gifts.end(); ++it) {
        if (!Collisions.Overlaps(vump, **it)) continue;
        // Taken out of the list before the erase, so that Open still has a live gift to read. One
        // call opens at most one gift.
        const std::unique_ptr<TGift> gift = std::move(*it);
        Gifts.erase(it);
        Open(*gift, vump);
        return true;
    }
    return false;
}

void TGiftsManager::Open(const TGift& gift, TVump& vump)
{
    switch (gift.Kind) {
    case GiftWeapon:
        ++Teams.GetCurrentTeam()->Munitions[gift.Weapon];
        Messages.Add("One weapon " + WeaponLabel(gift.Weapon) + " received !");
        break;
    case GiftHealth:
        // Worked out before Health is overwritten: a Vump at 40 gets -60, a gain shown as negative
        // damage.
        vump.DamageShown = vump.Health - FullHealth;
        vump.Health = FullHealth;
        break;
    default:
        Explosions.Explode(gift.Pos, StandardBlast);
        Messages.Add(Random(2) == 0 ? "AhhaAHAH ! Powned !" : "Fail.");
        break;
    }
}
