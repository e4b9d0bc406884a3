// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_game_display.h"

#include "u_controls_display.h"
#include "u_controls_table.h"
#include "u_data_context.h"
#include "u_data_events.h"
#include "u_data_preferences.h"
#include "u_esc_menu.h"
#include "u_info_bar.h"
#include "u_inventory.h"
#include "u_map_display.h"
#include "u_map_moves.h"
#include "u_match_overlays.h"
#include "u_message_list.h"
#include "u_panel_game.h"
#include "u_physics.h"
#include "u_sound.h"
#include "u_ticks.h"
#include "u_vump_display.h"
#include "u_weapons_engines.h"
#include "u_widgets_progress_bar.h"

#include <algorithm>
#include <utility>

namespace {
Uint16 Mods(const SDL_Event& e) { return static_cast<Uint16>(e.key.keysym.mod); }
}

// The step grows with the value, so the gauge speeds up as it fills: 50 goes to 50 + 3 + 50 = 103,
// then to 103 + 6 + 50 = 159, until PowerMax stops it.
int32_t ChargeStep(int32_t value) { return std::min(value + value / 15 + 50, PowerMax); }

// The players' commands on the battlefield, one step of the match's input.
class TGameDisplay::TCommands : public TInputLayer {
public:
    explicit TCommands(TGameDisplay& screen) : Screen(screen) {}
    // A paused match takes no command that would move its world.
    TEventUse HandleEvent(const SDL_Event& event, bool repeated) override
    {
        if (Screen.WorldPaused()) return TEventUse::Used;
        return Screen.HandlePlayer(event, repeated) ? TEventUse::Used : TEventUse::Passed;
    }

private:
    TGameDisplay& Screen;
};

TGameDisplay::TGameDisplay(TDisplay& display, TContext& context, TFont& font, TNoise& noise,
                           std::unique_ptr<TWeaponsEngines> engines)
    : TBasicScreen(display, context, font, noise), Engines(std::move(engines)),
      Messages(std::make_unique<TMessageList>(font)),
      Physics(std::make_unique<TPhysics>(noise, *Messages, MatchSetupOf(*context.Preferences), *context.Statistics,
                                         Engines.get())),
      GameStates(TMatchView(*Physics, *Engines).GameStates())
{
    EscMenu = std::make_unique<TEscMenu>(display, font);
    MapDisplay = std::make_unique<TMapDisplay>(display, context, font, noise, *Messages, *Physics, *Engines);
    PowerBar = std::make_unique<TWidgetProgressBar>(0, PowerMax, 500, 25, 2, true);
    PowerBar->SetPosition((display.Screen->w - 500) / 2, display.Screen->h - 50);
    const TMatchView& match = MapDisplay->Match;
    InfoBar = std::make_unique<TInfoBar>(display, font, match.Teams(), match.Timer(), match.Forces(),
                                         *MapDisplay->Camera, match.Terrain(), MapDisplay->BackgroundImage.get());
    Inventory = std::make_unique<TInventory>(display, font, match.Teams());
    Charging = false;
    Target = Vector(0, 0);
    Controls = std::make_unique<TControlsDisplay>(display, font);
    Commands = std::make_unique<TCommands>(*this);
    Overlays = std::make_unique<TMatchOverlays>(*this, *Commands);
    GreetNewPlayer();
}

void TGameDisplay::GreetNewPlayer()
{
    bool& newPlayer = Context.Preferences->NewPlayer;
    if (!newPlayer) return;
    newPlayer = false;
    Messages->Add(ControlsHint);
}

TGameDisplay::~TGameDisplay()
{
    HoldGameTime(false);
    GameStates.Clear();
    Overlays.reset();
    PowerBar.reset();
    EscMenu.reset();
    InfoBar.reset();
    Inventory.reset();
    Controls.reset();
    MapDisplay.reset();
    Physics.reset();
    Messages.reset();
}

void TGameDisplay::Enter() { Resume(); }

void TGameDisplay::BeginFrame()
{
    Window.Update();
    SyncPause();
    // The countdowns end in the frame of a step, as the commands act, so the frame rate changes nothing.
    if (MapDisplay->Steps.Due(GameTicks())) GameStates.Update();
}

bool TGameDisplay::ScreenEvent(const SDL_Event& event, bool repeated)
{
    // A quit commands nothing in the world: it acts at once, even in the frame in which the match ends.
    if (EndsOnQuit(event, Action)) return false;
    Pending.push_back({event, repeated});
    return true;
}

bool TGameDisplay::HandlePending()
{
    bool goOn = true;
    for (const TPendingEvent& e : Pending)
        if (!HandleEvent(e.Event, e.Repeated)) goOn = false;
    Pending.clear();
    return goOn;
}

// Away from the top of the stack (the settings panel above it) the match waits.
void TGameDisplay::Leave()
{
    HoldGameTime(true);
    if (MapDisplay->MatchOver && Action != ActQuit) Action = HandOver(ActStatistics);
    Noise.StopMusic();
    MusicStopped = true;
}

void TGameDisplay::Resume()
{
    SetKeyRepeat(true);
    SyncPause();
    // Other screens drew on the screen since the last frame of this one.
    MapDisplay->Scene.Invalidate();
    // Run stops the music whenever it leaves, the settings panel included; the match built it once, so it
    // starts again only after a leave (a music that failed to load is not tried twice on entry).
    if (!MusicStopped) return;
    MusicStopped = false;
    Noise.PlayMusic(0, -1);
}

bool TGameDisplay::HumanTurn() const
{
    // Between teams there may be no current one; that counts as no human turn, so the players'
    // commands stay off.
    const TTeam* team = MapDisplay->Match.CurrentTeam();
    return team && !team->IsAi;
}

bool TGameDisplay::WorldPaused() const { return EscMenu->Visible || Controls->Visible || Window.Away(); }

void TGameDisplay::SyncPause() { HoldGameTime(WorldPaused()); }

TAimKind TGameDisplay::AimKind() const { return WeaponAimKind(MapDisplay->VumpDisplay->Weapon); }

TMatchPanel TGameDisplay::ShownPanel() const
{
    // The order is the priority: the open menu wins over a charging shot, and the head-up panels
    // show only in the normal state with neither of them.
    if (EscMenu->Visible) return TMatchPanel::EscMenu;
    if (Charging) return TMatchPanel::PowerGauge;
    return GameStates.Current() == StateNormal ? TMatchPanel::HeadUp : TMatchPanel::None;
}

bool TGameDisplay::OnPanels(int32_t x, int32_t y) const
{
    if (PointInRect(x, y, 0, InfoBar->CurrentRect())) return true;
    return Inventory->State != InvHidden && PointInRect(x, y, 0, Inventory->PanelRect());
}

bool TGameDisplay::HandleEvent(const SDL_Event& event, bool repeated)
{
    // The map display sees the event before the quit test and the overlays, so it also receives
    // events that a panel uses up later.
    MapDisplay->HandleEvent(event, repeated);
    if (EndsOnQuit(event, Action)) return false;
    return Overlays->HandleEvent(event, repeated) != TEventUse::Stop;
}

// The players' commands outside the charging of a shot; true when the event was used up here.
bool TGameDisplay::HandlePlayer(const SDL_Event& event, bool repeated)
{
    const TGameState state = GameStates.Current();
    const bool normal = state == StateNormal;
    const bool clickOnMap = IsButtonPress(event, SDL_BUTTON_LEFT) && !OnPanels(event.button.x, event.button.y);
    if (HumanTurn() && !Charging && normal && AimKind() == AimPoint && clickOnMap) {
        StartShot();
        return true;
    }
    if (normal && clickOnMap) {
        ClickOnMap(event.button.x, event.button.y);
        return true;
    }
    if (!HumanTurn() || Charging) return false;
    const bool canMove = state == StateMotion && MapDisplay->Match.WeaponLetsMove();
    if (event.type == SDL_KEYDOWN && (normal || canMove) && !(Mods(event) & ModifierMask)) {
        KeyCommand(event.key.keysym.sym, repeated);
        LetterCommand(event.key.keysym.unicode, repeated);
        return true;
    }
    if (event.type == SDL_KEYDOWN && state == StateMotion && Mods(event) == 0) {
        Physics->SendKey(event.key.keysym.sym);
        return true;
    }
    return normal && HandleWeaponShift(event, repeated);
}

// A click on the field picks the team's Vump there, on a human turn only (the computer plays the Vump
// it planned with), and always brings the view to the clicked point.
void TGameDisplay::ClickOnMap(int32_t x, int32_t y)
{
    if (HumanTurn()) MapDisplay->SelectVumpAt(x, y);
    TMoves& camera = *MapDisplay->Camera;
    camera.GlideTo(x + camera.View.x, y + camera.View.y);
    camera.Manual = true;
}

// Weapon choice during a human player's normal turn.
bool TGameDisplay::HandleWeaponShift(const SDL_Event& event, bool repeated)
{
    if (event.type == SDL_KEYDOWN && (Mods(event) & KMOD_ALT)) {
        // A held Alt key is swallowed without effect, so one press shifts the weapon by one place.
        if (repeated) return true;
        if (event.key.keysym.sym == SDLK_UP)
            ShiftWeapon(TWeaponShift::Previous);
        else if (event.key.keysym.sym == SDLK_DOWN)
            ShiftWeapon(TWeaponShift::Next);
        return true;
    }
    if (IsButtonPress(event, SDL_BUTTON_WHEELUP) || IsButtonPress(event, SDL_BUTTON_WHEELDOWN)) {
        ShiftWeapon(IsButtonPress(event, SDL_BUTTON_WHEELUP) ? TWeaponShift::Previous : TWeaponShift::Next);
        return true;
    }
    return false;
}

// The catalogue wraps around at both ends.
void TGameDisplay::ShiftWeapon(TWeaponShift shift)
{
    // Going back adds WeaponCount - 1 instead of subtracting 1, which keeps the sum from turning
    // negative: with 10 weapons, 0 goes to 9 % 10 = 9.
    const int32_t step = shift == TWeaponShift::Previous ? WeaponCount - 1 : 1;
    MapDisplay->SelectWeapon(static_cast<TWeaponId>((MapDisplay->VumpDisplay->Weapon + step) % WeaponCount));
}

// Walking and aiming go on while the key is held; the switch and the shot come once per press.
void TGameDisplay::KeyCommand(SDLKey key, bool repeated)
{
    if (repeated && (key == SDLK_TAB || key == SDLK_RETURN)) return;
    switch (key) {
    case SDLK_UP: MapDisplay->VumpDisplay->AddAim(6); break;
    case SDLK_DOWN: MapDisplay->VumpDisplay->AddAim(-6); break;
    case SDLK_RIGHT: Physics->Move(MoveWalk, DirectionRight); break;
    case SDLK_LEFT: Physics->Move(MoveWalk, DirectionLeft); break;
    case SDLK_SPACE: Physics->Move(MoveJump, DirectionLeft); break;
    case SDLK_TAB: Physics->SwitchVump(); break;
    case SDLK_RETURN: StartShot(); break;
    default: break;
    }
}

// The rope length goes on while the key is held; the toggles and the voice come once per press.
void TGameDisplay::LetterCommand(Uint16 c, bool repeated)
{
    if (repeated && c != 'a' && c != 'q') return;
    switch (c) {
    case 'a': Physics->RopeLength(false); break;
    case 'q': Physics->RopeLength(true); break;
    case 'r': MapDisplay->ToggleRope(); break;
    case 'h': Noise.PlaySound(SoundHan); break;
    case 'w': Inventory->Toggle(); break;
    default: break;
    }
}

void TGameDisplay::StartShot()
{
    // Only a powered weapon waits: it starts the gauge at 50 and does not fire here. The others
    // fire at once, and those aimed neither by angle nor by point use the current Vump's own
    // position as the target, or the previous target when there is no Vump.
    switch (AimKind()) {
    case AimPowered:
        Charging = true;
        PowerBar->SetValue(50);
        break;
    case AimAngle: MapDisplay->Fire(PowerBar->Value, Target); break;
    case AimPoint: MapDisplay->Fire(0, Target); break;
    default:
        if (const TVump* v = MapDisplay->Match.CurrentVump()) Target = v->Pos;
        MapDisplay->Fire(0, Target);
        break;
    }
}

void TGameDisplay::MoveTarget(double dx, double dy)
{
    Target = VectorAdd(Target, Vector(dx, dy));
    // Both edges are included, so a step too far stops on the border: at width 1024, 1020 plus 10
    // gives 1024.
    Target.X = std::clamp(Target.X, 0.0, static_cast<double>(Display.Screen->w));
    Target.Y = std::clamp(Target.Y, 0.0, static_cast<double>(Display.Screen->h));
}

void TGameDisplay::DrawFrame() { ShowFrame(); }

// The frame of a match that has just ended is not shown: the statistics follow.
bool TGameDisplay::DrawScreen()
{
    if ((WorldPaused() || MapDisplay->Steps.Due(GameTicks())) && !HandlePending()) return false;
    ComposeFrame();
    return !MapDisplay->MatchOver;
}

void TGameDisplay::PresentScreen() { Present(); }

void TGameDisplay::ComposeFrame()
{
    SyncPause();
    SDL_Surface* screen = Display.Screen;
    if (MapDisplay->Plain) SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    PowerBar->SetPosition((screen->w - 500) / 2, screen->h - 50);
    if (Physics->TakeNewTurn()) {
        PowerBar->SetValue(0);
        PowerBar->SetMark(true);
        if (const TTeam* team = MapDisplay->Match.CurrentTeam()) MapDisplay->SelectWeapon(team->SelectedWeapon);
    }
    MapDisplay->Draw();
    if (MapDisplay->MatchOver) return;
    Overlays->Draw();
    Overlays->Cover(MapDisplay->Damage);
}

void TGameDisplay::Present()
{
    if (MapDisplay->Plain) {
        Display.Present();
        return;
    }
    TScreenDamage& damage = MapDisplay->Damage;
    TVumpCursor& cursor = *Display.Cursor;
    cursor.Draw();
    damage.Add(SDL_Rect{cursor.Position.x, cursor.Position.y, static_cast<Uint16>(cursor.Image->w),
                        static_cast<Uint16>(cursor.Image->h)});
    damage.Present(Display);
}
