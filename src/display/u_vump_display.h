// SPDX-License-Identifier: GPL-3.0-or-later
// The Vumps on the battlefield: body in the team's colours, legs in the walking frame, the current
// Vump's weapon turned to the aim, the aim marker, flag and health above each Vump, rising damage
// numbers, thought bubbles, the bobbing arrow over the current Vump, and tumbling Vumps turned whole.
// It also holds the match's aim angle and selected weapon, and paints graves into the terrain for
// the physics driver, reporting where it painted so that the compositor redraws that part.
#pragma once
#include "u_basic_display.h"
#include "u_data_weapons.h"
#include "u_physics_engines.h"
#include "u_sdl_handles.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class TFont;
class TTeamsManager;
class TVump;
class TWidgetProgressBar;

class TVumpDisplay : public TBasicDisplay, public TVumpLayer {
public:
    TVumpDisplay(TDisplay& display, TMoves& camera, TTeamsManager& teams, TFont& font);
    ~TVumpDisplay() override;

    void SetWeapon(TWeaponId w);
    double GetAim(const TVump& vump) const override;
    void SetAim(double a);
    void AddAim(double d);
    void Draw(TVump& vump, bool isCurrent);
    void DrawArrow(const TVump& vump);
    void PaintGrave(const TVump& vump, SDL_Surface* terrain) override;
    // The screen point of a map point: the terrain's vertical shift, then the camera.
    SDL_Rect ScreenPoint(int32_t x, int32_t y) const;

    TTeamsManager& Teams;
    TFont& Font;
    SurfacePtr Canvas;
    SurfacePtr Arrow;
    SurfacePtr Legs;
    SurfacePtr NoWeaponLeft;
    SurfacePtr NoWeaponRight;
    // Every weapon's two held pictures, loaded once from the rows, and those of the selected weapon.
    std::vector<SurfacePtr> HeldLeft;
    std::vector<SurfacePtr> HeldRight;
    SDL_Surface* WeaponLeft = nullptr;
    SDL_Surface* WeaponRight = nullptr;
    SurfacePtr Grave;
    std::vector<SurfacePtr> Bodies;
    SurfacePtr Bubble;
    SurfacePtr IdeaImage;
    SurfacePtr TelepodImage;
    double Aim = 0;
    TWeaponId Weapon = WeaponBazooka;
    std::unique_ptr<TWidgetProgressBar> HealthBar;
    // Told of every rectangle of the terrain that a grave changed.
    std::function<void(const SDL_Rect&)> TerrainChanged;
    // The physics steps that the frame being drawn brought.
    int32_t FrameSteps = 1;

private:
    // Body, weapon and legs either straight onto the screen or into the rotation canvas.
    void DrawFigure(const TVump& vump, bool isCurrent, int32_t fx, int32_t fy);
    void DrawTurned(const TVump& vump, bool isCurrent, int32_t fx, int32_t fy);
    void DrawAimMarker(const TVump& vump, int32_t hx, int32_t hy);
    void DrawDamage(TVump& vump, int32_t fx, int32_t fy);
    void DrawBubble(TVump& vump, int32_t fx, int32_t fy);
    // The clocks of the damage label and the bubble, which run by physics steps whether or not they are
    // seen.
    void AgeDamage(TVump& vump) const;
    void AgeBubble(TVump& vump) const;
    // Nothing the Vump with this corner draws can reach the screen.
    bool OffScreen(int32_t fx, int32_t fy) const;
    SDL_Surface* HeldPicture(const TVump& vump, bool isCurrent, SurfacePtr& turned) const;
    // The unturned figure of a tumbling Vump in the canvas; one per look for the Vumps that are not
    // current (theirs depends only on team, facing and walking frame), composed afresh for the current one.
    SDL_Surface* Figure(const TVump& vump, bool isCurrent);
    void ComposeFigure(SDL_Surface* canvas, const TVump& vump, bool isCurrent);
    SDL_Surface* DamageLabel(const std::string& text);
    void PaintInto(SDL_Surface* image, SDL_Surface* terrain, int32_t x, int32_t y);

    std::map<std::tuple<int32_t, uint8_t, int32_t>, SurfacePtr> Figures;
    // The rendered damage numbers: a blast shows the same few on many Vumps for 21 frames.
    std::map<std::string, SurfacePtr> Labels;
};
