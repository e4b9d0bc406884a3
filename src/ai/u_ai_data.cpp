// SPDX-License-Identifier: GPL-3.0-or-later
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

bool MateNear(const TTeam& team, const TVump* except, TVector point, double radius)
{
    for (const TVump& vump : team.Vumps)
        if (vump.Health > 0 && &vump != except && VectorDistance(vump.Pos, point) <= radius) return true;
    return false;
}

namespace {
constexpr double PuffDamage = 40;  // the most a puff takes, at its centre
constexpr double BatRadius = 100;
constexpr double BatDamage = 80;
constexpr double BatLift = 10;
constexpr double KillWorth = 50;

// Adds Loss(vump, Blow(vump)) to the side the Vump is on, for every living Vump.
template <typename TBlow>
TToll Toll(TTeamsManager& teams, int32_t team, TBlow blow)
{
    TToll toll;
    for (const auto& t : teams.Teams)
        for (const TVump& vump : t->Vumps)
            if (vump.Health > 0) (t->Index == team ? toll.Own : toll.Enemy) += Loss(vump, blow(vump));
    return toll;
}

double Reach(double distance, double radius) { return distance < radius ? (radius - distance) / radius : 0; }
}

const TAiLevelRow& CurrentLevel(TTeamsManager& teams)
{
    const TTeam* team = teams.GetCurrentTeam();
    return AiLevelOf(team != nullptr ? team->AiLevel : AiLevelExact);
}

double Loss(const TVump& vump, double blow) { return blow >= vump.Health ? vump.Health + KillWorth : blow; }

double BlastBlow(const TVump& vump, int32_t team, TVector center, const TBlast& blast)
{
    // The rings' puffs are smaller, by the floor's share on average. An enemy takes them at its own
    // distance, where their scatter averages out; its own side is counted as if every puff of a ring
    // had come down as near as that ring's scatter lets it, so that what it spares it surely spares.
    const double size = blast.Size, ring = size * (100.0 + blast.Floor) / 200, scatter = blast.Scatter / 3.0;
    const double d = VectorDistance(vump.Pos, center);
    const auto near = [&](int32_t k) { return vump.Id.Team == team ? std::max(0.0, d - k * scatter) : d; };
    return PuffDamage * (Reach(near(1), size) + 3 * Reach(near(2), ring) + 9 * Reach(near(3), ring / 2));
}

TToll BlastToll(TTeamsManager& teams, int32_t team, TVector center, const TBlast& blast)
{
    return Toll(teams, team, [&](const TVump& vump) { return BlastBlow(vump, team, center, blast); });
}

TToll BatToll(TTeamsManager& teams, const TVump& shooter, uint8_t facing)
{
    const TVector centre{shooter.Pos.X, shooter.Pos.Y + BatLift};
    return Toll(teams, shooter.Id.Team, [&](const TVump& vump) {
        const TVector d = VectorAdd(vump.Pos, VectorNeg(centre));
        const bool side = facing == 0 ? d.X < 0 : d.X > 0;
        return side ? BatDamage * Reach(VectorLength(d), BatRadius) : 0.0;
    });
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
