// SPDX-License-Identifier: GPL-3.0-or-later
// A match with no window, set up in a few lines: a terrain drawn in memory (rectangles or an ASCII
// picture), the match's set-up from the options, settings (for the sound) inside a scratch folder, a
// headless sound manager and Vump layer, a driven clock and a seeded generator. Frame() is one pass of the game
// screen's loop: take notice of a new turn, advance the state countdowns, one physics step, 50 ms of clock.
#pragma once
#include "u_data_font.h"
#include "u_data_preferences.h"
#include "u_data_statistics.h"
#include "u_message_list.h"
#include "u_physics.h"
#include "u_sound.h"
#include "u_test_env.h"

#include <SDL/SDL.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The colour of ground in the terrains below: opaque earth in the surface's own format.
uint32_t GroundColor(const SDL_Surface* surface);
// An empty (transparent) terrain with the given rectangles of ground.
SurfacePtr TerrainFromRects(int32_t width, int32_t height, std::initializer_list<SDL_Rect> ground);
// One character per cell of cell x cell pixels: '#' is ground, anything else is empty.
SurfacePtr TerrainFromPicture(const std::vector<std::string>& rows, int32_t cell = 1);

// The aim and the graves of the Vump layer, without drawing: graves are only recorded.
class THeadlessVumpLayer : public TVumpLayer {
public:
    double GetAim(const TVump& vump) const override { return vump.Facing == 1 ? Aim : 180 - Aim; }
    void PaintGrave(const TVump& vump, SDL_Surface*) override { Graves.push_back(vump.Id); }

    double Aim = 0;
    std::vector<TVumpId> Graves;
};

struct TMatchOptions {
    int32_t Teams = 2;
    int32_t Vumps = 1;
    int32_t Ai = 0;
    int32_t Boxes = 0;
    uint64_t Seed = 1;
    TEnginesFactory* Engines = nullptr;
    // The map the set-up names; loaded only when no terrain is given.
    std::string Map = "fore_basic.png";
    // By team index; every computer team plays as the computer always has unless a test says otherwise.
    std::array<int32_t, MaxTeams> AiLevels{AiLevelExact, AiLevelExact, AiLevelExact, AiLevelExact};
};

class TMatchFixture {
public:
    static constexpr uint32_t StartTicks = 100000;
    static constexpr uint32_t FrameMs = 50;

    // A null terrain loads the map of the options, as a match started from the settings does.
    explicit TMatchFixture(SurfacePtr terrain, const TMatchOptions& options = {});
    ~TMatchFixture();
    TMatchFixture(const TMatchFixture&) = delete;
    TMatchFixture& operator=(const TMatchFixture&) = delete;

    TVump& Vump(int32_t team, int32_t index);
    // Puts a Vump at rest at the position.
    void Place(int32_t team, int32_t index, double x, double y);
    bool Frame();
    // Frames until Step reports the end or the count is reached; the number of frames run.
    int32_t Frames(int32_t count);
    // Frames until a new turn begins or the match ends; false when the bound runs out first.
    bool UntilNextTurn(int32_t bound = 2000);
    // Frames until the current team may act (the new turn taken, the state back to StateNormal).
    bool UntilPlayable(int32_t bound = 200);
    TGameState State() const { return Physics->GameStates->Current(); }

    TScratchDir Dir;
    TPreferences Preferences;
    TStatistics Statistics;
    TNoise Noise;
    TFont Font;
    TMessageList Messages;
    THeadlessVumpLayer View;
    std::unique_ptr<TPhysics> Physics;
    bool Running = true;
};
