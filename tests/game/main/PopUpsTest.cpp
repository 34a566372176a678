/*
 * Checks which pop-up greets the player on the main screen and in which order: opening, level-ups,
 * invitation, prompt, new galaxy. The tests change the save while the player is in another scene,
 * or before the launch, and then look at what the return brings up. Stored flags decide what may
 * appear again after a restart.
 */
#include "MainScreen.h"
#include "system/ads/InterAdMC.h"

namespace velmora::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(PopUps, ANewPlayerGetsTheOpeningThenThePromptAndThePromptOnlyOnceAVisit)
{
    MainScreen game{Save{}};
    ASSERT_TRUE(game.shown("TutorialMovie"));
    EXPECT_FALSE(game.shown("LetsMovie"));
    game.sitThrough("TutorialMovie");
    EXPECT_EQ(game.storedNumber("tutorialFinishFlg"), 1);

    ASSERT_TRUE(game.shown("LetsMovie"));
    game.sitThrough("LetsMovie");
    game.awaitScene("ShopScene");
    // The prompt has been seen during this visit, so a return does not repeat it. After the
    // restart it comes again, while the stored flag keeps the opening away.
    game.comeBack();
    EXPECT_FALSE(game.shown("LetsMovie"));

    game.restart();
    game.enter();
    EXPECT_FALSE(game.shown("TutorialMovie"));
    EXPECT_TRUE(game.shown("LetsMovie"));
}

TEST(PopUps, AReplayComesFirstThenTheLevelUpsInGalaxyOrderThenTheInvitation)
{
    MainScreen game{
        Save{}.early().set("rev_yudoFlg", 0).specialLevel(2, 1).specialLevel(3, 1).set("sp_planetLvs", 4, 1)};
    game.tap("shop_btn");
    game.awaitScene("ShopScene");
    // The planets rise while the player is in the shop, so the special planets' levels are due all
    // at once on the return.
    for (const auto [galaxy, planet] : Pro::planets())
        savedata().setPlanetLv(galaxy, planet, 10);
    game.main().tutorial_playFlg = true;
    game.comeBack();
    EXPECT_FALSE(game.shown("rankup_pop"));
    ASSERT_TRUE(game.shown("TutorialMovie"));
    game.sitThrough("TutorialMovie");

    for (const auto& [galaxy, level] : {std::pair{1, 10}, {2, 5}, {3, 5}}) {
        EXPECT_EQ(game.specialLevel(galaxy), level);
        // The next galaxy is still at 1 while this dialog is up: the levels are granted one by
        // one, each after the dialog before it is answered.
        EXPECT_EQ(game.specialLevel(galaxy + 1), 1);
        EXPECT_FALSE(game.shown("Review_pop"));
        game.awaitOpen("rankup_pop");
        EXPECT_EQ(game.text("rankup_pop.name_txt"), Pro::getSpecialPlanetName(galaxy));
        game.answer("rankup_pop");
    }
    // The black hole has earned levels too, but its galaxy has yet to be found.
    EXPECT_EQ(game.specialLevel(4), 1);
    EXPECT_TRUE(game.shown("Review_pop"));
}

TEST(PopUps, TheInvitationWaitsForTheSunsThirdLevelAndEitherAnswerEndsIt)
{
    // Each answer needs a fresh game, since either one sets the stored flag that ends the
    // invitation.
    for (const std::string button : {"review_btn", "deny_btn"}) {
        SCOPED_TRACE(button);
        MainScreen game{Save{}.early().set("rev_yudoFlg", 0).specialLevel(1, 2)};
        adManager().interAdMC->setAllTriggersOn(false);
        const auto leaveAndReturn = [&] {
            game.tap("shop_btn");
            game.awaitScene("ShopScene");
            game.comeBack();
        };
        leaveAndReturn();
        EXPECT_FALSE(game.shown("Review_pop"));
        // Level 2 was not enough on the first return. Level 3 is, with nothing else changed.
        savedata().setSpPlanetLv(1, 3);
        leaveAndReturn();
        game.answer("Review_pop", button);
        game.awaitGone("Review_pop");
        EXPECT_THAT(game.log(), Contains(HasSubstr("/api_v1/review.php")).Times(button == "review_btn" ? 1 : 0));
        EXPECT_EQ(game.storedNumber("rev_yudoFlg"), 1);
        leaveAndReturn();
        EXPECT_FALSE(game.shown("Review_pop"));
    }
}

TEST(NewGalaxy, StaysShutWhileAPlanetIsMissing)
{
    // Planet 9 is still being explored, and this one gap keeps galaxy 2 at level 0.
    MainScreen game{galaxiesFound(1).set("planetLvs", 1, 9, 0).exploringFor(1, 9, 9e6)};
    EXPECT_EQ(savedata().getSpPlanetLv(2), 0);
    EXPECT_FALSE(game.shown("NewGalaxyMC"));
}

TEST(NewGalaxy, IsFoundByItsDialogAfterWhichTheNextMayOpen)
{
    // Galaxy 2 starts at level 0 with its planets complete, so entering the main screen opens it.
    // Galaxy 3 has to wait until the dialog for galaxy 2 has been answered.
    MainScreen game{galaxiesFound(2).specialLevel(2, 0)};
    EXPECT_EQ(game.specialLevel(2), 1);
    EXPECT_EQ(game.specialLevel(3), 0);

    // Keeps the place of the badge, because the next galaxy's badge must appear somewhere else.
    const auto badge = game.object("NewGalaxyMC").toStage();
    game.tap(badge);
    EXPECT_TRUE(game.logged("sound NextGalaxySound"));
    EXPECT_FALSE(game.shown("NewGalaxyMC"));
    game.await("galaxy_pop.ok_btn");
    // The tap comes too early and must not close the dialog. The flag, still 0 below, shows that
    // it has not been answered.
    game.frames(4);
    game.tap("galaxy_pop.ok_btn");
    game.awaitOpen("galaxy_pop");
    EXPECT_EQ(game.text("galaxy_name_txt"), "겨울과 봄의 은하");
    EXPECT_EQ(game.storedNumber("findGalaxyFlgs", 2), 0);

    game.answer("galaxy_pop");
    EXPECT_EQ(game.storedNumber("findGalaxyFlgs", 2), 1);
    EXPECT_EQ(game.specialLevel(3), 1);
    EXPECT_NE(game.object("NewGalaxyMC").toStage(), badge);
    game.warpInto(2);
    EXPECT_TRUE(game.shown("group2"));
}

}  // namespace
}  // namespace velmora::test
