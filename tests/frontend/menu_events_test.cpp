/*
 * Checks the filter on polled menu events: a key press is dropped when its key is already up and
 * no release waits behind it, while a queued tap and mouse events pass through.
 */
#include "front_fixture.h"
#include "u_menu_events.h"

#include <vector>

using namespace front;

namespace {
std::vector<Uint8> Polled()
{
    std::vector<Uint8> types;
    SDL_Event e;
    while (PollMenuEvent(e)) types.push_back(e.type);
    return types;
}
}

TEST(MenuEvents, APressOfAReleasedKeyIsDroppedAndATapIsKept)
{
    FlushEvents();
    SDL_Event stray = KeyDown(SDLK_RIGHT);
    SDL_PushEvent(&stray);
    Queue(MouseMotion(3, 4));
    Queue(KeyDown(SDLK_UP));
    EXPECT_EQ(Polled(), (std::vector<Uint8>{SDL_MOUSEMOTION, SDL_KEYDOWN, SDL_KEYUP}));
    EXPECT_FALSE(IsReleasedKeyRepeat(MouseDown(1, 1)));
    EXPECT_TRUE(IsReleasedKeyRepeat(KeyDown(SDLK_LEFT)));
}
