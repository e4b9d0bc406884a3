// SPDX-License-Identifier: GPL-3.0-or-later
// A battlefield for the computer player's tests: the headless match on a terrain drawn in the test,
// with the Vumps put where each test wants them. Vumps a test does not place are parked dead far off
// the map, where they are neither targets nor near anything; the wind starts calm.
#pragma once
#include "u_ai.h"
#include "u_match_fixture.h"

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
