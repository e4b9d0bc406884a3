/*
 * Sets SDL's key repeat and tests points against rectangles.
 */
#include "u_data_events.h"

void SetKeyRepeat(bool fast)
{
    if (fast) SDL_EnableKeyRepeat(1, 50);
    else SDL_EnableKeyRepeat(500, 500);
}

bool PointInRect(int32_t x, int32_t y, int32_t margin, const SDL_Rect& rect)
{
    // With rect.x 10, rect.w 20 and margin 5, x from 5 to 34 hits.
    return rect.x <= x + margin && rect.x + rect.w > x - margin && rect.y <= y + margin && rect.y + rect.h > y - margin;
}
