// SPDX-License-Identifier: GPL-3.0-or-later
// The phase of a turn as a stack of states; a state may carry a countdown in real milliseconds that
// pops it when it runs out, and a countdown pauses while a state above it is current. The physics
// driver pushes, the game screen calls Update once per frame, everyone else reads Current.
#pragma once
#include "u_data_stack.h"

#include <cstdint>
#include <string>

using TGameState = uint8_t;
enum : TGameState { StateNormal = 0, StateMotion = 1, StateAfterMotion = 2, StateGift = 3 };

struct TGameStateEntry {
    TGameState State = StateNormal;
    uint32_t StartTicks = 0;
    uint32_t Remaining = 0;
};

class TGameStateStack : public TOwningStack<TGameStateEntry> {
public:
    TGameStateStack() = default;
    ~TGameStateStack() override;

    void PushState(TGameState state);
    bool Pop() override;
    void Print() const override;
    TGameState Current() const;
    void SetTimer(uint32_t ms);
    bool HasTimer() const;
    void Update();
    void Clear();
};

std::string StateName(TGameState state);
