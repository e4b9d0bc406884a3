// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_rope.h"

#include "u_round.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t WrapStep = 5;
constexpr double UprightSine = 1e-9;  // the rope's angle is vertical but for rounding

double Rad(double degrees) { return static_cast<double>(degrees * DegToRad); }
}

TRopeManager::TRopeManager(SDL_Surface* terrain) : Terrain(terrain) {}

bool TRopeManager::IsActive() const { return State.Attached(); }

bool TRopeManager::Fire(TVump& vump, double aim)
{
    const TVector d = Vector(std::cos(Rad(aim)), -std::sin(Rad(aim)));
    const TVector from = vump.GetCenter();
    TVector p = VectorAdd(from, d);
    while (!IsOutside(Terrain, Round(p.X), Round(p.Y)) && !IsSolid(Terrain, p)) p = VectorAdd(p, d);
    State.Vump = &vump;
    if (IsOutside(Terrain, Round(p.X), Round(p.Y))) return false;
    AddNode(p, VectorDistance(from, p), 90 - aim);
    const double t = Rad(State.Last().Angle);
    const double speed = VectorLength(vump.Speed) * std::cos(t) / 10;
    State.AngularSpeed = vump.Speed.X >= 0 ? -speed : speed;
    // Straight above its anchor a Vump at rest would stand balanced on the rope until rounding tips
    // it over, many seconds later: it topples at once instead, forward, at one swing impulse.
    if (State.AngularSpeed == 0 && std::cos(t) < 0 && std::fabs(std::sin(t)) < UprightSine)
        State.AngularSpeed = vump.Facing == 1 ? SwingImpulse : -SwingImpulse;
    State.AngularAcceleration = 0;
    vump.OnRope = true;
    return true;
}

void TRopeManager::Release()
{
    if (State.Vump && State.Attached()) {
        const double t = Rad(State.Last().Angle);
        State.Vump->Speed = Vector(-10 * State.AngularSpeed * std::cos(t), -10 * State.AngularSpeed * std::sin(t));
        State.Vump->OnRope = false;
    }
    State.Vump = nullptr;
    State.Nodes.clear();
}

void TRopeManager::Swing(uint8_t dir)
{
    if (!State.Attached()) return;
    const double angle = State.Last().Angle;
    if (angle >= -90 && angle <= 90) State.AngularSpeed += dir == 0 ? SwingImpulse : -SwingImpulse;
}

void TRopeManager::ChangeLength(bool longer)
{
    if (!State.Attached()) return;
    double& length = State.Last().Length;
    length = longer ? length + LengthStep : std::max(length - LengthStep, ShortestLength);
}

void TRopeManager::Update()
{
    if (!State.Attached() || !State.Vump) return;
    if (State.AngularSpeed != 0 && !Wrap()) Unwrap();
}

void TRopeManager::AddNode(TVector p, double length, double angle)
{
    State.Nodes.push_back(TRopeNode{p.X, p.Y, angle, std::max(length, MinLength), State.AngularSpeed >= 0});
}

bool TRopeManager::SegmentHit(TVector& c) const
{
    const TRopeNode& n = State.Last();
    const TVector d = Vector(-std::sin(Rad(n.Angle)), std::cos(Rad(n.Angle)));
    TVector p = VectorAdd(Vector(n.X, n.Y), d);
    for (double left = n.Length; left > 0; left -= 1) {
        if (IsSolid(Terrain, p)) {
            c = p;
            return true;
        }
        p = VectorAdd(p, d);
    }
    return false;
}

bool TRopeManager::Wrap()
{
    const size_t last = State.Nodes.size() - 1;
    TRopeNode& n = State.Nodes[last];
    const double a0 = n.Angle;
    const double a1 = a0 - PhysicsTick * State.AngularSpeed;
    const double delta = a0 - a1;
    const double arc = std::fabs(delta) * n.Length;
    int32_t k = Round(arc);
    if (k <= 0) return false;  // a swing too slow to move the angle strikes nothing
    const double step = delta / arc;
    n.Angle = a1 + step;
    TVector c;
    while (k > 0 && !SegmentHit(c)) {
        n.Angle += WrapStep * step;
        k -= WrapStep;
    }
    if (k <= 0) {
        n.Angle = a0;
        return false;
    }
    const TVector pivot = Vector(n.X, n.Y);
    c = VectorAdd(pivot, VectorRotate(VectorAdd(c, VectorNeg(pivot)), Rad(-step)));
    n.Angle -= step;
    const double angle = n.Angle;
    AddNode(c, VectorDistance(State.Vump->GetCenter(), c), angle);
    // The Vump may lie farther from the corner than the segment was long (a fast swing past a corner
    // near the pivot): the segment up to the corner keeps the shortest length a segment may have.
    TRopeNode& before = State.Nodes[last];
    before.Length = std::max(before.Length - State.Last().Length, MinLength);
    return true;
}

void TRopeManager::Unwrap()
{
    while (State.Nodes.size() > 1) {
        const TRopeNode& l = State.Nodes[State.Nodes.size() - 1];
        const TRopeNode& p = State.Nodes[State.Nodes.size() - 2];
        if (p.Clockwise ? l.Angle > p.Angle : l.Angle < p.Angle) break;
        RemoveLast();
    }
}

void TRopeManager::RemoveLast()
{
    if (State.Nodes.size() < 2) return;
    const TRopeNode l = State.Nodes.back();
    State.Nodes.pop_back();
    TRopeNode& p = State.Nodes.back();
    State.AngularSpeed = State.AngularSpeed * l.Length / (p.Length + l.Length);
    p.Length += l.Length;
    p.Angle = (l.Angle + p.Angle) / 2;
}
