// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_teams.h"

#include "u_data_files.h"
#include "u_data_match_setup.h"
#include "u_diag.h"

namespace {
// Holds the teams of a match, each with its Vumps and munitions, and passes the turn round among
// those still alive. SelectNextTeam finds the next living team through NextAliveTeam, then
// SelectFrom chooses a living Vump in it, and the pair is kept in Current, which the calls for the
// current team and Vump read. Both searches wrap round and give -1 when nobody is left.
constexpr TMunitions StartingMunitions = [] {
    TMunitions m{};
    for (int32_t i = 0; i < WeaponCount; ++i) m[i] = WeaponRows[i].Munitions;
    return m;
}();
}

TTeam::TTeam(int32_t index, int32_t nbVumps)
    : NbVumps(nbVumps), Index(index), Flag(LoadFlagImage(index, 0)), SmallFlag(LoadFlagImage(index, 1)),
      Vumps(static_cast<size_t>(nbVumps > 0 ? nbVumps : 0))
{
    for (int32_t j = 0; j < NbVumps; ++j) Vumps[j].SetId(Index, j);
    InitMunitions();
    SelectFrom(0);
}

void TTeam::InitMunitions()
{
    InitialMunitions = StartingMunitions;
    Munitions = InitialMunitions;
}

int32_t TTeam::TotalHealth() const
{
    int32_t sum = 0;
    for (const TVump& v : Vumps) sum += v.Health;
    return sum;
}

int32_t TTeam::SelectFrom(int32_t start)
{
    // Start is a copy, so callers may pass CurrentVump itself although it is cleared here.
    CurrentVump = -1;
    for (int32_t k = 0; k < NbVumps; ++k) {
        // The second modulo brings a negative start into range: with 3 Vumps, -1 % 3 is -1, then
        // -1 + 3 gives 2, the last one.
        const int32_t j = ((start + k) % NbVumps + NbVumps) % NbVumps;
        if (Vumps[j].Health > 0) {
            CurrentVump = j;
            break;
        }
    }
    return CurrentVump;
}

TVump* TTeam::GetVump(int32_t j) { return j >= 0 && j < NbVumps ? &Vumps[j] : nullptr; }

// An identifier outside the table has no count to run out of; the weapons refuse it themselves.
bool TTeam::HasMunition(uint8_t weapon) const { return weapon >= WeaponCount || Munitions[weapon] != 0; }

void TTeam::UseMunition(uint8_t weapon)
{
    if (weapon >= WeaponCount || Munitions[weapon] == UnlimitedMunition) return;
    // Stops at 0, because -1 is UnlimitedMunition and one use too many would otherwise make the
    // weapon endless.
    Munitions[weapon] = Munitions[weapon] - 1 < 0 ? 0 : Munitions[weapon] - 1;
}

TTeamsManager::TTeamsManager(int32_t nbTeams, int32_t nbVumps, int32_t nbAi) : NbTeams(nbTeams), NbVumps(nbVumps)
{
    for (int32_t i = 0; i < NbTeams; ++i) {
        Teams.push_back(std::make_unique<TTeam>(i, NbVumps));
        Teams.back()->IsAi = IsComputerTeam(i, NbTeams, nbAi);
    }
}

TTeam* TTeamsManager::GetTeam(int32_t i) { return i >= 0 && i < NbTeams ? Teams[i].get() : nullptr; }

TVump* TTeamsManager::GetVump(TVumpId id)
{
    TTeam* team = GetTeam(id.Team);
    TVump* vump = team ? team->GetVump(id.Index) : nullptr;
    if (!vump)
        DiagLine("ERREUR\xA0"
                 "ACCES VUMP");
    return vump;
}

TTeam* TTeamsManager::GetCurrentTeam() { return GetTeam(Current.Team); }

TVump* TTeamsManager::GetCurrentVump() { return GetVump(Current); }

int32_t TTeamsManager::NextAliveTeam(int32_t start)
{
    // Called with the team after the current one, the loop reaches the current team last, so a
    // lone survivor is found again.
    for (int32_t k = 0; k < NbTeams; ++k) {
        TTeam& team = *Teams[((start + k) % NbTeams + NbTeams) % NbTeams];
        if (team.TotalHealth() > 0) {
            team.SelectFrom(team.CurrentVump);
            return team.Index;
        }
    }
    return -1;
}

bool TTeamsManager::SelectNextTeam()
{
    Current.Team = NextAliveTeam(Current.Team + 1);
    if (Current.Team < 0) return false;
    TTeam& team = *Teams[Current.Team];
    Current.Index = team.SelectFrom(team.CurrentVump);
    if (Current.Index < 0) {
        DiagLine("ERREUR : selection de vump incoherente");
        return false;
    }
    return true;
}

void TTeamsManager::NextVump()
{
    // Starting one past the current Vump lets the wrap come back to it when no other is alive.
    if (TTeam* team = GetCurrentTeam()) Current.Index = team->SelectFrom(team->CurrentVump + 1);
}

void TTeamsManager::SelectVump(int32_t j)
{
    if (TTeam* team = GetCurrentTeam()) Current.Index = team->SelectFrom(j);
}
