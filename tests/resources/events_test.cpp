// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_data_events.h"
#include "u_test_events.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
// Takes the event by value because SDL_PushEvent wants a non-const pointer, which the temporary
// from KeyEvent could not supply. SDL copies the event into its queue.
void Push(SDL_Event e) { SDL_PushEvent(&e); }

// SDL's queue is shared by the whole process, so events left by earlier code would otherwise turn
// up in what Drained returns.
void Flush()
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
}

// What the source hands on: each event's type and whether it was a repeated key-down.
std::vector<std::pair<Uint8, bool>> Drained(TEventSource& source)
{
    std::vector<std::pair<Uint8, bool>> got;
    SDL_Event e;
    while (source.Poll(e)) got.emplace_back(e.type, source.Repeated());
    return got;
}
}

// Pushed events leave the keyboard state alone: to the source a pushed key is never held, so only
// the key-downs whose release is queued behind them count.
TEST(EventSource, DropsTheKeyDownsOfReleasedKeysAndKeepsATap)
{
    Flush();
    TEventSource source;
    Push(KeyEvent(SDLK_RIGHT, true));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    Push(motion);
    Push(KeyEvent(SDLK_UP, true));
    Push(KeyEvent(SDLK_UP, false));
    // This second press of SDLK_UP has no release behind it and is dropped, as is SDLK_RIGHT. The
    // first press has one, so it stays, and five pushed events come out as three.
    Push(KeyEvent(SDLK_UP, true));
    using E = std::vector<std::pair<Uint8, bool>>;
    EXPECT_EQ(Drained(source), (E{{SDL_MOUSEMOTION, false}, {SDL_KEYDOWN, false}, {SDL_KEYUP, false}}));
    EXPECT_FALSE(IsReleasedKeyRepeat(motion));
    EXPECT_TRUE(IsReleasedKeyRepeat(KeyEvent(SDLK_LEFT, true)));
}

TEST(EventSource, TellsTheFirstKeyDownOfAPressFromItsRepeats)
{
    Flush();
    TEventSource source;
    // The second and third key-downs are repeats of the first. The release ends that press, so the
    // next key-down counts as new, as does the first one of SDLK_w.
    for (bool down : {true, true, true, false, true, false}) Push(KeyEvent(SDLK_TAB, down));
    Push(KeyEvent(SDLK_w, true));
    Push(KeyEvent(SDLK_w, false));
    using E = std::vector<std::pair<Uint8, bool>>;
    EXPECT_EQ(Drained(source),
              (E{{SDL_KEYDOWN, false},
                 {SDL_KEYDOWN, true},
                 {SDL_KEYDOWN, true},
                 {SDL_KEYUP, false},
                 {SDL_KEYDOWN, false},
                 {SDL_KEYUP, false},
                 {SDL_KEYDOWN, false},
                 {SDL_KEYUP, false}}));
}

TEST(PointInRect, HalfOpenGrownByTheMargin)
{
    const SDL_Rect r{10, 20, 5, 4};  // x 10..14, y 20..23
    // A margin of 2 widens the rectangle to x 8..16 and y 18..25, so (16, 25) is in and x 17 is
    // out. A margin of -1 shrinks it to x 11..13 and y 21..22.
    const struct {
        int32_t X, Y, Margin;
        bool Inside;
    } cases[] = {
        {10, 20, 0, true},  {14, 23, 0, true},  {15, 20, 0, false},  {10, 24, 0, false}, {9, 20, 0, false},
        {10, 19, 0, false}, {15, 24, 2, true},  {16, 25, 2, true},   {17, 20, 2, false}, {8, 18, 2, true},
        {7, 20, 2, false},  {12, 22, -1, true}, {14, 22, -1, false}, {11, 21, -1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointInRect(c.X, c.Y, c.Margin, r), c.Inside) << c.X << ',' << c.Y << " margin " << c.Margin;
}

TEST(PointInRect, EmptyRectangleHoldsNothingWithoutMargin)
{
    const SDL_Rect r{5, 5, 0, 0};
    EXPECT_FALSE(PointInRect(5, 5, 0, r));
    // A margin of 1 turns the empty rectangle into x 4..5 and y 4..5, which holds the point.
    EXPECT_TRUE(PointInRect(5, 5, 1, r));
}

TEST(SetKeyRepeat, FastAndSlow)
{
    int delay = 0, interval = 0;
    SetKeyRepeat(true);
    SDL_GetKeyRepeat(&delay, &interval);
    // SDL reads a delay of 0 as repeat switched off, so 1 ms is the shortest delay that keeps it
    // on.
    EXPECT_EQ(delay, 1);
    EXPECT_EQ(interval, 50);
    SetKeyRepeat(false);
    SDL_GetKeyRepeat(&delay, &interval);
    EXPECT_EQ(delay, 500);
    EXPECT_EQ(interval, 500);
}
