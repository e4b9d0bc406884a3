// The computer player's view of the battlefield: the enemy Vumps it may aim at, nearest first, and the
// angle conventions its shots are expressed in (degrees, 0 right, 90 up).
#pragma once
#include "u_data_vector.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

class TTeamsManager;
class TTeam;
class TVump;

// References to living enemy Vumps, owned by their teams; only the list itself belongs to the holder.
using TTargetList = std::vector<TVump*>;

// Every living Vump of the other teams, sorted by distance to the current Vump; a Vump goes before the
// first entry at the same or a greater distance.
void BuildTargets(TTeamsManager& teams, TTargetList& targets);

// True when some Vump of the team, living or dead, stands within Radius of the point.
bool TeamNear(const TTeam& team, TVector point, double radius);

// The angle of a launch velocity (Ux, Uy), Uy growing downwards, as the ballistic solver reports it.
int32_t LaunchAngle(double ux, double uy);

// The angle from one Vump to another, given the differences of their positions.
int32_t SightAngle(double dx, double dy);

// An aim angle brought into -90 .. 90; the side is carried by the Vump's facing.
double FoldAimAngle(double angle);

// Which 16 x 16 tiles of the terrain may hold ground, taken once per plan: a point in a tile without
// any ground is known empty without reading the image, which is what most of a flight crosses.
class TAirTiles {
public:
    void Build(const SDL_Surface* terrain);
    // False only where IsSolid is false too; true means the tile holds some ground.
    bool MayBeSolid(int32_t x, int32_t y) const;

private:
    static constexpr int32_t Shift = 4;
    int32_t Columns = 0;
    int32_t Rows = 0;
    std::vector<uint8_t> Ground;
};
