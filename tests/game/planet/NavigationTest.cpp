/*
 * Drives a planet's screen by taps and checks where the player ends up: the name on show, the view
 * and planet number left in Main, and the controls' places at two display heights. Three tests
 * open the screen through PlanetGame; the one for a planet that isn't in the save sets Main's
 * numbers and changes scene itself.
 */
#include "PlanetGame.h"

namespace velmora::test {
namespace {

TEST(PlanetNavigation, PreviousAndNextGoRoundWhatHasBeenFound)
{
    // Planet 2 isn't in the save, so next goes from 1 to 3, then to the sun and round to 1 again.
    PlanetGame game{Save{}.planet(1, 1, 1).planet(1, 3, 1), 1, 1};
    const std::pair<const char*, const char*> steps[] = {
        {"next_btn", "지구"}, {"next_btn", "태양"}, {"next_btn", "수성"}, {"prev_btn", "태양"}};
    for (const auto& [button, name] : steps) {
        game.tapAndWait(button, 2 * PlanetGame::kFade);
        EXPECT_EQ(game.text("name_txt"), name);
        EXPECT_EQ(game.text("listMC_3.midashi_txt"), name);
    }
    EXPECT_TRUE(Main::getInstance().readSpecialFlg);
}

TEST(PlanetNavigation, LeavingTellsTheMainScreenWhatToShow)
{
    const std::tuple<const char*, BackScale, int> exits[] = {{"back_btn", BackScale::Planet, kSpecialPlanetNo},
                                                             {"listMC_2", BackScale::Galaxy, 1},
                                                             {"listMC_1", BackScale::Overview, 1}};
    for (const auto& [button, view, planetNo] : exits) {
        PlanetGame game{Save{}.planet(1, 1, 1), 1, 1};
        // Going back from planet 1 lands on the sun. Only back_btn then hands on the sun's own
        // number; both list entries give planet 1.
        game.tapAndWait("prev_btn", 2 * PlanetGame::kFade);
        game.tap(button);
        EXPECT_EQ(Main::getInstance().back_scaleNo, view);
        EXPECT_EQ(Main::getInstance().readPlanetNo, planetNo);
        game.awaitScene("GameScene");
    }
}

TEST(PlanetNavigation, APlanetThatDoesNotExistIsLeftAtOnce)
{
    Game game{Save{}.tutorialDone().planet(1, 1, 1)};
    game.awaitScene("TitleScene");
    Main::getInstance().readGroupNo = 4;
    Main::getInstance().readPlanetNo = 1;
    sceneController().toScene(SceneId::UpgradeScene, false);
    game.awaitScene("GameScene");
}

TEST(PlanetNavigation, EveryControlKeepsClearOfTheBannerOnAnyDisplay)
{
    for (const int height : {960, 1160}) {
        PlanetGame game{Save{}.planet(1, 1, 1), 1, 1, {.device = drive::DeviceKind::Android, .height = height}};
        // A height of 960 gives a margin of 0, and 1160 gives 100: the menu then stands at about
        // 778.7, and the controls must end by 960.
        const double margin = (height - 960) / 2.0;
        EXPECT_TRUE(ad_fotter().is_start());
        game.tapAndWait("LevelUpButton");
        EXPECT_NEAR(game.object("menu_box").y, 712 + margin * 2 / 3, 1e-6);
        for (const auto* button : {"back_btn", "collect_btn", "menu_box.upgrade_btn"})
            EXPECT_LE(game.bounds(button).bottom(), 860 + margin) << button;
        EXPECT_FALSE(game.bounds("name_bar").intersects(game.bounds("listMC_2")));
    }
}

}  // namespace
}  // namespace velmora::test
