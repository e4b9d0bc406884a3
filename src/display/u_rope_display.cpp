// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_rope_display.h"

#include "u_data_files.h"
#include "u_map_moves.h"
#include "u_physics_data.h"
#include "u_round.h"
#include "u_window.h"

// Draws an attached rope as a chain of node sprites, one segment at a time from the first node on.
// Each DrawSegment call returns the carry that the next one needs, so the segments must be drawn
// in order.
TRopeDisplay::TRopeDisplay(TDisplay& display, TMoves& camera)
    : TBasicDisplay(display, camera), NodeImage(LoadGameImage("rope_node.png"))
{}

void TRopeDisplay::Draw(const TRopeState& rope)
{
    if (!rope.Attached() || !rope.Vump) return;
    double carry = 0;
    for (size_t i = 0; i + 1 < rope.Nodes.size(); ++i)
        carry = DrawSegment(rope.Nodes[i], Vector(rope.Nodes[i + 1].X, rope.Nodes[i + 1].Y), carry);
    const TVump& vump = *rope.Vump;
    // The Vump may be drawn away from its physics position; adding the same offset to its centre
    // keeps the rope's end on the picture.
    const TVector moved = VectorAdd(Where(vump), VectorNeg(vump.Pos));
    DrawSegment(rope.Last(), VectorAdd(vump.GetCenter(), moved), carry);
}

double TRopeDisplay::DrawSegment(const TRopeNode& node, TVector end, double carry)
{
    const TVector pivot = Vector(node.X, node.Y);
    const TVector d = VectorNormalize(VectorAdd(end, VectorNeg(pivot)));
    const TVector start = VectorAdd(pivot, VectorScale(d, carry));
    TVector corner = Vector(start.X - NodeImage->w / 2, start.Y - NodeImage->h / 2 - TerrainShift);
    double rest = node.Length - carry;
    while (rest > 0) {
        SDL_Rect at{static_cast<Sint16>(Round(corner.X)), static_cast<Sint16>(Round(corner.Y)), 0, 0};
        Camera.WorldToScreen(at, true, true);
        Blit(NodeImage.get(), nullptr, at.x, at.y);
        corner = VectorAdd(corner, VectorScale(d, 10));
        rest -= 10;
    }
    // A Length of 25 with no carry puts sprites at 0, 10 and 20 and returns 5, so the next segment
    // starts 5 pixels in.
    return -rest;
}
