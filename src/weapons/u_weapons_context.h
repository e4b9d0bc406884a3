// SPDX-License-Identifier: GPL-3.0-or-later
// What every live weapon works with: the match objects it may touch (none owned), the water level
// it may raise, the camera focus it steers, and the key the player pressed for a steerable weapon.
#pragma once
#include "u_data_vector.h"
#include "u_data_weapons.h"

#include <SDL/SDL.h>

#include <cstdint>

class TMessageList;
class TTeamsManager;
class TDamage;
class TExplosionsPhy;
class TCollisions;
class TProjectilesManager;
class TParticlesManager;
class TNoise;

constexpr int32_t KeyUp = SDLK_UP;  // what the context holds before any key
constexpr int32_t KeyRight = SDLK_RIGHT;
constexpr int32_t KeyLeft = SDLK_LEFT;

struct TWeaponsContext {
    SDL_Surface* Map = nullptr;
    int32_t* WaterLevel = nullptr;
    TMessageList* Messages = nullptr;
    bool InputPending = false;
    int32_t InputKey = KeyUp;
    TVector Focus;
    TShot Shot;
    TTeamsManager* Teams = nullptr;
    TDamage* Damage = nullptr;
    TExplosionsPhy* Explosions = nullptr;
    TCollisions* Collisions = nullptr;
    TProjectilesManager* Projectiles = nullptr;
    TParticlesManager* Particles = nullptr;
    TNoise* Noise = nullptr;
};
