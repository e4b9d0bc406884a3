// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_fixture.h"

#include "u_data_surface.h"
#include "u_random.h"
#include "u_ticks.h"

namespace {
// Runs before TPhysics is made, so that the match starts at tick 100000 and equal seeds give it
// the same random sequence from the first draw.
void SetupClock(uint64_t seed)
{
    DriveTicks(TMatchFixture::StartTicks);
    RandomSeed(seed);
}
}

uint32_t GroundColor(const SDL_Surface* surface) { return SDL_MapRGBA(surface->format, 120, 80, 40, 255); }

SurfacePtr TerrainFromRects(int32_t width, int32_t height, std::initializer_list<SDL_Rect> ground)
{
    SurfacePtr s = CreateSurface(width, height, true);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    // r is a copy because SDL 1.2 takes a rectangle it may change: it writes the clipped area
    // back.
    for (SDL_Rect r : ground) SDL_FillRect(s.get(), &r, GroundColor(s.get()));
    return s;
}

// The first row sets the width; a shorter row leaves its end empty and a longer one is clipped.
// With cell 4, a '#' in column 2 of row 1 fills x 8 to 11 and y 4 to 7.
SurfacePtr TerrainFromPicture(const std::vector<std::string>& rows, int32_t cell)
{
    const int32_t w = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
    SurfacePtr s = TerrainFromRects(w * cell, static_cast<int32_t>(rows.size()) * cell, {});
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#') {
                SDL_Rect r{static_cast<Sint16>(x * cell), static_cast<Sint16>(y * cell), static_cast<Uint16>(cell),
                           static_cast<Uint16>(cell)};
                SDL_FillRect(s.get(), &r, GroundColor(s.get()));
            }
    return s;
}

TMatchFixture::TMatchFixture(SurfacePtr terrain, const TMatchOptions& options) : Noise(Preferences), Messages(Font)
{
    SetupClock(options.Seed);
    TMatchSetup setup;
    setup.NbTeams = options.Teams;
    setup.NbVumps = options.Vumps;
    setup.NbAi = options.Ai;
    setup.AiLevels = options.AiLevels;
    setup.NbExplosifs = options.Boxes;
    setup.GameMap = options.Map;
    Physics = std::make_unique<TPhysics>(Noise, Messages, setup, Statistics, options.Engines, std::move(terrain));
    Physics->VumpDisplay = &View;
}

// The clock is released last, so the physics is still destroyed under driven time.
TMatchFixture::~TMatchFixture()
{
    Physics->GameStates->Clear();
    Physics.reset();
    ReleaseTicks();
}

TVump& TMatchFixture::Vump(int32_t team, int32_t index) { return Physics->Teams->Teams[team]->Vumps[index]; }

void TMatchFixture::Place(int32_t team, int32_t index, double x, double y)
{
    TVump& v = Vump(team, index);
    v.Pos = Vector(x, y);
    v.Speed = TVector{};
    v.Moving = false;
}

bool TMatchFixture::Frame()
{
    Physics->TakeNewTurn();
    Physics->GameStates->Update();
    // Step stands first so that it runs even after the match has ended; Running, once false, stays
    // false.
    Running = Physics->Step() && Running;
    AdvanceTicks(FrameMs);
    return Running;
}

int32_t TMatchFixture::Frames(int32_t count)
{
    int32_t n = 0;
    while (n < count && Running) {
        Frame();
        ++n;
    }
    return n;
}

// NewTurn is looked at after the frame, because the next frame begins by taking the turn. The end
// of the match counts as success too.
bool TMatchFixture::UntilNextTurn(int32_t bound)
{
    for (int32_t n = 0; n < bound && Running; ++n) {
        Frame();
        if (Physics->NewTurn) return true;
    }
    return !Running;
}

// Looks before it runs a frame, so no time passes when the team may act already. A match that has
// ended gives false.
bool TMatchFixture::UntilPlayable(int32_t bound)
{
    for (int32_t n = 0; n < bound && Running; ++n) {
        if (!Physics->NewTurn && State() == StateNormal) return true;
        Frame();
    }
    return false;
}
