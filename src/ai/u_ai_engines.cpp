/*
 * Builds the computer player; Ai only observes it, since the returned pointer carries the
 * ownership.
 */
#include "u_ai_engines.h"

#include "u_ai.h"
#include "u_physics.h"

std::unique_ptr<TTurnPlayer> TAiEngines::MakeAi(TPhysics& physics, TCallback& callback, TTimer&)
{
    auto ai = std::make_unique<TAi>(callback, *physics.Teams, *physics.Collisions, physics.Terrain.get());
    Ai = ai.get();
    return ai;
}
