// SPDX-License-Identifier: GPL-3.0-or-later
// The match itself: owns the terrain and every engine of a match, runs one physics step of 0.05 s each
// time it is asked (the match screen asks once per 50 ms of game time) in a fixed order, takes the
// players' and the computer player's commands and drives the turn cycle (who plays, how long, when the
// turn passes, when the match is over). Runs headless: the turn clock and the state countdowns read
// GameTicks(), which tests drive through Ticks(), and no display is needed.
//
// Engines (u_physics_engines.h), all optional and null-safe:
//  - TEnginesFactory, given to the constructor, makes Projectiles, Gifts, Particles, Weapons and Ai at
//    their places in the order of creation; each Make* receives this driver, whose public members
//    (Terrain, WaterLevel, Teams, Forces, Damage, Collisions, Explosions, Rope, Noise, Messages, and
//    the engines made before) are the match objects that the engine's own unit refers to. MakeAi
//    also gets the computer player's command interface (owned here) and the turn clock. Explosifs is
//    made last, after every Make*: read the field at use, not at construction. The driver destroys
//    the rope, forces, teams and clock before the engines: an engine's destructor touches none of them.
//  - Step calls Particles->Step, Weapons->Step (in StateMotion), Gifts->Step, Projectiles->Step and
//    the current team's player's Step (in StateNormal, and in StateMotion while Weapons->CanMove)
//    at their places; NextTurn calls that player's
//    StartTurn, Gifts->DropGift (a computer team's player is Ai, a human team's the keyboard's);
//    Fire calls Weapons->Fire and WeaponLabel; Move asks Weapons->CanMove; SendKey goes to
//    Weapons->SetInput; walking asks Gifts->Pickup. A missing engine does nothing: no crate
//    falls, no weapon fires ("Could not load weapon: "), a computer team without a player passes.
//  - VumpDisplay (TVumpLayer), set by the battlefield display: the aim for the rope and the graves.
//    Without it the rope is not fired and corpses leave no grave.
#pragma once
#include "u_data_game_state.h"
#include "u_data_match_setup.h"
#include "u_data_teams.h"
#include "u_message_list.h"
#include "u_physics_collisions.h"
#include "u_physics_damage.h"
#include "u_physics_data.h"
#include "u_physics_engines.h"
#include "u_physics_explosion.h"
#include "u_physics_external_forces.h"
#include "u_physics_move.h"
#include "u_physics_rope.h"
#include "u_physics_timer.h"
#include "u_sdl_handles.h"

#include <memory>
#include <string>

class TNoise;
class TStatistics;

class TPhysics {
public:
    // Terrain, when given, is the match's terrain instead of the map the set-up names.
    TPhysics(TNoise& noise, TMessageList& messages, const TMatchSetup& setup, TStatistics& statistics,
             TEnginesFactory* engines = nullptr, SurfacePtr terrain = nullptr);
    ~TPhysics();
    TPhysics(const TPhysics&) = delete;
    TPhysics& operator=(const TPhysics&) = delete;

    bool Step();
    bool TakeNewTurn();
    bool TryEndTurn();
    bool NextTurn();
    void SwitchVump();
    void Move(uint8_t kind, uint8_t dir);
    void Fire(TShot shot);
    void SendKey(int32_t key);
    void ToggleRope();
    void RopeLength(bool longer);
    std::unique_ptr<TCallback> MakeCallback();
    // Fewer than two teams alive; marks the statistics finished when so.
    bool MatchOver();

    static constexpr int32_t TurnTime = 42000;
    static constexpr uint32_t SettleTime = 2000;
    static constexpr int32_t StartWaterLevel = 5;

    TNoise& Noise;
    std::unique_ptr<TTimer> Timer;
    TStatistics& Statistics;
    // What the match was made of; the battlefield display takes its background from it.
    const TMatchSetup Setup;
    bool TurnEnding = false;
    bool NewTurn = false;
    bool NoActionYet = false;
    int32_t NbTeams = 0;
    int32_t NbVumps = 0;
    int32_t WaterLevel = StartWaterLevel;
    SurfacePtr Terrain;
    TVumpLayer* VumpDisplay = nullptr;
    std::unique_ptr<TGameStateStack> GameStates;
    std::unique_ptr<TRopeManager> Rope;
    std::unique_ptr<TExternalForces> Forces;
    std::unique_ptr<TTeamsManager> Teams;
    std::unique_ptr<TCallback> Callback;
    std::unique_ptr<TTurnPlayer> Ai;
    TKeyboardPlayer Keyboard;
    std::unique_ptr<TDamage> Damage;
    std::unique_ptr<TCollisions> Collisions;
    std::unique_ptr<TExplosifsManager> Explosifs;
    std::unique_ptr<TExplosionsPhy> Explosions;
    std::unique_ptr<TProjectilesEngine> Projectiles;
    std::unique_ptr<TGiftsEngine> Gifts;
    std::unique_ptr<TMovesManager> Moves;
    std::unique_ptr<TParticlesEngine> Particles;
    std::unique_ptr<TWeaponsEngine> Weapons;
    TMessageList& Messages;

private:
    void CreateEngines(TEnginesFactory* engines);
    void StepVumps(bool& result);
    bool StepLivingVump(TVump& vump, bool& inWater);
    void StepCorpse(TVump& vump, bool& inWater);
    bool AnyVumpMoving();
    TGameState Phase() const;
    // Null for a computer team without a computer player.
    TTurnPlayer* PlayerOf(const TTeam& team);
    std::string WeaponLabel(uint8_t weapon) const;
};

// The driver's side of the computer player's commands.
class TCallBackPhy : public TCallback {
public:
    explicit TCallBackPhy(TPhysics& physics) : Physics(physics) {}

    void SwitchVump() override;
    void Move(uint8_t kind, uint8_t dir) override;
    void Fire(TShot shot) override;
    void SetTeamWeapon(uint8_t weapon) override;
    TVector GetForces() override;

    TPhysics& Physics;
};
