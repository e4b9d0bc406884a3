// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_vump_display.h"

#include "u_data_blitlayer.h"
#include "u_data_files.h"
#include "u_data_font.h"
#include "u_data_surface.h"
#include "u_data_teams.h"
#include "u_map_moves.h"
#include "u_round.h"
#include "u_step_interpolation.h"
#include "u_ticks.h"
#include "u_widgets_progress_bar.h"
#include "u_window.h"

#include <SDL/SDL_rotozoom.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {
// The sheet holds the left-facing picture in its left half and the right-facing one in its right
// half. A sheet 32 pixels wide gives x 16 and width 16 for any facing but 0; an odd width loses
// its last column to the integer division.
SDL_Rect Half(SDL_Surface* sheet, uint8_t facing)
{
    const int32_t w = sheet->w / 2;
    return SDL_Rect{static_cast<Sint16>(facing ? w : 0), 0, static_cast<Uint16>(w), static_cast<Uint16>(sheet->h)};
}

// Facing picks the column and the walking frame the row: frame 2 facing right is the part at (16,
// 48), 16 by 24 pixels.
SDL_Rect LegsFrame(const TVump& vump)
{
    return SDL_Rect{static_cast<Sint16>(vump.Facing ? 16 : 0), static_cast<Sint16>(24 * vump.WalkFrame), 16, 24};
}

// Used where the target is not the screen: the figure canvases and the terrain. The position is in
// the target's own pixels, so neither camera nor terrain shift applies.
void Layer(SDL_Surface* src, const SDL_Rect* part, SDL_Surface* dst, int32_t x, int32_t y)
{
    const SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    BlitLayer(src, part, dst, &at);
}
}

TVumpDisplay::TVumpDisplay(TDisplay& display, TMoves& camera, TTeamsManager& teams, TFont& font)
    : TBasicDisplay(display, camera), Teams(teams), Font(font)
{
    Arrow = LoadGameImage("big-arrow.png");
    Legs = LoadGameImage("vump-legs.png");
    Canvas = LoadGameImage("vump-base.png");
    NoWeaponLeft = LoadGameImage("weapons-nothing-left.png");
    NoWeaponRight = LoadGameImage("weapons-nothing-right.png");
    Grave = LoadGameImage("vump-dead.png");
    // The position in Bodies is the team number, by which the figure drawing looks it up after
    // checking it against the vector's size.
    for (int32_t t = 0; t < teams.NbTeams; ++t)
        Bodies.push_back(LoadGameImage("vump-bellyhead-" + std::to_string(t) + ".png"));
    Bubble = LoadGameImage("bubble.png");
    IdeaImage = LoadGameImage("emotivump-idea.png");
    TelepodImage = LoadGameImage("emotivump-telepod.png");
    // Pushing in identifier order makes the index the weapon identifier, on which SetWeapon
    // relies.
    for (int32_t w = 0; w < WeaponCount; ++w) {
        HeldLeft.push_back(LoadWeaponImage(static_cast<TWeaponId>(w), false));
        HeldRight.push_back(LoadWeaponImage(static_cast<TWeaponId>(w), true));
    }
    // Must come after the loop above and the two empty-hand pictures, since it takes plain
    // pointers to those surfaces and OffScreen reads both without a null check.
    SetWeapon(WeaponBazooka);
    HealthBar = std::make_unique<TWidgetProgressBar>(0, 100, 40, 6, 1, true);
    HealthBar->BackColour = SDL_MapRGB(HealthBar->Surface->format, 0, 0, 0);
    Aim = 0;
}

// Defined here because the header only declares TWidgetProgressBar, and the unique_ptr needs the
// complete type to delete it.
TVumpDisplay::~TVumpDisplay() = default;

// An identifier outside the catalogue holds nothing, as a weapon whose pictures are missing.
void TVumpDisplay::SetWeapon(TWeaponId w)
{
    Weapon = w;
    // The pointers set below are borrowed from the vectors and the empty-hand pictures, so those
    // must outlive their selection.
    const bool known = w < WeaponCount;
    WeaponLeft = known ? HeldLeft[w].get() : NoWeaponLeft.get();
    WeaponRight = known ? HeldRight[w].get() : NoWeaponRight.get();
}

// Aim is kept relative to the facing and mirrored only here: 30 stays 30 facing right and becomes
// 150 facing left, so turning round keeps the elevation.
double TVumpDisplay::GetAim(const TVump& vump) const { return vump.Facing == 1 ? Aim : 180 - Aim; }

// In degrees, from straight down at -90 to straight up at 90.
void TVumpDisplay::SetAim(double a) { Aim = std::clamp(a, -90.0, 90.0); }

// Goes through SetAim, so a step past the end stops there: 85 plus 10 gives 90.
void TVumpDisplay::AddAim(double d) { SetAim(Aim + d); }

SDL_Rect TVumpDisplay::ScreenPoint(int32_t x, int32_t y) const
{
    SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y - TerrainShift), 0, 0};
    Camera.WorldToScreen(r, true, true);
    return r;
}

bool TVumpDisplay::OffScreen(int32_t fx, int32_t fy) const
{
    // Everything a Vump draws lies within this reach of its corner: the flag and the bar above it, the
    // held weapon turned about the hand, the aim marker 60 pixels out, the whole figure turned, the
    // damage label rising and the bubble. The corner is a 16-bit screen point like the drawing's own;
    // near the end of that range the drawing wraps about, so it is never left out there.
    int32_t reach = 160 + Canvas->w + Canvas->h + Bubble->w + Bubble->h;
    // Both facings are counted, so the reach does not depend on which way the Vump looks.
    for (const SDL_Surface* s : {WeaponLeft, WeaponRight, NoWeaponLeft.get(), NoWeaponRight.get()})
        reach += std::max(s->w, s->h);
    const SDL_Rect corner = ScreenPoint(fx, fy);
    if (corner.x - reach <= INT16_MIN || corner.x + reach >= INT16_MAX || corner.y - reach <= INT16_MIN ||
        corner.y + reach >= INT16_MAX)
        return false;
    const SDL_Surface* screen = Display.Screen;
    // With a reach of 400 and a screen 800 wide, a corner at x -400 is still drawn and one at -401
    // is not; on the right the cut begins at 1200.
    return corner.x + reach < 0 || corner.y + reach < 0 || corner.x - reach >= screen->w ||
        corner.y - reach >= screen->h;
}

// Draws from back to front: flag, health bar, figure, damage number, bubble. It also advances the
// label clocks in the Vump, so a second call for the same frame would age them twice.
void TVumpDisplay::Draw(TVump& vump, bool isCurrent)
{
    const TVector pos = Where(vump);
    const int32_t fx = Round(pos.X - 5);
    const int32_t fy = Round(pos.Y - 5);
    // Far off the screen only the labels' clocks run.
    if (OffScreen(fx, fy)) {
        // DrawDamage and DrawBubble age their labels themselves; this early return takes over that
        // duty, so each clock advances once per call on either path.
        AgeDamage(vump);
        AgeBubble(vump);
        return;
    }
    TTeam* team = Teams.GetTeam(vump.Id.Team);
    if (team) {
        SDL_Surface* flag = team->SmallFlag.get();
        const SDL_Rect at = ScreenPoint(fx - 10, fy - 7);
        SDL_Rect frame{at.x, at.y, static_cast<Uint16>(flag->w), static_cast<Uint16>(flag->h)};
        // The rectangle grown by one pixel becomes a black border once the flag is drawn over its
        // middle, so the fill has to come first.
        InflateRect(frame, 1);
        Fill(frame, 0xFF000000);
        Blit(flag, nullptr, at.x, at.y);
    }
    // One bar serves every Vump: it is drawn again only for another health than the last one's.
    if (std::clamp(vump.Health, 0, HealthBar->Max) != HealthBar->Value) HealthBar->SetValue(vump.Health);
    const SDL_Rect bar = ScreenPoint(fx - 12, fy - 13);
    Blit(HealthBar->Surface.get(), nullptr, bar.x, bar.y);
    // An upright figure goes piece by piece onto the screen; any other rotation needs the pieces
    // joined first, so that they turn as one picture.
    if (vump.Rotation == 0)
        DrawFigure(vump, isCurrent, fx, fy);
    else
        DrawTurned(vump, isCurrent, fx, fy);
    DrawDamage(vump, fx, fy);
    DrawBubble(vump, fx, fy);
}

// The result is either borrowed from the members or owned by turned, so the caller must keep
// turned alive until it has drawn the picture.
SDL_Surface* TVumpDisplay::HeldPicture(const TVump& vump, bool isCurrent, SurfacePtr& turned) const
{
    if (!isCurrent) return vump.Facing ? NoWeaponRight.get() : NoWeaponLeft.get();
    SDL_Surface* picture = vump.Facing ? WeaponRight : WeaponLeft;
    // A picture without pixels has nothing to turn, so the hand is shown empty.
    if (picture->w == 0 || picture->h == 0) return vump.Facing ? NoWeaponRight.get() : NoWeaponLeft.get();
    // A positive angle turns counter-clockwise, which raises a barrel pointing right but lowers
    // one pointing left. The left picture therefore takes the opposite sign: an aim of 30 turns it
    // by -30.
    turned.reset(rotozoomSurface(picture, vump.Facing ? Aim : -Aim, 1, SMOOTHING_ON));
    return turned.get();
}

void TVumpDisplay::DrawFigure(const TVump& vump, bool isCurrent, int32_t fx, int32_t fy)
{
    // A team number without a body picture leaves out the body only; weapon and legs are still
    // drawn.
    SDL_Surface* body =
        vump.Id.Team >= 0 && vump.Id.Team < static_cast<int32_t>(Bodies.size()) ? Bodies[vump.Id.Team].get() : nullptr;
    const SDL_Rect corner = ScreenPoint(fx, fy);
    if (body) {
        const SDL_Rect half = Half(body, vump.Facing);
        Blit(body, &half, corner.x, corner.y);
    }
    SurfacePtr turned;
    SDL_Surface* held = HeldPicture(vump, isCurrent, turned);
    const SDL_Rect hand = ScreenPoint(fx + 8, fy + 16);
    // Turning changes the picture's size, so it is centred on the hand by its present size: 40 by
    // 20 pixels start 20 left of and 10 above the hand.
    Blit(held, nullptr, hand.x - held->w / 2, hand.y - held->h / 2);
    const TAimKind kind = WeaponAimKind(Weapon);
    if (isCurrent && (kind == AimPowered || kind == AimAngle)) DrawAimMarker(vump, hand.x, hand.y);
    // The legs come last and cover whatever part of the weapon hangs over them.
    const SDL_Rect legs = LegsFrame(vump);
    const SDL_Rect legsAt = ScreenPoint(fx, fy + 26);
    Blit(Legs.get(), &legs, legsAt.x, legsAt.y);
}

// Repeats DrawFigure's layout about the canvas centre, which stands for the point (fx + 8, fy +
// 25). The hand at fy + 16 thus becomes cy - 9 and the legs at fy + 26 become cy + 1. An offset
// changed in one method must change in the other, or the figure jumps when it starts to tumble.
// The aim marker is left out.
void TVumpDisplay::ComposeFigure(SDL_Surface* canvas, const TVump& vump, bool isCurrent)
{
    const int32_t cx = canvas->w / 2;
    const int32_t cy = canvas->h / 2;
    // The canvas still holds an earlier figure, which would show through wherever the new one is
    // transparent.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    if (vump.Id.Team >= 0 && vump.Id.Team < static_cast<int32_t>(Bodies.size())) {
        SDL_Surface* body = Bodies[vump.Id.Team].get();
        const SDL_Rect half = Half(body, vump.Facing);
        Layer(body, &half, canvas, cx - 8, cy - 25);
    }
    SurfacePtr turnedWeapon;
    SDL_Surface* held = HeldPicture(vump, isCurrent, turnedWeapon);
    Layer(held, nullptr, canvas, cx - held->w / 2, cy - 9 - held->h / 2);
    const SDL_Rect legs = LegsFrame(vump);
    Layer(Legs.get(), &legs, canvas, cx - 8, cy + 1);
}

SDL_Surface* TVumpDisplay::Figure(const TVump& vump, bool isCurrent)
{
    if (isCurrent) {
        // Aim and weapon are not part of the cache key below, so this figure cannot be shared. The
        // next current figure overwrites it.
        ComposeFigure(Canvas.get(), vump, true);
        return Canvas.get();
    }
    SurfacePtr& figure = Figures[{vump.Id.Team, vump.Facing, vump.WalkFrame}];
    if (!figure) {
        // The canvas's own layout and flags, so that turning it gives the very same pixels.
        figure.reset(SDL_ConvertSurface(Canvas.get(), Canvas->format, Canvas->flags));
        // The empty entry stays in the map, so the next call tries the copy again.
        if (!figure) return nullptr;
        ComposeFigure(figure.get(), vump, false);
    }
    return figure.get();
}

void TVumpDisplay::DrawTurned(const TVump& vump, bool isCurrent, int32_t fx, int32_t fy)
{
    SDL_Surface* figure = Figure(vump, isCurrent);
    if (!figure) return;
    // The turned surface is a new one of another size, freed at the end of this call.
    SurfacePtr turned(rotozoomSurface(figure, vump.Rotation, 1, SMOOTHING_ON));
    if (!turned) return;
    // The same point that ComposeFigure puts at the canvas centre; centring the turned surface on
    // it makes the Vump tumble about its middle.
    const SDL_Rect centre = ScreenPoint(fx + 8, fy + 25);
    Blit(turned.get(), nullptr, centre.x - turned->w / 2, centre.y - turned->h / 2);
}

void TVumpDisplay::DrawAimMarker(const TVump& vump, int32_t hx, int32_t hy)
{
    // Negated because screen rows grow downwards. An aim of 30 puts the marker 52 pixels to the
    // side of the hand and 30 above it, on the right or the left as GetAim mirrors it.
    const double r = -GetAim(vump) * Pi / 180;
    const int32_t x = hx + Round(60 * std::cos(r));
    const int32_t y = hy + Round(60 * std::sin(r));
    SDL_Rect dot{static_cast<Sint16>(x - 1), static_cast<Sint16>(y - 1), 3, 3};
    Fill(dot, 0);
    SDL_Rect centre{static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
    Fill(centre, 0xFFFFFFFF);
}

void TVumpDisplay::DrawDamage(TVump& vump, int32_t fx, int32_t fy)
{
    if (vump.DamageShown == 0) return;
    // Positive values are lost health: 12 reads "-12", while -15 reads "+15", its own minus sign
    // removed first.
    const std::string text = vump.DamageShown > 0 ? "-" + std::to_string(vump.DamageShown)
                                                  : "+" + std::to_string(std::abs(vump.DamageShown));
    // The label rises 2 pixels a step, drawn between steps as the Vump is.
    const double age = vump.DamageAge + (Motion ? Motion->Fraction : 0);
    // At age 3 and half way to the next step the label stands 7 pixels above its start.
    const SDL_Rect at = ScreenPoint(fx, fy - 20 - Round(2 * age));
    Blit(DamageLabel(text), nullptr, at.x, at.y);
    // Ageing after drawing lets a new label appear once at its starting height.
    AgeDamage(vump);
}

SDL_Surface* TVumpDisplay::DamageLabel(const std::string& text)
{
    // Health ranges over a few hundred values, so the labels stay few; the bound only guards memory.
    if (Labels.size() > 1000) Labels.clear();
    // A new text first gets an empty entry, filled just below. The map keeps the surface, so the
    // returned pointer holds only until the map is next cleared.
    SurfacePtr& label = Labels[text];
    if (!label) label = Font.RenderText(text, FontSmall, 0);
    return label.get();
}

void TVumpDisplay::AgeDamage(TVump& vump) const
{
    if (vump.DamageShown == 0) return;
    // A frame that brought three steps ages the label by three, so its life does not depend on the
    // frame rate.
    vump.DamageAge += FrameSteps;
    // At one step a frame the label is drawn at ages 0 to 20. Clearing the age as well lets the
    // next label start from the bottom.
    if (vump.DamageAge > 20) {
        vump.DamageShown = 0;
        vump.DamageAge = 0;
    }
}

void TVumpDisplay::DrawBubble(TVump& vump, int32_t fx, int32_t fy)
{
    // Only emotions 1 and 4 have a picture; others draw no bubble and do not age.
    SDL_Surface* emotion = vump.Emotion == 1 ? IdeaImage.get() : vump.Emotion == 4 ? TelepodImage.get() : nullptr;
    if (!emotion) return;
    // The bubble's lower right corner touches the Vump's upper left one.
    const SDL_Rect at = ScreenPoint(fx - Bubble->w, fy - Bubble->h);
    Blit(Bubble.get(), nullptr, at.x, at.y);
    Blit(emotion, nullptr, at.x + Bubble->w / 2 - emotion->w / 2, at.y + Bubble->h / 2 - emotion->h / 2);
    AgeBubble(vump);
}

void TVumpDisplay::AgeBubble(TVump& vump) const
{
    // Needed here too, since Draw calls this for Vumps off the screen without DrawBubble's check.
    if (vump.Emotion != 1 && vump.Emotion != 4) return;
    vump.EmotionAge += FrameSteps;
    if (vump.EmotionAge > 30) {
        vump.Emotion = 0;
        vump.EmotionAge = 0;
    }
}

void TVumpDisplay::DrawArrow(const TVump& vump)
{
    const TVector pos = Where(vump);
    const int32_t fx = Round(pos.X - 5);
    const int32_t fy = Round(pos.Y - 5);
    // Runs by the clock and not by physics steps, so the arrow keeps bobbing by up to 10 pixels
    // either way; a full swing takes about 1414 ticks.
    const int32_t bob = Round(10 * std::sin(Ticks() / 225.0));
    const SDL_Rect at = ScreenPoint(fx + 8 - Arrow->w / 2, fy + 16 - Arrow->h - 60 + bob);
    Blit(Arrow.get(), nullptr, at.x, at.y);
}

// The report follows the painting, so the listener already finds the new pixels. The rectangle is
// the whole image in terrain pixels, not cut to the terrain's edges.
void TVumpDisplay::PaintInto(SDL_Surface* image, SDL_Surface* terrain, int32_t x, int32_t y)
{
    Layer(image, nullptr, terrain, x, y);
    if (TerrainChanged)
        TerrainChanged(SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(image->w),
                                static_cast<Uint16>(image->h)});
}

void TVumpDisplay::PaintGrave(const TVump& vump, SDL_Surface* terrain)
{
    // Takes the Vump's own position without ScreenPoint, as the grave becomes part of the terrain
    // and must not depend on the camera.
    PaintInto(Grave.get(), terrain, Round(vump.Pos.X - 5), Round(vump.Pos.Y - 5 + 7));
    if (TTeam* team = Teams.GetTeam(vump.Id.Team))
        PaintInto(team->SmallFlag.get(), terrain, Round(vump.Pos.X - 5 + 11), Round(vump.Pos.Y - 5 + 25 + 7));
}
