// SPDX-License-Identifier: GPL-3.0-or-later
// The particles of every fountain, each a frame of its kind's strip centred on the particle.
#pragma once
#include "u_basic_display.h"
#include "u_sdl_handles.h"

#include <list>
#include <memory>
#include <vector>

class TParticlesFountain;

class TParticlesDisplay : public TBasicDisplay {
public:
    TParticlesDisplay(TDisplay& display, TMoves& camera);

    void Draw(const std::list<std::unique_ptr<TParticlesFountain>>& fountains);
    // The frames of a fountain kind; unknown kinds look like smoke.
    const std::vector<SurfacePtr>& FramesOf(uint8_t kind) const;

    std::vector<SurfacePtr> TinySmokeFrames;
    std::vector<SurfacePtr> SmokeFrames;
    std::vector<SurfacePtr> ConfettiFrames;
    std::vector<SurfacePtr> FireSmokeFrames;
};
