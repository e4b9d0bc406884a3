// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_engines.h"
#include "u_data_context.h"
#include "u_data_font.h"
#include "u_data_surface.h"
#include "u_game_display.h"
#include "u_map_display.h"
#include "u_map_moves.h"
#include "u_physics.h"
#include "u_random.h"
#include "u_screen_damage.h"
#include "u_sound.h"
#include "u_test_env.h"
#include "u_test_png.h"
#include "u_ticks.h"
#include "u_vump_display.h"
#include "u_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {
uint64_t Hash(SDL_Surface* s)
{
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int i = 0; i < s->w * 4; ++i) h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

// Every turn the current Vump walks, turns its aim and fires a weapon that digs, erases, sticks or
// raises the water; between turns the camera follows crates and shots.
void Play(TGameDisplay& game, int& frame, int& turn)
{
    if (game.GameStates.Current() != StateNormal || game.Physics->NewTurn) {
        frame = 0;
        return;
    }
    ++frame;
    if (frame < 6) {
        game.Physics->Move(1, turn % 2);
    } else if (frame < 10) {
        game.MapDisplay->VumpDisplay->AddAim(turn % 3 == 0 ? -6 : 6);
    } else {
        static const TWeaponId weapons[] = {WeaponBazooka,  WeaponGun,        WeaponBow,
                                            WeaponKrisboul, WeaponRisingTide, WeaponGrenade};
        const TWeaponId w = weapons[turn % 6];
        game.MapDisplay->SelectWeapon(w);
        game.MapDisplay->Fire(1000 + 200 * (turn % 5), Vector(200 + 100 * (turn % 5), 300));
        ++turn;
        frame = 0;
    }
}

// The hash of every presented frame of a scripted match; for the kept-scene path also whether the
// window, updated only where the frame said it changed, equals the screen.
std::vector<uint64_t> RunMatch(const std::string& map, int frames, bool plain, int& windowMismatches,
                               const std::string& background = "back_day.png", int* keptMoves = nullptr)
{
    WriteFile("config.txt",
              "resolution:800 x 600\r\nnb_teams:3\r\nnb_vumps:3\r\nnb_ai:0\r\nnb_explosifs:6\r\n"
              "active_music:False\r\nactive_sounds:False\r\nscrolling:False\r\ngame_map:" +
                  map + "\r\ngame_background:" + background + "\r\n");
    RandomSeed(7);
    DriveTicks(5000);
    TContext context;
    TDisplay display(*context.Preferences);
    TFont font;
    TNoise noise(*context.Preferences);
    TGameDisplay game(display, context, font, noise, std::make_unique<TAiEngines>());
    game.MapDisplay->Plain = plain;
    SurfacePtr window = CreateSurface(display.Screen->w, display.Screen->h, false);
    std::vector<uint64_t> hashes;
    int frame = 0, turn = 0;
    SDL_Rect view = game.MapDisplay->Camera->View;
    for (int f = 0; f < frames && !game.MapDisplay->MatchOver; ++f) {
        Play(game, frame, turn);
        game.GameStates.Update();
        game.ComposeFrame();
        if (game.MapDisplay->MatchOver) break;
        game.Present();
        hashes.push_back(Hash(display.Screen));
        const TScreenDamage& damage = game.MapDisplay->Damage;
        if (damage.SentAll) SDL_BlitSurface(display.Screen, nullptr, window.get(), nullptr);
        for (SDL_Rect r : damage.Sent) {
            SDL_Rect at = r;
            SDL_BlitSurface(display.Screen, &r, window.get(), &at);
        }
        if (!plain && Hash(window.get()) != hashes.back()) ++windowMismatches;
        const SDL_Rect now = game.MapDisplay->Camera->View;
        if (keptMoves && (now.x != view.x || now.y != view.y) && !damage.SentAll) ++*keptMoves;
        view = now;
        AdvanceTicks(50);
    }
    ReleaseTicks();
    return hashes;
}

// The first differing frame of the two paths (the frame count when none differs), and the frames whose
// partially presented window differs from the screen.
void Compare(const std::string& map, int frames, size_t minimum, const std::string& background = "back_day.png",
             int* keptMoves = nullptr)
{
    int ignored = 0, mismatches = 0;
    const std::vector<uint64_t> plain = RunMatch(map, frames, true, ignored, background);
    const std::vector<uint64_t> kept = RunMatch(map, frames, false, mismatches, background, keptMoves);
    ASSERT_EQ(plain.size(), kept.size());
    ASSERT_GT(plain.size(), minimum);
    size_t first = plain.size();
    for (size_t i = 0; i < plain.size(); ++i)
        if (plain[i] != kept[i]) {
            first = i;
            break;
        }
    EXPECT_EQ(first, plain.size()) << "first differing frame";
    EXPECT_EQ(mismatches, 0);
}

// Inside a scratch folder, a data folder that links every part of the real one (at the path) but the
// maps, of which it links the stock terrain and sky only.
void LinkDataButMaps(const std::string& data)
{
    std::filesystem::create_directories("data/maps");
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename() != "maps")
            std::filesystem::create_directory_symlink(std::filesystem::canonical(entry.path()),
                                                      "data" / entry.path().filename());
    std::filesystem::create_symlink(std::filesystem::canonical(data + "/maps/fore_basic.png"),
                                    "data/maps/fore_basic.png");
    std::filesystem::create_symlink(std::filesystem::canonical(data + "/maps/back_day.png"), "data/maps/back_day.png");
}
}

TEST(FramePaths, KeptSceneAndPartialPresentingLookExactlyLikeThePlainPath)
{
    TScratchDir scratch;
    Compare("fore_basic.png", 700, 300);
}

// Every shipped terrain fills an 800 x 600 screen: the small one is drawn here, a hill and a ledge.
TEST(FramePaths, ATerrainSmallerThanTheScreenIsCentredAlikeOnBothPaths)
{
    const std::string data = std::filesystem::current_path().string() + "/data";
    TScratchDir scratch(false);
    LinkDataButMaps(data);
    SurfacePtr small = CreateSurface(760, 560, true);
    SDL_FillRect(small.get(), nullptr, SDL_MapRGBA(small->format, 0, 0, 0, 0));
    const uint32_t earth = SDL_MapRGBA(small->format, 150, 100, 60, 255);
    for (SDL_Rect r : {SDL_Rect{0, 400, 760, 160}, SDL_Rect{200, 330, 300, 70}, SDL_Rect{520, 200, 140, 16}})
        SDL_FillRect(small.get(), &r, earth);
    SavePng(small.get(), "data/maps/fore_small.png");
    Compare("fore_small.png", 300, 150);
}

// A background exactly as large as the screen never scrolls, so while the camera moves the kept scene
// stays wherever no terrain lies before and after the move. The background is drawn here with a
// pattern that shows any pixel out of place; the test's own data folder links the real one's parts.
TEST(FramePaths, CameraMovesKeepTheSceneWhereNoTerrainLiesAndLookLikeThePlainPath)
{
    const std::string data = std::filesystem::current_path().string() + "/data";
    TScratchDir scratch(false);
    LinkDataButMaps(data);
    SurfacePtr pattern = CreateSurface(800, 600, false);
    for (int y = 0; y < 600; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pattern->pixels) + y * pattern->pitch);
        for (int x = 0; x < 800; ++x) row[x] = SDL_MapRGB(pattern->format, x % 251, y % 241, (x * 7 + y * 13) % 256);
    }
    SavePng(pattern.get(), "data/maps/back_screen.png");
    int keptMoves = 0;
    Compare("fore_basic.png", 700, 300, "back_screen.png", &keptMoves);
    EXPECT_GT(keptMoves, 20) << "frames in which the camera moved and only parts of the screen were sent";
}

TEST(FramePaths, TileBlocksCoverEachMarkedTileOnceAndJoinEqualRuns)
{
    TTileGrid grid(100, 70);
    grid.Mark(SDL_Rect{5, 5, 40, 50});    // tiles 0..1 of rows 0..1
    grid.Mark(SDL_Rect{10, 10, 20, 20});  // inside the first, adds nothing
    grid.Mark(SDL_Rect{97, 40, 10, 30});  // tile 3 of rows 1..2, cut to the screen
    const std::vector<SDL_Rect> blocks = grid.Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    const SDL_Rect expected[] = {{0, 0, 64, 64}, {96, 32, 4, 38}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(blocks[i].x, expected[i].x);
        EXPECT_EQ(blocks[i].y, expected[i].y);
        EXPECT_EQ(blocks[i].w, expected[i].w);
        EXPECT_EQ(blocks[i].h, expected[i].h);
    }
    EXPECT_EQ(grid.Runs().size(), 4u);
}

TEST(FramePaths, PartsOffTheLeftOrTopEdgeMarkOnlyTheTilesOnTheScreen)
{
    TTileGrid grid(100, 70);
    grid.Mark(SDL_Rect{-40, 40, 50, 10});   // tile 0 of row 1
    grid.Mark(SDL_Rect{40, -40, 10, 50});   // tile 1 of row 0
    grid.Mark(SDL_Rect{-80, -80, 40, 40});  // wholly off the screen
    grid.Mark(SDL_Rect{20, 20, 0, 30});     // empty
    std::string runs;
    for (const SDL_Rect& r : grid.Runs())
        runs += "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
            std::to_string(r.h) + ")";
    EXPECT_EQ(runs, "(32, 0, 32 x 32)(0, 32, 32 x 32)") << "tiles marked for parts beyond the screen's edge";
}
