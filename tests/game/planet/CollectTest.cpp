/*
 * Checks how a planet's production reaches the player: what the bottle pays, how the header counts
 * up to it, what glows and sounds while it fills, and how its liquid is drawn. Storage is filled
 * by the save or by moving the clock, and expected sums are worked out from Mercury's table. The
 * last test runs a wave without the planet screen and calls its step by hand.
 */
#include "PlanetGame.h"

#include "common/MyUtil.h"
#include "game/planet/WaveGenerator.h"

namespace velmora::test {
namespace {

using MyUtil::numberFormat;

const PlanetTableData& mercury()
{
    return pro().getPlanetMasta(1, 1);
}

TEST(Collecting, PaysTheStorageTimesTheBonusOnceAndCountsUpToIt)
{
    PlanetGame game{Save{}.stars(500).planet(1, 1, 2).fullStorage(1, 1).specialLevel(1, 5), 1, 1};
    const double bonus = savedata().getBonus(1);
    // Rounded down after the bonus is applied, as the texts and the payment have to be.
    const double yield = std::floor(mercury().getMaxProduct(2) * bonus);
    // With a bonus of 1 the sums would come out the same whether or not it was applied, and the
    // test would prove nothing.
    ASSERT_GT(bonus, 1);
    EXPECT_EQ(game.text("product_txt"), numberFormat(yield));
    EXPECT_EQ(game.text("bunbo_txt"), "/" + numberFormat(yield));
    EXPECT_EQ(game.text("persec_txt"), numberFormat(std::floor(mercury().getCreatePerSec(2) * bonus)) + "/초");

    game.tapAndWait("collect_btn");
    EXPECT_TRUE(game.logged("sound StarSound"));
    EXPECT_TRUE(game.shown("StarMC"));
    // Caught in the middle of the count, the header shows neither the old sum nor the new one.
    EXPECT_THAT(game.text("star_txt"), testing::Not(testing::AnyOf("500", numberFormat(500 + yield))));

    game.log();
    game.tapAndWait("collect_btn", PlanetGame::kFlight);
    EXPECT_FALSE(game.logged("sound StarSound")) << "a tap during the flight is ignored";
    EXPECT_FALSE(game.shown("StarMC"));
    EXPECT_EQ(game.text("star_txt"), numberFormat(500 + yield));
    // Read after a restart, so the payment must have been stored, and stored once despite the
    // second tap.
    EXPECT_EQ(game.restart().stars(), 500 + yield);
}

TEST(Collecting, ThePlanetGlowsAndHumsUntilItsBottleIsFull)
{
    PlanetGame game{Save{}.planet(1, 1, 2), 1, 1};
    const auto liquid = [&] { return game.object("waveContainer").localBounds().height; };
    // The last child is the liquid, measured against the height of its container.
    const auto& wave = game.object<engine::Container>("waveContainer").children().back();
    game.frames(100);
    EXPECT_TRUE(game.shown("NormalAura"));
    EXPECT_TRUE(game.shown("drop_normalMC"));
    EXPECT_EQ(std::ranges::count(game.log(), kHum), 1) << "the aura loops without starting over";
    EXPECT_EQ(game.object<engine::Clip>("collect_btn").currentFrame(), 1);
    EXPECT_LT(wave->height(), liquid() * 0.1);

    // The table gives seconds and the clock takes milliseconds; the whole filling time passes
    // without a frame being drawn.
    game.moveClock(mercury().getDuration(2) * 1000LL);
    game.awaitGone("NormalAura");
    game.frames(PlanetGame::kFade);
    EXPECT_EQ(game.text("collect_box.time_txt"), "생산완료");
    EXPECT_FALSE(game.shown("drop_normalMC"));
    EXPECT_TRUE(game.object<engine::Clip>("collect_btn").isPlaying());
    EXPECT_GT(wave->height(), liquid() * 0.6);

    game.tap("collect_btn");
    EXPECT_TRUE(game.shown("NormalAura"));
    EXPECT_TRUE(game.logged(kHum));
    // Collecting starts the countdown over at the full time. The seconds are written as 00, so
    // this holds for a duration of whole minutes.
    EXPECT_EQ(game.text("collect_box.time_txt"), MyUtil::secToArray(mercury().getDuration(2))[0] + ":" +
                                                     MyUtil::secToArray(mercury().getDuration(2))[1] + ":00");
}

TEST(Collecting, TheHeaderEndsOnTheCap)
{
    // One star below the cap, so the full bottle overshoots it and the header must stop at the cap
    // itself.
    PlanetGame game{Save{}.stars(kStarCap - 1).planet(1, 1, 1).fullStorage(1, 1), 1, 1};
    game.tapAndWait("collect_btn", PlanetGame::kFlight);
    EXPECT_EQ(game.text("star_txt"), "999,999,999,999");
}

TEST(BottleWave, DrawsOnlyWhileItRunsAndScalesWithItsSettings)
{
    drive::Driver driver;
    driver.launchEmpty();
    const auto wave = engine::make<WaveGenerator>(100.9, 60);
    // Steps the wave once and measures what that step drew, so each call is a frame.
    const auto drawn = [&] {
        wave->play_loop();
        return wave->localBounds();
    };
    EXPECT_EQ(drawn().height, 0);

    wave->_start();
    double last = drawn().height;
    for (int frame = 0; frame < 130; ++frame) {
        const auto bounds = drawn();
        // The width of 100.9 is cut to whole units.
        EXPECT_EQ(bounds.width, 100);
        EXPECT_EQ(bounds.bottom(), 0);
        EXPECT_THAT(bounds.height, testing::AllOf(testing::Gt(15), testing::Le(60)));
        EXPECT_NEAR(bounds.height, last, 3) << "the surface jumps on frame " << frame;
        last = bounds.height;
    }

    wave->setWaveHeight(0.5);
    wave->setRatio();
    // Both settings take effect in the next step: a surface at 40 would drop to 5.
    EXPECT_NEAR(drawn().height, last / 8, 0.5);
    wave->setWidth(250);
    // Even a step of 0 between the drawn points must carry the surface across the whole width.
    wave->setPixelStep(0);
    EXPECT_EQ(drawn().width, 250) << "wider than its noise";

    wave->_stop();
    wave->setWaveHeight(0);
    // A stopped wave keeps its last picture; the new height of 0 shows once it runs again.
    EXPECT_GT(drawn().height, 0);
    wave->_start();
    EXPECT_EQ(drawn().height, 0);
}

}  // namespace
}  // namespace velmora::test
