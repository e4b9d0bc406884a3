#include "u_physics_collisions.h"

#include "u_physics_damage.h"
#include "u_physics_data.h"
#include "u_physics_rope.h"
#include "u_projectile_table.h"
#include "u_round.h"

#include <cmath>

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
class TPixelRun {
public:
    explicit TPixelRun(double start) : Start(start), First(Round(start))
    {
        Exact = std::fabs(std::fabs(start - First) - 0.5) > 1e-6 && std::fabs(start) < 1048576;
    }
    int32_t At(int32_t i) const { return Exact ? First + i : Round(Start + i); }

private:
    double Start;
    int32_t First;
    bool Exact = false;
};

// Offset of the first solid pixel among the points (x + from, y) ... (x + to, y); to + 1 when none.
int32_t FirstSolidAlongX(const SDL_Surface* t, double x, double y, int32_t from, int32_t to)
{
    const int32_t row = Round(y);
    if (row < 0 || row >= t->h) return to + 1;
    const TPixelRun run(x);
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
    for (int32_t i = 0; i <= to; ++i)
        if (SolidPixel(t, column, run.At(i))) return i;
    return to + 1;
}
}

TCollisions::TCollisions(SDL_Surface* terrain, TRopeManager& rope, TDamage& damage, const int32_t& waterLevel)
    : Terrain(terrain), Rope(rope), Damage(damage), WaterLevel(waterLevel)
{
}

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
    for (int32_t i = 1; i <= s; ++i) {
        if (HitsTerrain(body, p)) return true;
        body.Pos.X += du.X;
        body.Pos.Y += du.Y;
    }
    body.Pos = saved;
    return false;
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
    for (int32_t i = 1; i <= s && (i - 1) * PhysicsTick <= travel; ++i) {
        if (Overlaps(a, b)) return true;
        a.Pos = VectorAdd(a.Pos, du);
    }
    a.Pos = saved;
    return false;
}
