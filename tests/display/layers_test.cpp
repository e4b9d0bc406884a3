// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_explosion.h"
#include "u_data_font.h"
#include "u_data_preferences.h"
#include "u_data_surface.h"
#include "u_data_teams.h"
#include "u_explosifs_display.h"
#include "u_explosion_display.h"
#include "u_gifts_display.h"
#include "u_map_moves.h"
#include "u_particles_display.h"
#include "u_physics_data.h"
#include "u_physics_particles.h"
#include "u_projectile_display.h"
#include "u_rope_display.h"
#include "u_test_env.h"
#include "u_vump_display.h"
#include "u_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {
// Layers over a 2000 x 1000 terrain with the camera at the map's top-left corner, so that a map
// point (x, y) shows at screen point (x, y - 47).
struct TLayerRig {
    // Members are built in declaration order whatever the list says: Preferences before Display,
    // and the two surfaces before Camera, which is handed raw pointers to them. Destruction runs
    // the other way, so the surfaces outlive Camera.
    TLayerRig()
        : Display(Preferences), Terrain(CreateSurface(2000, 1000, true)), Background(CreateSurface(2000, 1000, false)),
          Camera(Display, Terrain.get(), Background.get()), Teams(2, 2, 0)
    {
        Camera.SetPosition(false, 0, 0);
        // A black screen lets the tests take any non-zero pixel as something a layer drew.
        SDL_FillRect(Display.Screen, nullptr, 0);
    }
    SDL_Surface* Screen() { return Display.Screen; }
    // Declared first, so it is constructed before the other members and destroyed after them.
    TScratchDir Scratch;
    TPreferences Preferences;
    TDisplay Display;
    TFont Font;
    SurfacePtr Terrain, Background;
    TMoves Camera;
    TTeamsManager Teams;
};
}

// Every weapon's pictures are read once, with the layer: choosing weapons while the data folder is
// gone reads nothing, and each weapon is still held in the Vump's hands.
TEST(VumpLayer, ChoosingAWeaponReadsNoPictureAgain)
{
    TLayerRig rig;
    TVumpDisplay layer(rig.Display, rig.Camera, rig.Teams, rig.Font);
    // The call returns true only if something was there to delete, and it cannot delete a
    // directory that still has entries. The layer is built before this line, so anything it reads
    // from the folder must be read by then.
    ASSERT_TRUE(std::filesystem::remove("data"));
    TVump& v = rig.Teams.GetTeam(0)->Vumps[0];
    // On screen this is (300, 253), well inside the window of pixels that is compared below.
    v.Pos = Vector(300, 300);
    // What the Vump at the current place draws about itself.
    const auto drawn = [&] {
        // Clearing first makes two results comparable: whatever differs comes from the weapon, not
        // from an earlier drawing.
        SDL_FillRect(rig.Screen(), nullptr, 0);
        layer.Draw(v, true);
        std::vector<Uint32> around;
        for (int y = 180; y < 380; ++y)
            for (int x = 220; x < 400; ++x) around.push_back(PixelAt(rig.Screen(), x, y));
        return around;
    };
    // WeaponCount is one past the last weapon, so it stands for nothing in the hands and gives the
    // picture to compare against.
    layer.SetWeapon(WeaponCount);
    const std::vector<Uint32> emptyHanded = drawn();
    // Capture starts after the empty-handed drawing, so the lines checked at the end come from the
    // loop alone.
    TStdoutCapture out;
    for (const TWeaponRow& row : WeaponRows) {
        layer.SetWeapon(row.Id);
        // One differing pixel is enough; a weapon without a picture would give the empty-handed
        // pixels again.
        EXPECT_NE(drawn(), emptyHanded) << row.Label;
    }
    EXPECT_TRUE(out.Lines().empty());
}

// The stored angle is kept within -90 to 90 and ignores the facing; GetAim applies the mirroring
// when asked, so turning a Vump needs no change to Aim.
TEST(VumpLayer, AimIsClampedAndMirroredForAVumpFacingLeft)
{
    TLayerRig rig;
    TVumpDisplay layer(rig.Display, rig.Camera, rig.Teams, rig.Font);
    layer.SetAim(88);
    // 88 + 6 = 94, which is cut to 90.
    layer.AddAim(6);
    EXPECT_EQ(layer.Aim, 90);
    layer.SetAim(-120);
    EXPECT_EQ(layer.Aim, -90);
    TVump v;
    v.Facing = 0;
    layer.SetAim(30);
    // Mirrored as 180 - 30 = 150.
    EXPECT_EQ(layer.GetAim(v), 150);
    layer.SetAim(-90);
    // 180 - (-90) = 270: the mirrored angle is not brought back into the -180 to 180 range, so
    // callers must accept values above 180.
    EXPECT_EQ(layer.GetAim(v), 270);
    v.Facing = 1;
    EXPECT_EQ(layer.GetAim(v), -90);
}

// With an aim of 0 the marker is straight to the right of the hand, so its distance can be read
// along one row of pixels.
TEST(VumpLayer, TheAimMarkerLiesSixtyPixelsFromTheHandAndATumblingVumpHasNone)
{
    TLayerRig rig;
    TVumpDisplay layer(rig.Display, rig.Camera, rig.Teams, rig.Font);
    TVump& v = rig.Teams.GetTeam(0)->Vumps[0];
    v.Pos = Vector(305, 405);
    v.Facing = 1;
    layer.SetAim(0);
    // The picture's corner is 5 pixels left of and above Pos, here (300, 400), and the hand is 8
    // across and 16 down from it. With the shift of 47 the hand shows at (308, 369) and the marker
    // reaches x = 368.
    const int hx = 300 + 8, hy = 400 + 16 - TerrainShift;
    layer.Draw(v, true);
    EXPECT_EQ(PixelAt(rig.Screen(), hx + 60, hy) & 0xFFFFFF, 0xFFFFFFu);
    // The next pixel out is still black, which pins the marker's outer edge to exactly 60 pixels.
    EXPECT_EQ(PixelAt(rig.Screen(), hx + 61, hy) & 0xFFFFFF, 0u);
    SDL_FillRect(rig.Screen(), nullptr, 0);
    // Nothing but the rotation changes before the second drawing, so the missing marker can have
    // no other cause.
    v.Rotation = 30;
    layer.Draw(v, true);
    EXPECT_EQ(PixelAt(rig.Screen(), hx + 60, hy) & 0xFFFFFF, 0u);
}

// The label ages by one with each Draw call, not by the clock. Twenty calls bring DamageAge to 20
// with the amount still set; the twenty-first clears both, leaving the Vump ready for another
// label.
TEST(VumpLayer, DamageLabelsRiseForTwentyOneFrames)
{
    TLayerRig rig;
    TVumpDisplay layer(rig.Display, rig.Camera, rig.Teams, rig.Font);
    TVump& v = rig.Teams.GetTeam(0)->Vumps[0];
    v.Pos = Vector(300, 400);
    v.DamageShown = -100;
    for (int frame = 0; frame < 20; ++frame) layer.Draw(v, false);
    EXPECT_EQ(v.DamageShown, -100);
    EXPECT_EQ(v.DamageAge, 20);
    layer.Draw(v, false);
    EXPECT_EQ(v.DamageShown, 0);
    EXPECT_EQ(v.DamageAge, 0);
}

TEST(VumpLayer, GravesArePaintedIntoTheTerrainAndReported)
{
    TLayerRig rig;
    TVumpDisplay layer(rig.Display, rig.Camera, rig.Teams, rig.Font);
    std::vector<SDL_Rect> changed;
    // The callback collects the rectangles in the order PaintGrave reports them, which the checks
    // on changed[0] and changed[1] rely on.
    layer.TerrainChanged = [&](const SDL_Rect& r) { changed.push_back(r); };
    // The terrain is emptied to alpha 0, so solid pixels found later must come from the grave.
    SDL_FillRect(rig.Terrain.get(), nullptr, SDL_MapRGBA(rig.Terrain->format, 0, 0, 0, 0));
    TVump& v = rig.Teams.GetTeam(1)->Vumps[0];
    v.Pos = Vector(500.4, 300.6);
    layer.PaintGrave(v, rig.Terrain.get());
    // An ASSERT rather than an EXPECT, because the lines below index both entries.
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].x, 495);
    EXPECT_EQ(changed[0].y, 303);
    // The second rectangle starts 11 pixels right of and 25 below the first.
    EXPECT_EQ(changed[1].x, 506);
    EXPECT_EQ(changed[1].y, 328);
    // Alpha is the top byte of a terrain pixel; a pixel counts as solid from 128, half opaque,
    // upwards.
    int solid = 0;
    for (int y = changed[0].y; y < changed[0].y + changed[0].h; ++y)
        for (int x = changed[0].x; x < changed[0].x + changed[0].w; ++x)
            solid += (PixelAt(rig.Terrain.get(), x, y) >> 24) >= 128;
    EXPECT_GT(solid, 0);
}

// A sprite's width is its size times the stage over six: 150 * 3 / 6 = 75 at stage 3, and 125 at
// stage 5, the last one that shows.
TEST(ExplosionLayer, PuffsGrowToFiveSixthsOfTheirSizeAndWaitingPuffsShowNothing)
{
    TLayerRig rig;
    TExplosionDisplay layer(rig.Display, rig.Camera);
    ASSERT_EQ(layer.Frames[3]->w, 96);
    EXPECT_EQ(layer.Sprite(3, 150)->w, 75);
    // A negative stage is a puff still waiting its turn; callers get a null pointer and must check
    // for it.
    EXPECT_EQ(layer.Sprite(-5, 150), nullptr);
    // Stage 0 gives a real surface, not null, though at most one pixel wide.
    EXPECT_LE(layer.Sprite(0, 150)->w, 1);
    // Stage 6 is past the end and gives null, just like a waiting puff.
    EXPECT_EQ(layer.Sprite(6, 150), nullptr);
}

TEST(ExplosifLayer, TheBoxIsDrawnFromItsRoundedCornerFortySevenPixelsHigher)
{
    TLayerRig rig;
    TExplosifsDisplay layer(rig.Display, rig.Camera);
    SDL_Surface* image = layer.Image.get();
    // The layer's own picture is overwritten with one flat colour, so the box's edges can be found
    // exactly, whatever the real picture looks like.
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 10, 200, 30, 255));
    TExplosif box;
    // The two fractions fall on either side of a half: 100.4 becomes 100 and 200.6 becomes 201,
    // which shows at 201 - 47 = 154. Plain truncation would give 153.
    box.Pos = Vector(100.4, 200.6);
    layer.Draw(box);
    EXPECT_EQ(PixelAt(rig.Screen(), 100, 154) & 0xFFFFFF, SDL_MapRGB(rig.Screen()->format, 10, 200, 30) & 0xFFFFFF);
    // The pixels just left of and just above the corner must stay black, so the box cannot start
    // earlier.
    EXPECT_EQ(PixelAt(rig.Screen(), 99, 154) & 0xFFFFFF, 0u);
    EXPECT_EQ(PixelAt(rig.Screen(), 100, 153) & 0xFFFFFF, 0u);
}

TEST(RopeLayer, NodesEveryTenPixelsCarriedAcrossPivots)
{
    TLayerRig rig;
    TRopeDisplay layer(rig.Display, rig.Camera);
    // A one-pixel white node lights a single screen pixel, so the list of lit columns is the list
    // of node positions.
    layer.NodeImage = CreateSurface(1, 1, true);
    SDL_FillRect(layer.NodeImage.get(), nullptr, SDL_MapRGBA(layer.NodeImage->format, 255, 255, 255, 255));
    TVump v;
    // The rope ends 3 pixels right of and 20 below Pos, so this puts its end at (150, 300).
    v.Pos = Vector(150 - 3, 300 - 20);
    TRopeState rope;
    rope.Vump = &v;
    // Two stretches of 25 pixels in one line: from 100 to the pivot at 125, and from there to the
    // Vump's end at 150.
    rope.Nodes.push_back(TRopeNode{100, 300, -90, 25, true});
    rope.Nodes.push_back(TRopeNode{125, 300, -90, 25, true});
    layer.Draw(rope);
    std::vector<int> lit;
    for (int x = 90; x < 160; ++x)
        if ((PixelAt(rig.Screen(), x, 300 - TerrainShift) & 0xFFFFFF) == 0xFFFFFF) lit.push_back(x);
    // The first stretch leaves 5 pixels after the node at 120, so the next node is 5 past the
    // pivot, at 130. Starting afresh at the pivot would light 125, 135 and 145. The rope's end at
    // 150 gets no node.
    EXPECT_EQ(lit, (std::vector<int>{100, 110, 120, 130, 140}));
}

TEST(ProjectileLayer, ALodgedArrowIsAddedToTheGroundWithoutCuttingIntoIt)
{
    TLayerRig rig;
    SDL_Surface* ground = rig.Terrain.get();
    // Opaque ground of one colour shows both kinds of change: a lowered alpha is a hole, a
    // different colour is the arrow.
    SDL_FillRect(ground, nullptr, SDL_MapRGBA(ground->format, 120, 80, 40, 255));
    TProjectileDisplay layer(rig.Display, rig.Camera, ground);
    std::vector<SDL_Rect> changed;
    layer.TerrainChanged = [&](const SDL_Rect& r) { changed.push_back(r); };
    TProjectile arrow(ProjectileBow);
    arrow.Pos = Vector(400, 300);
    arrow.Speed = Vector(300, 400);
    arrow.Stuck = true;
    layer.DrawStuck(arrow);
    ASSERT_EQ(changed.size(), 1u);
    const SDL_Rect r = changed[0];
    // The reported rectangle is centred on the arrow's position, with odd sizes halved downwards.
    EXPECT_EQ(r.x, 400 - r.w / 2);
    EXPECT_EQ(r.y, 300 - r.h / 2);
    int holes = 0, changedPixels = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Uint32 p = PixelAt(ground, x, y);
            // A plain copy of the picture would also copy its transparent pixels and lower the
            // ground's alpha below 255.
            holes += (p >> 24) < 255;
            changedPixels += (p & 0xFFFFFF) != (SDL_MapRGBA(ground->format, 120, 80, 40, 255) & 0xFFFFFF);
        }
    EXPECT_EQ(holes, 0);
    // Without this check, a call that painted nothing would pass the test for holes.
    EXPECT_GT(changedPixels, 0);
}

TEST(GiftsLayer, CratesSitFivePixelsLowerUnderAParachuteCentredAboveThem)
{
    TLayerRig rig;
    TGiftsDisplay layer(rig.Display, rig.Camera);
    // Each picture becomes a flat surface with its own red level, so a screen pixel tells which
    // picture covers it: 10 healing, 20 surprise, 30 parachute.
    auto paint = [](SurfacePtr& image, int w, int h, Uint8 r) {
        image = CreateSurface(w, h, true);
        SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, r, 0, 0, 255));
    };
    paint(layer.HealingImage, 32, 32, 10);
    paint(layer.SurpriseImage, 32, 32, 20);
    paint(layer.ParachuteImage, 48, 48, 30);
    TGift gift;
    // The crate's corner lands at x = 100 and y = 201 - 47 + 5 = 159.
    gift.Pos = Vector(100.4, 200.6);
    layer.Draw(gift);
    auto red = [&](int x, int y) { return (PixelAt(rig.Screen(), x, y) >> 16) & 0xFF; };
    EXPECT_EQ(red(100, 159), 10u);
    // The parachute's bottom row touches the crate's top. It is 48 high, so it covers rows 111 to
    // 158.
    EXPECT_EQ(red(100, 158), 30u);
    // Centred over a 32-wide crate, the 48-wide parachute starts at 100 + 16 - 24 = 92.
    EXPECT_EQ(red(92, 111), 30u);
    EXPECT_EQ(red(91, 111), 0u);
    // Kind 2 picks the surprise picture; the gift as constructed used the healing one and had a
    // parachute.
    gift.Kind = 2;
    gift.Parachute = false;
    SDL_FillRect(rig.Screen(), nullptr, 0);
    layer.Draw(gift);
    EXPECT_EQ(red(100, 159), 20u);
    EXPECT_EQ(red(100, 158), 0u);
}

TEST(ParticlesLayer, FramesAreCentredOnTheParticleAndTheLastFrameIsNeverDrawn)
{
    TLayerRig rig;
    TParticlesDisplay layer(rig.Display, rig.Camera);
    std::vector<SurfacePtr>& frames = layer.SmokeFrames;
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i] = CreateSurface(5, 5, true);
        // Frame i gets a red of 10 * (i + 1), so frame 2 reads as 30. The cast to Uint8 keeps the
        // levels distinct for up to 25 frames.
        SDL_FillRect(frames[i].get(), nullptr,
                     SDL_MapRGBA(frames[i]->format, static_cast<Uint8>(10 * (i + 1)), 0, 0, 255));
    }
    std::list<std::unique_ptr<TParticlesFountain>> fountains;
    fountains.push_back(std::make_unique<TParticlesFountain>(FountainSmoke, Vector(0, 0)));
    TParticle p;
    // The half in 300.5 goes down to 300. A 5 x 5 frame then covers columns 198 to 202 and rows
    // 298 to 302; rounding up to 301 would leave row 298 black.
    p.Pos = Vector(200.4, 300.5);
    p.Frame = 2;
    fountains.front()->Particles.push_back(p);
    layer.Draw(fountains);
    auto red = [&](int x, int y) { return (PixelAt(rig.Screen(), x, y) >> 16) & 0xFF; };
    EXPECT_EQ(red(200, 300 - TerrainShift), 30u);
    EXPECT_EQ(red(198, 298 - TerrainShift), 30u);
    EXPECT_EQ(red(197, 298 - TerrainShift), 0u);
    SDL_FillRect(rig.Screen(), nullptr, 0);
    // A frame number equal to FrameCount draws nothing, though the particle is still in the list.
    fountains.front()->Particles.front().Frame = fountains.front()->FrameCount;
    layer.Draw(fountains);
    EXPECT_EQ(red(200, 300 - TerrainShift), 0u);
}

// A Vump far enough off the screen is not drawn at all; drawing the same Vumps on a screen three times
// as large, with the real screen in its middle, shows what leaving them out must not change.
TEST(VumpLayer, VumpsLeftOutOffTheScreenWouldNotHaveReachedIt)
{
    TLayerRig rig;
    TVumpDisplay layer(rig.Display, rig.Camera, rig.Teams, rig.Font);
    layer.SetWeapon(WeaponBazooka);
    SDL_Surface* screen = rig.Screen();
    const int w = screen->w, h = screen->h;
    // Nine screens in one: the middle one matches the real screen, and the others catch what falls
    // outside it.
    SurfacePtr large = CreateSurface(3 * w, 3 * h, false);
    TVump& v = rig.Teams.GetTeam(0)->Vumps[0];
    int drawnOnScreen = 0, left = 0;
    // The grid runs a whole screen beyond each edge, in steps that put Vumps at many different
    // offsets from the borders.
    for (int y = -h; y < 2 * h; y += 37)
        for (int x = -w; x < 2 * w; x += 41) {
            v.Pos = Vector(x, y);
            // Tilted and upright Vumps alternate along the row, as a rotated picture reaches
            // differently from an upright one.
            v.Rotation = (x / 41) % 3 == 0 ? 40 : 0;
            // A damage label and an emotion are active at each place, since they too can reach the
            // screen when the body does not.
            v.DamageShown = 25;
            v.DamageAge = 3;
            v.Emotion = 1;
            v.EmotionAge = 5;
            const bool current = (y / 37) % 2 == 0;
            SDL_FillRect(screen, nullptr, 0);
            layer.Draw(v, current);
            // Kept to compare the ages: a Vump that is skipped must grow older by the same amount
            // as one that is drawn.
            const TVump afterSmall = v;
            // The first Draw aged both, so they are set back or the second drawing would show a
            // later moment.
            v.DamageAge = 3;
            v.EmotionAge = 5;
            rig.Display.Screen = large.get();
            // The view is written directly because SetPosition would clamp a negative place to 0.
            // At (-w, -h) everything moves right and down by one screen.
            rig.Camera.View.x = static_cast<Sint16>(-w);
            rig.Camera.View.y = static_cast<Sint16>(-h);
            SDL_FillRect(large.get(), nullptr, 0);
            layer.Draw(v, current);
            // Screen and camera go back before the ASSERTs, since a failed one leaves the test at
            // once and frees the large surface.
            rig.Display.Screen = screen;
            rig.Camera.SetPosition(false, 0, 0);
            ASSERT_EQ(afterSmall.DamageAge, v.DamageAge);
            ASSERT_EQ(afterSmall.EmotionAge, v.EmotionAge);
            bool any = false;
            for (int py = 0; py < h; ++py) {
                const auto* seen = static_cast<const uint8_t*>(screen->pixels) + py * screen->pitch;
                // Skips h rows and w pixels of 4 bytes to reach the middle screen. Rows are found
                // through the pitch, which may exceed the width.
                const auto* meant = static_cast<const uint8_t*>(large->pixels) + (py + h) * large->pitch + w * 4;
                ASSERT_EQ(std::memcmp(seen, meant, static_cast<size_t>(w) * 4), 0)
                    << "Vump at " << x << "," << y << ", row " << py;
                // Looking at one pixel in four is enough here, as this only sorts the places into
                // shown and blank.
                for (int px = 0; px < w && !any; px += 4) any = PixelAt(screen, px, py) != 0;
            }
            (any ? drawnOnScreen : left) += 1;
        }
    // Both counts must be large, or the comparison would hold without having met both cases.
    EXPECT_GT(drawnOnScreen, 100);
    EXPECT_GT(left, 100);
}

// One bar serves every Vump; each Vump's bar shows its own health, whatever was drawn before it.
TEST(VumpLayer, EachBarShowsItsOwnVumpsHealth)
{
    TLayerRig rig;
    TVumpDisplay layer(rig.Display, rig.Camera, rig.Teams, rig.Font);
    TVump& v = rig.Teams.GetTeam(0)->Vumps[0];
    v.Pos = Vector(300, 400);
    // Returns the 40 x 6 pixels where the bar lies, with corner (283, 335) for this Vump.
    auto drawn = [&](int32_t health) {
        v.Health = health;
        SDL_FillRect(rig.Screen(), nullptr, 0);
        layer.Draw(v, false);
        std::vector<uint32_t> bar;
        for (int y = 400 - 5 - 13 - TerrainShift; y < 400 - 5 - 13 - TerrainShift + 6; ++y)
            for (int x = 300 - 5 - 12; x < 300 - 5 - 12 + 40; ++x) bar.push_back(PixelAt(rig.Screen(), x, y));
        return bar;
    };
    // The four are drawn from left to right, so the bar goes through 20, 100, 0 and 150 in turn.
    const std::vector<uint32_t> low = drawn(20), full = drawn(100), none = drawn(0), over = drawn(150);
    EXPECT_NE(low, full);
    EXPECT_NE(low, none);
    EXPECT_EQ(over, full) << "health above the top shows a full bar";
    // The order covers a repeat, rises, falls, the empty bar and an overfull one, so a bar that
    // kept something from the previous Vump would differ. A health of 150 is expected to match
    // full.
    for (int32_t health : {100, 20, 20, 0, 100, 150, 20}) {
        const std::vector<uint32_t> again = drawn(health);
        EXPECT_EQ(again, health == 20 ? low : health == 0 ? none : full) << health;
    }
}
