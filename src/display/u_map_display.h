// SPDX-License-Identifier: GPL-3.0-or-later
// The battlefield compositor. Each frame it runs the physics steps that game time has brought (one per
// 50 ms; none while the match is paused, when game time stands still), moves the camera after the
// action by game time, and draws background, water, terrain and every layer in a fixed order, the
// moving objects and the camera between their last two steps. It also turns the players' map input (camera keys, clicks
// on a Vump, shots, the rope) into calls on the physics driver.
//
// The still scene is kept between frames (TSceneCache): the terrain changes only where a puff, a
// bullet or the krisboul carves it or where a grave or a lodged projectile is painted, and the layers
// of this unit see each of those, so only those rectangles are painted again. Plain draws every frame
// from scratch instead, for comparison.
#pragma once
#include "u_data_vector.h"
#include "u_data_weapons.h"
#include "u_match_view.h"
#include "u_scene_cache.h"
#include "u_screen_damage.h"
#include "u_sdl_handles.h"
#include "u_step_clock.h"
#include "u_step_interpolation.h"

#include <memory>
#include <vector>

class TDisplay;
class TContext;
class TFont;
class TNoise;
class TMessageList;
class TPhysics;
class TWeaponsEngines;
class TGameStateStack;
class TMoves;
class TVumpDisplay;
class TProjectileDisplay;
class TParticlesDisplay;
class TExplosionDisplay;
class TExplosifsDisplay;
class TGiftsDisplay;
class TWaterDisplay;
class TRopeDisplay;

class TMapDisplay {
public:
    TMapDisplay(TDisplay& display, TContext& context, TFont& font, TNoise& noise, TMessageList& messages,
                TPhysics& physics, TWeaponsEngines& engines);
    ~TMapDisplay();
    TMapDisplay(const TMapDisplay&) = delete;
    TMapDisplay& operator=(const TMapDisplay&) = delete;

    // One frame: the steps that game time has brought, then the picture between the last two.
    void Draw();
    // Repeated: a key-down that repeats a press under way (see TEventSource).
    void HandleEvent(const SDL_Event& event, bool repeated = false);
    void SelectVumpAt(int32_t x, int32_t y);
    void Fire(int32_t power, TVector mouse);
    void ToggleRope();
    void SelectWeapon(TWeaponId w);
    // The terrain rectangle (map pixels) changed: paint it again in the next frame.
    void TerrainChanged(const SDL_Rect& r);

    TDisplay& Display;
    TContext& Context;
    TFont& Font;
    TNoise& Noise;
    TMessageList& Messages;
    SurfacePtr BackgroundImage;
    // Commands only: everything the display reads of the match comes through Match.
    TPhysics& Physics;
    TMatchView Match;
    SDL_Surface* TerrainImage;
    TGameStateStack& GameStates;
    std::unique_ptr<TProjectileDisplay> ProjectileDisplay;
    std::unique_ptr<TExplosionDisplay> ExplosionDisplay;
    std::unique_ptr<TExplosifsDisplay> ExplosifsDisplay;
    std::unique_ptr<TGiftsDisplay> GiftsDisplay;
    std::unique_ptr<TParticlesDisplay> ParticlesDisplay;
    std::unique_ptr<TWaterDisplay> WaterDisplay;
    std::unique_ptr<TRopeDisplay> RopeDisplay;
    std::unique_ptr<TVumpDisplay> VumpDisplay;
    std::unique_ptr<TMoves> Camera;
    bool MatchOver = false;
    // Draw every frame from scratch, as the two full blits of the plain path do.
    bool Plain = false;
    // Some terrain changed since the minimap last looked; whoever draws the minimap clears it.
    bool TerrainMoved = false;
    TSceneCache Scene;
    // What this frame changed on the screen, for presenting only that.
    TScreenDamage Damage;
    // Game time into physics steps, and where the objects stood before the last one.
    TStepClock Steps;
    TStepInterpolation Motion;
    // Physics steps run since the match began.
    int64_t StepsRun = 0;

private:
    void StepWorld();
    void NoteMotion();
    void FollowAction();
    void ShowComputerAim();
    void EdgeScroll();
    void DrawScene();
    // The still scene into the target's clip rectangle: the background and back water strip where the
    // terrain leaves them showing, then the terrain.
    void PaintScene(SDL_Surface* target);
    void PaintUnderTerrain(SDL_Surface* target);
    void DrawLayers();
    void DrawBorders();
    void NoteCarving();
    std::vector<SDL_Rect> ChangedOnScreen();
    // The part of the terrain image that the view shows.
    SDL_Rect TerrainSource() const;
    // No terrain pixel lands in this screen part with the still scene placed by the key.
    bool NoTerrainIn(const SDL_Rect& part, const TSceneKey& placed);
    std::vector<SDL_Rect> TerrainChanges;
    std::vector<SDL_Rect> PendingErasures;
    SDL_Rect LastBand{0, 0, 0, 0};
    // The weapon's focus before the last step and after it.
    TVector FocusBefore{0, 0};
    TVector FocusNow{0, 0};
    // The view the kept scene was last composed for.
    SDL_Rect LastView{0, 0, 0, 0};
};
