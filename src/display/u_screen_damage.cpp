#include "u_screen_damage.h"

#include <algorithm>

void TScreenDamage::Add(const SDL_Rect& r)
{
    if (r.w > 0 && r.h > 0) Current.push_back(r);
}

void TScreenDamage::Mark(std::vector<uint8_t>& tiles, const SDL_Rect& r) const
{
    const int32_t x0 = std::max<int32_t>(r.x, 0), y0 = std::max<int32_t>(r.y, 0);
    const int32_t x1 = std::min<int32_t>(r.x + r.w, Width), y1 = std::min<int32_t>(r.y + r.h, Height);
    if (x0 >= x1 || y0 >= y1) return;
    for (int32_t ty = y0 / Tile; ty <= (y1 - 1) / Tile; ++ty)
        for (int32_t tx = x0 / Tile; tx <= (x1 - 1) / Tile; ++tx) tiles[ty * Columns + tx] = 1;
}

std::vector<SDL_Rect> TScreenDamage::Runs(const std::vector<uint8_t>& tiles) const
{
    std::vector<SDL_Rect> runs;
    for (int32_t ty = 0; ty < Rows; ++ty) {
        for (int32_t tx = 0; tx < Columns;) {
            if (!tiles[ty * Columns + tx]) {
                ++tx;
                continue;
            }
            const int32_t start = tx;
            while (tx < Columns && tiles[ty * Columns + tx]) ++tx;
            const int32_t x = start * Tile, y = ty * Tile;
            runs.push_back(SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y),
                                    static_cast<Uint16>(std::min(tx * Tile, Width) - x),
                                    static_cast<Uint16>(std::min(y + Tile, Height) - y)});
        }
    }
    return runs;
}

std::vector<SDL_Rect> TScreenDamage::LastDrawn() const
{
    std::vector<uint8_t> tiles(static_cast<size_t>(Columns * Rows), 0);
    for (const SDL_Rect& r : Previous) Mark(tiles, r);
    return Runs(tiles);
}

void TScreenDamage::Present(SDL_Surface* screen)
{
    if (screen->w != Width || screen->h != Height) {
        Width = screen->w;
        Height = screen->h;
        Columns = (Width + Tile - 1) / Tile;
        Rows = (Height + Tile - 1) / Tile;
        All = true;
    }
    Sent.clear();
    SentAll = All;
    if (SentAll) {
        SDL_UpdateRect(screen, 0, 0, 0, 0);
    } else {
        std::vector<uint8_t> tiles(static_cast<size_t>(Columns * Rows), 0);
        for (const SDL_Rect& r : Current) Mark(tiles, r);
        for (const SDL_Rect& r : Previous) Mark(tiles, r);
        Sent = Runs(tiles);
        if (!Sent.empty()) SDL_UpdateRects(screen, static_cast<int>(Sent.size()), Sent.data());
    }
    Previous.swap(Current);
    Current.clear();
    All = false;
}
