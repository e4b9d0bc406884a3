// SPDX-License-Identifier: GPL-3.0-or-later
// The weapon side of a match as the physics driver asks for it: makes the projectiles, crates,
// particles and weapons managers at their places in the driver's order of creation, and keeps their
// concrete types at hand for the weapons context and the display layers. Makes no computer player;
// the computer player's factory derives from this one.
#pragma once
#include "u_physics_engines.h"

class TProjectilesManager;
class TGiftsManager;
class TParticlesManager;
class TWeaponsManager;

class TWeaponsEngines : public TEnginesFactory {
public:
    std::unique_ptr<TProjectilesEngine> MakeProjectiles(TPhysics& physics) override;
    std::unique_ptr<TGiftsEngine> MakeGifts(TPhysics& physics) override;
    std::unique_ptr<TParticlesEngine> MakeParticles(TPhysics& physics) override;
    std::unique_ptr<TWeaponsEngine> MakeWeapons(TPhysics& physics) override;
    std::unique_ptr<TTurnPlayer> MakeAi(TPhysics& physics, TCallback& callback, TTimer& timer) override;

    // What was made, owned by the physics driver.
    TProjectilesManager* Projectiles = nullptr;
    TGiftsManager* Gifts = nullptr;
    TParticlesManager* Particles = nullptr;
    TWeaponsManager* Weapons = nullptr;
};
