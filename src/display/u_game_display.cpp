#include "u_game_display.h"

#include "u_ai_engines.h"
#include "u_alpha_blit.h"
#include "u_data_context.h"
#include "u_data_events.h"
#include "u_data_preferences.h"
#include "u_esc_menu.h"
#include "u_info_bar.h"
#include "u_inventory.h"
#include "u_map_display.h"
#include "u_map_moves.h"
#include "u_message_list.h"
#include "u_minimap.h"
#include "u_physics.h"
#include "u_physics_weapons_manager.h"
#include "u_round.h"
#include "u_sound.h"
#include "u_vump_display.h"
#include "u_widgets_basic_menu.h"
#include "u_widgets_progress_bar.h"

#include <algorithm>

namespace {
constexpr Uint16 ModifierMask = 0x3C3;
constexpr Uint8 WheelUp = 4;
constexpr Uint8 WheelDown = 5;

bool IsPress(const SDL_Event& e, Uint8 button) { return e.type == SDL_MOUSEBUTTONDOWN && e.button.button == button; }
Uint16 Mods(const SDL_Event& e) { return static_cast<Uint16>(e.key.keysym.mod); }
}

int32_t ChargeStep(int32_t value) { return std::min(value + value / 15 + 50, PowerMax); }

TGameDisplay::TGameDisplay(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : TBasicScreen(display, context, font, noise), Engines(std::make_unique<TAiEngines>()),
      Messages(std::make_unique<TMessageList>(font)),
      Physics(std::make_unique<TPhysics>(noise, *Messages, *context.Preferences, *context.Statistics,
                                         context.Preferences->NbTeams, context.Preferences->NbVumps,
                                         context.Preferences->NbAi, Engines.get())),
      GameStates(*Physics->GameStates)
{
    EscMenu = std::make_unique<TEscMenu>(display, font);
    MapDisplay = std::make_unique<TMapDisplay>(display, context, font, noise, *Messages, *EscMenu, *Physics, *Engines);
    PowerBar = std::make_unique<TWidgetProgressBar>(0, PowerMax, 500, 25, 2, true);
    PowerBar->SetPosition((display.Screen->w - 500) / 2, display.Screen->h - 50);
    InfoBar = std::make_unique<TInfoBar>(display, font, *Physics->Teams, *Physics->Timer, *Physics->Forces,
                                         *MapDisplay->Camera, Physics->Terrain.get(), MapDisplay->BackgroundImage.get());
    Inventory = std::make_unique<TInventory>(display, font, *Physics->Teams);
    Charging = false;
    Target = Vector(0, 0);
}

TGameDisplay::~TGameDisplay()
{
    GameStates.Clear();
    PowerBar.reset();
    EscMenu.reset();
    InfoBar.reset();
    Inventory.reset();
    MapDisplay.reset();
    Physics.reset();
    Messages.reset();
}

uint8_t TGameDisplay::Run()
{
    Resume();
    Action = ActBack;
    bool stop = false;
    while (!stop && Action != ActQuit) {
        GameStates.Update();
        SDL_Event event;
        while (Display.Events.Poll(event))
            if (!HandleEvent(event, Display.Events.Repeated())) stop = true;
        DrawFrame();
        if (MapDisplay->MatchOver) {
            Action = HandOver(ActStatistics);
            stop = true;
        }
    }
    Noise.StopMusic();
    return Action;
}

void TGameDisplay::Resume()
{
    SetKeyRepeat(true);
    // Other screens drew on the screen since the last frame of this one.
    MapDisplay->Scene.Invalidate();
    // Run stops the music whenever it leaves, the settings panel included; the match built it once.
    if (!Noise.Music) Noise.PlayMusic(0, -1);
}

bool TGameDisplay::HumanTurn() const
{
    const TTeam* team = Physics->Teams->GetCurrentTeam();
    return team && !team->IsAi;
}

TAimKind TGameDisplay::AimKind() const { return WeaponAimKind(MapDisplay->VumpDisplay->Weapon); }

bool TGameDisplay::OnPanels(int32_t x, int32_t y) const
{
    if (PointInRect(x, y, 0, InfoBar->CurrentRect())) return true;
    return Inventory->State != InvHidden && PointInRect(x, y, 0, Inventory->PanelRect());
}

bool TGameDisplay::HandleEvent(const SDL_Event& event, bool repeated)
{
    if (!Context.Preferences->Scrolling && IsPress(event, SDL_BUTTON_RIGHT)) Inventory->Toggle();
    MapDisplay->HandleEvent(event, repeated);
    if (Inventory->HandleEvent(event)) MapDisplay->SelectWeapon(Inventory->Selected);
    if (event.type == SDL_QUIT) {
        Action = ActQuit;
        return false;
    }
    bool stop = false;
    if (HandleMenuKeys(event, repeated, stop)) return !stop;
    if (event.type == SDL_KEYDOWN && event.key.keysym.unicode == 'i') {
        if (!repeated) InfoBar->Toggle();
        return true;
    }
    if (HandlePlayer(event, repeated)) return true;
    if (Charging) {
        HandleCharging(event);
        return true;
    }
    if (GameStates.Current() == StateNormal && InfoBar->Expanded) InfoBar->Minimap->HandleEvent(event);
    return true;
}

// Escape and the escape menu; true when the event was used up here.
bool TGameDisplay::HandleMenuKeys(const SDL_Event& event, bool repeated, bool& stop)
{
    TEscMenu& menu = *EscMenu;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
        if (repeated) return true;
        menu.Menu->SelectCode(EscReturn);
        menu.Visible = !menu.Visible;
        if (menu.Visible) menu.Menu->SelectCode(EscReturn);
        SetKeyRepeat(!menu.Visible);
        return true;
    }
    if (!menu.Visible && menu.Menu->Chosen > EscReturn) {
        if (menu.Menu->Chosen == EscOptions) Action = ActSettings;
        else if (menu.Menu->Chosen == EscQuit) Action = HandOver(ActStatistics);
        menu.Menu->SelectCode(EscReturn);
        stop = true;
        return true;
    }
    if (menu.Visible && !menu.HandleEvent(event)) {
        menu.Visible = false;
        SetKeyRepeat(true);
        return true;
    }
    return false;
}

// The players' commands outside the charging of a shot; true when the event was used up here.
bool TGameDisplay::HandlePlayer(const SDL_Event& event, bool repeated)
{
    const TGameState state = GameStates.Current();
    const bool normal = state == StateNormal;
    const bool clickOnMap = IsPress(event, SDL_BUTTON_LEFT) && !OnPanels(event.button.x, event.button.y);
    if (HumanTurn() && !Charging && normal && AimKind() == AimPoint && clickOnMap) {
        StartShot();
        return true;
    }
    if (normal && clickOnMap) {
        MapDisplay->SelectVumpAt(event.button.x, event.button.y);
        TMoves& camera = *MapDisplay->Camera;
        camera.CenterOn(true, event.button.x + camera.View.x, event.button.y + camera.View.y);
        camera.Manual = true;
        return true;
    }
    if (!HumanTurn() || Charging) return false;
    const bool canMove = state == StateMotion && Engines->Weapons && Engines->Weapons->CanMove();
    if (event.type == SDL_KEYDOWN && (normal || canMove) && !(Mods(event) & ModifierMask)) {
        KeyCommand(event.key.keysym.sym, repeated);
        LetterCommand(event.key.keysym.unicode, repeated);
        return true;
    }
    if (event.type == SDL_KEYDOWN && state == StateMotion && Mods(event) == 0) {
        Physics->SendKey(event.key.keysym.sym);
        return true;
    }
    return normal && HandleAiming(event, repeated);
}

// Pointing and weapon choice during a human player's normal turn.
bool TGameDisplay::HandleAiming(const SDL_Event& event, bool repeated)
{
    const bool point = AimKind() == AimPoint;
    if (point && event.type == SDL_KEYDOWN && (Mods(event) & KMOD_SHIFT)) {
        switch (event.key.keysym.sym) {
        case SDLK_UP: MoveTarget(0, -30); break;
        case SDLK_DOWN: MoveTarget(0, 30); break;
        case SDLK_RIGHT: MoveTarget(30, 0); break;
        case SDLK_LEFT: MoveTarget(-30, 0); break;
        default: break;
        }
        return true;
    }
    if (point && event.type == SDL_MOUSEMOTION) {
        Target = Vector(event.motion.x, event.motion.y);
        return true;
    }
    if (event.type == SDL_KEYDOWN && (Mods(event) & KMOD_ALT)) {
        if (repeated) return true;
        if (event.key.keysym.sym == SDLK_UP) ShiftWeapon(15);
        else if (event.key.keysym.sym == SDLK_DOWN) ShiftWeapon(1);
        return true;
    }
    if (IsPress(event, WheelUp) || IsPress(event, WheelDown)) {
        ShiftWeapon(IsPress(event, WheelUp) ? 15 : 1);
        return true;
    }
    return false;
}

void TGameDisplay::HandleCharging(const SDL_Event& event)
{
    if (!HumanTurn() || (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.keysym.sym != SDLK_RETURN)
        return;
    if (event.type == SDL_KEYDOWN) {
        PowerBar->SetValue(ChargeStep(PowerBar->Value));
        if (PowerBar->Value < PowerMax) return;
        PowerBar->SetMark(false);
        MapDisplay->Fire(PowerMax, Target);
    } else {
        PowerBar->SetMark(true);
        MapDisplay->Fire(PowerBar->Value, Target);
    }
    Charging = false;
}

void TGameDisplay::ShiftWeapon(int32_t delta)
{
    MapDisplay->SelectWeapon(static_cast<TWeaponId>((MapDisplay->VumpDisplay->Weapon + delta) % WeaponCount));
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
    switch (AimKind()) {
    case AimPowered:
        Charging = true;
        PowerBar->SetValue(50);
        break;
    case AimAngle: MapDisplay->Fire(PowerBar->Value, Target); break;
    case AimPoint: MapDisplay->Fire(0, Target); break;
    default:
        if (const TVump* v = Physics->Teams->GetCurrentVump()) Target = v->Pos;
        MapDisplay->Fire(0, Target);
        break;
    }
}

void TGameDisplay::MoveTarget(double dx, double dy)
{
    Target = VectorAdd(Target, Vector(dx, dy));
    Target.X = std::clamp(Target.X, 0.0, static_cast<double>(Display.Screen->w));
    Target.Y = std::clamp(Target.Y, 0.0, static_cast<double>(Display.Screen->h));
}

void TGameDisplay::DrawFrame()
{
    ComposeFrame();
    if (MapDisplay->MatchOver) return;
    Present();
    SDL_Delay(50);
}

void TGameDisplay::ComposeFrame()
{
    SDL_Surface* screen = Display.Screen;
    if (MapDisplay->Plain) SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    PowerBar->SetPosition((screen->w - 500) / 2, screen->h - 50);
    if (Physics->TakeNewTurn()) {
        PowerBar->SetValue(0);
        PowerBar->SetMark(true);
        if (const TTeam* team = Physics->Teams->GetCurrentTeam()) MapDisplay->SelectWeapon(team->SelectedWeapon);
    }
    MapDisplay->Draw();
    if (MapDisplay->MatchOver) return;
    DrawPanels();
    if (HumanTurn() && GameStates.Current() == StateNormal && AimKind() == AimPoint) DrawTargetCross();
    Messages->Draw(screen);
    NoteOverlays();
}

void TGameDisplay::DrawPanels()
{
    if (EscMenu->Visible) {
        EscMenu->Draw();
        return;
    }
    if (Charging) {
        SDL_Rect at = PowerBar->Rect;
        BlitAlpha(PowerBar->Surface.get(), nullptr, Display.Screen, &at);
        return;
    }
    if (GameStates.Current() != StateNormal) return;
    if (MapDisplay->TerrainMoved || MapDisplay->Plain) InfoBar->Minimap->TerrainChanged();
    InfoBar->Minimap->Layered = MapDisplay->Plain;
    MapDisplay->TerrainMoved = false;
    InfoBar->Draw();
    Inventory->Draw();
}

void TGameDisplay::DrawTargetCross()
{
    SDL_Surface* screen = Display.Screen;
    const Uint32 red = SDL_MapRGB(screen->format, 255, 0, 0);
    SDL_Rect across{0, static_cast<Sint16>(Round(Target.Y)), static_cast<Uint16>(screen->w), 2};
    SDL_Rect down{static_cast<Sint16>(Round(Target.X)), 0, 2, static_cast<Uint16>(screen->h)};
    SDL_FillRect(screen, &across, red);
    SDL_FillRect(screen, &down, red);
    MapDisplay->Damage.Add(across);
    MapDisplay->Damage.Add(down);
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
    damage.Present(Display.Screen);
}

void TGameDisplay::NoteOverlays()
{
    TScreenDamage& damage = MapDisplay->Damage;
    if (EscMenu->Visible) {
        damage.Add(SDL_Rect{EscMenu->Pos.x, EscMenu->Pos.y, static_cast<Uint16>(EscMenu->Background->w),
                            static_cast<Uint16>(EscMenu->Background->h)});
        damage.Add(EscMenu->Menu->Rect);
    } else if (Charging) {
        damage.Add(PowerBar->Rect);
    } else if (GameStates.Current() == StateNormal) {
        damage.Add(InfoBar->CurrentRect());
        if (InfoBar->Expanded) damage.Add(InfoBar->Minimap->Extent());
        if (Inventory->State != InvHidden) damage.Add(Inventory->PanelRect());
    }
    Uint16 width = 0, height = 0;
    for (const SurfacePtr& image : Messages->Images) {
        if (!image) continue;
        width = std::max<Uint16>(width, static_cast<Uint16>(image->w));
        height = static_cast<Uint16>(height + image->h);
    }
    damage.Add(SDL_Rect{static_cast<Sint16>(Messages->X), static_cast<Sint16>(Messages->Y), width, height});
}
