// SPDX-License-Identifier: GPL-3.0-or-later
// The application icons of the installed game (menu entries, software centres).
#pragma once
#include "art.h"

// Writes icons/hicolor/<n>x<n>/apps/fracassor.png for every usual size.
void writeIcons(Output& out);
