// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "art.h"
// Declares the credits writer; Face is used by reference only, so a forward declaration is enough.
class Face;
void writeCredits(Output& out, const Face& mono, const Face& bold);
