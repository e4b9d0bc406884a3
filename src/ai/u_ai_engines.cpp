// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_ai_engines.h"

#include "u_ai.h"
#include "u_physics.h"
#include "u_physics_gifts.h"

std::unique_ptr<TTurnPlayer> TAiEngines::MakeAi(TPhysics& physics, TCallback& callback, TTimer&)
{
    // The cast gives null when the gifts engine is absent or of another type, and the player then
    // gets no crate list.
    const auto* crates = dynamic_cast<const TGiftsManager*>(physics.Gifts.get());
    auto ai = std::make_unique<TAi>(callback, *physics.Teams, *physics.Collisions, physics.Terrain.get(),
                                    crates ? &crates->Gifts : nullptr, &physics.Explosifs);
    // Taken before ownership leaves with the return; valid only while the caller keeps the player
    // alive.
    Ai = ai.get();
    return ai;
}
