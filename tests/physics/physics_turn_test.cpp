// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_match_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Weapon side and computer player stand-ins that record what the driver asks of them.
class TFakeWeapons : public TWeaponsEngine {
public:
    // Records the shot before answering, so Shots also holds those refused through Accepts, and
    // its size tells whether the driver reached the weapon at all.
    bool Fire(const TShot& shot) override
    {
        Shots.push_back(shot);
        // Duration is copied here, so a test has to set it before firing; a later change does not
        // touch the running shot.
        Left = Duration;
        return Accepts;
    }
    bool Step() override
    {
        ++Steps;
        // The step that brings Left to 0 reports the end: with Duration 5 the calls leave 4, 3, 2,
        // 1 and 0, and the fifth returns true.
        return --Left <= 0;
    }
    bool CanMove() const override { return Movable; }
    bool CurrentAcceptsInput() const override { return Steerable; }
    void SetInput(int32_t key) override { Keys.push_back(key); }
    TVector GetFocus() const override { return TVector{}; }
    std::string WeaponLabel(uint8_t weapon) const override { return weapon == 15 ? "Armagedon" : "Weapon"; }

    bool Accepts = true;
    bool Movable = false;
    bool Steerable = false;
    int32_t Duration = 1;
    int32_t Left = 0;
    int32_t Steps = 0;
    std::vector<TShot> Shots;
    std::vector<int32_t> Keys;
};

class TFakeGifts : public TGiftsEngine {
public:
    // A dropped crate lands on the third step.
    bool Step() override { return std::exchange(LandNow, false) || Falling-- == 0; }
    void DropGift() override
    {
        ++Drops;
        // The steps after a drop see 2, 1 and 0, and the one that sees 0 reports the landing.
        Falling = 2;
    }
    bool Pickup(TVump&) override { return false; }
    // Makes the next step report one landing, since reading the flag resets it. That step leaves
    // Falling as it was, because the right side of the || is not evaluated.
    bool LandNow = false;
    // Below zero nothing is in the air: stepping only takes the value further from 0 until
    // DropGift sets it again.
    int32_t Falling = -1;
    int32_t Drops = 0;
};

class TFakeAi : public TTurnPlayer {
public:
    explicit TFakeAi(TCallback& callback) : Callback(callback) {}
    // Answers at once with a Vump switch through the callback, so that a started turn shows from
    // outside in Current.Index.
    void StartTurn() override
    {
        ++Starts;
        Active = true;
        Callback.SwitchVump();
    }
    bool Step() override
    {
        ++Steps;
        // Nothing in the class resets Active, so once started the fake keeps reporting that it is
        // still playing.
        return Active;
    }
    TCallback& Callback;
    bool Active = false;
    int32_t Starts = 0;
    int32_t Steps = 0;
};

class TFakeFactory : public TEnginesFactory {
public:
    std::unique_ptr<TProjectilesEngine> MakeProjectiles(TPhysics&) override { return nullptr; }
    std::unique_ptr<TGiftsEngine> MakeGifts(TPhysics&) override
    {
        auto g = std::make_unique<TFakeGifts>();
        // The raw pointer is taken before the unique_ptr moves out to the caller. It lets a test
        // reach the engine and is valid only while the caller keeps that engine alive.
        Gifts = g.get();
        return g;
    }
    std::unique_ptr<TParticlesEngine> MakeParticles(TPhysics&) override { return nullptr; }
    std::unique_ptr<TWeaponsEngine> MakeWeapons(TPhysics&) override
    {
        auto w = std::make_unique<TFakeWeapons>();
        Weapons = w.get();
        return w;
    }
    std::unique_ptr<TTurnPlayer> MakeAi(TPhysics&, TCallback& callback, TTimer&) override
    {
        auto a = std::make_unique<TFakeAi>(callback);
        Ai = a.get();
        return a;
    }
    // Null until the matching Make function has run. The factory does not own what these three
    // point to.
    TFakeGifts* Gifts = nullptr;
    TFakeWeapons* Weapons = nullptr;
    TFakeAi* Ai = nullptr;
};

TShot Shot(uint8_t weapon)
{
    TShot s;
    s.Weapon = weapon;
    return s;
}

// The ground fills rows 200 to 299 over the full width, down to the lower edge of the map.
SurfacePtr Flat() { return TerrainFromRects(600, 300, {{0, 200, 600, 100}}); }

class Turns : public ::testing::Test {
protected:
    Turns()
    {
        // Team 0 stands at x 50 and 110, team 1 at 200 and 260, all at the same height above the
        // flat ground.
        for (int32_t t = 0; t < 2; ++t)
            for (int32_t j = 0; j < 2; ++j) M.Place(t, j, 50 + 150 * t + 60 * j, 159);
        // One frame has already run when a test body starts, and tests that count frames up to the
        // end of a turn have to include it.
        M.Frame();
    }
    // Has to stay above M and W. Members are built in this order: the match takes the factory's
    // address, and W is bound to the weapon engine that building M created. It is also destroyed
    // after M.
    TFakeFactory Engines;
    TMatchFixture M{Flat(), {.Teams = 2, .Vumps = 2, .Engines = &Engines}};
    TPhysics& P = *M.Physics;
    TFakeWeapons& W = *Engines.Weapons;

    // Last is -1 while there is no message, and must not be used as an index then.
    std::string LastMessage() const { return P.Messages.Last < 0 ? "" : P.Messages.Texts[P.Messages.Last]; }
};
}

TEST_F(Turns, TheFirstTurnIsTeamZerosWithoutAMessage)
{
    EXPECT_EQ(P.Teams->Current.Team, 0);
    EXPECT_EQ(P.Teams->Current.Index, 0);
    EXPECT_TRUE(P.NoActionYet);
    EXPECT_EQ(P.Messages.Last, -1);
    EXPECT_EQ(M.State(), StateNormal);
}

TEST_F(Turns, TheClockEndsATurnAndTheNextOneStartsAfresh)
{
    const int32_t frames = TPhysics::TurnTime / TMatchFixture::FrameMs;
    // With the frame from the constructor this makes frames - 1, one short of a full turn.
    M.Frames(frames - 2);
    EXPECT_EQ(P.Teams->Current.Team, 0);
    ASSERT_TRUE(M.UntilNextTurn(10));
    EXPECT_EQ(P.Teams->Current.Team, 1);
    EXPECT_EQ(LastMessage(), "Now turn to team 2");
    // Leaves room for the little time the new clock may have run before the wait returned.
    EXPECT_GE(P.Timer->Remaining(), TPhysics::TurnTime - 50);
    EXPECT_TRUE(P.NoActionYet);
    // Team 1 does nothing, so this wait has to cover its whole clock.
    ASSERT_TRUE(M.UntilNextTurn(frames + 100));
    EXPECT_EQ(P.Teams->Current.Team, 0);
    EXPECT_EQ(P.Teams->Current.Index, 0) << "a team keeps its selected Vump";
}

TEST_F(Turns, AShotInTheLastSecondRunsToItsEndAndTheTurnPassesAfterSettling)
{
    M.Frames(TPhysics::TurnTime / TMatchFixture::FrameMs - 10);
    // A hundred steps outlast the ten or so frames left on the clock, so the turn's time runs out
    // while the shot is still under way.
    W.Duration = 100;
    P.Fire(TShot{});
    EXPECT_EQ(M.State(), StateMotion);
    EXPECT_TRUE(P.TurnEnding);
    // Leaves the weapon's counter at 1; the single frame further down makes the hundredth step,
    // which ends the shot.
    M.Frames(99);
    EXPECT_EQ(M.State(), StateMotion) << "the clock is only read in StateNormal";
    EXPECT_EQ(P.Teams->Current.Team, 0);
    M.Frame();
    EXPECT_EQ(M.State(), StateAfterMotion);
    const int32_t settle = TPhysics::SettleTime / TMatchFixture::FrameMs;
    M.Frames(settle - 1);
    EXPECT_EQ(P.Teams->Current.Team, 0);
    ASSERT_TRUE(M.UntilNextTurn(3));
    EXPECT_EQ(P.Teams->Current.Team, 1);
}

TEST_F(Turns, TheTurnWaitsForMovingVumpsAndExplosions)
{
    const int32_t settle = TPhysics::SettleTime / TMatchFixture::FrameMs;
    P.Fire(TShot{});
    // Lifts a Vump of the other team off the ground, so that something is still falling once the
    // one-step shot is over.
    M.Vump(1, 1).Pos.Y = 20;
    M.Frame();
    int32_t falling = 0;
    // The second condition forces one pass, so the loop cannot be skipped if the Vump does not
    // count as moving yet.
    for (; M.Vump(1, 1).Moving || falling == 0; ++falling) {
        EXPECT_FALSE(P.GameStates->HasTimer()) << "no countdown while a Vump moves";
        M.Frame();
    }
    EXPECT_GT(falling, 5);
    M.Frame();
    EXPECT_TRUE(P.GameStates->HasTimer());
    // Stops just short of the end of the countdown, so the explosion set off next is what holds
    // the turn back.
    M.Frames(settle - 2);
    P.Explosions->Explode(Vector(300, 50), 0, 75, 20);
    int32_t waited = 0;
    // The cap of 100 keeps a turn that never changes from hanging the test.
    while (!P.NewTurn && waited < 100) {
        M.Frame();
        ++waited;
    }
    // Only a couple of frames of the countdown were left, so a wait this long must come from the
    // explosion.
    EXPECT_GE(waited, 13) << "until the explosion has finished";
    EXPECT_TRUE(P.Explosions->AllFinished());
    EXPECT_EQ(P.Teams->Current.Team, 1);
}

TEST_F(Turns, TabSwitchesOnlyBeforeActing)
{
    const int32_t channel = M.Noise.Channel;
    P.SwitchVump();
    EXPECT_EQ(P.Teams->Current.Index, 1);
    EXPECT_NE(M.Noise.Channel, channel) << "a turn voice";
    P.Move(1, 1);
    // With two Vumps a switch that was carried out would lead back to index 0, so an unchanged 1
    // shows that it was refused.
    P.SwitchVump();
    EXPECT_EQ(P.Teams->Current.Index, 1);
    EXPECT_FALSE(P.NoActionYet);
}

TEST_F(Turns, CommandsOutsideTheirStatesAreIgnored)
{
    // Keeps the shot running through all the commands below.
    W.Duration = 50;
    P.Fire(TShot{});
    const TVector before = M.Vump(0, 0).Pos;
    P.Move(1, 1);
    P.Move(1, 1);
    EXPECT_DOUBLE_EQ(M.Vump(0, 0).Pos.X, before.X);
    P.Fire(TShot{});
    // The fake records refused shots as well, so a size of 1 means the second Fire did not get as
    // far as the weapon.
    EXPECT_EQ(W.Shots.size(), 1u);
    P.SendKey(276);
    EXPECT_TRUE(W.Keys.empty());
    // Both flags are turned on in the middle of the shot, and the same key and the same two moves
    // that had no effect before must now work.
    W.Steerable = true;
    W.Movable = true;
    P.SendKey(276);
    EXPECT_EQ(W.Keys, std::vector<int32_t>{276});
    P.Move(1, 1);
    P.Move(1, 1);
    EXPECT_GT(M.Vump(0, 0).Pos.X, before.X) << "a weapon that lets the shooter move";
}

TEST_F(Turns, FireConsumesMunitionsAndRefusesWithMessages)
{
    TTeam& team = *P.Teams->Teams[0];
    team.Munitions[15] = 1;
    P.Fire(Shot(15));
    EXPECT_EQ(team.Munitions[15], 0);
    EXPECT_EQ(M.State(), StateMotion);
    // The turn goes to team 1 and back. The second wait is the longer one because team 1 does not
    // act and its clock has to run out.
    ASSERT_TRUE(M.UntilNextTurn(100));
    ASSERT_TRUE(M.UntilNextTurn(1000));
    // The new turn may open with a falling crate, and firing has to wait until that is over.
    ASSERT_TRUE(M.UntilPlayable());
    ASSERT_EQ(P.Teams->Current.Team, 0);
    P.Fire(Shot(15));
    EXPECT_EQ(LastMessage(), "Not enough munitions for Armagedon");
    // Shooting without munitions is turned down before the weapon engine is asked, so no second
    // shot is recorded.
    EXPECT_EQ(W.Shots.size(), 1u);
    // Now the weapon itself refuses. The driver must stay in the normal state, leave the turn open
    // and take no munitions.
    W.Accepts = false;
    P.Fire(Shot(1));
    EXPECT_EQ(LastMessage(), "Could not load weapon: Weapon");
    EXPECT_EQ(M.State(), StateNormal);
    EXPECT_FALSE(P.TurnEnding);
    EXPECT_EQ(team.Munitions[1], -1);
}

TEST_F(Turns, AMatchOfTwoTeamsEndsWhenTheLastVumpOfOneDies)
{
    W.Duration = 5;
    P.Fire(TShot{});
    M.Frame();
    // Both deaths fall into team 0's running shot, which is why the statistics below credit team 0
    // with two kills.
    P.Damage->Kill(M.Vump(1, 0).Id);
    P.Damage->Kill(M.Vump(1, 1).Id);
    TStdoutCapture out;
    // Frames returns how many frames were run, which is fewer than asked for when the match ends
    // on the way.
    int32_t frames = M.Frames(400);
    const std::vector<std::string> lines = out.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Game stack was empty while current"), 0)
        << "the end of the match reads no phase from the cleared stack";
    EXPECT_FALSE(M.Running);
    EXPECT_LT(frames, 400);
    // The match does not stop at the deaths but first lets at least the settling time pass.
    EXPECT_GT(frames, static_cast<int32_t>(TPhysics::SettleTime / TMatchFixture::FrameMs));
    EXPECT_TRUE(M.Statistics.Finished);
    EXPECT_EQ(M.Statistics.Teams[0].Kills, 2);
    EXPECT_EQ(M.Statistics.Teams[1].Deads, 2);
    EXPECT_EQ(M.View.Graves.size(), 2u) << "the corpses came to rest";
    EXPECT_TRUE(M.Vump(1, 0).Removed);
}

TEST_F(Turns, ALandingCrateRestartsTheClock)
{
    // Uses up part of the clock, so that a clock which merely went on running could not pass for a
    // restarted one.
    M.Frames(100);
    P.GameStates->PushState(StateGift);
    Engines.Gifts->LandNow = true;
    M.Frame();
    EXPECT_TRUE(P.GameStates->HasTimer());
    // The new clock is a full turn plus 2000, less the 50 that have already elapsed.
    EXPECT_EQ(P.Timer->Remaining(), TPhysics::TurnTime + 2000 - 50);
}

TEST_F(Turns, CratesFallAboutOneTurnInThree)
{
    int32_t gifts = 0;
    const int32_t turns = 60;
    for (int32_t t = 0; t < turns; ++t) {
        // Sets the clock past its end, so the turn finishes now instead of after all its frames.
        P.Timer->StartIn(-TPhysics::TurnTime);
        ASSERT_TRUE(M.UntilNextTurn(100));
        const int32_t before = gifts;
        gifts = Engines.Gifts->Drops;
        // Drops only grows, so a higher count than last time means that this turn began with a
        // crate.
        EXPECT_EQ(M.State(), gifts > before ? StateGift : StateNormal);
        // Lands the crate and runs on until the state is left, so the next pass starts from a
        // normal turn.
        while (M.State() == StateGift) {
            Engines.Gifts->LandNow = true;
            M.Frames(45);
        }
    }
    // For 60 turns the count must lie between 11 and 29, a wide band around the expected 20.
    EXPECT_GT(gifts, turns / 6);
    EXPECT_LT(gifts, turns / 2);
}

TEST_F(Turns, AVumpThatWalksIntoTheWaterDrownsAndTheTurnPasses)
{
    SDL_Rect gap{0, 200, 100, 100};
    // Clears columns 0 to 99 down to the map's lower edge; the Vump starts just to the right of
    // the gap and walks left into it.
    SDL_FillRect(P.Terrain.get(), &gap, 0);
    M.Place(0, 0, 101, 159);
    M.Vump(0, 0).Facing = 0;
    // Gives the number of the frame in which the health ran out, or 0 if that did not happen
    // within 200 frames.
    const int32_t frames = [&] {
        for (int32_t n = 1; n <= 200; ++n) {
            P.Move(1, 0);
            M.Frame();
            if (M.Vump(0, 0).Health <= 0) return n;
        }
        return 0;
    }();
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(M.Vump(0, 0).Removed);
    EXPECT_EQ(M.Statistics.Teams[0].Suicides, 1);
    // Checked straight after the fatal frame, so the turn passes without a settling time.
    EXPECT_EQ(P.Teams->Current.Team, 1);
    EXPECT_TRUE(P.NewTurn);
}

TEST_F(Turns, AHardLandingOfTheCurrentVumpEndsTheTurnOnceAllRests)
{
    // Starts above the upper edge of the map, high enough for the fall to hurt but not to kill. No
    // shot is fired, so the landing alone ends the turn.
    M.Place(0, 0, 50, -20);
    ASSERT_TRUE(M.UntilNextTurn(100));
    EXPECT_LT(M.Vump(0, 0).Health, 100);
    EXPECT_GT(M.Vump(0, 0).Health, 0);
    EXPECT_FALSE(M.Vump(0, 0).Moving);
    EXPECT_EQ(P.Teams->Current.Team, 1);
}

TEST_F(Turns, ALandingThatCostsNoHealthIsNotHard)
{
    for (const double impact : {505.0, 510.0}) {
        TVump& v = M.Vump(0, 0);
        // Only 9 pixels above the resting height of 159, so at these speeds the ground is reached
        // within the single frame below.
        M.Place(0, 0, 50, 150);
        v.Speed = Vector(0, impact - P.Forces->Gravity.Y * PhysicsTick);  // the tick's gravity brings it to impact
        // Taken anew in each pass, because the counter keeps running over the whole match.
        const int32_t suffer = M.Noise.Played[VoiceSuffer];
        M.Frame();
        EXPECT_EQ(v.Health, 100) << impact;
        EXPECT_EQ(M.Noise.Played[VoiceSuffer], suffer) << impact;
        EXPECT_FALSE(P.TurnEnding) << impact;
        EXPECT_EQ(P.Teams->Current.Team, 0) << impact;
    }
}

TEST(TurnsComputer, AComputerTeamWithoutAPlayerPasses)
{
    // No engines factory is passed, so team 1 is marked as a computer team but has nobody to play
    // it.
    TMatchFixture m(Flat(), {.Teams = 2, .Vumps = 1, .Ai = 1});
    m.Physics->Teams->Teams[1]->Munitions[TelepodWeapon] = 0;
    m.Physics->Timer->StartIn(-TPhysics::TurnTime);
    ASSERT_TRUE(m.UntilNextTurn(100));
    ASSERT_EQ(m.Physics->Teams->Current.Team, 1);
    ASSERT_TRUE(m.UntilNextTurn(3));
    EXPECT_EQ(m.Physics->Teams->Current.Team, 0);
    const TMessageList& list = m.Physics->Messages;
    // The last message already announces the following turn, so the one before it is read. Adding
    // Slots - 1 steps back one place in the ring and takes slot 0 to the highest slot.
    EXPECT_EQ(list.Texts[(list.Last + TMessageList::Slots - 1) % TMessageList::Slots], "The AI abandons!");
}

TEST(TurnsComputer, TheComputerPlayerIsStartedAndStepped)
{
    TFakeFactory engines;
    TMatchFixture m(Flat(), {.Teams = 2, .Vumps = 2, .Ai = 1, .Engines = &engines});
    m.Frames(3);
    EXPECT_EQ(engines.Ai->Starts, 0);
    EXPECT_EQ(engines.Ai->Steps, 0) << "team 0 is human";
    m.Physics->Timer->StartIn(-TPhysics::TurnTime);
    ASSERT_TRUE(m.UntilNextTurn(100));
    EXPECT_EQ(engines.Ai->Starts, 1);
    // Comes from the fake's StartTurn, which switches once, from index 0 to 1.
    EXPECT_EQ(m.Physics->Teams->Current.Index, 1) << "switched to its next Vump";
    while (m.State() != StateNormal) m.Frame();
    m.Frames(3);
    EXPECT_GE(engines.Ai->Steps, 3);
    EXPECT_EQ(m.Physics->Teams->Current.Team, 1);
    // The callback hands the computer player gravity and wind as one vector: wind across, gravity
    // down.
    const TVector forces = m.Physics->Callback->GetForces();
    EXPECT_DOUBLE_EQ(forces.Y, 989);
    EXPECT_DOUBLE_EQ(forces.X, m.Physics->Forces->Wind.X);
    m.Physics->Callback->SetTeamWeapon(5);
    EXPECT_EQ(m.Physics->Teams->Teams[1]->SelectedWeapon, 5);
}

TEST(TurnsPlacement, AMapWithoutGroundStartsAndTheMatchEnds)
{
    TMatchFixture m(TerrainFromRects(300, 300, {}), {.Teams = 2, .Vumps = 2, .Boxes = 3});
    // Three boxes were asked for, but without ground none is placed.
    EXPECT_TRUE(m.Physics->Explosifs->Items.empty());
    m.Frames(500);
    EXPECT_FALSE(m.Running);
    EXPECT_TRUE(m.Statistics.Finished);
    for (auto& team : m.Physics->Teams->Teams)
        for (TVump& v : team->Vumps) EXPECT_TRUE(v.Removed);
}

TEST(TurnsPlacement, AMapWithoutRoomStartsAndRuns)
{
    // The whole map is solid, so there is no free spot for a Vump. The match must still run, and
    // nobody may lose health: 2 x 100 is left.
    TMatchFixture m(TerrainFromRects(300, 300, {{0, 0, 300, 300}}), {.Teams = 2, .Vumps = 2});
    EXPECT_EQ(m.Frames(200), 200);
    EXPECT_TRUE(m.Running);
    EXPECT_EQ(m.Physics->Teams->Teams[0]->TotalHealth(), 200);
}

TEST(TurnsPlacement, AMissingMapGivesAnEmptyTerrainAndAMatchThatEnds)
{
    // Has to exist before the fixture, since the failed load is reported while the match is being
    // built.
    TStdoutCapture out;
    TMatchFixture m(nullptr, {.Teams = 2, .Vumps = 3, .Boxes = 4, .Map = "no_such_map.png"});
    EXPECT_EQ(m.Physics->Terrain->w, 0);
    // The explosion and the rope both work on a terrain of width 0 here and must get by without a
    // pixel.
    m.Physics->Explosions->Explode(Vector(0, 0), 75, 75, 150);
    m.View.Aim = 90;
    m.Physics->ToggleRope();
    EXPECT_LT(m.Frames(100), 100);
    EXPECT_TRUE(m.Statistics.Finished);
    const std::vector<std::string> lines = out.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Loading data/maps/no_such_map.png failed."), lines.end());
}

TEST_F(Turns, ATeamWithoutALivingVumpIsNeverDereferenced)
{
    for (TVump& v : P.Teams->Teams[0]->Vumps) v.Health = 0;
    P.Teams->NextVump();
    // An index of -1 stands for no current Vump, and each command that follows has to cope with
    // it.
    ASSERT_EQ(P.Teams->Current.Index, -1);
    P.Move(0, 0);
    P.Move(1, 1);
    P.SwitchVump();
    P.ToggleRope();
    M.Frames(100);
    EXPECT_FALSE(M.Running);
}

TEST_F(Turns, ATurnChangeReleasesTheRope)
{
    // Solid rows 0 to 39 give the rope something to catch above the Vump.
    SDL_Rect ceiling{0, 0, 600, 40};
    SDL_FillRect(P.Terrain.get(), &ceiling, GroundColor(P.Terrain.get()));
    M.View.Aim = 90;
    P.ToggleRope();
    ASSERT_TRUE(P.Rope->IsActive());
    P.Timer->StartIn(-TPhysics::TurnTime);
    ASSERT_TRUE(M.UntilNextTurn(100));
    EXPECT_FALSE(P.Rope->IsActive());
    EXPECT_FALSE(M.Vump(0, 0).OnRope);
}
