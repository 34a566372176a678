/*
 * Plays the game against a local publisher and checks its web content: the promotion over the
 * title, the list of other apps, the ads inside dialogs, and the sharing of a discovery. Each test
 * starts from a prepared save, closes the promotion where the publisher offers one, and then jumps
 * straight to the screen it needs. What leaves the game, such as a browser address or a clipboard
 * text, is read from the game's log. Two tests use a port that refuses, so there no promotion has
 * to be closed.
 */
#include "play/support/Publisher.h"
#include "play/support/Game.h"
#include "system/Services.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using testing::Contains;
using testing::StartsWith;

// Past the title, to a screen with Mercury as its planet.
void jumpTo(Game& game, SceneId scene)
{
    // Chosen before the scene changes, so that the new screen finds its planet.
    game.main().readGroupNo = game.main().readPlanetNo = 1;
    sceneController().toScene(scene, false);
    game.awaitScene(sceneName(scene));
}

void closePromotion(Game& game)
{
    game.await("Zengamen.close_btn");
    game.awaitScene("TitleScene");
    game.tap("Zengamen.close_btn");
}

// A dialog starts its ad once it is open.
void awaitAd(Game& game, const std::string& dialog)
{
    game.awaitOpen(dialog);
    game.frames(1);
}

TEST(PublisherJourney, ThePromotionHoldsTheTitleAndComesAgainAfterALongAbsence)
{
    Publisher publisher;
    Game game{Save{}.early(), publisher.options()};
    game.await("WebView");
    // Left alone for 150 frames, the title must still be there: only closing the promotion lets
    // the game go on.
    game.frames(150);
    game.tap("WebView");
    EXPECT_TRUE(game.logged("browser https://store.example/earth?from=promotion&v=1"));
    EXPECT_EQ(game.scene(), "TitleScene");

    closePromotion(game);
    game.awaitScene("GameScene");
    EXPECT_FALSE(game.shown("WebView"));
    EXPECT_EQ(game.storedNumber("install"), 1);

    // Leaves the other apps open during the absence of 900 seconds. On return the promotion is
    // fetched a second time, and the page left open must be gone.
    game.tap("jisha_btn");
    game.suspend();
    game.skip(900'000);
    game.resume();
    closePromotion(game);
    EXPECT_FALSE(game.shown("Appjisha") || game.shown("WebView"));
    EXPECT_EQ(publisher.queries(Publisher::kPromotion).size(), 2);
}

TEST(PublisherJourney, AHostThatRefusesCostsTheTitleNoTime)
{
    Game game{Save{}.early(), {.host = "127.0.0.1:1"}};
    game.awaitScene("TitleScene");
    game.frames(2);
    EXPECT_FALSE(game.shown("Zengamen"));
    EXPECT_TRUE(game.object<engine::Clip>("titleMC").isPlaying());
}

TEST(PublisherJourney, EveryHeaderOpensTheOtherAppsAndClosingThemTouchesNothingBeneath)
{
    Publisher publisher;
    Game game{Save{}.early(), publisher.options()};
    closePromotion(game);

    for (const auto scene : {SceneId::GameScene, SceneId::UpgradeScene, SceneId::ShopScene, SceneId::ArtifactScene}) {
        SCOPED_TRACE(sceneName(scene));
        jumpTo(game, scene);
        const auto mineButton = game.bounds("saikutsu_btn").centre();
        game.tap("jisha_btn");
        game.await("WebView");
        // Reading the log empties it, which drops the click of the button that opened the page.
        // Any click found later comes from a tap that went through to the screen beneath.
        game.log();

        // Level with the header, above the mine button, and then lower down in the page.
        game.tap({mineButton.x, 20});
        game.tap({320, 820});
        game.tap("Appjisha.close_btn");
        game.frames(2);

        EXPECT_THAT(game.log(), testing::AllOf(Contains("browser https://store.example/4"),
                                               Not(Contains(StartsWith("sound Click")))));
        EXPECT_FALSE(game.shown("WebView") || game.main().isSettingOpen());
    }
    // Four screens open the list, but it is fetched once and kept.
    EXPECT_EQ(publisher.queries(Publisher::kOtherApps).size(), 1);
}

TEST(PublisherJourney, AnInFeedAdLiesInItsDialogsFrameAndGoesWithIt)
{
    // The first save meets its dialog on the planet's screen by itself. The second has a galaxy
    // not yet found, whose mark must be tapped before the dialog opens.
    const std::tuple<Save, SceneId, std::string> cases[] = {
        {Save{}.early().planet(1, 1, 3), SceneId::UpgradeScene, "Living_pop"},
        {Save{}.early().specialLevel(2, 1).set("findGalaxyFlgs", 2, 0), SceneId::GameScene, "Galaxy_pop"},
    };
    Publisher publisher;
    for (const auto& [save, scene, dialog] : cases) {
        SCOPED_TRACE(dialog);
        Game game{save, publisher.options({drive::DeviceKind::Android, 1080, 2400})};
        closePromotion(game);
        jumpTo(game, scene);
        game.frames(30);
        if (game.shown("NewGalaxyMC"))
            game.tap(game.object("NewGalaxyMC").toStage());
        awaitAd(game, dialog);

        const auto ad = game.bounds("WebView");
        const auto frame = game.bounds(dialog + "._feedWaku").centre();
        // In stage units, so the size holds whatever the device's resolution, here 1080 by 2400.
        EXPECT_EQ(engine::Point(ad.width, ad.height), engine::Point(555, 105));
        EXPECT_NEAR(ad.centre().x, frame.x, 1);
        EXPECT_NEAR(ad.centre().y, frame.y, 1);
        game.tap("WebView");
        EXPECT_TRUE(game.logged("browser " + publisher.url("/go/feed")));

        game.tap(dialog + ".ok_btn");
        EXPECT_FALSE(game.shown("WebView"));
    }
}

TEST(PublisherJourney, ADiscoveryIsSharedInEachDevicesOwnWay)
{
    using enum drive::DeviceKind;
    // The text goes to the clipboard, to the share extension or into a browser address. In the
    // address it is percent-encoded, the line break as %0A, and only the beginning of each line is
    // compared.
    const std::pair<drive::DeviceKind, const char*> cases[] = {
        {Linux, "clipboard Velmora\n수성을(를) 발견하였습니다.\n"},
        {Android, "extension tweet Velmora\n수성을(를) 발견하였습니다.\n"},
        {Windows, "browser http://127.0.0.1:1/api_v1/tw_common.php?in_msg=Velmora%0A%EC%88%98%EC%84%B1"},
    };
    for (const auto& [device, line] : cases) {
        Game game{Save{}.tutorialDone().exploringFor(1, 1, 3600), {.device = device, .host = "127.0.0.1:1"}};
        game.awaitScene("TitleScene");
        jumpTo(game, SceneId::ShopScene);
        awaitAd(game, "Kansei_pop");

        game.tap("Kansei_pop.tw_btn");
        game.frames(12);

        EXPECT_THAT(game.log(), Contains(StartsWith(line)));
        // The notice belongs to the clipboard alone; the other two ways must not show it.
        EXPECT_EQ(game.shown("ShareNotice"), device == Linux);
    }
}

}  // namespace
}  // namespace velmora::test
