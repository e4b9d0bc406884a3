// SPDX-License-Identifier: GPL-3.0-or-later
// A battlefield for the computer player's tests: the headless match on a terrain drawn in the test,
// with the Vumps put where each test wants them. Vumps a test does not place are parked dead far off
// the map, where they are neither targets nor near anything; the wind starts calm.
#pragma once
#include "u_ai.h"
#include "u_ai_engines.h"
#include "u_match_fixture.h"
#include "u_physics_gifts.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

class TAiWorld : public TMatchFixture {
public:
    TAiWorld(SurfacePtr terrain, int32_t nbTeams, int32_t nbVumps, int32_t nbAi = 0, TEnginesFactory* engines = nullptr)
        : TMatchFixture(std::move(terrain), TMatchOptions{nbTeams, nbVumps, nbAi, 0, 1, engines})
    {
        for (auto& team : Physics->Teams->Teams)
            for (TVump& vump : team->Vumps) {
                vump.Pos = {-100000, -100000};
                vump.Health = 0;
                vump.Removed = true;
            }
        Physics->Forces->Wind = {0, 0};
    }

    // A living Vump at rest with its top-left corner at (x, y).
    TVump& Stand(int32_t team, int32_t index, double x, double y)
    {
        Place(team, index, x, y);
        TVump& vump = Vump(team, index);
        vump.Health = 100;
        vump.Removed = false;
        return vump;
    }

    void MakeCurrent(int32_t team, int32_t index)
    {
        Physics->Teams->Current = {team, index};
        Physics->Teams->Teams[team]->CurrentVump = index;
    }

    SDL_Surface* Terrain() { return Physics->Terrain.get(); }

    // The team holds none of its weapons but these (and the pass, which it always holds).
    void HoldOnly(int32_t team, std::initializer_list<TWeaponId> weapons)
    {
        TTeam& t = *Physics->Teams->GetTeam(team);
        for (int32_t w = 0; w < WeaponCount; ++w)
            if (w != PassWeapon && std::find(weapons.begin(), weapons.end(), w) == weapons.end()) t.Munitions[w] = 0;
    }

    // A computer player of the test's own on this match.
    std::unique_ptr<TAi> MakeAi()
    {
        return std::make_unique<TAi>(*Physics->Callback, *Physics->Teams, *Physics->Collisions, Terrain());
    }
};

inline SurfacePtr MakeTerrain(int32_t w, int32_t h) { return TerrainFromRects(w, h, {}); }

inline void Ground(SDL_Surface* terrain, int32_t x, int32_t y, int32_t w, int32_t h)
{
    SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(terrain, &r, GroundColor(terrain));
}

// Walls and a thin roof round a Vump standing at X on ground whose top is at Floor: it walks nowhere,
// and nothing it fires gets out.
inline void WallIn(SDL_Surface* terrain, int32_t x, int32_t floor)
{
    Ground(terrain, x - 30, floor - 120, 66, 10);
    Ground(terrain, x - 30, floor - 120, 10, 120);
    Ground(terrain, x + 26, floor - 120, 10, 120);
}

// The computer player's commands as a test sees them: the shots are recorded, the forces are chosen.
class TRecordingCallback : public TCallback {
public:
    explicit TRecordingCallback(TTeamsManager& teams) : Teams(teams) {}
    void SwitchVump() override
    {
        ++Switches;
        Teams.NextVump();
    }
    void Move(uint8_t, uint8_t) override {}
    void Fire(TShot shot) override { Shots.push_back(shot); }
    void SetTeamWeapon(uint8_t) override {}
    TVector GetForces() override { return Forces; }

    TTeamsManager& Teams;
    TVector Forces{0, 989};
    int32_t Switches = 0;
    std::vector<TShot> Shots;
};

// The driver's commands passed on as they are, and recorded on the way.
class TForwardingCallback : public TCallback {
public:
    explicit TForwardingCallback(TCallback& to) : To(to) {}
    void SwitchVump() override { To.SwitchVump(); }
    void Move(uint8_t kind, uint8_t dir) override
    {
        Jumps += kind == MoveJump;
        To.Move(kind, dir);
    }
    void Fire(TShot shot) override
    {
        Shots.push_back(shot);
        To.Fire(shot);
    }
    void SetTeamWeapon(uint8_t weapon) override { To.SetTeamWeapon(weapon); }
    TVector GetForces() override { return To.GetForces(); }

    TCallback& To;
    int32_t Jumps = 0;
    std::vector<TShot> Shots;  // every offer, the first one fired
};

// The computer player made as the program makes it, its commands recorded.
class TRecordedAiEngines : public TAiEngines {
public:
    std::unique_ptr<TTurnPlayer> MakeAi(TPhysics& physics, TCallback& callback, TTimer& timer) override
    {
        Recorder = std::make_unique<TForwardingCallback>(callback);
        return TAiEngines::MakeAi(physics, *Recorder, timer);
    }

    std::unique_ptr<TForwardingCallback> Recorder;
};

// The hand-played team 0 against the computer's team 1 on the test's terrain, the computer's commands
// recorded. Team 0's turns pass at once; no crate falls unless the test puts one down.
struct TComputerDuel {
    explicit TComputerDuel(SurfacePtr terrain, int32_t nbVumps = 1) : World{std::move(terrain), 2, nbVumps, 1, &Engines}
    {}

    std::list<std::unique_ptr<TGift>>& Crates() { return static_cast<TGiftsManager&>(*World.Physics->Gifts).Gifts; }

    // The computer's turn begins as the driver begins it.
    void BeginTurn()
    {
        Engines.Recorder->Shots.clear();
        Engines.Recorder->Jumps = 0;
        World.MakeCurrent(0, 0);
        World.Physics->NextTurn();
        World.Physics->TakeNewTurn();
        if (World.State() == StateGift) {
            Crates().pop_front();
            World.Physics->GameStates->Pop();
        }
    }
    bool TurnOver() const { return World.Physics->Teams->Current.Team != 1 || !World.Running; }
    // Plays one computer turn to its end, or the rest of the turn begun; false when Bound frames were not
    // enough.
    bool PlayTurn(int32_t bound = 2000)
    {
        BeginTurn();
        return FinishTurn(bound);
    }
    bool FinishTurn(int32_t bound = 2000)
    {
        for (int32_t frame = 0; frame < bound; ++frame)
            if (!World.Frame() || TurnOver()) return true;
        return false;
    }
    const std::vector<TShot>& Shots() const { return Engines.Recorder->Shots; }

    TRecordedAiEngines Engines;
    TAiWorld World;
};
