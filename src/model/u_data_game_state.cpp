// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_game_state.h"

#include "u_diag.h"
#include "u_ticks.h"

// Keeps the turn's states on a stack where only the top one counts down. Update charges the time
// since StartTicks against Remaining and pops the state when it is used up; a Remaining of 0 means
// no countdown.
TGameStateStack::~TGameStateStack() { ReportLeftovers(); }

void TGameStateStack::PushState(TGameState state)
{
    PushEntry(std::make_unique<TGameStateEntry>(TGameStateEntry{state, 0, 0}));
}

bool TGameStateStack::Pop()
{
    if (!TOwningStack::Pop()) return false;
    // Restarts the clock of the uncovered state, so time spent beneath another is not charged: 500
    // ms left stays 500 after a 2000 ms cover.
    if (TGameStateEntry* top = TopEntry(); top && top->Remaining != 0) top->StartTicks = GameTicks();
    return true;
}

TGameState TGameStateStack::Current() const
{
    if (Empty()) {
        DiagLine("Game stack was empty while current");
        // An empty stack is logged and read as StateNormal, so callers need no check.
        return StateNormal;
    }
    return TopEntry()->State;
}

void TGameStateStack::SetTimer(uint32_t ms)
{
    if (TGameStateEntry* top = TopEntry()) {
        top->Remaining = ms;
        top->StartTicks = GameTicks();
    }
}

bool TGameStateStack::HasTimer() const { return !Empty() && TopEntry()->Remaining != 0; }

void TGameStateStack::Update()
{
    TGameStateEntry* top = TopEntry();
    if (!top || top->Remaining == 0) return;
    const uint32_t now = GameTicks();
    // Unsigned subtraction stays right if the tick count wraps past zero.
    const uint32_t elapsed = now - top->StartTicks;
    if (elapsed < top->Remaining) {
        top->Remaining -= elapsed;
        top->StartTicks = now;
    } else {
        Pop();
    }
}

void TGameStateStack::Clear()
{
    while (!Empty()) Pop();
}

void TGameStateStack::Print() const
{
    DiagLine("TStack.print --->");
    ForEachEntry([](const TGameStateEntry& e) { DiagLine(StateName(e.State)); });
    DiagLine("<---");
}

std::string StateName(TGameState state)
{
    switch (state) {
    case StateNormal: return "StateNormal";
    case StateMotion: return "StateMotion";
    case StateAfterMotion: return "StateAfterMotion";
    case StateGift: return "StateGift";
    default: return "";
    }
}
