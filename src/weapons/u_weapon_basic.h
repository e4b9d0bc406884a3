// SPDX-License-Identifier: GPL-3.0-or-later
// The controller object of one shot. It lives from the fire order to the step that reports it
// finished, once per physics step of 0.05 s, before the projectiles move. It never frees the
// projectiles or fountains it creates: it marks them Dead or stops them, and their managers free them.
#pragma once
#include "u_data_projectiles.h"
#include "u_weapons_context.h"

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
    static void StopTrail(TParticlesFountain*& trail);
};
