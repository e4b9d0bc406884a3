#include "u_match_fixture.h"

#include <gtest/gtest.h>

namespace {
SurfacePtr Flat() { return TerrainFromRects(400, 300, {{0, 200, 400, 100}}); }
}

TEST(PhysicsTurn, FirstTurnIsTeamZeroAndPassesWhenTheClockRunsOut)
{
    TMatchFixture m(Flat());
    EXPECT_EQ(m.Physics->Teams->Current.Team, 0);
    EXPECT_TRUE(m.UntilNextTurn(2000));
    EXPECT_EQ(m.Physics->Teams->Current.Team, 1);
}
