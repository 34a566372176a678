/*
 * Plays the player's moves against a Savedata built on the small tables and checks what each one
 * costs, pays and refuses. A test sets up levels and money, moves the clock by hand and then calls
 * the move, so prices and times can be followed from the rows in SmallWorld.
 */
#include "data/Moves.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct Moves : testing::Test, SmallWorld {
    Savedata& game = launch();
};

TEST_F(Moves, CollectingPaysTheStorageTimesTheBonusOnce)
{
    // This has to come before settle, whose save is what brings the new bonus of 1.5 into force.
    game.setSpPlanetLv(1, 2);
    auto& planet = settle(1, 1, 1);
    // 4.2 of 60 seconds fill 7 of the 100, and 7 times 1.5 is 10.5, paid as 10.
    wait(4.2);
    EXPECT_EQ(moves::collect(game, game.getSpecialPlanetData(1)), 0);
    planet._reload();
    EXPECT_EQ(moves::collect(game, planet), 10);
    EXPECT_EQ(moves::collect(game, planet), 0);
    // A clock set back an hour must neither pay again nor take stars away: 500 + 10 stays 510.
    wait(-3600);
    planet._reload();
    moves::collect(game, planet);
    EXPECT_EQ(game.money(), 510);
}

TEST_F(Moves, AnExplorationTakesItsExactPriceAndEndsAtLevelOne)
{
    auto& planet = *moves::planetToExplore(game);
    game.setMoney(199);
    EXPECT_FALSE(moves::startExploration(game, planet));
    game.setMoney(200);
    EXPECT_TRUE(moves::startExploration(game, planet));
    EXPECT_EQ(std::pair(game.money(), game.explorationSecondsLeft(1, 1)), std::pair(0.0, 15));
    EXPECT_EQ(moves::planetToExplore(game), &planet);

    // The 15 seconds are long over, yet the storage starts empty with its full 60 seconds, because
    // production counts from the finish and not from the end of the timer.
    wait(1000);
    moves::finishExploration(game, planet);
    EXPECT_EQ(std::tuple(planet.getMyLevel(), planet.getNowProduct(), planet.getNokoriSecond()), std::tuple(1, 0, 60));
    EXPECT_EQ(moves::planetToExplore(game), game.getPlanetData(1, 2));
}

TEST_F(Moves, ALevelUpIsPaidOnceAndStartsWithAnEmptyStorage)
{
    auto& planet = settle(1, 1, 2);
    game.setMoney(899);
    EXPECT_FALSE(moves::startRankup(game, planet));
    // Enough for two level-ups at 900, so the second refusal comes from the running construction
    // and not from the price.
    game.setMoney(1800);
    EXPECT_TRUE(moves::startRankup(game, planet));
    EXPECT_FALSE(moves::startRankup(game, planet));
    EXPECT_EQ(moves::skipPrice(game, game.rankupSecondsLeft(1, 1)), 3);
    EXPECT_EQ(moves::skipPrice(game, 100), 4);

    wait(90);
    moves::finishRankup(game, planet);
    EXPECT_EQ(std::tuple(planet.getMyLevel(), planet.getNowProduct(), game.getRankupFlg(1, 1)),
              std::tuple(3, 0, RankupState::None));
    // Refused are a planet at its last level, one not yet found and a special planet, and none of
    // them costs anything.
    for (auto* refused : {&planet, game.getPlanetData(1, 2), &game.getSpecialPlanetData(1)})
        EXPECT_FALSE(moves::startRankup(game, *refused));
    EXPECT_EQ(game.money(), 900);
}

TEST_F(Moves, ASaveThatLostAKeyCanBePlayedOn)
{
    // The level is set while the exploration state is still at its first value, and finishing must
    // not pull level 3 down to 1.
    game.setPlanetLv(1, 1, 3);
    moves::finishExploration(game, *game.getPlanetData(1, 1));
    EXPECT_EQ(game.getPlanetLv(1, 1), 3);
    EXPECT_TRUE(moves::startRankup(game, settle(1, 2, 0)));
}

TEST_F(Moves, AGalaxyOpensWithTheLastPlanetBeforeItAndIsExploredOnceFound)
{
    for (int planetNo = 1; planetNo <= 9; ++planetNo) {
        EXPECT_FALSE(moves::openNextGalaxy(game));
        settle(1, planetNo, 2);
    }
    EXPECT_TRUE(moves::openNextGalaxy(game));
    EXPECT_FALSE(moves::openNextGalaxy(game));
    EXPECT_EQ(moves::planetToExplore(game), nullptr);
    game.setFindGalaxyFlg(2, true);
    EXPECT_EQ(moves::planetToExplore(game), game.getPlanetData(2, 1));

    // Nine planets at level 2 sum to 18, which lifts the special planet from 1 straight to 3.
    EXPECT_TRUE(moves::raiseSpecialPlanet(game, 1));
    EXPECT_FALSE(moves::raiseSpecialPlanet(game, 2));
    EXPECT_EQ(std::pair(game.getSpPlanetLv(1), game.getSpPlanetLv(2)), std::pair(3, 1));
}

}  // namespace
}  // namespace velmora::test
