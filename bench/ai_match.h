// SPDX-License-Identifier: GPL-3.0-or-later
// What the computer player's benchmark, soak and ladder share: SDL without a window, the objects a
// match needs around it, terrains drawn in code for when data/maps is absent, and the readings they
// take of a match (processor time, health by Vump).
#pragma once
#include "u_data_font.h"
#include "u_data_preferences.h"
#include "u_data_statistics.h"
#include "u_data_surface.h"
#include "u_data_teams.h"
#include "u_message_list.h"
#include "u_physics.h"
#include "u_sound.h"

#include <SDL/SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

// SDL with the dummy drivers and a 32-bit mode, so that display-format surfaces exist.
inline bool StartHeadlessSdl()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_SetVideoMode(800, 600, 32, 0) == nullptr) {
        std::printf("SDL could not start: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

// The shared objects around a match, as the game screen holds them.
struct TMatchGround {
    TPreferences Preferences;
    // The terrain of data/maps a match loads when it is given none.
    std::string Map = DefaultGameMap;
    TStatistics Statistics;
    TNoise Noise{Preferences};
    TFont Font;
    TMessageList Messages{Font};
};

inline void FillGround(SDL_Surface* s, int32_t x, int32_t y, int32_t w, int32_t h)
{
    SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 120, 90, 50, 255));
}

// Rolling hills with a floating ledge or two: ground on every column, its height a sum of waves.
inline SurfacePtr HillsTerrain(int32_t w, int32_t h, int32_t seed)
{
    SurfacePtr t = CreateSurface(w, h, true);
    SDL_FillRect(t.get(), nullptr, SDL_MapRGBA(t->format, 0, 0, 0, 0));
    for (int32_t x = 0; x < w; ++x) {
        const double top = h * 0.6 + h * 0.12 * std::sin(x / 97.0 + seed) + h * 0.07 * std::sin(x / 31.0 + 2 * seed);
        FillGround(t.get(), x, static_cast<int32_t>(top), 1, h);
    }
    for (int32_t i = 1; i <= 2; ++i) FillGround(t.get(), w * i / 3 - 100, h / 3, 200, 20);
    return t;
}

// This thread's processor time: the step's own work, whatever else the machine runs.
inline double CpuNowMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Health of every Vump, in team order.
inline std::vector<int32_t> Health(TTeamsManager& teams)
{
    std::vector<int32_t> health;
    for (auto& t : teams.Teams)
        for (const TVump& v : t->Vumps) health.push_back(v.Health);
    return health;
}

// Health lost between the two readings by the Vumps of the team (own) or of every other team.
inline int64_t HealthLost(TTeamsManager& teams, int32_t team, bool own, const std::vector<int32_t>& before,
                          const std::vector<int32_t>& after)
{
    int64_t lost = 0;
    size_t i = 0;
    for (auto& t : teams.Teams)
        for (size_t j = 0; j < t->Vumps.size(); ++j, ++i)
            if ((t->Index == team) == own && after[i] < before[i]) lost += before[i] - after[i];
    return lost;
}

// Keeps the match's own lines ("* Message * : ...") out of the report.
class TQuietStdout {
public:
    TQuietStdout() : Saved(dup(1))
    {
        std::fflush(stdout);
        std::FILE* null = std::fopen("/dev/null", "w");
        if (null != nullptr) {
            dup2(fileno(null), 1);
            std::fclose(null);
        }
    }
    ~TQuietStdout()
    {
        std::fflush(stdout);
        dup2(Saved, 1);
        close(Saved);
    }
    TQuietStdout(const TQuietStdout&) = delete;
    TQuietStdout& operator=(const TQuietStdout&) = delete;

private:
    int Saved;
};
