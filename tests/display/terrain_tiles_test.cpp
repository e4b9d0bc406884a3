// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_surface.h"
#include "u_terrain_tiles.h"
#include "u_test_env.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// A 100 x 110 terrain of 32-pixel tiles: sky with one lone pixel in the first tile row, a soft edge in
// the second, solid ground below.
SurfacePtr MakeTerrain()
{
    // Neither side is a multiple of 32, so the last tile column is 4 pixels wide (100 - 96) and
    // the last tile row 14 high (110 - 96).
    SurfacePtr terrain = CreateSurface(100, 110, true);
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < 100; ++x) {
            // Rows 34 to 39 run from alpha 0 at the left to 198 at x = 99, so the second tile row
            // mixes empty, blended and opaque pixels. The colour casts below wrap past 255: x = 86
            // gives 258, stored as 2.
            const Uint8 alpha = y >= 40 ? 255 : (y >= 34 ? static_cast<Uint8>(x * 2) : (x == 50 && y == 5 ? 128 : 0));
            PutPixelAt(terrain.get(), x, y,
                       SDL_MapRGBA(terrain->format, static_cast<Uint8>(x * 3), static_cast<Uint8>(y * 4), 90, alpha));
        }
    return terrain;
}

// Gives the same picture on each call with the same depth, so two targets can be drawn on
// separately and then compared byte by byte.
SurfacePtr MakeTarget(int bpp)
{
    SurfacePtr target(SDL_CreateRGBSurface(SDL_SWSURFACE, 130, 120, bpp, 0, 0, 0, 0));
    if (bpp == 32) target = CreateSurface(130, 120, false);
    // The colour of a cell depends on its place, red on the column and blue on the first of its
    // ten rows, so background that is wrongly kept or overwritten shows up in a comparison.
    for (Sint16 x = 0; x < 130; ++x)
        for (Sint16 y = 0; y < 120; y = static_cast<Sint16>(y + 10)) {
            SDL_Rect cell{x, y, 1, 10};
            SDL_FillRect(target.get(), &cell,
                         SDL_MapRGB(target->format, static_cast<Uint8>(x * 2), 200, static_cast<Uint8>(y)));
        }
    return target;
}

// Where a blit takes the terrain from and puts it, under which clip rectangle, onto what depth.
struct TPlacement {
    // Only x and y of Dest count, since SDL takes the size of a blit from the source; the cases
    // leave its w and h at 0.
    SDL_Rect Source, Dest;
    // Null lifts the clipping, so the whole target is open to drawing.
    const SDL_Rect* Clip;
    int Bpp;
};

// Draws through the tiles and plainly onto copies of the same target and counts the rows that differ.
int Differences(TTerrainTiles& tiles, SDL_Surface* terrain, int bpp, SDL_Rect source, SDL_Rect dest,
                const SDL_Rect* clip)
{
    SurfacePtr expected = MakeTarget(bpp), actual = MakeTarget(bpp);
    SDL_SetClipRect(expected.get(), clip);
    SDL_SetClipRect(actual.get(), clip);
    // SDL_BlitSurface writes the clipped rectangle back into the destination it is given. Without
    // copies, a dest of -20,-15 would reach the tiles as 0,0.
    SDL_Rect plainSource = source, plainDest = dest;
    SDL_BlitSurface(terrain, &plainSource, expected.get(), &plainDest);
    tiles.Blit(terrain, source, actual.get(), dest);
    int differing = 0;
    // Compares row by row over the visible bytes only (520 at 32 bits, 260 at 16), because what
    // pads a row up to its pitch is not part of the picture.
    for (int y = 0; y < 120; ++y)
        differing += std::memcmp(static_cast<Uint8*>(expected->pixels) + y * expected->pitch,
                                 static_cast<Uint8*>(actual->pixels) + y * actual->pitch,
                                 static_cast<size_t>(130 * bpp / 8)) != 0;
    return differing;
}
}

TEST(TerrainTiles, DrawLikeThePlainBlitWhereverTheyLandAndHoweverClipped)
{
    SurfacePtr terrain = MakeTerrain();
    const SDL_Rect clip{13, 7, 61, 70};
    // The sources start on and off tile borders, and the placements run over the left, top, right
    // and bottom edges of the 130 x 120 target.
    const TPlacement cases[] = {
        {{0, 0, 100, 110}, {0, 0, 0, 0}, nullptr, 32},     {{5, 3, 90, 60}, {17, 11, 0, 0}, nullptr, 32},
        {{0, 0, 100, 110}, {-20, -15, 0, 0}, nullptr, 32}, {{10, 20, 80, 50}, {40, 50, 0, 0}, nullptr, 32},
        {{0, 0, 100, 110}, {3, 9, 0, 0}, &clip, 32},       {{33, 31, 60, 70}, {-5, 2, 0, 0}, &clip, 32},
        {{0, 64, 100, 46}, {0, 0, 0, 0}, &clip, 32},       {{0, 64, 100, 46}, {10, -20, 0, 0}, nullptr, 32},
        {{0, 0, 100, 110}, {6, 4, 0, 0}, nullptr, 16},     {{0, 0, 100, 110}, {6, 4, 0, 0}, &clip, 16},
    };
    // One object serves the whole list, so anything it keeps from one placement must not spoil the
    // next, not even when the depth drops from 32 to 16 bits.
    TTerrainTiles tiles;
    for (const TPlacement& c : cases)
        EXPECT_EQ(Differences(tiles, terrain.get(), c.Bpp, c.Source, c.Dest, c.Clip), 0)
            << "source " << c.Source.x << "," << c.Source.y << " dest " << c.Dest.x << "," << c.Dest.y << " bpp "
            << c.Bpp << (c.Clip ? " clipped" : "");
}

TEST(TerrainTiles, FollowTheTerrainWhereItChanges)
{
    SurfacePtr terrain = MakeTerrain();
    TTerrainTiles tiles;
    const SDL_Rect whole{0, 0, 100, 110};
    // Drawing once before the edits lets the tiles take in the old terrain, so the later
    // comparisons depend on Update.
    ASSERT_EQ(Differences(tiles, terrain.get(), 32, whole, SDL_Rect{0, 0, 0, 0}, nullptr), 0);
    // A crater in the solid ground and a block painted into the sky.
    for (int y = 70; y < 85; ++y)
        for (int x = 40; x < 60; ++x) PutPixelAt(terrain.get(), x, y, SDL_MapRGBA(terrain->format, 0, 0, 0, 0));
    // The crater lies inside a tile that was fully opaque (x 32 to 63, y 64 to 95), this block
    // inside one that was fully transparent (x 64 to 95, y 0 to 31). Both tiles change their kind,
    // not just their pixels.
    for (int y = 2; y < 12; ++y)
        for (int x = 70; x < 90; ++x) PutPixelAt(terrain.get(), x, y, SDL_MapRGBA(terrain->format, 250, 10, 10, 255));
    tiles.Update(SDL_Rect{40, 70, 20, 15});
    tiles.Update(SDL_Rect{70, 2, 20, 10});
    EXPECT_EQ(Differences(tiles, terrain.get(), 32, whole, SDL_Rect{0, 0, 0, 0}, nullptr), 0);
    EXPECT_EQ(Differences(tiles, terrain.get(), 32, whole, SDL_Rect{9, -4, 0, 0}, nullptr), 0);
}

// Whatever lies beneath the terrain, painted only where the tiles leave it uncovered, gives the very
// frame that painting it everywhere gives; and solid ground does leave some of it out.
TEST(TerrainTiles, LeaveUncoveredExactlyWhatTheTerrainDoesNotHide)
{
    SurfacePtr terrain = MakeTerrain();
    const SDL_Rect clip{13, 7, 61, 70};
    struct TCase : TPlacement {
        // True if Uncovered must return less than the whole clip area.
        bool LeavesSomeOut;
    };
    // The fourth source ends at row 29, above any opaque pixel, so nothing can be left out; at 16
    // bits nothing is left out either, in spite of the solid ground.
    const TCase cases[] = {
        {{{0, 0, 100, 110}, {0, 0, 0, 0}, nullptr, 32}, true},
        {{{5, 30, 90, 80}, {17, -11, 0, 0}, nullptr, 32}, true},
        {{{0, 0, 100, 110}, {-20, -15, 0, 0}, &clip, 32}, true},
        {{{0, 0, 100, 30}, {3, 3, 0, 0}, nullptr, 32}, false},
        {{{0, 0, 100, 110}, {0, 0, 0, 0}, nullptr, 16}, false},
    };
    TTerrainTiles tiles;
    for (const TCase& c : cases) {
        SurfacePtr everywhere = MakeTarget(c.Bpp), uncovered = MakeTarget(c.Bpp);
        SDL_SetClipRect(everywhere.get(), c.Clip);
        SDL_SetClipRect(uncovered.get(), c.Clip);
        const Uint32 mark = SDL_MapRGB(everywhere->format, 10, 250, 10);
        // A null rectangle fills the clip area only, so outside it both targets keep their
        // pattern.
        SDL_FillRect(everywhere.get(), nullptr, mark);
        const SDL_Rect area = uncovered->clip_rect;
        int painted = 0;
        // Asked before the blit, and for the first case before these tiles have drawn anything. A
        // pixel wrongly missing from the parts keeps the old pattern and fails the comparison
        // below.
        for (SDL_Rect part : tiles.Uncovered(terrain.get(), c.Source, uncovered.get(), c.Dest)) {
            SDL_FillRect(uncovered.get(), &part, mark);
            painted += part.w * part.h;
        }
        SDL_Rect plainSource = c.Source, plainDest = c.Dest;
        SDL_BlitSurface(terrain.get(), &plainSource, everywhere.get(), &plainDest);
        tiles.Blit(terrain.get(), c.Source, uncovered.get(), c.Dest);
        int differing = 0;
        for (int y = 0; y < 120; ++y)
            differing += std::memcmp(static_cast<Uint8*>(everywhere->pixels) + y * everywhere->pitch,
                                     static_cast<Uint8*>(uncovered->pixels) + y * uncovered->pitch,
                                     static_cast<size_t>(130 * c.Bpp / 8)) != 0;
        EXPECT_EQ(differing, 0) << "dest " << c.Dest.x << "," << c.Dest.y << " bpp " << c.Bpp;
        EXPECT_EQ(painted < area.w * area.h, c.LeavesSomeOut) << "dest " << c.Dest.x << "," << c.Dest.y;
    }
}
