// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_damage.h"

#include "u_data_statistics.h"
#include "u_physics_data.h"
#include "u_round.h"
#include "u_sound.h"

namespace {
// Harms Vumps and removes ground. Blast and Push pick the living Vumps within reach and hand them
// to Strike, which knocks them back, lets SetSpin judge the new speed and passes the damage to
// Hurt; Hurt turns to Kill once no health would remain. CarveHole and EraseRect clear terrain
// pixels and make the scorch record forget the same pixels, so the surface and that record have to
// change together.
constexpr double SpinThreshold = 500;

// The eight symmetric points of one step of the integer circle, in the order the rim darkens them.
template <typename Paint>
void EightPoints(int32_t cx, int32_t cy, int32_t x, int32_t y, Paint&& paint)
{
    // With x = 0 or x == y some of the eight points coincide, so paint can be called twice for one
    // pixel and must give the same result the second time.
    paint(cx + x, cy + y);
    paint(cx + y, cy + x);
    paint(cx + x, cy - y);
    paint(cx + y, cy - x);
    paint(cx - x, cy + y);
    paint(cx - y, cy + x);
    paint(cx - x, cy - y);
    paint(cx - y, cy - x);
}

// One ring of the crater by the integer circle; the second test compares with the outer radius.
template <typename Paint>
void Ring(int32_t cx, int32_t cy, int32_t cur, int32_t outer, Paint&& paint)
{
    // Each branch raises x or lowers y, so the loop ends. With cur = outer = 3 the steps are
    // (0,3), (1,3), (2,3), (2,2), while d goes 3, 2, -1, 4.
    int32_t x = 0, y = cur, d = cur;
    while (x <= y) {
        EightPoints(cx, cy, x, y, paint);
        if (2 * x <= d) {
            d -= 2 * x + 1;
            ++x;
        } else if (2 * (outer - y) > d) {
            d += 2 * y - 1;
            --y;
        } else {
            d += 2 * (y - x - 1);
            --y;
            ++x;
        }
    }
}
}

void CarveHole(SDL_Surface* surface, TScorch& scorch, int32_t radius, int32_t border, int32_t cx, int32_t cy)
{
    const uint32_t clear = SDL_MapRGBA(surface->format, 0, 0, 0, 0);
    const auto remove = [&](int32_t px, int32_t py) {
        WritePixel(clear, px, py, surface);
        scorch.Forget(px, py);
    };
    const int32_t outer = radius + border;
    if (outer < 1) {
        remove(cx, cy);
        return;
    }
    // Level counts rings inwards from 1: with radius 10 and border 50, ring 60 gets level 1 and
    // ring 11 level 50, and from ring 10 on the pixels are removed.
    int32_t level = 1;
    for (int32_t cur = outer; cur >= 1; --cur, ++level) {
        // No point of a ring lies farther than its radius from the centre along either axis.
        if (cx + cur < 0 || cx - cur >= surface->w || cy + cur < 0 || cy - cur >= surface->h) continue;
        if (cur <= radius)
            Ring(cx, cy, cur, outer, remove);
        else
            Ring(cx, cy, cur, outer, [&](int32_t px, int32_t py) { scorch.Darken(surface, px, py, level); });
    }
    // The smallest ring starts at (0,1), so no ring reaches the centre pixel itself.
    remove(cx, cy);
}

TDamage::TDamage(SDL_Surface* terrain, TTeamsManager& teams, TStatistics& statistics, TNoise& noise)
    : Statistics(statistics), Teams(teams), Noise(noise), Terrain(terrain), Scorch(terrain)
{}

void TDamage::Hurt(TVumpId id, int32_t amount)
{
    TVump* v = Teams.GetVump(id);
    if (!v) return;
    if (v->Health - amount > 0)
        v->Health -= amount;
    else
        Kill(id);
    // The shown damage grows by the full amount even when the Vump had less health left: 40
    // against 30 health adds 40.
    v->DamageShown += amount;
    v->DamageAge = 0;
}

void TDamage::Kill(TVumpId id)
{
    TVump* v = Teams.GetVump(id);
    // Health at zero marks the dead; this test keeps a second hit from recording the same death
    // again.
    if (!v || v->Health <= 0) return;
    v->Health = 0;
    Statistics.RecordDeath(Teams.Current.Team, v->Id.Team);
}

// Callers guarantee dist < radius, which also makes radius positive for the divisions. Both
// effects fall off linearly: at distance 15 of radius 60, a force of 1500 adds 1125 of speed and a
// maximum damage of 40 gives 30. SetSpin must follow the new speed, since it reads it.
void TDamage::Strike(TVump& vump, TVector d, int32_t radius, int32_t maxDamage, int32_t force)
{
    const double dist = VectorLength(d);
    vump.Speed = VectorAdd(vump.Speed, VectorScale(VectorNormalize(d), (radius - dist) * force / radius));
    SetSpin(vump);
    Noise.PlaySound(VoiceFly);
    Hurt(vump.Id, Round((radius - dist) * maxDamage / radius));
}

void TDamage::Blast(TVector center, int32_t radius, int32_t maxDamage, int32_t force)
{
    for (auto& team : Teams.Teams)
        for (TVump& v : team->Vumps) {
            if (v.Health <= 0) continue;
            const TVector d = VectorAdd(v.Pos, VectorNeg(center));
            if (radius > VectorLength(d)) Strike(v, d, radius, maxDamage, force);
        }
}

void TDamage::Push(TVector center, int32_t radius, int32_t maxDamage, int32_t force, uint8_t facing)
{
    for (auto& team : Teams.Teams)
        for (TVump& v : team->Vumps) {
            if (v.Health <= 0) continue;
            const TVector d = VectorAdd(v.Pos, VectorNeg(center));
            // A Vump exactly level with the centre (d.X == 0) lies on neither side and is not hit.
            const bool side = (facing == 0 && d.X < 0) || (facing == 1 && d.X > 0);
            if (side && radius > VectorLength(d)) Strike(v, d, radius, maxDamage, force);
        }
}

void TDamage::EraseRect(int32_t x, int32_t y, int32_t w, int32_t h)
{
    SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(Terrain, &r, SDL_MapRGBA(Terrain->format, 0, 0, 0, 0));
    // SDL 1.2 can write the clipped area back into r, so the record gets the same narrowed 16-bit
    // values afresh instead of reading them from r.
    Scorch.ForgetRect(static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h));
}

void TDamage::SetSpin(TVump& vump)
{
    const double s = VectorLength(vump.Speed);
    // Speed (600, -800) has length 1000 and gives a rotation speed of -500. At 500 or below the
    // present rotation speed is left alone.
    if (s > SpinThreshold) vump.RotationSpeed = (vump.Speed.X < 0 ? 1 : -1) * s * 0.5;
}
