/*
 * Follows a present from the UFO to the star counter: the size of the reward, the moment it is
 * paid, the flight of the stars and the cap. The money in the save changes at once, while the
 * counter on the screen climbs to it over some frames, so the two are checked separately.
 */
#include "MainScreen.h"
#include "common/MyUtil.h"
#include "game/main/GameScene.h"
#include "game/main/Ufo_pop.h"

namespace velmora::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(Gifts, APresentHoldsHalfAnAverageStorageAndAtLeastAHundred)
{
    // Half of 150 is 75, which is raised to 100. Half of 999 is cut down to 499.
    for (const auto& [average, reward] : {std::pair{0, 100}, {150, 100}, {999, 499}})
        EXPECT_EQ(Ufo_pop::rewardFor(average), reward);
}

TEST(Gifts, TheUfoLeavesAPresentWhoseStarsFlyToTheCounter)
{
    MainScreen game{Save{}.early().stars(1000), {.device = drive::DeviceKind::Android}};
    const double reward = savedata().getPlanetData(1, 1)->getProductLimit() / 2;
    // Five minutes after launch, the UFO greets whoever enters the solar system.
    game.skip(300'000);
    sceneController().toScene(SceneId::GameScene, false);
    // Being shown is not enough for the tap: the UFO must also have come in as far as x = 540.
    game.awaitThat([&] { return game.shown("ufo") && game.bounds("ufo").x < 540; }, "the UFO");
    game.tap("ufo");
    game.awaitOpen("ufo_pop");
    EXPECT_THAT(game.log(), Contains(HasSubstr("startRectan")));
    EXPECT_GT(game.main().last_touchUFO_ts, 300'000);

    game.tap("ufo_pop.ok_btn");
    // The payment falls in the two frames between this check and the next, so a change to the
    // delay shows up here.
    game.frames(Ufo_pop::WAIT_TIME - 4);
    EXPECT_EQ(savedata().money(), 1000);
    game.frames(2);
    EXPECT_EQ(game.stars(), 1000 + reward);
    EXPECT_TRUE(game.logged("sound StarSound"));

    game.frames(10);
    EXPECT_EQ(game.text("GetStarMC.star_txt"), "+" + MyUtil::numberFormat(reward));
    EXPECT_TRUE(game.shown("StarMC"));
    // These two compare text, not numbers. They hold as long as the old and new amounts have the
    // same number of digits.
    EXPECT_GT(game.text("mystars.star_txt"), "1,000");
    EXPECT_LT(game.text("mystars.star_txt"), MyUtil::numberFormat(1000 + reward));

    game.answer("ufo_pop");
    game.awaitGone("GetStarMC");
    EXPECT_THAT(game.log(), Contains(HasSubstr("stopRectan")));
    EXPECT_FALSE(game.shown("StarMC"));
    EXPECT_EQ(game.text("mystars.star_txt"), MyUtil::numberFormat(1000 + reward));
}

TEST(Gifts, EveryPresentPaysOnceAndTheCounterEndsOnTheCap)
{
    MainScreen game{Save{}.early().stars(kStarCap - 1000)};
    const double reward = Ufo_pop::rewardFor(savedata().getMaxProduct());
    // The first present must stay within the cap and the second must reach it, so the reward has
    // to lie between 500 and 1000 here.
    for (const double expected : {kStarCap - 1000 + reward, kStarCap}) {
        // Calling touchUFO directly spares the wait for the UFO to fly in.
        game.object<GameScene>("GameScene").touchUFO();
        game.frames(120);
        game.answer("ufo_pop");
        EXPECT_EQ(game.stars(), expected);
        EXPECT_EQ(game.text("mystars.star_txt"), MyUtil::numberFormat(expected));
    }
}

TEST(Gifts, ALongRewardStaysOnTheScreenBesideAShortCount)
{
    MainScreen game{Save{}.early().stars(0)};
    // A count of 0 is as short as it gets and 9e9 is a long label, whose left edge must still not
    // pass x = 0.
    game.object<GameScene>("GameScene").toGiftsTween(game.object("shop_btn"), 9e9);
    game.frames(10);
    EXPECT_GE(game.bounds("GetStarMC.star_txt").x, 0);
}

}  // namespace
}  // namespace velmora::test
