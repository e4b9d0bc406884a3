// SPDX-License-Identifier: GPL-3.0-or-later
// The teams of a match and whose turn it is. Each team owns its Vumps and its munitions; the manager
// owns the teams. Only the physics driver passes the turn on; everyone else asks for the current ones.
#pragma once
#include "u_data_objects.h"
#include "u_sdl_handles.h"
#include "u_ai_level_table.h"
#include "u_weapon_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

using TMunitions = std::array<int32_t, WeaponCount>;

class TTeam {
public:
    TTeam(int32_t index, int32_t nbVumps);

    void InitMunitions();
    int32_t TotalHealth() const;
    int32_t SelectFrom(int32_t start);
    TVump* GetVump(int32_t j);
    bool HasMunition(uint8_t weapon) const;
    void UseMunition(uint8_t weapon);

    int32_t NbVumps = 0;
    int32_t Index = 0;
    bool IsAi = false;
    int32_t AiLevel = AiLevelExact;  // kept while the team is human, for when it is a computer team
    SurfacePtr Flag;
    SurfacePtr SmallFlag;
    std::vector<TVump> Vumps;
    int32_t CurrentVump = -1;
    uint8_t SelectedWeapon = 1;
    TMunitions Munitions{};
    TMunitions InitialMunitions{};
};

class TTeamsManager {
public:
    TTeamsManager(int32_t nbTeams, int32_t nbVumps, int32_t nbAi);

    TTeam* GetTeam(int32_t i);
    // Null, with a diagnostic line, for an identity outside the teams.
    TVump* GetVump(TVumpId id);
    TTeam* GetCurrentTeam();
    TVump* GetCurrentVump();
    int32_t NextAliveTeam(int32_t start);
    bool SelectNextTeam();
    void NextVump();
    void SelectVump(int32_t j);

    int32_t NbTeams = 0;
    int32_t NbVumps = 0;
    std::vector<std::unique_ptr<TTeam>> Teams;
    TVumpId Current;
};
