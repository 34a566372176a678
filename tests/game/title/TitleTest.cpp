/*
 * Follows the title scene by frames and checks what keeps its animation on frame 1: a promotion,
 * the notice on iOS or an interstitial. Once nothing holds it, the animation runs to frame 114,
 * where the curtain shows and the main scene follows. The last test does the same for the start
 * scene, which leads back to the title.
 */
#include "game/title/Push_pop.h"
#include "play/support/Game.h"
#include "play/support/Publisher.h"
#include "system/Services.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

int titleFrame(Game& game)
{
    return game.object<engine::Clip>("titleMC").currentFrame();
}

TEST(Title, EntersTheMainSceneByItselfOnFrame114AndIgnoresTaps)
{
    Game game{Save{}.tutorialDone(), {.device = drive::DeviceKind::Android}};
    game.awaitScene("TitleScene");
    // Once the animation has left frame 1, a promotion or notice that isn't shown can't merely be
    // late.
    game.awaitThat([&] { return titleFrame(game) > 1; });
    EXPECT_EQ(adManager().zengamenCnt, 1);
    EXPECT_FALSE(game.shown("jishaHaikeiMC"));
    EXPECT_FALSE(game.shown("push_pop"));

    game.tap("start_btn");
    EXPECT_FALSE(game.logged("sound ClickSound"));
    game.awaitThat([] { return sceneController().isCurtainShown(); });
    EXPECT_EQ(titleFrame(game), 114);
    game.awaitScene("GameScene");
}

TEST(Title, ThePromotionComesBeforeTheNoticeAndTheAnimation)
{
    // Declared before the game that takes its options, so it is destroyed after it.
    Publisher publisher;
    Game game{Save{}.tutorialDone(), publisher.options({.device = drive::DeviceKind::Ios})};
    game.await("Zengamen.close_btn");
    game.frames(24);
    EXPECT_TRUE(game.shown("jishaHaikeiMC"));
    EXPECT_FALSE(game.shown("push_pop"));
    EXPECT_EQ(titleFrame(game), 1);

    game.tap("Zengamen.close_btn");
    game.await("push_pop");
    EXPECT_FALSE(game.shown("jishaHaikeiMC"));
}

TEST(Title, OnIosTheNoticeHoldsTheAnimationUntilItHasClosed)
{
    Game game{Save{}.tutorialDone(), {.device = drive::DeviceKind::Ios}};
    game.await("push_pop");
    game.awaitScene("TitleScene");
    game.frames(24);
    EXPECT_EQ(titleFrame(game), 1);

    game.tap("push_pop.ok_btn");
    // The second tap comes before any frame has passed and must count for nothing: one click is
    // logged, and the animation waits until the notice has gone.
    game.tap("push_pop.ok_btn");
    EXPECT_EQ(std::ranges::count(game.log(), "sound ClickSound"), 1);
    EXPECT_EQ(titleFrame(game), 1);
    game.awaitGone("push_pop");
    game.frames(2);
    EXPECT_GT(titleFrame(game), 1);

    game.restart().await("push_pop");
}

TEST(Title, TheNoticeIgnoresItsButtonWhileItGrows)
{
    Game game{Save{}.tutorialDone(), {.device = drive::DeviceKind::Ios}};
    game.awaitScene("TitleScene");
    game.frames(24);
    // Starts the growth afresh, so the tap surely falls within it. The notice still being there 24
    // frames later shows that the tap wasn't kept for afterwards.
    game.object<Push_pop>("push_pop")._start();
    game.tap("push_pop.ok_btn");
    game.frames(24);
    EXPECT_TRUE(game.shown("push_pop"));
    EXPECT_FALSE(game.logged("sound ClickSound"));
}

TEST(Title, AnInterstitialHoldsTheAnimation)
{
    Game game{Save{}.tutorialDone(), {.device = drive::DeviceKind::Ios}};
    game.awaitScene("TitleScene");
    game.frames(24);
    game.tap("push_pop.ok_btn");
    // Starts in the same frame as the tap that closes the notice, leaving the animation no free
    // frame between the two holds.
    ASSERT_TRUE(adManager()._start_interAdMC());
    game.frames(12);
    EXPECT_EQ(titleFrame(game), 1);

    adManager()._stop_interAdMC();
    game.frames(2);
    EXPECT_GT(titleFrame(game), 1);
}

TEST(StartScene, GivesWayToTheTitleAfterTwoSeconds)
{
    Game game{Save{}.tutorialDone()};
    game.awaitScene("TitleScene");
    sceneController().toScene(SceneId::StartScene, false);
    game.awaitThat([&] { return game.scene() == "StartScene"; });
    // Two seconds are 48 frames at 24 a second: after 46 the scene must still stand, and 2 more
    // bring the curtain.
    game.frames(46);
    EXPECT_EQ(game.scene(), "StartScene");
    game.frames(2);
    EXPECT_TRUE(sceneController().isCurtainShown());
    game.awaitScene("TitleScene");
}

}  // namespace
}  // namespace velmora::test
