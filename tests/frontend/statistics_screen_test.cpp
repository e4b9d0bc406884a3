// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_fixture.h"
#include "u_statistics_screen.h"

using namespace front;

namespace {
// Flags of 60 x 40 make rows of 55 pixels; the award is a 10 x 10 yellow square.
class StatisticsScreenTest : public TScreenFixture {
protected:
    void SetUp() override
    {
        MakeDirs("data/game-images");
        for (int t = 0; t < 4; ++t)
            WriteImage("data/game-images/flags-" + std::to_string(t) + "-0.png", 60, 40, 0, 0, 255);
        WriteImage("data/game-images/award.png", 10, 10, 255, 255, 0);
        TScreenFixture::SetUp();
    }
    std::unique_ptr<TStatisticsScreen> Screen(int teams, int vumps)
    {
        Context->Statistics->Reset(teams, vumps);
        return std::make_unique<TStatisticsScreen>(*Display, *Context, *Font, *Noise);
    }
    static constexpr Uint32 Grey = 0x323232;
};
}

TEST_F(StatisticsScreenTest, RowsShareTheUpperTableByTeamCount)
{
    const struct {
        int Teams;
        std::vector<int> Rows;
    } cases[] = {{2, {0, 175}}, {4, {0, 87, 175, 262}}};
    for (const auto& c : cases) {
        auto screen = Screen(c.Teams, 3);
        SDL_Surface* table = screen->Table.get();
        EXPECT_EQ(table->w, 700);
        EXPECT_EQ(table->h, 425);
        for (int y : c.Rows) {
            // The flag's frame starts at (55 - 40) / 2 - 1 = 6 pixels into its row.
            EXPECT_EQ(Rgb(table, 0, y + 5), 0u) << c.Teams << " teams, row at " << y;
            EXPECT_EQ(Rgb(table, 0, y + 6), Grey) << c.Teams << " teams, row at " << y;
            EXPECT_EQ(Rgb(table, 1, y + 7), 0x0000ffu);
        }
    }
}

TEST_F(StatisticsScreenTest, BarsFollowTheCountsAndAwardsGoToSurvivorsOfAFinishedMatch)
{
    TStatistics& stats = *Context->Statistics;
    stats.Reset(2, 2);
    stats.RecordDeath(0, 1);
    stats.RecordDeath(1, 1);
    stats.Finished = true;
    TStatisticsScreen screen(*Display, *Context, *Font, *Noise);
    SDL_Surface* table = screen.Table.get();
    // Bands of 18 pixels; the gauge's darker lower half is 9 to 12 pixels into its band, from x = 75 to 634.
    // Team 1 lost both Vumps: its deaths bar is full red; team 0 has none.
    EXPECT_EQ(Rgb(table, 634, 175 + 11), 0x960000u);
    EXPECT_EQ(Rgb(table, 75, 11), 0u);
    // Team 0 killed one Vump of four: its kills bar stops a quarter of the way.
    EXPECT_EQ(Rgb(table, 100, 18 + 11), 0x009600u);
    EXPECT_EQ(Rgb(table, 75 + 140 + 2, 18 + 11), 0u);
    // Team 1 killed its own Vump.
    EXPECT_EQ(Rgb(table, 634, 175 + 36 + 11), 0u);
    EXPECT_EQ(Rgb(table, 350, 175 + 36 + 11), 0x000096u);
    EXPECT_EQ(Rgb(table, 8, 7), 0xffff00u);
    EXPECT_NE(Rgb(table, 8, 175 + 7), 0xffff00u);
}

TEST_F(StatisticsScreenTest, AMatchLeftEarlyShowsNoAwardAndNoMatchShowsNoRows)
{
    auto left = Screen(2, 2);
    EXPECT_EQ(Rgb(left->Table.get(), 8, 7), 0x0000ffu);
    auto none = Screen(0, 0);
    for (int y = 0; y < 350; ++y) ASSERT_EQ(Rgb(none->Table.get(), 0, y), 0u) << y;
}

TEST_F(StatisticsScreenTest, EscapeAndTheButtonGoBackAndClosingQuits)
{
    auto screen = Screen(2, 1);
    uint8_t action = ActBack;
    EXPECT_TRUE(screen->HandleEvent(KeyDown(SDLK_a), action));
    EXPECT_FALSE(screen->HandleEvent(KeyDown(SDLK_ESCAPE), action));
    EXPECT_EQ(action, ActBack);
    screen->Layout();
    const SDL_Rect button = screen->Button->Rect;
    EXPECT_EQ(button.y, (600 - screen->Background->h) / 2 + 525);
    Queue(MouseDown(button.x + 350, button.y + 10));
    EXPECT_EQ(screen->Run(), ActBack);
    Queue(QuitEvent());
    EXPECT_EQ(screen->Run(), ActQuit);
}
