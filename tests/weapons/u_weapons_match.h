// SPDX-License-Identifier: GPL-3.0-or-later
// The headless match of the engine's fixture with the weapon side plugged in, no wind, and helpers
// to fire a shot through the physics driver as a player does and to watch what it did.
#pragma once
#include "u_match_fixture.h"
#include "u_physics.h"
#include "u_physics_gifts.h"
#include "u_physics_particles.h"
#include "u_physics_projectiles.h"
#include "u_physics_weapons_manager.h"
#include "u_random.h"
#include "u_round.h"
#include "u_sound.h"
#include "u_weapons_engines.h"

#include <memory>

inline TMatchOptions WithEngines(TMatchOptions options, TEnginesFactory* engines)
{
    options.Engines = engines;
    return options;
}

class TWeaponsMatch {
public:
    explicit TWeaponsMatch(SurfacePtr terrain, const TMatchOptions& options = {})
        : Match(std::move(terrain), WithEngines(options, &Engines))
    {
        Match.Physics->Forces->Wind = Vector(0, 0);
        Match.Physics->TakeNewTurn();
    }

    TVump& Vump(int32_t team, int32_t j) { return Match.Vump(team, j); }
    TVump& Shooter() { return *Match.Physics->Teams->GetCurrentVump(); }
    TTeam& Team(int32_t team) { return *Match.Physics->Teams->Teams[team]; }
    void Place(int32_t team, int32_t j, double x, double y) { Match.Place(team, j, x, y); }
    TPhysics& Physics() { return *Match.Physics; }
    TGameState State() const { return Match.State(); }
    TShot Shot(TWeaponId weapon, double angle = 0, int32_t power = 0)
    {
        TShot s;
        s.Weapon = weapon;
        s.Angle = angle;
        s.Power = power;
        s.Target = Shooter().Pos;
        s.Facing = Shooter().Facing;
        return s;
    }
    void Fire(const TShot& shot) { Match.Physics->Fire(shot); }
    // Frames until the weapon has finished (the state has left StateMotion), at most limit. A weapon
    // marks its projectiles Dead in its last step and the manager frees them in the same step, so
    // Seen keeps them as they were after the last frame that still had them, newest first.
    int32_t RunWeapon(int32_t limit = 2000)
    {
        int32_t steps = 0;
        while (State() == StateMotion && steps < limit && Match.Running) {
            Match.Frame();
            ++steps;
            if (Projectiles().List.empty()) continue;
            Seen.clear();
            for (const auto& p : Projectiles().List) Seen.push_back(*p);
        }
        return steps;
    }
    const TProjectile& LastSeen() const { return Seen.front(); }
    int32_t Played(TSoundId sound) const { return Match.Noise.Played[sound]; }
    size_t ExplosionCount() const { return Match.Physics->Explosions->Explosions.size(); }
    TWeaponsManager& Weapons() { return *Engines.Weapons; }
    TProjectilesManager& Projectiles() { return *Engines.Projectiles; }
    TParticlesManager& Particles() { return *Engines.Particles; }
    TGiftsManager& Gifts() { return *Engines.Gifts; }
    SDL_Surface* Map() { return Match.Physics->Terrain.get(); }
    std::string LastMessage() const
    {
        const TMessageList& m = Match.Messages;
        return m.Last < 0 ? std::string() : m.Texts[m.Last];
    }

    TWeaponsEngines Engines;
    TMatchFixture Match;
    std::vector<TProjectile> Seen;
};

inline bool SolidAt(SDL_Surface* s, int32_t x, int32_t y) { return IsSolid(s, Vector(x, y)); }

// Ground from the given row down to the bottom, across the whole width.
inline SurfacePtr FlatGround(int32_t w = 800, int32_t h = 600, int32_t top = 400)
{
    return TerrainFromRects(w, h,
                            {{0, static_cast<Sint16>(top), static_cast<Uint16>(w), static_cast<Uint16>(h - top)}});
}

inline int32_t CountFountains(TParticlesManager& m, TFountainKind kind)
{
    int32_t n = 0;
    for (const auto& f : m.Fountains) n += f->Kind == kind;
    return n;
}

inline int32_t CountProjectiles(TProjectilesManager& m, TProjectileKind kind)
{
    int32_t n = 0;
    for (const auto& p : m.List) n += p->Kind == kind;
    return n;
}
