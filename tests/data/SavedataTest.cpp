/*
 * Checks the rules that Savedata keeps between planets, galaxies, timers and the mine. Levels,
 * states and time stamps are set directly, and the frame loop or a save then lets the rules act.
 * Some results follow at once and others wait for that step, so the order of calls within a test
 * matters. Expected numbers come from the small tables, or from the game's own for planets that
 * SmallWorld does not replace.
 */
#include "Fixtures.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct Rules : testing::Test, SmallWorld {
    // Starts a construction without paying and without saving, with a stamp of the present time.
    void build(int planetNo)
    {
        game.setRankupFlg(1, planetNo, RankupState::Building);
        game.setRankupTimeStamp(1, planetNo, game.now());
    }

    // The base class has replaced the tables before this member is initialised, so the launch
    // already works with the small ones.
    Savedata& game = launch();
};

TEST_F(Rules, BonusesAndTheAverageFollowTheLevelsAtEachSave)
{
    const auto bonuses = [&] { return std::array{game.getBonus(1), game.getBonus(2), game.getBonus(4)}; };
    EXPECT_EQ(game.getMaxProduct(), 0);
    settle(1, 1, 1);
    settle(1, 2, 2);

    game.setSpPlanetLv(1, 2);
    // The new level alone changes nothing, as the bonus waits for the save.
    EXPECT_EQ(bonuses(), (std::array{1.0, 1.0, 1.0}));
    game._save();
    EXPECT_EQ(bonuses(), (std::array{1.5, 1.0, 1.0}));
    // The limits 100 and 201 average 150.5, and times the bonus of 1.5 the result is cut to 225.
    EXPECT_EQ(game.getMaxProduct(), 225);

    game.setSpPlanetLv(4, 2);
    game._save();
    // The second save must not multiply again. Galaxy 4's factor of 3 applies everywhere, so
    // galaxy 1 gets 1.5 * 3 = 4.5.
    game._save();
    EXPECT_EQ(bonuses(), (std::array{4.5, 3.0, 3.0}));
}

TEST_F(Rules, SpecialPlanetsEarnLevelsFromTheSumOfTheirGalaxy)
{
    const auto earned = [&] {
        return std::array{game.calcSpPlanetLv(1), game.calcSpPlanetLv(2), game.calcSpPlanetLv(3),
                          game.calcSpPlanetLv(4)};
    };
    EXPECT_EQ(earned(), (std::array{1, 0, 0, 0}));
    game.setPlanetLv(1, 9, 5);
    game.setPlanetLv(2, 1, 4);
    for (int planetNo = 1; planetNo <= 5; ++planetNo)
        game.setPlanetLv(3, planetNo, 10);
    // A sum of 5 in galaxy 1 earns level 2, a sum of 4 in galaxy 2 earns 1, and 50 in galaxy 3
    // earns 5.
    EXPECT_EQ(earned(), (std::array{2, 1, 5, 0}));
    game.setPlanetLv(2, 5, 1);
    // Galaxy 4 counts the planets of the other three: 5 + 5 + 50 = 60. One level less earned
    // nothing.
    EXPECT_EQ(game.getCategolySumLv(4), 60);
    EXPECT_EQ(earned(), (std::array{2, 2, 5, 1}));
    // Working out the earned level does not grant it.
    EXPECT_EQ(game.getSpPlanetLv(2), 0);
}

TEST_F(Rules, ConstructionsThatRunOutTogetherAreSavedOnce)
{
    for (const int planetNo : {1, 2}) {
        settle(1, planetNo, 1);
        build(planetNo);
    }
    const int flushes = store.flushes;
    // Level 1 builds for 30 seconds, and a last tenth of a second still shows as 1.
    wait(29.9);
    EXPECT_EQ(game.getNokoriRankupSecond(1, 1), 1);
    EXPECT_EQ(store.flushes, flushes);

    wait(0.1);
    game.play_loop();
    // The second frame checks that finished constructions do not cause another save.
    game.play_loop();
    EXPECT_EQ(store.flushes, flushes + 1);
    EXPECT_EQ(game.getNokoriRankupSecond(1, 1), 0);
    launch();
    EXPECT_EQ(savedata->getRankupFlg(1, 1), RankupState::Finished);
    EXPECT_EQ(savedata->getRankupFlg(1, 2), RankupState::Finished);
    // Running out marks the construction as finished but does not raise the level, which takes a
    // separate step.
    EXPECT_EQ(savedata->getPlanetLv(1, 1), 1);
}

TEST_F(Rules, ATimerRunsByItsStampWhateverTheClockDoes)
{
    constexpr int kLongest = std::numeric_limits<int>::max();
    settle(1, 1, 1);
    const double now = game.now();
    // Whole elapsed seconds are subtracted from 30. A stamp 100 seconds ahead therefore leaves
    // 130, and one 999 ms ahead still leaves 30. Extreme stamps end at 0 or at the largest int.
    const std::pair<double, int> cases[] = {
        {now, 30}, {now + 100'000, 130}, {now + 999, 30}, {0, 0}, {-1e308, 0}, {9e18, kLongest}, {1e308, kLongest},
    };
    for (const auto& [stamp, left] : cases) {
        // Needed in each round, because an earlier stamp may have left the state at finished.
        build(1);
        game.setRankupTimeStamp(1, 1, stamp);
        game.play_loop();
        EXPECT_EQ(game.getNokoriRankupSecond(1, 1), left) << stamp;
        EXPECT_EQ(game.getRankupFlg(1, 1), left == 0 ? RankupState::Finished : RankupState::Building) << stamp;
    }
}

TEST_F(Rules, TheLongestWaitsAreThoseOfRunningTimers)
{
    const auto waits = [&] {
        return std::array{game.getCreateAllCompleteTime(), game.getConstructCompleteTime(),
                          game.getRankupCompleteTime()};
    };
    EXPECT_EQ(waits(), (std::array{0, 0, 0}));
    settle(1, 1, 2);
    build(1);
    game.setConstructStartTime(1, 2, game.now());
    wait(10);
    // After 10 seconds the storage has 120 - 10 left, the exploration 15 - 10 and the construction
    // 90 - 10.
    EXPECT_EQ(waits(), (std::array{110, 5, 80}));
    settle(1, 2, 1);
    build(2);
    // The second planet's shorter 60 and 30 seconds do not show, and being found ends its
    // exploration.
    EXPECT_EQ(waits(), (std::array{110, 0, 80}));
}

TEST_F(Rules, AnExplorationNeverGoesBack)
{
    EXPECT_EQ(game.getConstructedFlg(1, 9), ExploreState::NotBegun);
    game.setConstructStartTime(1, 9, 5);
    game.play_loop();
    // The frame loop leaves an exploration as it is, unlike a construction, and finding the planet
    // takes setConstructComplete.
    EXPECT_EQ(game.getConstructedFlg(1, 9), ExploreState::Exploring);
    game.setConstructComplete(1, 9);
    game.setConstructStartTime(1, 9, 6);
    EXPECT_EQ(game.getConstructedFlg(1, 9), ExploreState::Found);
}

TEST_F(Rules, ASlotWithoutAPlanetHasNoStateLevelOrObject)
{
    // Galaxy 1 ends at planet 9, galaxy 4 has no ordinary planets, and the rest lie outside the
    // numbering.
    for (const auto [groupNo, planetNo] : {PlanetId{1, 10}, {4, 1}, {2, 11}, {5, 1}, {0, 1}}) {
        EXPECT_EQ(game.getConstructedFlg(groupNo, planetNo), ExploreState::NoPlanet);
        EXPECT_EQ(game.getPlanetLv(groupNo, planetNo), 0);
        EXPECT_EQ(game.getPlanetData(groupNo, planetNo), nullptr);
    }
    // The special slot has a level and an object, yet its exploration state is that of an empty
    // slot.
    EXPECT_EQ(game.getConstructedFlg(1, kSpecialPlanetNo), ExploreState::NoPlanet);
    EXPECT_EQ(game.getPlanetLv(1, kSpecialPlanetNo), 1);
    EXPECT_EQ(game.getPlanetData(1, kSpecialPlanetNo), &game.getSpecialPlanetData(1));
}

TEST_F(Rules, NextAndPreviousGoRoundTheBodiesThatHaveALevel)
{
    // With no other body at a level, the search comes round to where it began.
    EXPECT_EQ(game.getNextPlanetData(1, kSpecialPlanetNo), &game.getSpecialPlanetData(1));
    // The first number is repeated at the end to close the circle, and the planets without a level
    // in between must be skipped.
    const std::array ring{1, 4, 9, kSpecialPlanetNo, 1};
    for (const int planetNo : {1, 4, 9})
        settle(1, planetNo, 1);
    for (std::size_t index = 1; index < ring.size(); ++index) {
        EXPECT_EQ(game.getNextPlanetData(1, ring[index - 1])->slotNo(), ring[index]);
        EXPECT_EQ(game.getPrevPlanetData(1, ring[index])->slotNo(), ring[index - 1]);
    }
    // Nothing in galaxy 2 has a level yet, so the search has to end with null instead of circling
    // on.
    EXPECT_EQ(game.getNextPlanetData(2, 1), nullptr);
    EXPECT_EQ(game.getPrevPlanetData(2, kSpecialPlanetNo), nullptr);
}

TEST_F(Rules, TheMineRisesOneLevelAtATimeUpToItsLast)
{
    const auto step = [&] {
        const bool rose = game.checkDiamondLvUP();
        return std::tuple{rose, game.getDiamondLv(), game.getDiamondExp()};
    };
    game.setDiamondExp(2);
    EXPECT_EQ(step(), std::tuple(false, 1, 2));
    game.setDiamondExp(8);
    // Level 1 costs 3 of the 8, and the remaining 5 pay exactly for level 2 on the next call.
    EXPECT_EQ(step(), std::tuple(true, 2, 5));
    EXPECT_EQ(step(), std::tuple(true, 3, 0));
    game.setDiamondExp(100);
    // Level 3 is the last, so the experience is kept and not spent.
    EXPECT_EQ(step(), std::tuple(false, 3, 100));

    game.setDiamondExp(-1);
    game.setDiggPt(-1);
    game.setDiamondLv(0);
    EXPECT_EQ(std::tuple(game.getDiamondExp(), game.getDiggPt(), game.getDiamondLv()), std::tuple(0, 0, 1));
}

}  // namespace
}  // namespace velmora::test
