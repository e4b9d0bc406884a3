// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_particles_display.h"

#include "u_frame_strip.h"
#include "u_map_moves.h"
#include "u_physics_particles.h"
#include "u_round.h"
#include "u_step_interpolation.h"
#include "u_window.h"

// Draws each particle as one frame of a strip that was loaded once and is shared by all fountains
// of a kind. Draw picks the strip through FramesOf, takes the particle's map position, and has the
// camera turn it into a screen position just before the blit.
TParticlesDisplay::TParticlesDisplay(TDisplay& display, TMoves& camera)
    : TBasicDisplay(display, camera), TinySmokeFrames(LoadFrames("tinysmoke-frames.png", 4)),
      SmokeFrames(LoadFrames("smoke-frames.png", 6)), ConfettiFrames(LoadFrames("particles-confetti.png", 5)),
      FireSmokeFrames(LoadFrames("particles-firesmoke.png", 6))
{}

const std::vector<SurfacePtr>& TParticlesDisplay::FramesOf(uint8_t kind) const
{
    switch (kind) {
    case FountainTinySmoke: return TinySmokeFrames;
    case FountainConfetti: return ConfettiFrames;
    case FountainFireSmoke: return FireSmokeFrames;
    default: return SmokeFrames;
    }
}

void TParticlesDisplay::Draw(const std::list<std::unique_ptr<TParticlesFountain>>& fountains)
{
    for (const auto& fountain : fountains) {
        const std::vector<SurfacePtr>& frames = FramesOf(fountain->Kind);
        for (const TParticle& p : fountain->Particles) {
            // The frame number must lie inside both the fountain's own count and the strip that
            // was loaded; a particle outside either is skipped, which also keeps the index below
            // in bounds.
            if (p.Frame < 0 || p.Frame >= fountain->FrameCount || p.Frame >= static_cast<int32_t>(frames.size()))
                continue;
            SDL_Surface* frame = frames[p.Frame].get();
            // With no Motion set, the particle is drawn at its current physics position.
            const TVector pos = Motion ? Motion->Behind(p.Pos, p.Speed) : p.Pos;
            SDL_Rect at{static_cast<Sint16>(Round(pos.X) - frame->w / 2),
                        static_cast<Sint16>(Round(pos.Y) - TerrainShift - frame->h / 2), 0, 0};
            Camera.WorldToScreen(at, true, true);
            Blit(frame, nullptr, at.x, at.y);
        }
    }
}
