// SPDX-License-Identifier: GPL-3.0-or-later
// The rope: node sprites every 10 pixels from the first anchor to the Vump, the spacing carried across
// pivots. A segment's stored length, not its geometric one, decides how many sprites it gets.
#pragma once
#include "u_basic_display.h"
#include "u_data_vector.h"
#include "u_sdl_handles.h"

struct TRopeNode;
struct TRopeState;

class TRopeDisplay : public TBasicDisplay {
public:
    TRopeDisplay(TDisplay& display, TMoves& camera);

    void Draw(const TRopeState& rope);

    SurfacePtr NodeImage;

private:
    // Returns the carry: how far past the segment's end the next sprite lies.
    double DrawSegment(const TRopeNode& node, TVector end, double carry);
};
