/*
 * Checks what a planet reports about its storage, its table row and its level as time passes. A
 * planet is settled through Savedata, the clock is moved, and the figures are read after a reload,
 * a restart or some frames. The level and the row are refreshed at different moments, and several
 * tests pin down that difference.
 */
#include "Fixtures.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct Planet : testing::Test, SmallWorld {
    Savedata& game = launch();
};

// Bundles the three views of one storage, so that amount, full flag and countdown are compared
// together and cannot disagree unnoticed.
auto storage(const PlanetData& planet)
{
    return std::tuple{planet.getNowProduct(), planet.isCompleted(), planet.getNokoriTimeString()};
}

TEST_F(Planet, TheStorageFillsEvenlyUpToItsCapAndNeverRunsIntoDebt)
{
    // Level 1 makes 100 in 60 seconds, so 30.5 seconds give 50.8, shown as 50 with 30 seconds
    // left. Level 3 makes 2e9 in 43200 seconds, and after 30 days it still holds just that. A
    // clock one hour back leaves 0 stars and 3660 seconds to go.
    const struct {
        int level;
        double seconds;
        double stars;
        bool full;
        const char* left;
    } cases[] = {
        {1, 0, 0, false, "00:01:00"},     {1, 30.5, 50, false, "00:00:30"},    {1, 59.999, 99, false, "00:00:01"},
        {1, 60, 100, true, "00:00:00"},   {3, 21'600, 1e9, false, "06:00:00"}, {3, 30 * 86'400, 2e9, true, "00:00:00"},
        {1, -3600, 0, false, "01:01:00"},
    };
    for (const auto& [level, seconds, stars, full, left] : cases) {
        // Settling stamps the planet with the present time, so the waits of earlier cases do not
        // add up.
        auto& planet = settle(1, 1, level);
        wait(seconds);
        planet._reload();
        EXPECT_EQ(storage(planet), std::tuple(stars, full, left)) << seconds;
    }
}

TEST_F(Planet, NoClockValueOverflows)
{
    auto& planet = settle(1, 1, 3);
    clock.wall = std::numeric_limits<std::int64_t>::max();
    planet._reload();
    EXPECT_EQ(storage(planet), std::tuple(2e9, true, "00:00:00"));
    clock.wall = std::numeric_limits<std::int64_t>::min();
    planet._reload();
    EXPECT_EQ(planet.getNowProduct(), 0);
    // The true wait is far longer than an int can hold, so it is held at the largest int.
    EXPECT_EQ(planet.getNokoriSecond(), std::numeric_limits<int>::max());
}

TEST_F(Planet, OnlyAFoundPlanetWithALevelProduces)
{
    // Planet 1 has a level but was not found, planet 2 was found but has no level, and the special
    // planet has both but no storage.
    game.setPlanetLv(1, 1, 1);
    game.setConstructComplete(1, 2);
    for (const int planetNo : {1, 2, kSpecialPlanetNo})
        EXPECT_EQ(storage(*game.getPlanetData(1, planetNo)), std::tuple(0, false, "00:00:00")) << planetNo;
}

TEST_F(Planet, AfterARestartItHoldsItsOwnRowAndWhatItMadeMeanwhile)
{
    settle(1, 2, 2);
    wait(60);
    const auto& planet = *launch().getPlanetData(1, 2);

    // 201 in 120 seconds makes 100.5 after 60, counted as 100, although half of the run was spent
    // shut down.
    EXPECT_EQ(planet.getNowProduct(), 100);
    EXPECT_EQ(std::tuple(planet.getProductLimit(), planet.getDurationTime(), planet.getUpgradeCost(),
                         planet.getConstructTime(), planet.getRingLv(), planet.getAccessaryLv(),
                         planet.getRankupTalk()),
              std::tuple(201, 120, 900, 90, 2, 1, "two"));
    EXPECT_EQ(std::tuple(planet.getProductLimit(1), planet.getUpgradeCost(0), planet.getBairitsu(2)),
              std::tuple(100, 200, 1));
}

TEST_F(Planet, TheLevelIsAlwaysCurrentAndTheRowFollowsOnEveryFourthFrame)
{
    const auto& planet = settle(1, 1, 1);
    // The talk is read before each frame, so the old row must last through three frames and be
    // replaced by the fourth, while isMaxLv follows the level at once.
    for (const auto& [level, talkBefore] : {std::pair{2, "one"}, {3, "two"}}) {
        game.setPlanetLv(1, 1, level);
        EXPECT_EQ(planet.isMaxLv(), level == 3);
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_EQ(planet.getRankupTalk(), talkBefore);
            game.play_loop();
        }
        EXPECT_EQ(planet.getRingLv(), level);
    }
}

TEST_F(Planet, ASpecialPlanetKeepsItsRowUntilItIsReloaded)
{
    // Level 0 multiplies by 1 even though the first line of the extend table holds 9, so that line
    // must not leak into the bonus.
    const auto& sun = game.getSpecialPlanetData(1);
    EXPECT_EQ(std::tuple(sun.getPlanetNo(), sun.getConstructedFlg(), sun.getBairitsu(0), sun.getBairitsu(2)),
              std::tuple(1, ExploreState::Found, 1, 1.5));

    game.setSpPlanetLv(1, 2);
    // Eight frames are twice what an ordinary planet needs to change its row.
    for (int frame = 0; frame < 8; ++frame)
        game.play_loop();
    EXPECT_EQ(sun.getMyLevel(), 2);
    EXPECT_EQ(sun.getRankupTalk(), sun.getMyDataBase().getRankupTalk(1));
    game.ptDatas_reload();
    EXPECT_EQ(sun.getRankupTalk(), sun.getMyDataBase().getRankupTalk(2));
}

}  // namespace
}  // namespace velmora::test
