// SPDX-License-Identifier: GPL-3.0-or-later
// The crates: dropped on a parachute at the start of some turns, moved once per physics step,
// opened when the current Vump walks into one (never by falling onto it). A weapon crate holds one
// munition drawn by the team's own stock, a health crate a full heal, a trap crate an explosion.
#pragma once
#include "u_data_teams.h"
#include "u_data_weapons.h"
#include "u_physics_engines.h"

#include <SDL/SDL.h>

#include <list>
#include <memory>

class TExternalForces;
class TCollisions;
class TMessageList;
class TExplosionsPhy;

enum : uint8_t { GiftWeapon = 0, GiftHealth = 1, GiftTrap = 2 };

// What a weapon crate holds when the draw takes none of the other weapons.
constexpr TWeaponId GiftLastResort = WeaponArmagedon;

// The weapon of a weapon crate, any weapon of the catalogue: each in row order but the last resort is
// drawn in turn, so a team is more likely to get what it holds more of; weapons at 0 or unlimited are
// never drawn, and the last resort is what is left when nothing else was drawn.
TWeaponId DrawGiftWeapon(const TMunitions& counts);

class TGiftsManager : public TGiftsEngine {
public:
    TGiftsManager(SDL_Surface* map, TTeamsManager& teams, TExternalForces& forces, TCollisions& collisions,
                  TMessageList& messages, TExplosionsPhy& explosions);

    void DropGift() override;
    bool Step() override;  // true when a crate touched the ground for the first time
    bool Pickup(TVump& vump) override;

    SDL_Surface* Map;
    TTeamsManager& Teams;
    TExternalForces& Forces;
    TCollisions& Collisions;
    TMessageList& Messages;
    TExplosionsPhy& Explosions;
    std::list<std::unique_ptr<TGift>> Gifts;  // newest first

private:
    void Open(const TGift& gift, TVump& vump);
};
