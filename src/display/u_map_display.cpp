// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_map_display.h"

#include "u_data_context.h"
#include "u_data_events.h"
#include "u_data_files.h"
#include "u_data_preferences.h"
#include "u_esc_menu.h"
#include "u_explosifs_display.h"
#include "u_explosion_display.h"
#include "u_gifts_display.h"
#include "u_map_moves.h"
#include "u_message_list.h"
#include "u_particles_display.h"
#include "u_physics.h"
#include "u_physics_projectiles.h"
#include "u_projectile_display.h"
#include "u_rope_display.h"
#include "u_round.h"
#include "u_sound.h"
#include "u_ticks.h"
#include "u_vump_display.h"
#include "u_water_display.h"
#include "u_window.h"

#include <initializer_list>

namespace {
// Runs the match on screen: Draw steps the physics by the time gone by, moves the camera, and
// paints the scene, the moving layers, the front water and the borders in that order. The scene,
// made of background, back water and terrain, is kept between frames, and only changed parts need
// painting again. Terrain changes therefore gather in TerrainChanges until DrawScene uses them up,
// and painted areas are noted in Damage. The camera follows the action unless Manual is set. The
// input methods turn keys and screen positions into camera moves, selections and shots.
constexpr Uint16 CtrlMask = KMOD_CTRL;
// A camera key's press, or each of its repeats, slides the view this far.
constexpr double CameraKeyStep = 100;

bool Overlap(const SDL_Rect& a, const SDL_Rect& b)
{
    // The comparisons are strict, so rectangles that only touch do not overlap: one ending at x =
    // 10 misses one starting there.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Around(int32_t cx, int32_t cy, int32_t reach)
{
    // The centre pixel counts too: a reach of 32 gives a square of 65 by 65.
    return SDL_Rect{static_cast<Sint16>(cx - reach), static_cast<Sint16>(cy - reach),
                    static_cast<Uint16>(2 * reach + 1), static_cast<Uint16>(2 * reach + 1)};
}
}

TMapDisplay::TMapDisplay(TDisplay& display, TContext& context, TFont& font, TNoise& noise, TMessageList& messages,
                         TPhysics& physics, TWeaponsEngines& engines)
    : Display(display), Context(context), Font(font), Noise(noise), Messages(messages),
      BackgroundImage(LoadMapImage(physics.Setup.GameBackground, ConvertOpaque)), Physics(physics),
      Match(physics, engines), TerrainImage(Match.Terrain()), GameStates(Match.GameStates())
{
    // The camera comes first because each display below is given a reference to it.
    Camera = std::make_unique<TMoves>(display, TerrainImage, BackgroundImage.get());
    ProjectileDisplay = std::make_unique<TProjectileDisplay>(display, *Camera, TerrainImage);
    ExplosionDisplay = std::make_unique<TExplosionDisplay>(display, *Camera);
    ExplosifsDisplay = std::make_unique<TExplosifsDisplay>(display, *Camera);
    GiftsDisplay = std::make_unique<TGiftsDisplay>(display, *Camera);
    ParticlesDisplay = std::make_unique<TParticlesDisplay>(display, *Camera);
    WaterDisplay = std::make_unique<TWaterDisplay>(display, *Camera, TerrainImage);
    RopeDisplay = std::make_unique<TRopeDisplay>(display, *Camera);
    VumpDisplay = std::make_unique<TVumpDisplay>(display, *Camera, Match.Teams(), font);
    // All layers share one Damage and one Motion, so what they paint is gathered in one place and
    // they draw from the same noted positions.
    for (TBasicDisplay* layer : std::initializer_list<TBasicDisplay*>{
             ProjectileDisplay.get(), ExplosionDisplay.get(), ExplosifsDisplay.get(), GiftsDisplay.get(),
             ParticlesDisplay.get(), WaterDisplay.get(), RopeDisplay.get(), VumpDisplay.get()}) {
        layer->Damage = &Damage;
        layer->Motion = &Motion;
    }
    VumpDisplay->TerrainChanged = [this](const SDL_Rect& r) { TerrainChanged(r); };
    ProjectileDisplay->TerrainChanged = [this](const SDL_Rect& r) { TerrainChanged(r); };
    // Physics holds a bare pointer to a display owned here, so the destructor has to clear it
    // again.
    Physics.VumpDisplay = VumpDisplay.get();
    if (const TVump* v = Match.CurrentVump()) Camera->CenterOn(false, v->Pos.X, v->Pos.Y);
    MatchOver = false;
    // The clock starts after the images are loaded, so loading time does not turn into steps at
    // the first frame.
    Steps.Start(GameTicks());
    Noise.PlayMusic(0, -1);
}

TMapDisplay::~TMapDisplay()
{
    Noise.StopMusic();
    Physics.VumpDisplay = nullptr;
}

void TMapDisplay::TerrainChanged(const SDL_Rect& r)
{
    // Only records the area, in terrain coordinates; the repaint waits for the next DrawScene,
    // which empties the list.
    TerrainChanges.push_back(r);
    TerrainMoved = true;
}

void TMapDisplay::Draw()
{
    // When the last step ends the match, the frame stops here with nothing painted. Otherwise
    // NoteCarving has to come before DrawScene, or fresh holes would be missing from this frame's
    // repaint, and the borders come last to cover whatever the layers drew outside the background.
    StepWorld();
    if (MatchOver) return;
    FollowAction();
    ShowComputerAim();
    if (Context.Preferences->Scrolling) EdgeScroll();
    NoteCarving();
    DrawScene();
    DrawLayers();
    WaterDisplay->DrawFront(Match.WaterLevel());
    DrawBorders();
}

// A command that came since the last step acts in the next one, whatever the frame rate.
void TMapDisplay::StepWorld()
{
    const int32_t steps = Steps.Advance(GameTicks());
    VumpDisplay->FrameSteps = steps;
    for (int32_t due = steps; due > 0; --due) {
        // Positions are noted before the step changes them. Each note clears the one before, so
        // after several steps only the places before the last one remain for drawing in between. A
        // frame with no step due keeps the earlier notes and only gets a new Fraction.
        NoteMotion();
        if (!Physics.Step()) {
            MatchOver = true;
            return;
        }
        ++StepsRun;
        WaterDisplay->Drift();
        // The two latest focus points are kept so that FollowAction can blend between them as the
        // layers do with positions.
        FocusBefore = FocusNow;
        FocusNow = Match.WeaponFocus();
    }
    Motion.Fraction = Steps.Fraction();
    Camera->Elapse(Steps.Elapsed());
}

void TMapDisplay::NoteMotion()
{
    Motion.Clear();
    TTeamsManager& teams = Match.Teams();
    for (int32_t t = 0; t < teams.NbTeams; ++t)
        for (const TVump& v : teams.GetTeam(t)->Vumps) Motion.Note(v);
    for (const TExplosif& box : Match.Explosifs()) Motion.Note(box);
    for (const auto& gift : Match.Gifts()) Motion.Note(*gift);
    for (const auto& p : Match.Projectiles()) Motion.Note(*p);
}

void TMapDisplay::FollowAction()
{
    TMoves& c = *Camera;
    // Once the player has taken the view, it stays put until a key or a shot clears Manual.
    if (c.Manual) return;
    const TVump* vump = Match.CurrentVump();
    const TGameState state = GameStates.Current();
    // During motion the weapon's focus leads. In the gift state the first gift does, but if there
    // is none the last branch falls back to the current vump.
    if (state == StateMotion || state == StateAfterMotion) {
        const TVector focus = Motion.Between(FocusBefore, FocusNow);
        c.Follow(false, focus.X, focus.Y);
    } else if (state == StateGift && !Match.Gifts().empty()) {
        const TVector at = Motion.At(*Match.Gifts().front());
        c.Follow(true, at.X, at.Y);
    } else if (vump) {
        const TVector at = Motion.At(*vump);
        c.Follow(true, at.X, at.Y);
    }
}

// Shows the computer's aim as it turns. SelectWeapon is called only when the planned weapon
// differs from the one in hand, because every call also adds a message.
void TMapDisplay::ShowComputerAim()
{
    const TTeam* team = Match.CurrentTeam();
    const TComputerAim aim = Match.ComputerAim();
    if (!team || !team->IsAi || !aim.Active) return;
    // Until its plan is made the team's weapon stays in its hand.
    if (aim.Planned && aim.Weapon != VumpDisplay->Weapon) SelectWeapon(aim.Weapon);
    VumpDisplay->SetAim(aim.Angle);
}

void TMapDisplay::EdgeScroll()
{
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    TMoves& c = *Camera;
    // The old corner is kept for comparison: Manual is set only if the mouse really moved the
    // view, so a mouse that causes no scrolling leaves the camera following the action.
    const Sint16 oldX = c.View.x, oldY = c.View.y;
    c.Follow(true, c.View.x + mx, c.View.y + my);
    if (c.View.x != oldX || c.View.y != oldY) c.Manual = true;
}

void TMapDisplay::NoteCarving()
{
    // Blocks noted at the last frame are reported once more, so their ground is repainted in two
    // successive frames: when the block appears and again at the next.
    for (const SDL_Rect& r : PendingErasures) TerrainChanged(r);
    PendingErasures.clear();
    for (const auto& explosion : Match.Explosions()) {
        const TPuff* puff = nullptr;
        // Only a puff at ActFrame changes the ground. For Size 60 the reach is (5 * 60 / 6) / 2 +
        // 52 = 77 pixels around its centre, with whole-number division at each step.
        while (explosion->NextPuff(puff))
            if (puff->Frame == TExplosion::ActFrame)
                TerrainChanged(Around(puff->X, puff->Y, (5 * puff->Size / 6) / 2 + 52));
    }
    for (const auto& p : Match.Projectiles()) {
        if (!p->HitTerrain) continue;
        const TTerrainEffect carving = ProjectileRowOf(p->Kind).OnTerrain;
        // Holes are centred on the projectile, with its position cut to whole pixels, while a
        // block below starts at its rounded top left corner.
        if (carving == TerrainHole) TerrainChanged(Around(Trunc(p->Pos.X), Trunc(p->Pos.Y), 32));
        if (carving == TerrainBlock) {
            const SDL_Rect block{static_cast<Sint16>(Round(p->Pos.X)), static_cast<Sint16>(Round(p->Pos.Y)),
                                 static_cast<Uint16>(p->Width), static_cast<Uint16>(p->Height)};
            TerrainChanged(block);
            PendingErasures.push_back(block);
        }
    }
}

std::vector<SDL_Rect> TMapDisplay::ChangedOnScreen()
{
    std::vector<SDL_Rect> changed;
    const TMoves& c = *Camera;
    // Where the changes lie now, and where they lay on the kept scene when the view has moved since.
    for (const SDL_Rect& r : TerrainChanges)
        for (const SDL_Rect& view : {c.View, LastView})
            changed.push_back(SDL_Rect{static_cast<Sint16>(r.x - view.x + c.TerrainDest.x),
                                       static_cast<Sint16>(r.y - view.y - TerrainShift + c.TerrainDest.y), r.w, r.h});
    // The drifting back strip changes the scene only where solid ground does not hide it.
    const SDL_Rect band = WaterDisplay->BackBand(Match.WaterLevel());
    // When the strip has moved or changed height, both its new and its old place are repainted. If
    // it stands still, the else branch limits the work to the parts of the strip that the terrain
    // leaves open.
    if (band.y != LastBand.y || band.h != LastBand.h) {
        changed.push_back(band);
        changed.push_back(LastBand);
    } else {
        SDL_Surface* screen = Display.Screen;
        SDL_Rect kept{0, 0, 0, 0};
        // The screen's clip is narrowed to the strip for this query and then put back, or later
        // drawing would be cut to the strip.
        SDL_GetClipRect(screen, &kept);
        SDL_Rect clip = band;
        SDL_SetClipRect(screen, &clip);
        SDL_Rect source = TerrainSource();
        const SDL_Rect dest{c.TerrainDest.x, c.TerrainDest.y, 0, 0};
        for (const SDL_Rect& part : Scene.Tiles.Uncovered(TerrainImage, source, screen, dest)) changed.push_back(part);
        SDL_SetClipRect(screen, &kept);
    }
    LastBand = band;
    return changed;
}

SDL_Rect TMapDisplay::TerrainSource() const
{
    // Terrain rows are offset from world rows by TerrainShift: a view at y = 100 reads from row
    // 100 + TerrainShift. BlitAt in the gifts display takes the same amount off.
    return SDL_Rect{Camera->View.x, static_cast<Sint16>(Camera->View.y + TerrainShift), Camera->View.w, Camera->View.h};
}

void TMapDisplay::PaintScene(SDL_Surface* target)
{
    SDL_Rect terrain = TerrainSource();
    SDL_Rect dest{Camera->TerrainDest.x, Camera->TerrainDest.y, 0, 0};
    // Plain mode paints everything from back to front, without help from the tiles.
    if (Plain) {
        PaintUnderTerrain(target);
        SDL_BlitSurface(TerrainImage, &terrain, target, &dest);
        return;
    }
    // A copy, because the loop changes the target's clip. What lies under the terrain is painted
    // only in the uncovered parts; the terrain then goes over the whole former area, so the clip
    // must be restored before that blit.
    const SDL_Rect area = target->clip_rect;
    for (const SDL_Rect& part : Scene.Tiles.Uncovered(TerrainImage, terrain, target, dest)) {
        SDL_Rect clip = part;
        SDL_SetClipRect(target, &clip);
        PaintUnderTerrain(target);
    }
    SDL_Rect clip = area;
    SDL_SetClipRect(target, &clip);
    Scene.Tiles.Blit(TerrainImage, terrain, target, dest);
}

void TMapDisplay::PaintUnderTerrain(SDL_Surface* target)
{
    SDL_Rect source = Camera->GetBackgroundSource();
    SDL_Rect dest = Camera->GetBackgroundDest();
    // The black fill only shows where the background does not reach.
    const bool covered = dest.x == 0 && dest.y == 0 && source.x >= 0 && source.y >= 0 &&
        BackgroundImage->w - source.x >= target->w && BackgroundImage->h - source.y >= target->h;
    // A background that fills the target would hide the black at once, so the fill is skipped
    // then, except in plain mode.
    if (!covered || Plain) SDL_FillRect(target, nullptr, 0);
    SDL_BlitSurface(BackgroundImage.get(), &source, target, &dest);
    // The back water is left out when its strip does not meet the part being painted.
    if (Overlap(WaterDisplay->BackBand(Match.WaterLevel()), target->clip_rect))
        WaterDisplay->DrawBack(Match.WaterLevel(), target);
}

void TMapDisplay::DrawScene()
{
    SDL_Surface* screen = Display.Screen;
    if (Plain) {
        PaintScene(screen);
        // The kept scene was not updated in this frame, so it is dropped rather than reused when
        // plain mode ends.
        Scene.Invalidate();
        Damage.AddAll();
    } else {
        // The tiles must learn of the changes first, since ChangedOnScreen and the painting below
        // both ask them where terrain lies.
        for (const SDL_Rect& r : TerrainChanges) Scene.Tiles.Update(r);
        const TMoves& c = *Camera;
        // Holds what fixes the scene's place on the screen: the surface and its size, the view,
        // and where background and terrain go.
        const TSceneKey key{
            screen,       screen->w, screen->h, c.View.x, c.View.y, c.GetBackgroundSource(), c.GetBackgroundDest(),
            c.TerrainDest};
        // PaintScene fills in what is missing. The second callback tells Compose that a part holds
        // no terrain in either the former or the present placement.
        Scene.Compose(
            screen, key, ChangedOnScreen(), Damage.LastDrawn(), [this](SDL_Surface* target) { PaintScene(target); },
            [this, &key](const SDL_Rect& part, const TSceneKey& before) {
                return NoTerrainIn(part, before) && NoTerrainIn(part, key);
            });
        if (Scene.Whole) Damage.AddAll();
        for (const SDL_Rect& r : Scene.Repainted) Damage.Add(r);
    }
    // The changes are used up now. The view is remembered so that the next frame can also find
    // where its changes lay before a camera move.
    TerrainChanges.clear();
    LastView = Camera->View;
}

// The view's corner comes from the given placement, so an earlier scene can be tested too, but the
// width and height are the camera's present ones.
bool TMapDisplay::NoTerrainIn(const SDL_Rect& part, const TSceneKey& placed)
{
    const SDL_Rect source{placed.ViewX, static_cast<Sint16>(placed.ViewY + TerrainShift), Camera->View.w,
                          Camera->View.h};
    return Scene.Tiles.NothingDrawnIn(TerrainImage, source, placed.TerrainDest, part);
}

// The order decides what covers what: the rope lies lowest, then crates and vumps, then
// projectiles or the aiming arrow, with explosions and particles on top.
void TMapDisplay::DrawLayers()
{
    TTeamsManager& teams = Match.Teams();
    const TRopeState& rope = Match.Rope();
    if (rope.Attached()) RopeDisplay->Draw(rope);
    for (const TExplosif& box : Match.Explosifs()) ExplosifsDisplay->Draw(box);
    for (const auto& gift : Match.Gifts()) GiftsDisplay->Draw(*gift);
    TVump* current = teams.GetCurrentVump();
    for (int32_t t = 0; t < teams.NbTeams; ++t)
        for (TVump& v : teams.GetTeam(t)->Vumps)
            if (!v.Removed && v.Visible) VumpDisplay->Draw(v, &v == current);
    // The arrow shows only in the normal state, with a current vump and no projectile in flight.
    if (!Match.Projectiles().empty())
        ProjectileDisplay->Draw(Match.Projectiles());
    else if (GameStates.Current() == StateNormal && current)
        VumpDisplay->DrawArrow(*current);
    for (const auto& explosion : Match.Explosions()) ExplosionDisplay->Draw(*explosion);
    ParticlesDisplay->Draw(Match.Fountains());
}

void TMapDisplay::DrawBorders()
{
    SDL_Surface* screen = Display.Screen;
    const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
    if (screen->h > BackgroundImage->h) {
        // A screen 1080 high over a background 800 high gets bands of 540 - 400 = 140 pixels at
        // top and bottom.
        const int32_t band = screen->h / 2 - BackgroundImage->h / 2;
        SDL_Rect top{0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(band)};
        SDL_Rect bottom{0, static_cast<Sint16>(screen->h - band), static_cast<Uint16>(screen->w),
                        static_cast<Uint16>(band)};
        SDL_FillRect(screen, &top, black);
        SDL_FillRect(screen, &bottom, black);
        Damage.Add(top);
        Damage.Add(bottom);
    }
    if (screen->w > BackgroundImage->w) {
        const int32_t band = screen->w / 2 - BackgroundImage->w / 2;
        SDL_Rect left{0, 0, static_cast<Uint16>(band), static_cast<Uint16>(screen->h)};
        SDL_Rect right{static_cast<Sint16>(screen->w - band), 0, static_cast<Uint16>(band),
                       static_cast<Uint16>(screen->h)};
        SDL_FillRect(screen, &left, black);
        SDL_FillRect(screen, &right, black);
        Damage.Add(left);
        Damage.Add(right);
    }
}

void TMapDisplay::HandleEvent(const SDL_Event& event, bool repeated)
{
    if (event.type != SDL_KEYDOWN) return;
    const SDLKey key = event.key.keysym.sym;
    const Uint16 mod = static_cast<Uint16>(event.key.keysym.mod);
    TMoves& c = *Camera;
    // Any key pressed with Ctrl ends here with Manual set; only the arrows also slide the view.
    if (mod & CtrlMask) {
        if (key == SDLK_UP)
            c.Slide(0, -CameraKeyStep);
        else if (key == SDLK_DOWN)
            c.Slide(0, CameraKeyStep);
        else if (key == SDLK_RIGHT)
            c.Slide(CameraKeyStep, 0);
        else if (key == SDLK_LEFT)
            c.Slide(-CameraKeyStep, 0);
        c.Manual = true;
        return;
    }
    // Outside the normal state only "c" gives the view back to the action, and no glide starts.
    if (GameStates.Current() != StateNormal) {
        if (key == SDLK_c) c.Manual = false;
        return;
    }
    if (mod & ModifierMask) return;
    // In the normal state any key without a modifier resumes following, not just "c".
    c.Manual = false;
    // The camera glides once per press of "c".
    if (key != SDLK_c || repeated) return;
    if (const TVump* v = Match.CurrentVump()) c.GlideTo(v->Pos.X + v->Width / 2, v->Pos.Y + v->Height / 2);
}

void TMapDisplay::SelectVumpAt(int32_t x, int32_t y)
{
    // Goes from the screen back to terrain coordinates, adding the TerrainShift that drawing takes
    // off.
    const int32_t px = x + Camera->View.x;
    const int32_t py = y + Camera->View.y + TerrainShift;
    const TTeam* team = Match.CurrentTeam();
    if (!team) return;
    for (int32_t j = 0; j < team->NbVumps; ++j) {
        const TVump& v = team->Vumps[j];
        // Removed vumps stay in the list, so they are skipped by hand and j remains the index that
        // SelectVump expects. The first match wins when two stand close together.
        if (v.Removed) continue;
        const SDL_Rect box{static_cast<Sint16>(Round(v.Pos.X)), static_cast<Sint16>(Round(v.Pos.Y)), 16, 50};
        if (PointInRect(px, py, 10, box)) {
            Match.Teams().SelectVump(j);
            return;
        }
    }
}

void TMapDisplay::Fire(int32_t power, TVector mouse)
{
    TShot shot;
    shot.Weapon = VumpDisplay->Weapon;
    // The mouse is a screen position: with the view at (300, 100), a click at (50, 40) aims at
    // (350, 140).
    shot.Target = Vector(Camera->View.x + mouse.X, Camera->View.y + mouse.Y);
    shot.Angle = 0;
    shot.Power = 0;
    shot.Facing = 0;
    const TVump* v = Match.CurrentVump();
    if (v) {
        // Each aim kind fills in only what it uses. With AimNone the target becomes the vump's own
        // position; kinds not listed keep the mouse target with angle and power 0. Without a
        // current vump the shot goes out with those defaults.
        switch (WeaponAimKind(shot.Weapon)) {
        case AimPowered:
            shot.Power = power;
            shot.Angle = VumpDisplay->GetAim(*v);
            break;
        case AimAngle: shot.Angle = VumpDisplay->GetAim(*v); break;
        case AimNone:
            shot.Facing = v->Facing;
            shot.Target = v->Pos;
            break;
        default: break;
        }
    }
    Physics.Fire(shot);
    // Lets the camera follow the shot even if the player had scrolled away.
    Camera->Manual = false;
}

void TMapDisplay::ToggleRope() { Physics.ToggleRope(); }

// The team keeps the weapon it chose, by a player or by the computer, for the start of its next turn.
void TMapDisplay::SelectWeapon(TWeaponId w)
{
    Physics.Callback->SetTeamWeapon(w);
    VumpDisplay->SetWeapon(w);
    Messages.Add(WeaponLabel(w) + " selected");
}
