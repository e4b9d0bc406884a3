// SPDX-License-Identifier: GPL-3.0-or-later
// Deaths, kills and suicides per team for the match being played, and whether it came to its normal
// end. Owned by the context for the whole run; reset at every match start.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct TTeamStats {
    int32_t Deads = 0;
    int32_t Kills = 0;
    int32_t Suicides = 0;
};

class TStatistics {
public:
    TStatistics() { Reset(0, 0); }

    void Reset(int32_t nbTeams, int32_t nbVumps);
    // Killer is the team whose turn it is, whatever caused the death.
    void RecordDeath(int32_t killer, int32_t victim);

    int32_t NbTeams = 0;
    int32_t NbVumps = 0;
    std::vector<TTeamStats> Teams;
    bool Finished = false;
};
