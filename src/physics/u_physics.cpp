// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics.h"

#include "u_data_files.h"
#include "u_data_statistics.h"
#include "u_random.h"
#include "u_sound.h"

// Drives a match one step at a time. Step advances the weapon, explosions, gifts, projectiles and
// Vumps, then lets the turn's player act while the phase is StateNormal, and returns false once no
// further turn can start. Orders arrive through Move, Fire and SwitchVump, directly or by way of
// TCallBackPhy, and are dropped when the phase or the turn flags forbid them. A shot pushes
// StateMotion and marks the turn as ending; TryEndTurn is then repeated at each step until
// everything is still, and NextTurn hands over to the next team.
TPhysics::TPhysics(TNoise& noise, TMessageList& messages, const TMatchSetup& setup, TStatistics& statistics,
                   TEnginesFactory* engines, SurfacePtr terrain)
    : Noise(noise), Statistics(statistics), Setup(setup), NbTeams(setup.NbTeams), NbVumps(setup.NbVumps),
      Terrain(terrain ? std::move(terrain) : LoadMapImage(setup.GameMap, ConvertAlpha)), Messages(messages)
{
    Statistics.Reset(NbTeams, NbVumps);
    Rope = std::make_unique<TRopeManager>(Terrain.get());
    Forces = std::make_unique<TExternalForces>(*Rope);
    Teams = std::make_unique<TTeamsManager>(NbTeams, NbVumps, setup.NbAi);
    // AiLevels is read for at most MaxTeams teams; one beyond that keeps the default level of
    // TTeam.
    for (int32_t t = 0; t < NbTeams && t < MaxTeams; ++t)
        Teams->Teams[static_cast<size_t>(t)]->AiLevel = setup.AiLevels[static_cast<size_t>(t)];
    GameStates = std::make_unique<TGameStateStack>();
    GameStates->PushState(StateNormal);
    Timer = std::make_unique<TTimer>(TurnTime);
    CreateEngines(engines);
    NewTurn = true;
    NoActionYet = true;
    TurnEnding = false;
}

void TPhysics::CreateEngines(TEnginesFactory* engines)
{
    Damage = std::make_unique<TDamage>(Terrain.get(), *Teams, Statistics, Noise);
    Collisions = std::make_unique<TCollisions>(Terrain.get(), *Rope, *Damage, WaterLevel);
    Explosions = std::make_unique<TExplosionsPhy>(Terrain.get(), *Damage, Explosifs, Noise);
    if (engines) Projectiles = engines->MakeProjectiles(*this);
    if (engines) Gifts = engines->MakeGifts(*this);
    // Moves takes the bare gift pointer, so Gifts has to be made first; without a factory that
    // pointer is null.
    Moves = std::make_unique<TMovesManager>(Terrain.get(), *Collisions, *Teams, Gifts.get(), *Rope, Noise);
    if (engines) Particles = engines->MakeParticles(*this);
    if (engines) Weapons = engines->MakeWeapons(*this);
    Callback = MakeCallback();
    if (engines) Ai = engines->MakeAi(*this, *Callback, *Timer);
    Explosifs =
        std::make_unique<TExplosifsManager>(Terrain.get(), Setup.NbExplosifs, *Explosions, *Collisions, *Forces);
    Explosifs->PlaceAll();
}

TPhysics::~TPhysics()
{
    Rope.reset();
    Forces.reset();
    Teams.reset();
    Timer.reset();
    Ai.reset();
    Callback.reset();
    Explosifs.reset();
    Weapons.reset();
    Particles.reset();
    Gifts.reset();
    Explosions.reset();
    Projectiles.reset();
    Collisions.reset();
    Damage.reset();
    Moves.reset();
}

std::unique_ptr<TCallback> TPhysics::MakeCallback() { return std::make_unique<TCallBackPhy>(*this); }

bool TPhysics::Step()
{
    bool result = true;
    if (Particles) Particles->Step();
    // The settling time starts only once no living Vump moves, and HasTimer keeps later steps from
    // starting it afresh.
    if (Phase() == StateAfterMotion && !AnyVumpMoving() && !GameStates->HasTimer()) GameStates->SetTimer(SettleTime);
    if (TurnEnding) result = TryEndTurn();
    // A true result from the weapon ends the motion phase, which is swapped for StateAfterMotion;
    // with no weapons manager it ends at once.
    if (Phase() == StateMotion && (!Weapons || Weapons->Step())) {
        GameStates->Pop();
        GameStates->PushState(StateAfterMotion);
    }
    Explosions->Update();
    if (Gifts && Gifts->Step()) {
        Noise.PlaySound(SoundObjectFall);
        GameStates->SetTimer(SettleTime);
        Timer->StartIn(static_cast<int32_t>(SettleTime));
    }
    Explosifs->Update();
    if (Projectiles) Projectiles->Step();
    StepVumps(result);
    if (result && Phase() == StateNormal) {
        TTeam* team = Teams->GetCurrentTeam();
        TTurnPlayer* player = team ? PlayerOf(*team) : nullptr;
        // PlayerOf gives null for a computer team when no AI was made, and that ends the turn just
        // as a false Step does.
        if (team && !(player && player->Step())) {
            if (team->Munitions[TelepodWeapon] == 0) Messages.Add("The AI abandons!");
            result = TryEndTurn();
        }
        const TVump* current = Teams->GetCurrentVump();
        if (!current || current->Health <= 0 || !Timer->IsRunning()) result = TryEndTurn();
    } else if (Phase() == StateMotion && Weapons && Weapons->CanMove()) {
        // The weapon in flight lets the shooter move, as the keys do, so the turn's player moves it too.
        TTeam* team = Teams->GetCurrentTeam();
        if (TTurnPlayer* player = team ? PlayerOf(*team) : nullptr) player->Step();
    }
    return result;
}

void TPhysics::StepVumps(bool& result)
{
    for (int32_t t = 0; t < Teams->NbTeams; ++t)
        for (TVump& vump : Teams->Teams[t]->Vumps) {
            bool inWater = false;
            if (vump.Health > 0) {
                const bool current = vump.Id.Team == Teams->Current.Team && vump.Id.Index == Teams->Current.Index;
                if (StepLivingVump(vump, inWater)) {
                    Noise.PlaySound(VoiceSuffer);
                    if (current) result = TryEndTurn();
                }
                if (inWater) Damage->Kill(vump.Id);
                if (vump.OnRope) Rope->Update();
            } else if (!vump.Removed) {
                StepCorpse(vump, inWater);
            }
            if (inWater && vump.Health <= 0) Noise.PlaySound(SoundWaterfall);
        }
}

bool TPhysics::StepLivingVump(TVump& vump, bool& inWater)
{
    const TVector old = vump.Pos;
    Forces->Apply(vump);
    bool hit = false;
    if (vump.OnRope) hit = Collisions->StepRope(vump, FullStep, inWater);
    // A Vump that still hangs on the rope after a rope step reporting a hit skips the free step;
    // every other living one takes it, and its result replaces the rope's.
    if (!vump.OnRope || !hit) hit = Collisions->Step(vump, FullStep, inWater);
    // A Vump held in place by the ground counts as still whatever its speed, and AnyVumpMoving
    // relies on that to let the turn end.
    vump.Moving = !VectorEqual(vump.Pos, old);
    return hit;
}

void TPhysics::StepCorpse(TVump& vump, bool& inWater)
{
    const TVector old = vump.Pos;
    Forces->Apply(vump);
    Collisions->Step(vump, FullStep, inWater);
    vump.Moving = !VectorEqual(vump.Pos, old);
    if (vump.Moving) return;
    Noise.PlaySound(VoiceDead);
    // Set once the body has stayed in place for a step, so StepVumps leaves it alone and the grave
    // is painted a single time.
    vump.Removed = true;
    if (VumpDisplay) VumpDisplay->PaintGrave(vump, Terrain.get());
}

bool TPhysics::AnyVumpMoving()
{
    // Corpses are left out, so a falling body does not hold up the turn.
    for (const auto& team : Teams->Teams)
        for (const TVump& v : team->Vumps)
            if (v.Health > 0 && v.Moving) return true;
    return false;
}

// The stack is empty only once the end of the match has cleared it: then there is no phase left to
// read, and nothing to report about it.
TGameState TPhysics::Phase() const { return GameStates->Empty() ? TGameState{StateNormal} : GameStates->Current(); }

TTurnPlayer* TPhysics::PlayerOf(const TTeam& team) { return team.IsAi ? Ai.get() : &Keyboard; }

bool TPhysics::TakeNewTurn()
{
    const bool taken = NewTurn;
    NewTurn = false;
    return taken;
}

bool TPhysics::TryEndTurn()
{
    // NextTurn sets NewTurn, and until TakeNewTurn clears it further requests change nothing, so
    // two reasons to end the turn in one step cannot skip a team.
    if (NewTurn) return true;
    // While something is still going on the request is remembered, and Step repeats it until this
    // comes out false.
    TurnEnding = Phase() != StateNormal || !Explosions->AllFinished() || AnyVumpMoving();
    if (TurnEnding) return true;
    return NextTurn();
}

bool TPhysics::MatchOver()
{
    int32_t alive = 0;
    // Counting stops at two, since the match goes on from there; with none alive, as when the last
    // two teams die together, it is over too.
    for (int32_t t = 0; t < NbTeams && alive < 2; ++t)
        if (Teams->Teams[t]->TotalHealth() > 0) ++alive;
    if (alive < 2) Statistics.Finished = true;
    return alive < 2;
}

bool TPhysics::NextTurn()
{
    GameStates->Clear();
    if (MatchOver() || !Teams->SelectNextTeam()) return false;
    if (Rope->IsActive()) Rope->Release();
    NoActionYet = true;
    Timer->Restart();
    Forces->NewWind();
    TTeam* team = Teams->GetCurrentTeam();
    if (TTurnPlayer* player = PlayerOf(*team)) player->StartTurn();
    GameStates->PushState(StateNormal);
    // The random number is drawn before Gifts is looked at, and StateGift goes on top of
    // StateNormal, which becomes the phase again when the gift phase is popped.
    if (Random(3) == 0 && Gifts) {
        Gifts->DropGift();
        GameStates->PushState(StateGift);
    }
    Messages.Add("Now turn to team " + std::to_string(team->Index + 1));
    NewTurn = true;
    return true;
}

void TPhysics::SwitchVump()
{
    if (!NoActionYet) return;
    Teams->NextVump();
    Noise.PlaySound(VoiceTurn);
}

void TPhysics::Move(uint8_t kind, uint8_t dir)
{
    const TGameState state = Phase();
    if (state != StateNormal && !(state == StateMotion && Weapons && Weapons->CanMove())) return;
    if (kind == MoveJump) {
        TVector p;
        const TVump* vump = Teams->GetCurrentVump();
        if (vump && !Collisions->IsInAir(*vump, p)) Moves->Jump();
    } else if (kind == MoveWalk) {
        Moves->Walk(dir);
    }
    // Reached even when a jump was refused in the air, so from here on SwitchVump does nothing
    // until NextTurn sets the flag again.
    NoActionYet = false;
}

void TPhysics::Fire(TShot shot)
{
    if (Phase() != StateNormal || TurnEnding || NewTurn) return;
    TTeam* team = Teams->GetCurrentTeam();
    if (!team) return;
    if (!team->HasMunition(shot.Weapon)) {
        Messages.Add("Not enough munitions for " + WeaponLabel(shot.Weapon));
    } else if (Weapons && Weapons->Fire(shot)) {
        GameStates->PushState(StateMotion);
        team->UseMunition(shot.Weapon);
        // StateMotion was just pushed, so this only sets TurnEnding; the test of NewTurn at the
        // top matters, as TryEndTurn would otherwise return before setting it.
        TryEndTurn();
    } else {
        Messages.Add("Could not load weapon: " + WeaponLabel(shot.Weapon));
    }
}

std::string TPhysics::WeaponLabel(uint8_t weapon) const { return Weapons ? Weapons->WeaponLabel(weapon) : "Unknown"; }

void TPhysics::SendKey(int32_t key)
{
    if (Weapons && Weapons->CurrentAcceptsInput()) Weapons->SetInput(key);
}

void TPhysics::ToggleRope()
{
    if (Rope->IsActive()) {
        Rope->Release();
        return;
    }
    TVump* vump = Teams->GetCurrentVump();
    // The aim comes from VumpDisplay, so without a display the rope cannot be fired.
    if (vump && VumpDisplay) Rope->Fire(*vump, VumpDisplay->GetAim(*vump));
}

void TPhysics::RopeLength(bool longer)
{
    if (Rope->IsActive()) Rope->ChangeLength(longer);
}

void TCallBackPhy::SwitchVump() { Physics.SwitchVump(); }

void TCallBackPhy::Move(uint8_t kind, uint8_t dir) { Physics.Move(kind, dir); }

void TCallBackPhy::Fire(TShot shot) { Physics.Fire(shot); }

void TCallBackPhy::SetTeamWeapon(uint8_t weapon)
{
    if (TTeam* team = Physics.Teams->GetCurrentTeam()) team->SelectedWeapon = weapon;
}

// Gravity and wind as one vector, added up at each call because NextTurn asks for a new wind.
TVector TCallBackPhy::GetForces() { return VectorAdd(Physics.Forces->Gravity, Physics.Forces->Wind); }
