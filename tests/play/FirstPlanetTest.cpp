#include "play/support/Game.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr engine::Point kMiddle{320, 480};
// More than any of the waits below needs, so that a screen that stops answering fails the test instead of hanging it.
constexpr int kPatience = 600;

void tapUntilShown(Game& game, engine::Point point, std::string_view path)
{
    for (int taps = 0; taps < kPatience && !game.shown(path); ++taps)
        game.tap(point);
    ASSERT_TRUE(game.shown(path)) << path;
}

// As a player does, who lets a thing come to rest before tapping it.
void tapOnceShown(Game& game, std::string_view path)
{
    game.await(path);
    game.frames(24);
    game.tap(path);
}

TEST(FirstPlanet, ANewPlayerTapsFromTheOpeningToMercuryAtLevelTwo)
{
    Game game;
    game.awaitScene("GameScene");
    ASSERT_TRUE(game.shown("TutorialMovie"));
    tapUntilShown(game, kMiddle, "LetsMovie");
    tapUntilShown(game, kMiddle, "ShopScene");
    game.awaitScene("ShopScene");

    tapOnceShown(game, "done_btn");
    const auto departure = game.now();
    game.frames(12);
    tapUntilShown(game, game.bounds("buttonMC").centre(), "Kansei_pop");
    EXPECT_LT(game.now() - departure, 10'000) << "tapping shortens the 15 seconds";
    tapOnceShown(game, "Kansei_pop.ok_btn");
    game.awaitScene("GameScene");
    EXPECT_EQ(game.level(1, 1), 1);

    tapOnceShown(game, "selectMC");
    game.awaitScene("UpgradeScene");
    const double beforeCollecting = game.stars();
    tapOnceShown(game, "collect_btn");
    EXPECT_GT(game.stars(), beforeCollecting);

    tapOnceShown(game, "upgrade_btn");
    tapOnceShown(game, "menu_box.upgrade_btn");
    tapOnceShown(game, "Rankup_pop.ok_btn");
    game.awaitGone("Rankup_pop");

    EXPECT_EQ(game.restart().level(1, 1), 2);
    game.awaitScene("GameScene");
    EXPECT_FALSE(game.shown("TutorialMovie"));
}

}  // namespace
}  // namespace velmora::test
