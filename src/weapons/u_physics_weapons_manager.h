// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a shot into the one live weapon object of the match and steps it, once per physics step,
// until it reports that it is finished. Owns the weapon object; the context it hands every weapon
// refers to the match's engines, none of them owned.
#pragma once
#include "u_physics_engines.h"
#include "u_weapon_basic.h"
#include "u_weapons_context.h"

#include <memory>

class TWeaponsManager : public TWeaponsEngine {
public:
    TWeaponsManager(SDL_Surface* map, int32_t& waterLevel, TMessageList& messages, TTeamsManager& teams,
                    TDamage& damage, TExplosionsPhy& explosions, TCollisions& collisions,
                    TProjectilesManager& projectiles, TParticlesManager& particles, TNoise& noise);
    TWeaponsManager(const TWeaponsManager&) = delete;
    TWeaponsManager& operator=(const TWeaponsManager&) = delete;

    bool Fire(const TShot& shot) override;  // false when no weapon could be made of it
    bool Step() override;                   // true when no weapon is live any more
    void SetInput(int32_t key) override;
    bool CanMove() const override;
    bool CurrentAcceptsInput() const override { return AcceptsInputNow; }
    TVector GetFocus() const override;
    std::string WeaponLabel(uint8_t weapon) const override;

    TWeaponsContext Context;
    std::unique_ptr<TWeaponBasic> Current;

private:
    bool AcceptsInputNow = false;  // taken from the weapon when it was made
};
