// SPDX-License-Identifier: GPL-3.0-or-later
// One explosion: thirteen puffs in three rings that go off over a few physics steps around the point
// of impact. Frames count up from negative; a puff acts at frame 5 and is gone at 6. The puffs live
// in the explosion itself (no allocation while it runs) and are linked in creation order.
#pragma once
#include <array>
#include <cstdint>

struct TPuff {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Size = 0;
    int32_t Frame = 0;
    TPuff* Prev = nullptr;
    TPuff* Next = nullptr;
};

class TExplosion {
public:
    TExplosion(int32_t x, int32_t y, int32_t scatter, int32_t size, int32_t floor);
    virtual ~TExplosion() = default;
    TExplosion(const TExplosion&) = delete;
    TExplosion& operator=(const TExplosion&) = delete;

    bool IsFinished() const { return First == nullptr; }
    bool NextPuff(const TPuff*& p) const;
    // Ages the next puff after P (the first when P is null); puffs that reach the end frame are
    // dropped and the following one is aged instead. False at the end of the list.
    bool AgeNextPuff(TPuff*& p);

    static constexpr int32_t PuffCount = 13;
    static constexpr int32_t ActFrame = 5;
    static constexpr int32_t EndFrame = 6;

    int32_t Scatter = 0;
    int32_t Size = 0;
    int32_t Floor = 0;
    TPuff* First = nullptr;
    TPuff* Last = nullptr;
    int32_t Age = 0;

private:
    void Append(TPuff& puff);
    void Unlink(TPuff& puff);
    std::array<TPuff, PuffCount> Puffs;
};
