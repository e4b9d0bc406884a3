#include "u_ai_data.h"

#include "u_data_objects.h"
#include "u_data_teams.h"
#include "u_round.h"

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;

void InsertByDistance(TTargetList& targets, TVump* vump, TVector from)
{
    const double d = VectorDistance(vump->Pos, from);
    auto at = targets.begin();
    while (at != targets.end() && VectorDistance((*at)->Pos, from) < d) ++at;
    targets.insert(at, vump);
}
}

void BuildTargets(TTeamsManager& teams, TTargetList& targets)
{
    targets.clear();
    const TVump* shooter = teams.GetCurrentVump();
    if (shooter == nullptr) return;
    for (int32_t t = 0; t < teams.NbTeams; ++t) {
        if (t == teams.Current.Team) continue;
        for (TVump& vump : teams.GetTeam(t)->Vumps)
            if (vump.Health > 0) InsertByDistance(targets, &vump, shooter->Pos);
    }
}

bool TeamNear(const TTeam& team, TVector point, double radius)
{
    for (const TVump& vump : team.Vumps)
        if (VectorDistance(vump.Pos, point) <= radius) return true;
    return false;
}

int32_t LaunchAngle(double ux, double uy)
{
    if (ux == 0) return 90;
    int32_t angle = Round(std::atan(uy / ux) * 180 / Pi);
    if (ux < 0 && uy > 0) angle += 180;
    else if (ux < 0) angle -= 180;
    return -angle;
}

int32_t SightAngle(double dx, double dy)
{
    if (dx == 0) return 90;
    int32_t angle = Round(std::atan(-dy / dx) * 180 / Pi);
    if (dx < 0 && dy > 0) angle += 180;
    else if (dx < 0) angle -= 180;
    return angle;
}

double FoldAimAngle(double angle)
{
    if (angle > 90) return 180 - angle;
    if (angle < -90) return -180 - angle;
    return angle;
}
