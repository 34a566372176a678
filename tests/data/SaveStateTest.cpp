/*
 * Checks how the saved game is read from the store, mended and written back. A test puts values
 * into the store, launches, and compares the whole map, so a key that is lost, added or changed by
 * accident fails as well. Changes live in Savedata until a save writes and flushes them, and
 * launching again throws away whatever was not flushed. That makes a second launch the proof that
 * something was really stored.
 */
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora::test {
namespace {

using engine::StoreValue;
using List = StoreValue::List;

// A per-planet value that is 0 everywhere but in one slot.
StoreValue grid(int groupNo = 0, int planetNo = 0, StoreValue value = 0)
{
    // Galaxies and planets are numbered from 1 and used directly as indexes, hence 5 rows for 4
    // galaxies and 11 cells for up to 10 planets.
    List rows(5, List(11, 0));
    List row(11, 0);
    row[planetNo] = std::move(value);
    rows[groupNo] = row;
    return rows;
}

// What an empty store must hold after the first launch. A new key in the save needs an entry here
// and a differing one in playedValues.
MemoryStore::Values firstStartValues(double now)
{
    // Galaxy 1 is open and found from the start, and its special planet begins at level 1.
    const List firstGalaxy{0, 1, 0, 0, 0};
    return {{"tutorialFinishFlg", 0},
            {"money", 500},
            {"crystal", 0},
            {"last_reflactionTime", now},
            {"last_existCrystals", List{0, 0, 0}},
            {"planetLvs", grid()},
            {"sp_planetLvs", firstGalaxy},
            {"planetProductTimeStamp", grid()},
            {"planetConstructedFlg", grid()},
            {"planetConstructStartTime", grid()},
            {"livingAlienNotifyFlg", grid()},
            {"livingAlienSpNotifyFlg", List(5, 0)},
            {"viewedFlg", grid()},
            {"planetRankupStatFlg", grid()},
            {"planetRankupStatTimeStamp", grid()},
            {"group_kaihouFlgs", firstGalaxy},
            {"findGalaxyFlgs", firstGalaxy},
            {"crystalLv", 1},
            {"crystalExp", 0},
            {"digg_pt", 0},
            {"saikutsuTutorialFlg", 0}};
}

// Every key differs from its first value, and one belongs to somebody else.
MemoryStore::Values playedValues()
{
    // Each value has to be within its range already, or loading would mend it and the tests that
    // expect no change would fail. Some sit right on the limit: 59 digging points, mine level 3,
    // and 3 + 27 = 30 lying crystals. Planet 2 builds at level 2, which is still below the last
    // level 3.
    return {{"tutorialFinishFlg", 1},
            {"money", 123'456'789'012.5},
            {"crystal", 42},
            {"last_reflactionTime", 1.7e12},
            {"last_existCrystals", List{0, 3, 27}},
            {"planetLvs", grid(1, 2, 2)},
            {"sp_planetLvs", List{0, 10, 5, 1, 0}},
            {"planetProductTimeStamp", grid(1, 2, 1'799'000'000'001)},
            {"planetConstructedFlg", grid(1, 2, 2)},
            {"planetConstructStartTime", grid(1, 2, 1'799'000'000'002)},
            {"livingAlienNotifyFlg", grid(3, 5, 1)},
            {"livingAlienSpNotifyFlg", List{0, 0, 1, 0, 0}},
            {"viewedFlg", grid(4, 10, 7)},
            {"planetRankupStatFlg", grid(1, 2, 1)},
            {"planetRankupStatTimeStamp", grid(1, 2, 1'799'000'000'003)},
            {"group_kaihouFlgs", List{0, 1, 0, 1, 0}},
            {"findGalaxyFlgs", List{0, 1, 1, 0, 0}},
            {"crystalLv", 3},
            {"crystalExp", 800},
            {"digg_pt", 59},
            {"saikutsuTutorialFlg", 1},
            {"soundNg", 1}};
}

struct SavedGame : testing::Test, SmallWorld {};

TEST_F(SavedGame, TheFirstStartFillsEveryKeyWithoutFlushing)
{
    const auto& game = launch();
    // Filling in first values touches the store but does not flush, so a kill right after the
    // first start leaves nothing behind.
    EXPECT_EQ(store.values, firstStartValues(game.now()));
    EXPECT_EQ(store.flushes, 0);
}

TEST_F(SavedGame, ASoundStoreLoadsAndSavesUnchanged)
{
    store.values = playedValues();
    auto& game = launch();

    // Reading through the getters as well shows that the values were understood and not merely
    // passed through.
    EXPECT_EQ(std::tuple(game.money(), game.crystal(), game.getDiamondLv(), game.getDiamondExp(), game.getDiggPt()),
              std::tuple(123'456'789'012.5, 42, 3, 800, 59));
    EXPECT_EQ(std::tuple(game.getProductLastTimeStamp(1, 2), game.getConstructStartTime(1, 2),
                         game.getRankupTimeStamp(1, 2), game.getLastCrstalReflactionTime()),
              std::tuple(1'799'000'000'001, 1'799'000'000'002, 1'799'000'000'003, 1.7e12));
    EXPECT_TRUE(game.getNotifiedLivingAlien(3, 5) && game.getNotifiedLivingAlienSpecial(2));
    EXPECT_TRUE(game.getFindGalaxyFlg(2) && !game.getFindGalaxyFlg(3));
    EXPECT_TRUE(game.getGroupKaihouFlg(3) && !game.getGroupKaihouFlg(2) && !game.getGroupKaihouFlg(5));

    game._save();
    // The comparison includes soundNg, a key that saving must leave alone.
    EXPECT_EQ(store.flushed, playedValues());
}

TEST_F(SavedGame, OnlyAMissingKeyGetsItsFirstValue)
{
    // The expected time comes from the fixture's clock, which works because the clock of each new
    // world starts at the same moment.
    for (const auto& [key, firstValue] : firstStartValues(static_cast<double>(clock.wall))) {
        // A new world for each key keeps one removal from hiding another.
        SmallWorld world;
        auto expected = world.store.values = playedValues();
        world.store.values.erase(key);
        expected[key] = firstValue;
        world.launch();
        EXPECT_EQ(world.store.values, expected) << key;
    }
}

TEST_F(SavedGame, ADamagedValueIsMendedAndTheRestIsKept)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // A finite number out of range goes to the nearest limit, while an infinite one or a value of
    // the wrong kind gets the key's first value. Lists are mended slot by slot: {4, -1, 1e9}
    // becomes {0, 0, 30}, and {0, 20, 20} becomes {0, 20, 10} because the sum may not pass 30.
    // Short lists are filled up, and a level in a slot without a planet becomes 0.
    const struct {
        const char* key;
        StoreValue stored;
        StoreValue mended;
    } cases[] = {
        {"money", -1, 0},
        {"money", 1e300, kStarCap},
        {"money", kInfinity, 500},
        {"money", List{7}, 500},
        {"crystal", 1e18, 9999},
        {"crystal", 12.9, 12},
        {"crystalLv", 0, 1},
        {"crystalLv", 99, 3},
        {"crystalExp", -5, 0},
        {"crystalExp", 1e18, 2147483646},
        {"digg_pt", 60, 59},
        {"last_existCrystals", List{4, -1, 1e9}, List{0, 0, 30}},
        {"last_existCrystals", List{0, 20, 20}, List{0, 20, 10}},
        {"planetLvs", 3, grid()},
        {"planetLvs", List{0, List{0, StoreValue{}, 2}}, grid(1, 2, 2)},
        {"planetLvs", grid(1, 1, 11), grid(1, 1, 3)},
        {"planetLvs", grid(1, 1, -4), grid()},
        {"planetLvs", grid(1, 10, 1), grid()},
        {"planetLvs", grid(4, 1, 1), grid()},
        {"sp_planetLvs", List{3, StoreValue{}, 6, -1}, List{0, 1, 5, 0, 0}},
        {"planetConstructedFlg", grid(1, 2, 7), grid(1, 2, 2)},
        {"planetConstructedFlg", grid(1, 2, -1), grid()},
        {"planetRankupStatFlg", grid(1, 2, 1e12), grid(1, 2, 2)},
        {"planetProductTimeStamp", grid(1, 2, List{}), grid()},
        {"findGalaxyFlgs", List{}, List{0, 1, 0, 0, 0}},
    };
    for (int index = 0; const auto& [key, stored, mended] : cases) {
        SmallWorld world;
        // The damage goes into the store and the mended value into the copy, so all the other keys
        // must come back as played.
        auto expected = world.store.values = playedValues();
        world.store.set(key, stored);
        expected[key] = mended;
        world.launch()._save();
        EXPECT_EQ(world.store.flushed, expected) << "case " << index++ << ", " << key;
    }
}

TEST_F(SavedGame, AConstructionBeyondTheLastLevelIsDropped)
{
    store.values = playedValues();
    // Level 3 is the last one in the small table, so the stored construction has no level to lead
    // to.
    store.set("planetLvs", grid(1, 2, 3));
    EXPECT_EQ(launch().getRankupFlg(1, 2), RankupState::None);
}

TEST_F(SavedGame, AChangeSurvivesAKillOnlyOnceSaved)
{
    launch().setPlanetLv(1, 1, 1);
    savedata->_save();
    savedata->setPlanetLv(1, 1, 2);
    // Flushing the store alone does not help, since level 2 has not left Savedata yet, and the
    // restart finds the saved 1.
    store.flush();
    EXPECT_EQ(launch().getPlanetLv(1, 1), 1);
}

TEST_F(SavedGame, StarsAndCrystalsStayWithinTheirCaps)
{
    auto& game = launch();
    game.setMoney(std::numeric_limits<double>::quiet_NaN());
    // NaN would pass through ordinary limit checks, as its comparisons are false. The stars must
    // read 500 afterwards.
    EXPECT_EQ(game.money(), 500);
    game.setMoney(1e12);
    game.setCrystal(10'000);
    EXPECT_EQ(std::pair(game.money(), game.crystal()), std::pair(999'999'999'999.0, 9999));
    game.setMoney(-1);
    game.setCrystal(-1);
    EXPECT_EQ(std::pair(game.money(), game.crystal()), std::pair(0.0, 0));
}

TEST_F(SavedGame, TheEndOfTheTutorialIsAnnouncedEveryTimeAndStored)
{
    int announced = 0;
    const auto listening = launch().onTutorialFinished.connect([&] { ++announced; });
    savedata->toTutorialFinish();
    savedata->toTutorialFinish();
    EXPECT_EQ(announced, 2);
    // The restart keeps flushed values alone, so this also shows that finishing the tutorial
    // flushes by itself.
    EXPECT_TRUE(launch().getTutorialFinishFlg());
    EXPECT_EQ(store.integer("op"), 1);
}

TEST_F(SavedGame, TheEndOfTheMineTutorialSavesOnce)
{
    launch().saikutsuTutorialEnd();
    savedata->saikutsuTutorialEnd();
    // The second call finds the flag already set and must not flush again.
    EXPECT_EQ(store.flushes, 1);
    EXPECT_TRUE(launch().getSaikutsuTutorialFlg());
}

TEST_F(SavedGame, TheReviewIsAskedForUntilItIsAnsweredOrWritten)
{
    EXPECT_TRUE(launch().willReviewYudo());
    // Written straight into the store while the game runs, and the next question must notice it
    // without a reload.
    store.set("review", 1);
    EXPECT_FALSE(savedata->willReviewYudo());
    store.set("review", 0);
    savedata->yudoEnd();
    EXPECT_FALSE(launch().willReviewYudo());
}

TEST_F(SavedGame, TheEndingIsStoredButCountsForOneRun)
{
    launch().gameClear();
    EXPECT_TRUE(savedata->isGameCleared());
    // The stored ed_playFlg does not bring the cleared state back after a restart.
    EXPECT_FALSE(launch().isGameCleared());
    EXPECT_EQ(store.integer("ed_playFlg"), 1);
}

}  // namespace
}  // namespace velmora::test
