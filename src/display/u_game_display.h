// SPDX-License-Identifier: GPL-3.0-or-later
// The screen of a match: builds the whole match (physics driver with its engines, battlefield,
// head-up panels, escape menu, messages), turns keyboard and mouse into commands, and draws one frame
// per loop pass. The battlefield's Draw runs the physics steps that game time has brought, one per
// 50 ms, and the frames, paced at 60 a second, draw the world between its last two steps. While the
// match is paused game time stands still: the turn clock, the state countdowns, the computer's pauses
// and the world wait, and the commands that would move the world are ignored. Ends towards the
// statistics when the match is over or left through the escape menu; the settings panel may cover it
// and it then goes on.
#pragma once
#include "u_data_basicscreen.h"
#include "u_data_vector.h"
#include "u_data_weapons.h"
#include "u_window_focus.h"

#include <memory>
#include <vector>

class TMessageList;
class TPhysics;
class TGameStateStack;
class TMapDisplay;
class TInfoBar;
class TInventory;
class TWeaponsEngines;
class TWidgetProgressBar;
class TEscMenu;
class TMatchOverlays;
class TControlsDisplay;

enum class TMatchPanel : uint8_t { None, EscMenu, PowerGauge, HeadUp };

// The way Alt with an arrow and the mouse wheel walk through the weapons.
enum class TWeaponShift : uint8_t { Previous, Next };
// The gauge after one more key repeat while Return is held.
int32_t ChargeStep(int32_t value);

class TGameDisplay : public TBasicScreen {
public:
    // The engines make the match's weapon side and its computer player.
    TGameDisplay(TDisplay& display, TContext& context, TFont& font, TNoise& noise,
                 std::unique_ptr<TWeaponsEngines> engines);
    ~TGameDisplay() override;

    // What Run does each time it starts: the match may come back from the settings panel.
    void Resume();
    // One event; false when the loop is to stop after this batch. Repeated: a key-down that repeats a
    // press under way, which only the commands that go on while a key is held act upon.
    bool HandleEvent(const SDL_Event& event, bool repeated = false);
    void DrawFrame();
    // Which of the three panels shows this frame, if any: the escape menu before the power gauge before
    // the info bar with the inventory (in a normal turn only).
    TMatchPanel ShownPanel() const;
    bool HumanTurn() const;
    // The one rule of the pause: the escape menu or the controls are open, or the player has turned away from the window.
    bool WorldPaused() const;
    // Game time follows the pause; once per frame and whenever the pause may have changed.
    void SyncPause();
    TAimKind AimKind() const;
    // Moves the target cross, which stays on the screen.
    void MoveTarget(double dx, double dy);
    // Draw without waiting or presenting (the frame benchmark presents by itself).
    void ComposeFrame();
    void Present();

    std::unique_ptr<TWeaponsEngines> Engines;
    std::unique_ptr<TMessageList> Messages;
    std::unique_ptr<TPhysics> Physics;
    TGameStateStack& GameStates;
    std::unique_ptr<TEscMenu> EscMenu;
    std::unique_ptr<TMapDisplay> MapDisplay;
    std::unique_ptr<TWidgetProgressBar> PowerBar;
    std::unique_ptr<TInfoBar> InfoBar;
    std::unique_ptr<TInventory> Inventory;
    std::unique_ptr<TControlsDisplay> Controls;
    bool Charging = false;
    bool MusicStopped = false;  // by leaving; the match screen's building started it first
    TVector Target{0, 0};
    TWindowFocus Window;
    std::unique_ptr<TMatchOverlays> Overlays;

protected:
    void Enter() override;
    void BeginFrame() override;
    // The loop's events wait for the frame in which the next step falls due (or for the pause), so a
    // command acts at the step after it came, whatever the frame rate.
    bool ScreenEvent(const SDL_Event& event, bool repeated) override;
    bool DrawScreen() override;
    void PresentScreen() override;
    void Leave() override;

private:
    class TCommands;

    bool OnPanels(int32_t x, int32_t y) const;
    bool HandlePlayer(const SDL_Event& event, bool repeated);
    void ClickOnMap(int32_t x, int32_t y);
    bool HandleWeaponShift(const SDL_Event& event, bool repeated);
    void KeyCommand(SDLKey key, bool repeated);
    void LetterCommand(Uint16 c, bool repeated);
    void StartShot();
    void ShiftWeapon(TWeaponShift shift);
    // A player's first match says where the controls are.
    void GreetNewPlayer();

    std::unique_ptr<TCommands> Commands;
    struct TPendingEvent {
        SDL_Event Event;
        bool Repeated;
    };
    std::vector<TPendingEvent> Pending;
    // The events that waited, in order; false when one of them ends the loop.
    bool HandlePending();
};
