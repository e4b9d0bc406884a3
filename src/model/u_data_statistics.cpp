// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_statistics.h"

// Sizes one row of counters per team at reset, then for each death adds one to the victim's deaths
// and one to the killer's kills or suicides.
void TStatistics::Reset(int32_t nbTeams, int32_t nbVumps)
{
    NbTeams = nbTeams;
    NbVumps = nbVumps;
    Teams.assign(nbTeams > 0 ? static_cast<std::size_t>(nbTeams) : 0, TTeamStats{});
    Finished = false;
}

void TStatistics::RecordDeath(int32_t killer, int32_t victim)
{
    const auto valid = [this](int32_t t) { return t >= 0 && t < static_cast<int32_t>(Teams.size()); };
    // Both are checked before counting, so neither row changes alone.
    if (!valid(killer) || !valid(victim)) return;
    ++Teams[victim].Deads;
    if (killer == victim)
        ++Teams[killer].Suicides;
    else
        ++Teams[killer].Kills;
}
