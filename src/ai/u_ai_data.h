// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's view of the battlefield: the weapons it fires, as their rows name them, the
// enemy Vumps it may aim at, nearest first, and the angle conventions its shots are expressed in
// (degrees, 0 right, 90 up).
#pragma once
#include "u_ai_level_table.h"
#include "u_data_vector.h"
#include "u_projectile_table.h"
#include "u_table_check.h"
#include "u_weapon_table.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <utility>
#include <vector>

class TGift;
class TTeamsManager;
class TTeam;
class TVump;

// The crates lying about the field, as the crates engine holds them.
using TCrateList = std::list<std::unique_ptr<TGift>>;

// The weapon whose row says the computer player does this with it.
constexpr TWeaponId AiWeapon(TAiUse use)
{
    for (const TWeaponRow& row : WeaponRows)
        if (row.Ai == use) return row.Id;
    return WeaponCount;
}

constexpr int32_t WeaponsFiredBy(TAiUse use)
{
    int32_t weapons = 0;
    for (const TWeaponRow& row : WeaponRows) weapons += row.Ai == use;
    return weapons;
}

// Each plan of the computer player fires exactly one weapon; a weapon that none of them fires says
// AiNever in its row. A failure names the row that shares its plan, or the number of the plan none fires.
constexpr bool PlanOfOneRow(TAiUse use) { return use == AiNever || WeaponsFiredBy(use) == 1; }
constexpr bool PlanFired(TAiUse use) { return use == AiNever || WeaponsFiredBy(use) > 0; }

template <std::size_t... I>
consteval bool EachRowHasAPlanOfItsOwn(std::index_sequence<I...>)
{
    return (
        TTableCheck<"a plan no other row fires", RowNameOf<WeaponRows, I>(), PlanOfOneRow(WeaponRows[I].Ai)>::Value &&
        ...);
}
static_assert(EachRowHasAPlanOfItsOwn(std::make_index_sequence<WeaponRows.size()>()));

template <TAiUse... Use>
consteval bool EachPlanIsFired(std::integer_sequence<TAiUse, Use...>)
{
    return (TTableCheck<"a plan that some row fires", int(Use), PlanFired(Use)>::Value && ...);
}
static_assert(EachPlanIsFired(std::make_integer_sequence<TAiUse, AiUseCount>()));

constexpr TWeaponId ArrowWeapon = AiWeapon(AiArrow);
constexpr TWeaponId RocketWeapon = AiWeapon(AiRocket);
constexpr TWeaponId BulletWeapon = AiWeapon(AiBullet);
constexpr TWeaponId BatWeapon = AiWeapon(AiBat);
constexpr TWeaponId OwnBlastWeapon = AiWeapon(AiOwnBlast);
constexpr TWeaponId AirStrikeWeapon = AiWeapon(AiAirStrike);
constexpr TWeaponId BlockWeapon = AiWeapon(AiBlock);
constexpr TWeaponId TideWeapon = AiWeapon(AiTide);
constexpr TWeaponId RainWeapon = AiWeapon(AiRain);
constexpr TWeaponId TeleportWeapon = AiWeapon(AiTeleport);
constexpr TWeaponId PassWeapon = AiWeapon(AiPass);
constexpr TWeaponId ThrowWeapon = AiWeapon(AiThrow);
constexpr TWeaponId ScatterWeapon = AiWeapon(AiScatter);
constexpr TWeaponId FuseWeapon = AiWeapon(AiFuse);

// References to living enemy Vumps, owned by their teams; only the list itself belongs to the holder.
using TTargetList = std::vector<TVump*>;

// Every living Vump of the other teams, sorted by distance to the current Vump; a Vump goes before the
// first entry at the same or a greater distance.
void BuildTargets(TTeamsManager& teams, TTargetList& targets);

// True when some living Vump of the team other than Except stands within Radius of the point: the
// dead are only graves, and what a shot costs its own shooter is a question of its blast.
bool MateNear(const TTeam& team, const TVump* except, TVector point, double radius);

// Health a blow would take from the Vumps of the shooter's team (Own) and of every other team (Enemy),
// each Vump's loss capped at the health it has left, a Vump killed counting for more.
struct TToll {
    double Own = 0;
    double Enemy = 0;
    // Worth it: it hurts an enemy more than its own side, whose loss counts OwnWeight times.
    bool Pays(double ownWeight = 1) const { return Enemy > 0 && Enemy > ownWeight * Own; }
    bool Spares() const { return Own == 0; }
};

// The row of the current team's level; the exact level when no team plays.
const TAiLevelRow& CurrentLevel(TTeamsManager& teams);

// What a Vump is worth losing to a blow of Blow health: its loss capped at the health it has left, a
// Vump killed counting for more, as it plays no more.
double Loss(const TVump& vump, double blow);
// What an explosion at Center takes from the Vump, by the health its puffs take at its distance on
// average (the central puff and the two rings of smaller ones around it); its own side, Team, is
// counted as if every puff had come down as near as its scatter lets it.
double BlastBlow(const TVump& vump, int32_t team, TVector center, const TBlast& blast);
// Loss(BlastBlow) over every living Vump, by side.
TToll BlastToll(TTeamsManager& teams, int32_t team, TVector center, const TBlast& blast);
// The bat's blow from the shooter's place towards Facing.
TToll BatToll(TTeamsManager& teams, const TVump& shooter, uint8_t facing);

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
