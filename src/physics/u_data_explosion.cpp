// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_explosion.h"

#include "u_data_vector.h"
#include "u_random.h"
#include "u_round.h"

#include <cmath>

namespace {
constexpr int32_t Rings = 3;
}

TExplosion::TExplosion(int32_t x, int32_t y, int32_t scatter, int32_t size, int32_t floor)
    : Scatter(scatter), Size(size), Floor(floor)
{
    int32_t next = 0;
    for (int32_t k = 1, count = 1; k <= Rings; ++k, count *= 3) {
        for (int32_t c = 0; c < count; ++c) {
            TPuff& p = Puffs[next++];
            const double a = Random(1000) * 2 * Pi / 1000;
            const int32_t r = (Random(scatter) * k) / 3;
            p.X = Round(std::cos(a) * r) + x;
            p.Y = Round(std::sin(a) * r) + y;
            p.Size = size / (k - k / 2);
            if (k > 1) p.Size = Round(((100 - floor) * Random(1000) / 1000.0 + floor) * p.Size / 100);
            p.Frame = -(2 * k + 1);
            Append(p);
        }
    }
}

void TExplosion::Append(TPuff& puff)
{
    puff.Prev = Last;
    puff.Next = nullptr;
    if (Last)
        Last->Next = &puff;
    else
        First = &puff;
    Last = &puff;
}

void TExplosion::Unlink(TPuff& puff)
{
    (puff.Prev ? puff.Prev->Next : First) = puff.Next;
    (puff.Next ? puff.Next->Prev : Last) = puff.Prev;
    puff.Prev = puff.Next = nullptr;
}

bool TExplosion::NextPuff(const TPuff*& p) const
{
    p = p ? p->Next : First;
    return p != nullptr;
}

// A puff that reaches the end frame is unlinked and the walk goes on to age its successor, so every
// puff ages exactly once per update and P is always an aged puff still in the list.
bool TExplosion::AgeNextPuff(TPuff*& p)
{
    p = p ? p->Next : First;
    while (p && ++p->Frame >= EndFrame) {
        TPuff* next = p->Next;
        Unlink(*p);
        p = next;
    }
    return p != nullptr;
}
