// SPDX-License-Identifier: GPL-3.0-or-later
// The controller object of one shot. It lives from the fire order to the step that reports it
// finished, once per physics step of 0.05 s, before the projectiles move. It never frees the
// projectiles or fountains it creates: it marks them Dead or stops them, and their managers free them.
#pragma once
#include "u_data_projectiles.h"
#include "u_weapons_context.h"

#include <memory>

class TVump;
class TParticlesFountain;

class TWeaponBasic {
public:
    explicit TWeaponBasic(TWeaponsContext* context);
    virtual ~TWeaponBasic() = default;
    TWeaponBasic(const TWeaponBasic&) = delete;
    TWeaponBasic& operator=(const TWeaponBasic&) = delete;

    virtual bool Step() = 0;  // true when finished

    bool AcceptsInput = false;
    bool AllowsMove = false;
    TWeaponsContext* Context;

protected:
    TVump* Shooter() const;
    TProjectile* NewProjectile(TProjectileKind kind) const;
    // The shared launch: from the shooter's launch point along the shot's angle at the given speed.
    TProjectile* Launch(TProjectileKind kind, double speed) const;
    void StandardExplosion(TVector at) const;
    // The tiny smoke left where a rocket ends, blown along its flight.
    void SmokePuff(const TProjectile& p) const;
    TParticlesFountain* NewFountain(uint8_t kind, TVector at) const;
    // The endless smoke of the projectile's kind, starting where it is; the weapon moves it along.
    TParticlesFountain* StartTrail(const TProjectile& p) const;
    void Play(uint8_t sound) const;
    // The knock of a bouncing body on the ground, heard only while it still moves fast enough.
    void PlayBounce(const TProjectile& p) const;
    static void StopTrail(TParticlesFountain*& trail);
};

// A new weapon of the class. The unit of each weapon defines it for its class with FRACASSOR_WEAPON_UNIT
// and the weapons manager makes the class of every row through it, without any weapon's header; a
// class whose unit leaves it out is named by the linker.
template <typename TClass>
std::unique_ptr<TWeaponBasic> MakeWeaponOf(TWeaponsContext* context);

#define FRACASSOR_WEAPON_UNIT(cls)                                                                                     \
    template <>                                                                                                        \
    std::unique_ptr<TWeaponBasic> MakeWeaponOf<cls>(TWeaponsContext * context)                                         \
    {                                                                                                                  \
        return std::make_unique<cls>(context);                                                                         \
    }
