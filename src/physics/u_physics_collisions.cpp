// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_collisions.h"

#include "u_physics_damage.h"
#include "u_physics_data.h"
#include "u_physics_rope.h"
#include "u_projectile_table.h"
#include "u_round.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
constexpr double BounceThreshold = 200;
constexpr double RestThreshold = 3;
constexpr double SpinKept = 35.0 / 100;
constexpr double FallThreshold = 500;
constexpr int32_t SlopeDistance = 10;
constexpr double RopeUnstickBudget = 360;

TVector Back(const TObject& body) { return VectorScale(body.Speed, -PhysicsTick); }

// Round(S + i) for a run of points S, S + 1, ...: one rounding for the run, unless S lies so close to
// a half that the sum's own rounding could decide, where each point is rounded on its own.
struct TPixelRun {
    explicit TPixelRun(double start) : Start(start), First(Round(start)), Exact(IsExact(start, First)) {}
    static bool IsExact(double start, int32_t first)
    {
        return std::fabs(std::fabs(start - first) - 0.5) > 1e-6 && std::fabs(start) < 1048576;
    }
    int32_t At(int32_t i) const { return Exact ? First + i : Round(Start + i); }

    double Start;
    int32_t First;
    bool Exact;
};

// The pixels that HitsTerrain reads for a body, told by four rounded coordinates as long as both
// runs are exact: two places with equal keys read the very same pixels.
class TPixelKey {
public:
    int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool Valid = false;

    explicit TPixelKey(const TObject& body)
        : Left(Round(body.Pos.X)), Right(Round(body.Pos.X + body.Width)), Top(Round(body.Pos.Y)),
          Bottom(Round(body.Pos.Y + body.Height)),
          Valid(TPixelRun::IsExact(body.Pos.X, Left) && TPixelRun::IsExact(body.Pos.Y, Top))
    {}
    TPixelKey() = default;
    bool Same(const TPixelKey& o) const
    {
        return Valid && o.Valid && Left == o.Left && Right == o.Right && Top == o.Top && Bottom == o.Bottom;
    }
    // How many of the next steps by du from pos surely keep this key: both coordinates stay farther
    // than a thousandth of a pixel from the halves around Left and Top, far beyond the rounding error
    // that so many repeated additions can gather.
    int32_t StepsInside(TVector pos, TVector du, double steps) const
    {
        if (!Valid || !(steps < 1e6) || !(std::fabs(pos.X) <= 1e6) || !(std::fabs(pos.Y) <= 1e6)) return 0;
        return static_cast<int32_t>(std::min({AxisSteps(pos.X, du.X, Left), AxisSteps(pos.Y, du.Y, Top), steps}));
    }

private:
    static double AxisSteps(double at, double step, int32_t cell)
    {
        constexpr double Margin = 1e-3;
        if (step == 0) return 1e6;
        const double room = step > 0 ? cell + 0.5 - Margin - at : at - (cell - 0.5 + Margin);
        const double n = std::floor(room / std::fabs(step));
        return n > 0 ? n : 0.0;
    }
};

// The solidity bit of a 32-bit terrain whose alpha is a whole byte (alpha 128 or more is its top bit);
// 0 for other layouts, which are read pixel by pixel.
uint32_t SolidBit(const SDL_Surface* t)
{
    const SDL_PixelFormat* f = t->format;
    return f->BytesPerPixel == 4 && f->Amask != 0 && f->Aloss == 0 ? 0x80u << f->Ashift : 0;
}

const uint32_t* RowOf(const SDL_Surface* t, int32_t y)
{
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(t->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * t->pitch);
}

// Whether any pixel of the row y from x0 to x1, all inside the terrain, is solid.
bool AnySolidInRow(const SDL_Surface* t, int32_t y, int32_t x0, int32_t x1)
{
    const uint32_t bit = SolidBit(t);
    if (bit == 0) {
        for (int32_t x = x0; x <= x1; ++x)
            if (SolidPixel(t, x, y)) return true;
        return false;
    }
    const uint32_t* row = RowOf(t, y);
    uint32_t any = 0;
    for (int32_t x = x0; x <= x1; ++x) any |= row[x];
    return (any & bit) != 0;
}

// Offset of the first solid pixel among the points (x + from, y) ... (x + to, y); to + 1 when none.
int32_t FirstSolidAlongX(const SDL_Surface* t, double x, double y, int32_t from, int32_t to)
{
    const int32_t row = Round(y);
    if (row < 0 || row >= t->h) return to + 1;
    const TPixelRun run(x);
    const uint32_t bit = SolidBit(t);
    if (run.Exact && bit != 0) {
        // Points left or right of the terrain are air.
        const int32_t first = run.At(0);
        const int32_t i0 = std::max(from, -first), i1 = std::min(to, t->w - 1 - first);
        const uint32_t* pixels = RowOf(t, row);
        for (int32_t i = i0; i <= i1; ++i)
            if (pixels[first + i] & bit) return i;
        return to + 1;
    }
    for (int32_t i = from; i <= to; ++i)
        if (SolidPixel(t, run.At(i), row)) return i;
    return to + 1;
}

// Offset of the first solid pixel among the points (x, y) ... (x, y + to); to + 1 when none.
int32_t FirstSolidAlongY(const SDL_Surface* t, double x, double y, int32_t to)
{
    const int32_t column = Round(x);
    if (column < 0 || column >= t->w) return to + 1;
    const TPixelRun run(y);
    const uint32_t bit = SolidBit(t);
    if (run.Exact && bit != 0) {
        const int32_t first = run.At(0);
        const int32_t i0 = std::max(0, -first), i1 = std::min(to, t->h - 1 - first);
        for (int32_t i = i0; i <= i1; ++i)
            if (RowOf(t, first + i)[column] & bit) return i;
        return to + 1;
    }
    for (int32_t i = 0; i <= to; ++i)
        if (SolidPixel(t, column, run.At(i))) return i;
    return to + 1;
}
}

TCollisions::TCollisions(SDL_Surface* terrain, TRopeManager& rope, TDamage& damage, const int32_t& waterLevel)
    : Terrain(terrain), Rope(rope), Damage(damage), WaterLevel(waterLevel)
{}

bool TCollisions::IsOnGround(const TObject& body, TVector& p) const
{
    const double y = body.Pos.Y + body.Height + 1;
    const int32_t i = FirstSolidAlongX(Terrain, body.Pos.X, y, 0, body.Width);
    if (i > body.Width) return false;
    p = Vector(body.Pos.X + i, y);
    return true;
}

bool TCollisions::IsInAir(const TObject& body, TVector& p) const
{
    const double y = body.Pos.Y + body.Height + 1;
    const int32_t i = FirstSolidAlongX(Terrain, body.Pos.X, y, -1, body.Width + 1);
    const bool inAir = i > body.Width + 1;
    p = Vector(body.Pos.X + (inAir ? body.Width + 1 : i), y);
    return inAir;
}

bool TCollisions::IsUnderWater(const TObject& body) const { return Terrain->h - WaterLevel < body.Pos.Y; }

bool TCollisions::IsOutOfMap(const TObject& body) const
{
    return IsUnderWater(body) || body.Pos.Y < 0 || body.Pos.X < 0 || body.Pos.X > Terrain->w;
}

bool TCollisions::HitsTerrain(const TObject& body, TVector& p) const
{
    const double x = body.Pos.X;
    const double y = body.Pos.Y;
    const int32_t w = body.Width;
    for (const double rowY : {y + body.Height, y})
        if (const int32_t i = FirstSolidAlongX(Terrain, x, rowY, 0, w); i <= w) {
            p = Vector(x + i, rowY);
            return true;
        }
    for (const double columnX : {x, x + w})
        if (const int32_t i = FirstSolidAlongY(Terrain, columnX, y, w); i <= w) {
            p = Vector(columnX, y + i);
            return true;
        }
    return false;
}

bool TCollisions::Step(TObject& body, bool collide, bool move, bool bounce, bool& inWater)
{
    bool result = false;
    inWater = IsUnderWater(body);
    const double s = VectorLength(body.Speed);
    TVector p;
    const bool hit = move && s != 0 ? Advance(body, s, p) : HitsTerrain(body, p);
    if (hit && collide && s != 0) {
        if (!Unstick(body, p, s)) {
            body.Pos = VectorAdd(body.Pos, Back(body));
            body.Speed = TVector{};
        }
        if (bounce) {
            BounceBody(body, p, s);
            result = FallDamage(body, s);
        }
    }
    return AfterContact(body, hit, inWater, result);
}

bool TCollisions::AfterContact(TObject& body, bool hit, bool inWater, bool result)
{
    if (!hit && inWater) {
        result = true;
        if (TVump* vump = AsVump(body)) {
            Damage.Kill(vump->Id);
            vump->Removed = true;
        }
    }
    if (body.Class != ClassVump && body.Class != ClassExplosif) result = result || hit;
    return result;
}

bool TCollisions::Advance(TObject& body, double s, TVector& p) const
{
    const TVector saved = body.Pos;
    body.Pos = VectorAdd(body.Pos, Back(body));
    const TVector u = VectorScale(body.Speed, 1 / s);
    const TVector du = VectorScale(u, PhysicsTick);
    body.Pos = VectorAdd(body.Pos, u);
    if (SweptThroughAir(body, du, s)) {
        body.Pos = saved;
        return false;
    }
    // A step moves the body by a twentieth of a pixel: most steps read the pixels the last one read,
    // and those are only walked.
    TPixelKey missed;
    int32_t unchanged = 0;
    for (int32_t i = 1; i <= s; ++i) {
        if (unchanged > 0) {
            --unchanged;
        } else {
            const TPixelKey key(body);
            if (!key.Same(missed)) {
                if (HitsTerrain(body, p)) return true;
                missed = key;
            }
            unchanged = key.StepsInside(body.Pos, du, s);
        }
        body.Pos.X += du.X;
        body.Pos.Y += du.Y;
    }
    body.Pos = saved;
    return false;
}

bool TCollisions::SweptThroughAir(const TObject& body, TVector du, double s) const
{
    // HitsTerrain at (x, y) reads rounded points of the rows y and y + Height from x to x + Width and
    // of the columns x and x + Width from y to y + Width; along the sweep from the body's place to its
    // last step, all of them lie in this box (a pixel of slack for the rounding of the repeated steps).
    // Not one solid pixel in it: no step can hit. Past the size where reading the box costs more than
    // the steps, the steps are tried.
    const double steps = std::floor(s) - 1;
    if (!(steps >= 0)) return false;
    const TVector first = body.Pos;
    const TVector last = VectorAdd(first, VectorScale(du, steps));
    for (const double c : {first.X, first.Y, last.X, last.Y})
        if (!(std::fabs(c) <= 1e6)) return false;
    const double x0 = std::floor(std::min(first.X, last.X)) - 1;
    const double x1 = std::ceil(std::max(first.X, last.X) + body.Width) + 1;
    const double y0 = std::floor(std::min(first.Y, last.Y)) - 1;
    const double y1 = std::ceil(std::max(first.Y, last.Y) + std::max(body.Height, body.Width)) + 1;
    const double tried = (steps + 1) * 4 * (body.Width + 1);
    if (!((x1 - x0 + 1) * (y1 - y0 + 1) <= tried)) return false;
    const int32_t left = static_cast<int32_t>(std::max(x0, 0.0));
    const int32_t right = static_cast<int32_t>(std::min(x1, Terrain->w - 1.0));
    const int32_t top = static_cast<int32_t>(std::max(y0, 0.0));
    const int32_t bottom = static_cast<int32_t>(std::min(y1, Terrain->h - 1.0));
    // From the bottom up: a body near the ground meets it there first.
    for (int32_t y = bottom; y >= top; --y)
        if (AnySolidInRow(Terrain, y, left, right)) return false;
    return true;
}

bool TCollisions::Unstick(TObject& body, TVector& p, double s) const
{
    const TVector b = VectorScale(body.Speed, -1 / s);
    int32_t i = 1;
    while (i <= 2 * s && HitsTerrain(body, p)) {
        ++i;
        body.Pos.X += b.X;
        body.Pos.Y += b.Y;
    }
    return i < 2 * s;
}

void TCollisions::BounceBody(TObject& body, TVector p, double s) const
{
    if (s > BounceThreshold) {
        const TProjectileBody* projectile = AsProjectile(body);
        const int32_t restitution = projectile ? ProjectileRowOf(projectile->Kind).Restitution : BounceRestitution;
        body.Speed = Bounce(p, body.Speed, restitution);
    } else {
        body.Speed = TVector{};
    }
    if (body.Class == ClassVump && body.RotationSpeed != 0) body.RotationSpeed *= SpinKept;
}

TVector TCollisions::Bounce(TVector p, TVector v, int32_t restitution) const
{
    TVector t1, t2;
    SurfaceTangent(p, Terrain, 0, SlopeDistance, t1);
    SurfaceTangent(p, Terrain, 1, SlopeDistance, t2);
    const TVector n = VectorNormalize(VectorAdd(t1, t2));
    const TVector w = Vector(n.Y, -n.X);
    TVector r = VectorScale(VectorNeg(VectorMirror(v, w)), restitution / 100.0);
    if (VectorLength(r) < RestThreshold) r = TVector{};
    return r;
}

// A box sets off on any impact above the threshold; a Vump's landing is hard only when it costs
// health, so the few px/s above the threshold that round to nothing neither end a turn nor hurt.
bool TCollisions::FallDamage(TObject& body, double s)
{
    if (s <= FallThreshold) return false;
    if (body.Class == ClassExplosif) return true;
    TVump* vump = AsVump(body);
    const int32_t loss = vump ? Round((s - FallThreshold) / 20) : 0;
    if (loss <= 0) return false;
    Damage.Hurt(vump->Id, loss);
    return true;
}

bool TCollisions::StepRope(TVump& body, bool collide, bool move, bool bounce, bool& inWater)
{
    bool result = false;
    inWater = IsUnderWater(body);
    TRopeState& rope = Rope.GetRope();
    const double omega = rope.AngularSpeed;
    TVector p;
    const bool hit = move && omega != 0 && rope.Attached() ? RopeAdvance(body, p) : HitsTerrain(body, p);
    if (hit && collide && omega != 0 && rope.Attached()) {
        if (!RopeUnstick(body, p)) {
            rope.Last().Angle -= omega * PhysicsTick;
            PlaceOnRope(rope, body);
            rope.AngularSpeed = 0;
        }
        if (bounce) {
            rope.AngularSpeed = 0;
            result = FallDamage(body, omega);
        }
    }
    return AfterContact(body, hit, inWater, result);
}

bool TCollisions::RopeAdvance(TVump& body, TVector& p) const
{
    TRopeState& rope = Rope.GetRope();
    TRopeNode& n = rope.Last();
    const double a0 = n.Angle;
    const double a1 = a0 - PhysicsTick * rope.AngularSpeed;
    const double delta = a0 - a1;
    const double arc = std::fabs(delta) * n.Length;
    int32_t k = Round(arc);
    if (k <= 0) {  // a swing too slow to move the angle (or a rope of no length) sweeps nothing
        PlaceOnRope(rope, body);
        return false;
    }
    const double step = delta / arc;
    double prev = a1;
    n.Angle = a1 + step;
    PlaceOnRope(rope, body);
    while (k > 0) {
        if (HitsTerrain(body, p)) break;
        prev = n.Angle;
        n.Angle += step;
        PlaceOnRope(rope, body);
        --k;
    }
    n.Angle = k > 0 ? prev : a0;
    PlaceOnRope(rope, body);
    return k > 0;
}

bool TCollisions::RopeUnstick(TVump& body, TVector& p) const
{
    TRopeState& rope = Rope.GetRope();
    TRopeNode& n = rope.Last();
    const double turn = PhysicsTick * rope.AngularSpeed;
    const double step = turn / (std::fabs(turn) * n.Length);
    n.Angle -= step;
    PlaceOnRope(rope, body);
    double budget = RopeUnstickBudget;
    while (budget > 0 && HitsTerrain(body, p)) {
        budget -= std::fabs(step);
        n.Angle -= step;
        PlaceOnRope(rope, body);
    }
    return budget > 0;
}

bool TCollisions::Overlaps(const TObject& a, const TObject& b) const
{
    const TVector ca = a.GetCenter();
    const TVector cb = b.GetCenter();
    if (std::fabs(ca.Y - cb.Y) > (a.Height + b.Height) / 2 || std::fabs(ca.X - cb.X) > (a.Width + b.Width) / 2)
        return false;
    return VectorDistance(VectorAdd(ca, VectorNormalize(a.Speed)), cb) < VectorDistance(ca, cb);
}

TVector TCollisions::FlightStart(const TObject& body) const { return VectorAdd(body.Pos, Back(body)); }

bool TCollisions::SweepMisses(const TObject& a, const TObject& b, TVector du, double s)
{
    // Overlaps needs the centres within half the summed sizes on both axes; the sweep's centres lie on
    // the segment from the first to the last, so a body farther than that from the segment's box is
    // missed at every point. The pixel of slack covers the rounding of the repeated steps. A flight cut
    // short samples only part of that segment, so the test stays on the safe side.
    const TVector first = a.GetCenter();
    const double steps = std::max(std::floor(s) - 1, 0.0);
    const TVector last = VectorAdd(first, VectorScale(du, steps));
    const TVector cb = b.GetCenter();
    const double reachX = (a.Width + b.Width) / 2 + 1, reachY = (a.Height + b.Height) / 2 + 1;
    return cb.X < std::min(first.X, last.X) - reachX || cb.X > std::max(first.X, last.X) + reachX ||
        cb.Y < std::min(first.Y, last.Y) - reachY || cb.Y > std::max(first.Y, last.Y) + reachY;
}

bool TCollisions::SweepAgainst(TObject& a, const TObject& b) const { return SweepAgainst(a, b, FlightStart(a)); }

// The samples run from one pixel past the start, as far as the body got: a flight cut short by the
// ground ends where the body was pushed out, and one pushed out behind its start sweeps nothing, so
// what lies behind the start (the shooter, for a shot into the ground at its feet) is never touched.
bool TCollisions::SweepAgainst(TObject& a, const TObject& b, TVector from) const
{
    const double s = VectorLength(a.Speed);
    if (s == 0) return Overlaps(a, b);
    const TVector saved = a.Pos;
    const TVector u = VectorScale(a.Speed, 1 / s);
    const TVector du = VectorScale(u, PhysicsTick);
    const double travel = VectorDot(VectorAdd(saved, VectorNeg(from)), u);
    a.Pos = VectorAdd(from, u);
    if (SweepMisses(a, b, du, s)) {
        a.Pos = saved;
        return false;
    }
    for (int32_t i = 1; i <= s && (i - 1) * PhysicsTick <= travel; ++i) {
        if (Overlaps(a, b)) return true;
        a.Pos = VectorAdd(a.Pos, du);
    }
    a.Pos = saved;
    return false;
}
