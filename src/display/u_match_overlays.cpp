// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_overlays.h"

#include "u_alpha_blit.h"
#include "u_controls_display.h"
#include "u_data_context.h"
#include "u_data_events.h"
#include "u_data_font.h"
#include "u_data_game_state.h"
#include "u_data_preferences.h"
#include "u_esc_menu.h"
#include "u_game_display.h"
#include "u_info_bar.h"
#include "u_inventory.h"
#include "u_map_display.h"
#include "u_message_list.h"
#include "u_minimap.h"
#include "u_round.h"
#include "u_screen_damage.h"
#include "u_widgets_basic_menu.h"
#include "u_widgets_progress_bar.h"

#include <algorithm>

namespace {
// Builds the layers over the battlefield and runs them through two separate lists, one for drawing
// and one for input. Each frame Draw and Cover ask the same Visible, so the reported damage
// matches what is painted. An event goes down the input list until a layer answers something other
// than Passed; hidden layers are asked too, so each one decides for itself when it listens. The
// layers keep references into the game screen and share its target, its charging flag and its
// panels, which must therefore exist before the layers are built and outlive them.
bool Shows(const TGameDisplay& s, TMatchPanel panel) { return s.ShownPanel() == panel; }

// Puts the escape menu on the screen and turns its choices into the screen's next action. Its
// input works while the menu is hidden as well, because Escape has to open it and a choice is read
// after it closes.
class TEscMenuOverlay : public TOverlay {
public:
    explicit TEscMenuOverlay(TGameDisplay& screen) : S(screen), Menu(*screen.EscMenu) {}
    bool Visible() const override { return Shows(S, TMatchPanel::EscMenu); }
    void Draw() override { Menu.Draw(); }
    void Cover(TScreenDamage& damage) const override
    {
        damage.Add(SDL_Rect{Menu.Pos.x, Menu.Pos.y, static_cast<Uint16>(Menu.Background->w),
                            static_cast<Uint16>(Menu.Background->h)});
        damage.Add(Menu.Menu->Rect);
    }
    // Escape opens and closes the menu; a choice made in it is acted upon at the next event after it
    // has closed.
    TEventUse HandleEvent(const SDL_Event& event, bool repeated) override
    {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
            // A held Escape is swallowed here; otherwise every repeat would open or close the menu
            // again.
            if (repeated) return TEventUse::Used;
            // Going back to EscReturn before the toggle keeps Escape from leaving an entry chosen
            // that the check below would act upon.
            Menu.Menu->SelectCode(EscReturn);
            Menu.Visible = !Menu.Visible;
            if (Menu.Visible) Menu.Menu->SelectCode(EscReturn);
            // Key repeat is off while the menu shows and comes back when it closes, here or in the
            // branch below. The power gauge needs it, since a shot charges on repeated key-downs.
            SetKeyRepeat(!Menu.Visible);
            return TEventUse::Used;
        }
        // Only entries above EscReturn lead anywhere. Selecting EscReturn afterwards makes each
        // choice count once, and Stop ends the event's way through the layers.
        if (!Menu.Visible && Menu.Menu->Chosen > EscReturn) {
            if (Menu.Menu->Chosen == EscOptions)
                S.Action = ActSettings;
            else if (Menu.Menu->Chosen == EscQuit)
                S.Action = S.HandOver(ActStatistics);
            Menu.Menu->SelectCode(EscReturn);
            return TEventUse::Stop;
        }
        // A false answer from the menu closes it. The event that closed it is used up, so the
        // choice waits for the next one.
        if (Menu.Visible && !Menu.HandleEvent(event)) {
            Menu.Visible = false;
            SetKeyRepeat(true);
            return TEventUse::Used;
        }
        return TEventUse::Passed;
    }

private:
    TGameDisplay& S;
    TEscMenu& Menu;
};

// While the match is paused, whatever the cause, the screen says so above the battlefield.
class TPausedOverlay : public TOverlay {
public:
    // The notice is rendered once, here, and only blitted afterwards.
    explicit TPausedOverlay(TGameDisplay& screen) : S(screen), Notice(screen.Font.RenderText("Game paused", FontBig, 0))
    {}
    // Under the controls, which say it themselves.
    bool Visible() const override { return S.WorldPaused() && !S.Controls->Visible; }
    void Draw() override
    {
        SDL_Rect at = Place();
        BlitAlpha(Notice.get(), nullptr, S.Display.Screen, &at);
    }
    void Cover(TScreenDamage& damage) const override { damage.Add(Place()); }

private:
    // Centred across, a sixth of the way down: on a screen 600 high it sits at y = 100. Draw and
    // Cover both come here, so they agree after a change of screen size too.
    SDL_Rect Place() const
    {
        const SDL_Surface* screen = S.Display.Screen;
        return SDL_Rect{static_cast<Sint16>((screen->w - Notice->w) / 2), static_cast<Sint16>(screen->h / 6),
                        static_cast<Uint16>(Notice->w), static_cast<Uint16>(Notice->h)};
    }

    TGameDisplay& S;
    SurfacePtr Notice;
};

// Shows the power gauge and carries a charging shot through to its firing. The repeated flag is
// ignored on purpose: each repeated key-down of Return is one more step of the charge.
class TPowerGaugeOverlay : public TOverlay {
public:
    explicit TPowerGaugeOverlay(TGameDisplay& screen) : S(screen), Bar(*screen.PowerBar) {}
    bool Visible() const override { return Shows(S, TMatchPanel::PowerGauge); }
    void Draw() override
    {
        SDL_Rect at = Bar.Rect;
        BlitAlpha(Bar.Surface.get(), nullptr, S.Display.Screen, &at);
    }
    void Cover(TScreenDamage& damage) const override { damage.Add(Bar.Rect); }
    // While a shot charges, every event ends here; Return held charges, Return released fires.
    TEventUse HandleEvent(const SDL_Event& event, bool) override
    {
        if (!S.Charging) return TEventUse::Passed;
        const bool key = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
        // Other keys, the mouse and anything outside a human turn are swallowed without ending the
        // charge.
        if (!S.HumanTurn() || !key || event.key.keysym.sym != SDLK_RETURN) return TEventUse::Used;
        if (event.type == SDL_KEYDOWN) {
            Bar.SetValue(ChargeStep(Bar.Value));
            // Below PowerMax the charge goes on. On reaching it the shot fires by itself, without
            // waiting for the key to be released.
            if (Bar.Value < PowerMax) return TEventUse::Used;
            Bar.SetMark(false);
            S.MapDisplay->Fire(PowerMax, S.Target);
        } else {
            // A released shot sets the bar's mark, while one fired at full power clears it.
            Bar.SetMark(true);
            S.MapDisplay->Fire(Bar.Value, S.Target);
        }
        // Cleared after either way of firing. When a full charge has fired by itself, the later
        // release of Return finds no charge here and cannot fire a second shot.
        S.Charging = false;
        return TEventUse::Used;
    }

private:
    TGameDisplay& S;
    TWidgetProgressBar& Bar;
};

// Shows the info bar together with its minimap and passes the map's terrain changes on to the
// minimap.
class TInfoBarOverlay : public TOverlay {
public:
    explicit TInfoBarOverlay(TGameDisplay& screen) : S(screen), Bar(*screen.InfoBar) {}
    bool Visible() const override { return Shows(S, TMatchPanel::HeadUp); }
    void Draw() override
    {
        TMapDisplay& map = *S.MapDisplay;
        // The flag stays raised while the bar is hidden, so changes made meanwhile reach the
        // minimap at the next draw. In plain mode the minimap is told to rebuild on every draw.
        if (map.TerrainMoved || map.Plain) Bar.Minimap->TerrainChanged();
        Bar.Minimap->Layered = map.Plain;
        map.TerrainMoved = false;
        Bar.Draw();
    }
    void Cover(TScreenDamage& damage) const override
    {
        damage.Add(Bar.CurrentRect());
        // The minimap adds to the covered area only while the bar is expanded.
        if (Bar.Expanded) damage.Add(Bar.Minimap->Extent());
    }
    TEventUse HandleEvent(const SDL_Event& event, bool repeated) override
    {
        if (event.type != SDL_KEYDOWN || event.key.keysym.unicode != 'i') return TEventUse::Passed;
        if (!repeated) Bar.Toggle();
        return TEventUse::Used;
    }

private:
    TGameDisplay& S;
    TInfoBar& Bar;
};

// The minimap is drawn with the info bar but takes only the events that nothing else wanted.
class TMinimapInput : public TInputLayer {
public:
    explicit TMinimapInput(TGameDisplay& screen) : S(screen) {}
    // Uses every event, wanted or not, so it has to stay last in the input order: a layer behind
    // it would get nothing.
    TEventUse HandleEvent(const SDL_Event& event, bool) override
    {
        if (S.GameStates.Current() == StateNormal && S.InfoBar->Expanded) S.InfoBar->Minimap->HandleEvent(event);
        return TEventUse::Used;
    }

private:
    TGameDisplay& S;
};

// Shows the weapon panel beside the info bar and hands a choice made in it to the map display.
class TInventoryOverlay : public TOverlay {
public:
    explicit TInventoryOverlay(TGameDisplay& screen) : S(screen), Panel(*screen.Inventory) {}
    bool Visible() const override { return Shows(S, TMatchPanel::HeadUp) && Panel.State != InvHidden; }
    void Draw() override { Panel.Draw(); }
    void Cover(TScreenDamage& damage) const override { damage.Add(Panel.PanelRect()); }
    // Clicks choose while the panel is away too: every event goes on to the steps after this one. The
    // computer's weapon is its own choice: on its turn the panel takes nothing.
    TEventUse HandleEvent(const SDL_Event& event, bool) override
    {
        if (!S.HumanTurn()) return TEventUse::Passed;
        // The right button opens and closes the panel only when the Scrolling preference is off.
        // The same click then goes on to the panel, which sees it in its new state.
        if (!S.Context.Preferences->Scrolling && IsButtonPress(event, SDL_BUTTON_RIGHT)) Panel.Toggle();
        if (Panel.HandleEvent(event)) S.MapDisplay->SelectWeapon(Panel.Selected);
        return TEventUse::Passed;
    }

private:
    TGameDisplay& S;
    TInventory& Panel;
};

// Draws the cross at the shared target and moves it. The target is in screen pixels, as the mouse
// reports it, and is what the gauge passes on when it fires.
class TTargetCrossOverlay : public TOverlay {
public:
    explicit TTargetCrossOverlay(TGameDisplay& screen) : S(screen) {}
    bool Visible() const override
    {
        return S.HumanTurn() && S.GameStates.Current() == StateNormal && S.AimKind() == AimPoint;
    }
    void Draw() override
    {
        SDL_Surface* screen = S.Display.Screen;
        const Uint32 red = SDL_MapRGB(screen->format, 255, 0, 0);
        SDL_Rect across = Across(), down = Down();
        SDL_FillRect(screen, &across, red);
        SDL_FillRect(screen, &down, red);
    }
    void Cover(TScreenDamage& damage) const override
    {
        damage.Add(Across());
        damage.Add(Down());
    }
    // Shift with an arrow moves the cross by 30 pixels, the mouse carries it.
    TEventUse HandleEvent(const SDL_Event& event, bool) override
    {
        // While a shot charges the target stays where it is, and the event goes on towards the
        // gauge.
        if (S.Charging || !Visible()) return TEventUse::Passed;
        // With Shift held every key-down ends here, also those that move nothing, so the commands
        // behind this layer don't see them.
        if (event.type == SDL_KEYDOWN && (event.key.keysym.mod & KMOD_SHIFT)) {
            switch (event.key.keysym.sym) {
            case SDLK_UP: S.MoveTarget(0, -30); break;
            case SDLK_DOWN: S.MoveTarget(0, 30); break;
            case SDLK_RIGHT: S.MoveTarget(30, 0); break;
            case SDLK_LEFT: S.MoveTarget(-30, 0); break;
            default: break;
            }
            return TEventUse::Used;
        }
        if (event.type != SDL_MOUSEMOTION) return TEventUse::Passed;
        S.Target = Vector(event.motion.x, event.motion.y);
        return TEventUse::Used;
    }

private:
    // Both bars run across the whole screen and are 2 pixels thick. Drawing and damage take them
    // from the same two functions, so the rounding cannot differ between them.
    SDL_Rect Across() const
    {
        return SDL_Rect{0, static_cast<Sint16>(Round(S.Target.Y)), static_cast<Uint16>(S.Display.Screen->w), 2};
    }
    SDL_Rect Down() const
    {
        return SDL_Rect{static_cast<Sint16>(Round(S.Target.X)), 0, 2, static_cast<Uint16>(S.Display.Screen->h)};
    }

    TGameDisplay& S;
};

// Shows the message list in every state of the match, as it has no condition of its own.
class TMessagesOverlay : public TOverlay {
public:
    explicit TMessagesOverlay(TGameDisplay& screen) : S(screen), Messages(*screen.Messages) {}
    bool Visible() const override { return true; }
    void Draw() override { Messages.Draw(S.Display.Screen); }
    void Cover(TScreenDamage& damage) const override
    {
        // The area is as wide as the widest line and as high as all lines together: images of 100
        // x 20 and 140 x 20 give 140 x 40. Missing images are skipped, and an empty list gives an
        // empty rectangle.
        Uint16 width = 0, height = 0;
        for (const SurfacePtr& image : Messages.Images) {
            if (!image) continue;
            width = std::max<Uint16>(width, static_cast<Uint16>(image->w));
            height = static_cast<Uint16>(height + image->h);
        }
        damage.Add(SDL_Rect{static_cast<Sint16>(Messages.X), static_cast<Sint16>(Messages.Y), width, height});
    }

private:
    TGameDisplay& S;
    TMessageList& Messages;
};

// F1 shows the controls over everything; while they show they take every event, and F1 or Escape
// hides them again.
class TControlsOverlay : public TOverlay {
public:
    explicit TControlsOverlay(TGameDisplay& screen) : Controls(*screen.Controls) {}
    bool Visible() const override { return Controls.Visible; }
    void Draw() override { Controls.Draw(); }
    void Cover(TScreenDamage& damage) const override { damage.Add(Controls.Extent()); }
    TEventUse HandleEvent(const SDL_Event& event, bool repeated) override
    {
        const bool key = event.type == SDL_KEYDOWN;
        const bool opens = key && event.key.keysym.sym == SDLK_F1;
        if (!Controls.Visible && !opens) return TEventUse::Passed;
        // Repeats are used up without toggling, so holding F1 doesn't switch the controls on and
        // off.
        if (!repeated && (opens || (key && event.key.keysym.sym == SDLK_ESCAPE))) Controls.Toggle();
        return TEventUse::Used;
    }

private:
    TControlsDisplay& Controls;
};

// Layers owns the object and the caller gets a plain pointer of the full type. The pointer stays
// valid when the vector grows, because only the owning pointers move.
template <class T>
T* Keep(std::vector<std::unique_ptr<TInputLayer>>& layers, TGameDisplay& screen)
{
    auto layer = std::make_unique<T>(screen);
    T* kept = layer.get();
    layers.push_back(std::move(layer));
    return kept;
}
}

// The commands layer is borrowed, not owned, so it must outlive this object.
TMatchOverlays::TMatchOverlays(TGameDisplay& screen, TInputLayer& commands)
{
    auto* menu = Keep<TEscMenuOverlay>(Layers, screen);
    auto* gauge = Keep<TPowerGaugeOverlay>(Layers, screen);
    auto* info = Keep<TInfoBarOverlay>(Layers, screen);
    auto* inventory = Keep<TInventoryOverlay>(Layers, screen);
    auto* cross = Keep<TTargetCrossOverlay>(Layers, screen);
    auto* messages = Keep<TMessagesOverlay>(Layers, screen);
    auto* paused = Keep<TPausedOverlay>(Layers, screen);
    auto* minimap = Keep<TMinimapInput>(Layers, screen);
    auto* controls = Keep<TControlsOverlay>(Layers, screen);
    // From bottom to top: a later entry paints over an earlier one, which puts the controls above
    // everything.
    Drawn = {menu, gauge, info, inventory, cross, messages, paused, controls};
    // The order matters. The inventory can stand before the menu because it passes every event on;
    // the cross must come before the commands to get Shift with an arrow first; the minimap takes
    // what is left.
    Input = {controls, inventory, menu, info, cross, &commands, gauge, minimap};
}

TMatchOverlays::~TMatchOverlays() = default;

void TMatchOverlays::Draw()
{
    for (TOverlay* overlay : Drawn)
        if (overlay->Visible()) overlay->Draw();
}

void TMatchOverlays::Cover(TScreenDamage& damage) const
{
    for (const TOverlay* overlay : Drawn)
        if (overlay->Visible()) overlay->Cover(damage);
}

// Used and Stop both end the walk, and the caller receives whichever it was.
TEventUse TMatchOverlays::HandleEvent(const SDL_Event& event, bool repeated)
{
    for (TInputLayer* layer : Input) {
        const TEventUse use = layer->HandleEvent(event, repeated);
        if (use != TEventUse::Passed) return use;
    }
    return TEventUse::Passed;
}
