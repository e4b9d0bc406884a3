/*
 * Gives the shot planner its targets, its angles and a coarse map of the terrain. BuildTargets
 * refills the caller's list with pointers to the teams' own Vumps, so the entries are good only
 * while those Vumps stay in place. TAirTiles answers from the last Build and has to be built again
 * once the terrain has changed.
 */
#include "u_ai_data.h"

#include "u_data_objects.h"
#include "u_data_teams.h"
#include "u_round.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

void BuildTargets(TTeamsManager& teams, TTargetList& targets)
{
    targets.clear();
    const TVump* shooter = teams.GetCurrentVump();
    if (shooter == nullptr) return;
    std::vector<std::pair<double, TVump*>> found;
    for (int32_t t = 0; t < teams.NbTeams; ++t) {
        if (t == teams.Current.Team) continue;
        for (TVump& vump : teams.GetTeam(t)->Vumps)
            if (vump.Health > 0) found.emplace_back(VectorDistance(vump.Pos, shooter->Pos), &vump);
    }
    // Nearest first; of equally near ones the later in team order comes first.
    std::reverse(found.begin(), found.end());
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& f : found) targets.push_back(f.second);
}

bool TeamNear(const TTeam& team, TVector point, double radius)
{
    for (const TVump& vump : team.Vumps)
        if (VectorDistance(vump.Pos, point) <= radius) return true;
    return false;
}

// Uy grows downwards, so the result is negated at the end: (-100, -100), up and to the left, gives
// 45 - 180 = -135, returned as 135.
int32_t LaunchAngle(double ux, double uy)
{
    if (ux == 0) return 90;
    int32_t angle = Round(std::atan(uy / ux) * 180 / Pi);
    if (ux < 0 && uy > 0)
        angle += 180;
    else if (ux < 0)
        angle -= 180;
    return -angle;
}

// The result can go beyond 180 either way: dx -100 and dy -100 give -45 - 180 = -225, the same
// direction as 135, and FoldAimAngle still brings it to 45.
int32_t SightAngle(double dx, double dy)
{
    if (dx == 0) return 90;
    int32_t angle = Round(std::atan(-dy / dx) * 180 / Pi);
    if (dx < 0 && dy > 0)
        angle += 180;
    else if (dx < 0)
        angle -= 180;
    return angle;
}

double FoldAimAngle(double angle)
{
    if (angle > 90) return 180 - angle;
    if (angle < -90) return -180 - angle;
    return angle;
}

void TAirTiles::Build(const SDL_Surface* terrain)
{
    // The extra column and row take in a partial tile at the edge: a width of 1000 has 62 full
    // tiles, and its last pixels fall in tile 62.
    Columns = (terrain->w >> Shift) + 1;
    Rows = (terrain->h >> Shift) + 1;
    Ground.assign(static_cast<size_t>(Columns) * Rows, 0);
    const uint32_t amask = terrain->format->Amask;
    // Without an alpha channel every pixel is opaque; any alpha bit at all marks a tile, which keeps
    // the test on the safe side of the solidity threshold whatever the channel's precision.
    if (terrain->format->BytesPerPixel != 4 || amask == 0) {
        Ground.assign(Ground.size(), 1);
        return;
    }
    for (int32_t y = 0; y < terrain->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(terrain->pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * terrain->pitch);
        uint8_t* tiles = &Ground[static_cast<size_t>(y >> Shift) * Columns];
        for (int32_t x = 0; x < terrain->w; ++x)
            if (row[x] & amask) tiles[x >> Shift] = 1;
    }
}

bool TAirTiles::MayBeSolid(int32_t x, int32_t y) const
{
    // Negative coordinates would index outside Ground, so they are answered first, as empty.
    if (x < 0 || y < 0) return false;
    const int32_t cx = x >> Shift, cy = y >> Shift;
    if (cx >= Columns || cy >= Rows) return false;
    return Ground[static_cast<size_t>(cy) * Columns + cx] != 0;
}
