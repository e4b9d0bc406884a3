// SPDX-License-Identifier: GPL-3.0-or-later
// The interfaces through which the engines of the later layers plug into a match, so that physics never
// includes them: the weapon side (particles, projectiles, crates, the weapons manager), the computer
// player, and the Vump display layer. The physics driver owns the engines it gets from a factory,
// calls them in the order of its step, and runs without any of them (every call is null-safe).
#pragma once
#include "u_physics_data.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

class TPhysics;
class TTimer;

// Particle fountains; stepped first in every physics step.
class TParticlesEngine {
public:
    virtual ~TParticlesEngine();
    virtual void Step() = 0;
};

// Every live projectile; stepped after the explosive boxes.
class TProjectilesEngine {
public:
    virtual ~TProjectilesEngine();
    virtual void Step() = 0;
};

// The crates. Step is true when a crate touched the ground for the first time in this step; Pickup
// opens the first crate that the walking Vump runs into.
class TGiftsEngine {
public:
    virtual ~TGiftsEngine();
    virtual bool Step() = 0;
    virtual void DropGift() = 0;
    virtual bool Pickup(TVump& vump) = 0;
};

// The weapons manager: at most one live weapon. Step is true when the weapon has finished (and when
// there is none); WeaponLabel is the display name of a weapon identifier, for the refusals.
class TWeaponsEngine {
public:
    virtual ~TWeaponsEngine();
    virtual bool Fire(const TShot& shot) = 0;
    virtual bool Step() = 0;
    virtual bool CanMove() const = 0;
    virtual bool CurrentAcceptsInput() const = 0;
    virtual void SetInput(int32_t key) = 0;
    virtual TVector GetFocus() const = 0;
    virtual std::string WeaponLabel(uint8_t weapon) const = 0;
};

// What the screen shows of a computer turn: whether one is under way, the weapon once the plan has
// chosen it (until then the team's own stays in hand) and the aim as it turns towards the shot.
struct TComputerAim {
    bool Active = false;
    bool Planned = false;
    uint8_t Weapon = 0;
    double Angle = 0;
};

// Who plays a team's turn: told when the turn starts, stepped while the player may act; Step is false
// when the player has given up, which ends the turn. The driver never asks what it shows: a player that
// shows nothing need not say so.
class TTurnPlayer {
public:
    virtual ~TTurnPlayer();
    virtual void StartTurn() = 0;
    virtual bool Step() = 0;
    virtual TComputerAim ShownAim() const;
};

// A human team's player: the match screen sends its commands, so it has nothing to prepare and its
// turn ends by the shot or the clock, never by itself.
class TKeyboardPlayer final : public TTurnPlayer {
public:
    void StartTurn() override;
    bool Step() override;
};

// What the driver needs of the Vump display layer: the shot direction of a Vump (degrees, 0 right,
// 90 up) and painting a corpse's grave into the terrain.
class TVumpLayer {
public:
    virtual ~TVumpLayer();
    virtual double GetAim(const TVump& vump) const = 0;
    virtual void PaintGrave(const TVump& vump, SDL_Surface* terrain) = 0;
};

// Makes the engines of a match, called by the physics driver's constructor in its order of creation;
// every engine that the driver creates before is already there. Any of them may be null.
class TEnginesFactory {
public:
    virtual ~TEnginesFactory();
    virtual std::unique_ptr<TProjectilesEngine> MakeProjectiles(TPhysics& physics) = 0;
    virtual std::unique_ptr<TGiftsEngine> MakeGifts(TPhysics& physics) = 0;
    virtual std::unique_ptr<TParticlesEngine> MakeParticles(TPhysics& physics) = 0;
    virtual std::unique_ptr<TWeaponsEngine> MakeWeapons(TPhysics& physics) = 0;
    virtual std::unique_ptr<TTurnPlayer> MakeAi(TPhysics& physics, TCallback& callback, TTimer& timer) = 0;
};
