/*
 * Follows a crystal out of the mine: whichever way the player came in and left, the header of the
 * scene reached must count it. A `Way` supplies the data of one run, which goes from the title to
 * Mercury, on to `from`, into the mine, and out by `exit` to `to`. Two further tests stay in the
 * mine and check its own header button and the space around the back button.
 */
#include "game/mine/Mine.h"

namespace velmora::test {
namespace {

// Told apart at the end by two objects: `listMC_2` is missing from the overview, and `detailBox`
// appears with Mercury on the main screen.
enum class View { Overview, Galaxy, Mercury };

struct Way {
    std::string name;
    std::string button;  // leads from Mercury on the main screen to `from`
    std::string from;
    std::string exit;
    std::string to;
    // What the scene reached looks at, which can differ from the start: the exploration is entered
    // from Mercury but leads back to the galaxy.
    View view;
};

// GoogleTest finds this by its name and signature and prints a failing row by it instead of as raw
// bytes.
void PrintTo(const Way& way, std::ostream* out)
{
    *out << way.name;
}

class WaysInAndOut : public testing::TestWithParam<Way> {};

TEST_P(WaysInAndOut, ACrystalComesAlong)
{
    const auto& way = GetParam();
    Game game{miner(59).planet(1, 1, 1)};
    game.awaitScene("TitleScene");
    game.tap("start_btn");
    game.awaitScene("GameScene");
    // Two steps lead from the overview through the galaxy to Mercury; the 30 frames let the move
    // before each tap finish.
    for (int step = 0; step < 2; ++step) {
        game.frames(30);
        game.tap("t_next_btn");
    }
    game.frames(30);
    if (!way.button.empty())
        game.tap(way.button);
    game.awaitScene(way.from);
    game.tap("saikutsu_btn");
    game.awaitScene("ArtifactScene");

    game.tap("crevasMC");
    game.frames(15);
    game.tap("Jewel");
    game.tap(way.exit);
    game.awaitScene(way.to);
    EXPECT_EQ(game.text("crystal_txt"), "×1");
    // A value waits exactly when the way ends on the planet screen. `PlanetAndCrumb` starts there
    // but ends on the main screen, so it expects none.
    EXPECT_EQ(sceneController().getTaikiClass().has_value(), way.to == "UpgradeScene");
    game.frames(30);
    EXPECT_EQ(game.shown("listMC_2"), way.view != View::Overview);
    // `PlanetAndBack` also ends on Mercury but on another scene, hence the second condition.
    EXPECT_EQ(game.shown("detailBox"), way.view == View::Mercury && way.to == "GameScene");
}

INSTANTIATE_TEST_SUITE_P(
    Mine, WaysInAndOut,
    testing::Values(Way{"MainAndBack", "", "GameScene", "back_btn", "GameScene", View::Mercury},
                    Way{"MainAndCrumb", "", "GameScene", "listMC_1", "GameScene", View::Overview},
                    Way{"PlanetAndBack", "selectMC", "UpgradeScene", "back_btn", "UpgradeScene", View::Mercury},
                    Way{"PlanetAndCrumb", "selectMC", "UpgradeScene", "listMC_1", "GameScene", View::Overview},
                    Way{"ExplorationAndBack", "shop_btn", "ShopScene", "back_btn", "GameScene", View::Galaxy},
                    Way{"ExplorationAndCrumb", "shop_btn", "ShopScene", "listMC_1", "GameScene", View::Galaxy}));

TEST(MineHeader, TheMineButtonOnlyRefuses)
{
    Mine mine{miner()};
    mine.log();
    mine.tap("saikutsu_btn");
    EXPECT_THAT(mine.log(), testing::ElementsAre("sound ClickNGSound"));
    // A curtain would mean that a change of scene had begun.
    EXPECT_FALSE(sceneController().isCurtainShown());
}

TEST(MineWays, NoJewelCoversTheBackButton)
{
    Mine game{miner(0, 15, 15)};
    // Repeated over five visits, 150 jewels in all, in case they lie elsewhere on another visit.
    for (int visit = 0; visit < 5; ++visit) {
        const engine::Rect button = game.clip("back_btn").stageBounds();
        ASSERT_EQ(game.jewels().size(), 30U);
        for (const auto& jewel : game.jewels()) {
            // The hit area is what takes a tap, so it is compared rather than the picture, in the
            // stage coordinates of the button.
            const auto area = dynamic_cast<engine::Clip&>(*jewel).hitArea.value();
            EXPECT_FALSE(jewel->stageMatrix().boundsOf(area).intersects(button)) << jewel->x << ' ' << jewel->y;
        }
        sceneController().toScene(SceneId::ArtifactScene, false);
        game.awaitScene("ArtifactScene");
    }
}

}  // namespace
}  // namespace velmora::test
