// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_weapons_manager.h"

#include <array>

// Each class is made in its own unit.
#define FRACASSOR_WEAPON_CLASS(id, name, label, aim, munitions, cls, ...)                                              \
    class cls;                                                                                                         \
    template <>                                                                                                        \
    std::unique_ptr<TWeaponBasic> MakeWeaponOf<cls>(TWeaponsContext * context);
// Makes the weapon object for a shot and drives it. Fire stores the shot in the shared context
// before building the weapon, because weapon constructors already read it. Step then runs the
// weapon and frees it on the step that reports the end. The context outlives each weapon, so the
// camera focus stays readable between shots.
FRACASSOR_WEAPONS(FRACASSOR_WEAPON_CLASS)
#undef FRACASSOR_WEAPON_CLASS

namespace {
using TWeaponFactory = std::unique_ptr<TWeaponBasic> (*)(TWeaponsContext*);

#define FRACASSOR_WEAPON_FACTORY(id, name, label, aim, munitions, cls, ...) &MakeWeaponOf<cls>,
// Indexed by weapon identifier, so the catalogue's row order must match the identifiers.
constexpr std::array<TWeaponFactory, WeaponCount> Factories{FRACASSOR_WEAPONS(FRACASSOR_WEAPON_FACTORY)};
#undef FRACASSOR_WEAPON_FACTORY

// Nothing for an identifier outside the catalogue.
std::unique_ptr<TWeaponBasic> MakeWeapon(TWeaponId id, TWeaponsContext* context)
{
    return id < WeaponCount ? Factories[id](context) : nullptr;
}
}

TWeaponsManager::TWeaponsManager(SDL_Surface* map, int32_t& waterLevel, TMessageList& messages, TTeamsManager& teams,
                                 TDamage& damage, TExplosionsPhy& explosions, TCollisions& collisions,
                                 TProjectilesManager& projectiles, TParticlesManager& particles, TNoise& noise)
{
    Context.Map = map;
    // Kept by address, so weapons read the current level; the caller's variable must outlive this
    // manager.
    Context.WaterLevel = &waterLevel;
    Context.Messages = &messages;
    Context.Teams = &teams;
    Context.Damage = &damage;
    Context.Explosions = &explosions;
    Context.Collisions = &collisions;
    Context.Projectiles = &projectiles;
    Context.Particles = &particles;
    Context.Noise = &noise;
}

bool TWeaponsManager::Fire(const TShot& shot)
{
    Context.Shot = shot;
    Current = MakeWeapon(shot.Weapon, &Context);
    // Stays as it is after the weapon ends, until the next Fire.
    AcceptsInputNow = Current && Current->AcceptsInput;
    return Current != nullptr;
}

bool TWeaponsManager::Step()
{
    if (!Current) return true;
    const bool finished = Current->Step();
    if (finished) Current.reset();
    // A key is offered to one weapon step only. Two keys set between steps leave just the later
    // one.
    Context.InputPending = false;
    return finished;
}

void TWeaponsManager::SetInput(int32_t key)
{
    Context.InputPending = true;
    Context.InputKey = key;
}

bool TWeaponsManager::CanMove() const { return Current && Current->AllowsMove; }

TVector TWeaponsManager::GetFocus() const { return Context.Focus; }

// The leading :: picks the free function; without it the method would call itself forever.
std::string TWeaponsManager::WeaponLabel(uint8_t weapon) const { return ::WeaponLabel(weapon); }
