// SPDX-License-Identifier: GPL-3.0-or-later
// The engines of a match with computer players: the weapon side, and the one computer player that
// plays every computer team. The program hands it to the match screen; the soak runs and the tests to the driver.
#pragma once
#include "u_weapons_engines.h"

class TAi;

class TAiEngines : public TWeaponsEngines {
public:
    std::unique_ptr<TTurnPlayer> MakeAi(TPhysics& physics, TCallback& callback, TTimer& timer) override;

    // What was made, owned by the physics driver.
    TAi* Ai = nullptr;
};
