// SPDX-License-Identifier: GPL-3.0-or-later
// What the match screen lays over the battlefield, each answering whether it shows this frame, how it
// draws, which parts of the screen it covers and what it does with an event: the escape menu, the
// power gauge, the info bar, the inventory, the target cross, the messages, the paused notice and the
// controls, drawn in this order; the controls take the events first.
// Of the three panels (the menu, the gauge, the info bar with the inventory) at most one shows; the
// game screen's ShownPanel decides which.
#pragma once
#include <SDL/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

class TGameDisplay;
class TScreenDamage;

// What a step of the match's input did with an event.
enum class TEventUse : uint8_t { Passed, Used, Stop };

class TInputLayer {
public:
    virtual ~TInputLayer() = default;
    virtual TEventUse HandleEvent(const SDL_Event& event, bool repeated) = 0;
};

class TOverlay : public TInputLayer {
public:
    virtual bool Visible() const = 0;
    virtual void Draw() = 0;
    // Tells the screen damage where the overlay lies this frame.
    virtual void Cover(TScreenDamage& damage) const = 0;
    TEventUse HandleEvent(const SDL_Event&, bool) override { return TEventUse::Passed; }
};

class TMatchOverlays {
public:
    // Commands: the players' commands on the battlefield, which take the events between the target
    // cross and the power gauge.
    TMatchOverlays(TGameDisplay& screen, TInputLayer& commands);
    ~TMatchOverlays();
    TMatchOverlays(const TMatchOverlays&) = delete;
    TMatchOverlays& operator=(const TMatchOverlays&) = delete;

    void Draw();
    void Cover(TScreenDamage& damage) const;
    // The event through every input step in turn, up to the first that uses it.
    TEventUse HandleEvent(const SDL_Event& event, bool repeated);

private:
    std::vector<std::unique_ptr<TInputLayer>> Layers;
    std::vector<TOverlay*> Drawn;
    std::vector<TInputLayer*> Input;
};
