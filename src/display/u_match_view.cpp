// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_view.h"

#include "u_data_teams.h"
#include "u_physics.h"
#include "u_physics_explosion.h"
#include "u_physics_external_forces.h"
#include "u_physics_gifts.h"
#include "u_physics_particles.h"
#include "u_physics_projectiles.h"
#include "u_physics_rope.h"
#include "u_physics_weapons_manager.h"
#include "u_weapons_engines.h"

#include <utility>

// Forwards each question to the physics driver or to the weapons engines and keeps no copy of the
// match, so every call answers with the present state. The optional engines are tested on each
// call and replaced by an empty result when absent. The parts of the physics driver, apart from
// the computer player, are used without a test and must exist.
TMatchView::TMatchView(TPhysics& physics, const TWeaponsEngines& engines) : Physics(physics), Engines(engines) {}

TTeamsManager& TMatchView::Teams() const { return *Physics.Teams; }

const TTeam* TMatchView::CurrentTeam() const { return Physics.Teams->GetCurrentTeam(); }

const TVump* TMatchView::CurrentVump() const { return Physics.Teams->GetCurrentVump(); }

int32_t TMatchView::WaterLevel() const { return Physics.WaterLevel; }

SDL_Surface* TMatchView::Terrain() const { return Physics.Terrain.get(); }

TGameStateStack& TMatchView::GameStates() const { return *Physics.GameStates; }

const TTimer& TMatchView::Timer() const { return *Physics.Timer; }

const TExternalForces& TMatchView::Forces() const { return *Physics.Forces; }

// The rope is reached through a pointer to a non-const object; as_const makes the call use the
// const form of GetRope.
const TRopeState& TMatchView::Rope() const { return std::as_const(*Physics.Rope).GetRope(); }

const std::vector<std::unique_ptr<TExplosion>>& TMatchView::Explosions() const
{
    return Physics.Explosions->Explosions;
}

const std::vector<TExplosif>& TMatchView::Explosifs() const { return Physics.Explosifs->Items; }

const std::list<std::unique_ptr<TProjectile>>& TMatchView::Projectiles() const
{
    // The function returns a reference, so the empty list has to outlive the call; being static,
    // it does, and callers can loop over the result without a test.
    static const std::list<std::unique_ptr<TProjectile>> none;
    return Engines.Projectiles ? Engines.Projectiles->List : none;
}

const std::list<std::unique_ptr<TGift>>& TMatchView::Gifts() const
{
    static const std::list<std::unique_ptr<TGift>> none;
    return Engines.Gifts ? Engines.Gifts->Gifts : none;
}

const std::list<std::unique_ptr<TParticlesFountain>>& TMatchView::Fountains() const
{
    static const std::list<std::unique_ptr<TParticlesFountain>> none;
    return Engines.Particles ? Engines.Particles->Fountains : none;
}

TVector TMatchView::WeaponFocus() const { return Engines.Weapons ? Engines.Weapons->GetFocus() : Vector(0, 0); }

// Without a weapons engine the answer is false, so nobody walks on a weapon's account.
bool TMatchView::WeaponLetsMove() const { return Engines.Weapons && Engines.Weapons->CanMove(); }

// Without a computer player this gives a default-made aim.
TComputerAim TMatchView::ComputerAim() const { return Physics.Ai ? Physics.Ai->ShownAim() : TComputerAim{}; }
