// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_physics_engines.h"

// Gives the engine interfaces their destructors and the harmless defaults: an aim that reports no
// computer turn, and a keyboard player that prepares nothing and always plays on.
TParticlesEngine::~TParticlesEngine() = default;
TProjectilesEngine::~TProjectilesEngine() = default;
TGiftsEngine::~TGiftsEngine() = default;
TWeaponsEngine::~TWeaponsEngine() = default;
TTurnPlayer::~TTurnPlayer() = default;
TVumpLayer::~TVumpLayer() = default;
TEnginesFactory::~TEnginesFactory() = default;

TComputerAim TTurnPlayer::ShownAim() const { return {}; }

void TKeyboardPlayer::StartTurn() {}

bool TKeyboardPlayer::Step() { return true; }
