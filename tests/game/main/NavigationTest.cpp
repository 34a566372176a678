#include "MainScreen.h"
#include "engine/TextField.h"
#include "game/main/WarpMC.h"
#include "system/ads/InterAdMC.h"

namespace velmora::test {
namespace {

bool isActive(MainScreen& game, const std::string& crumb)
{
    // A crumb that can be followed has this text colour, so the colour tells whether a tap on it
    // would lead anywhere.
    return game.object<engine::TextField>(crumb + ".midashi_txt").style().color == engine::Color::rgb(0xFFFFA7);
}

Save twoGalaxies()
{
    return galaxiesFound(1).specialLevel(2, 1).planet(2, 1, 1);
}

TEST(MainScreen, StartsInTheSolarSystemUntilASecondGalaxyIsOpen)
{
    {
        MainScreen game{Save{}.early().stars(1234567).crystals(12)};
        EXPECT_TRUE(game.shown("solar_system"));
        EXPECT_FALSE(game.shown("MiniLayerObserver"));
        EXPECT_FALSE(game.shown("selectMC"));
        EXPECT_EQ(game.text("listMC_2.midashi_txt"), "은하수 은하");
        EXPECT_EQ(game.text("mystars.star_txt"), "1,234,567");
        EXPECT_TRUE(game.logged("sound Stage1Sound"));
    }
    MainScreen game{twoGalaxies()};
    EXPECT_TRUE(game.shown("MiniLayerObserver"));
    for (const auto* hidden : {"FukanLayer", "fukan_btn", "selectMC", "listMC_2"})
        EXPECT_FALSE(game.shown(hidden)) << hidden;
}

TEST(MainScreen, TheBottomRowKeepsClearOfTheBannerOnEveryDisplay)
{
    // The controls must end about 110 above the bottom of the display: near 850 on the short one
    // and near 950 on the tall one.
    for (const auto& [height, displayBottom] : {std::pair{960, 960}, {1422, 1060}}) {
        MainScreen game{Save{}.early(), {.height = height}};
        for (const auto* control : {"fukan_btn", "consoleMC", "shop_btn"}) {
            const auto bounds = game.bounds(control);
            EXPECT_NEAR(bounds.y + bounds.height, displayBottom - 110, 10) << control;
        }
    }
}

TEST(MainScreen, TheWarpLeadsIntoAGalaxyAndBack)
{
    MainScreen game{twoGalaxies()};
    const int changes = adManager().interAdMC->kirikaeCntNow();
    // One step back from the start of the overview goes round to the last open galaxy, the second.
    game.tap("t_prev_btn");
    game.settle();
    EXPECT_EQ(game.text("listMC_2.midashi_txt"), "겨울과 봄의 은하");
    EXPECT_FALSE(isActive(game, "listMC_1"));

    game.tap("selectMC");
    EXPECT_TRUE(game.logged("sound TeleportSound"));
    // Both taps fall into the warp and must be ignored. The scene is still GameScene at the end.
    game.tap("shop_btn");
    game.tap("saikutsu_btn");
    game.await("group2");
    // The change of view happens under the blackout, so group2 may appear no earlier than its
    // frame 30.
    EXPECT_EQ(game.object("blackoutMC").parent(), &game.object("GameScene"));
    EXPECT_EQ(game.object<engine::Clip>("blackoutMC").currentFrame(), 30);
    game.awaitGone("warpMC");
    game.settle();
    EXPECT_EQ(game.scene(), "GameScene");
    EXPECT_FALSE(game.shown("MiniLayerObserver"));
    EXPECT_FALSE(game.shown("selectMC"));
    EXPECT_TRUE(isActive(game, "listMC_1"));

    game.step();
    game.tap("listMC_1");
    game.awaitGone("warpMC");
    EXPECT_TRUE(game.shown("MiniLayerObserver"));
    for (const auto* hidden : {"FukanLayer", "fukan_btn", "selectMC", "sp_detail_box", "listMC_2", "blackoutMC"})
        EXPECT_FALSE(game.shown(hidden)) << hidden;
    // The way in and the way back count as one change each.
    EXPECT_EQ(adManager().interAdMC->kirikaeCntNow(), changes + 2);
}

TEST(MainScreen, AWarpThatIsEndingGoesBackIntoItsLoop)
{
    MainScreen game;
    game.tap("fukan_btn");
    auto& warp = game.object<WarpMC>("warpMC");
    // From stopFrame on the warp is running out, which is the state in which the new start has to
    // catch it.
    game.awaitThat([&] { return warp.currentLabel() == "stopFrame"; });
    // Reading the log also empties it, so the sound checked below comes from the second start.
    game.log();

    warp.warp_start();
    // Twice the whole length is enough for the clip to run off its end if it had not gone back to
    // the loop.
    game.frames(warp.totalFrames() * 2);
    EXPECT_EQ(warp.currentLabel(), "loopFrame");
    EXPECT_TRUE(game.logged("sound TeleportSound"));
    warp.warp_stop();
    game.awaitGone("warpMC");
}

TEST(MainScreen, TheGalaxyCrumbReturnsToTheDefaultView)
{
    MainScreen game;
    EXPECT_FALSE(isActive(game, "listMC_2"));
    // Dragging moves the view away from its default, and that alone makes the galaxy crumb active.
    game.press({320, 250});
    game.frames(1);
    game.move({400, 280});
    game.frames(1);
    game.release();
    EXPECT_TRUE(isActive(game, "listMC_2"));

    game.step(2);
    game.tap("listMC_2");
    game.settle();
    EXPECT_FALSE(isActive(game, "listMC_2"));
    EXPECT_FALSE(game.shown("detailBox"));
    EXPECT_FALSE(game.shown("selectMC"));
}

TEST(MainScreen, TheSelectButtonAndTheDetailBoxesEnterThePlanet)
{
    struct Case {
        int steps;
        const char* control;
        // A special planet is entered under the number 99, with readSpecialFlg set.
        int planetNo;
    };
    for (const auto [steps, control, planetNo] :
         {Case{1, "sp_detail_box", 99}, Case{2, "detailBox", 1}, Case{2, "selectMC", 1}}) {
        SCOPED_TRACE(control);
        MainScreen game;
        game.step(steps);
        game.tap(control);
        game.awaitScene("UpgradeScene");
        EXPECT_EQ(game.main().readGroupNo, 1);
        EXPECT_EQ(game.main().readPlanetNo, planetNo);
        EXPECT_EQ(game.main().readSpecialFlg, planetNo == 99);
    }
}

TEST(MainScreen, NothingDisturbsADive)
{
    MainScreen game{Save{}.early().planet(1, 2, 1)};
    // The loop changes scene many times, and an ad in between would upset the steps.
    adManager().interAdMC->setAllTriggersOn(false);
    game.step(2);
    for (const auto* control :
         {"fukan_btn", "listMC_1", "listMC_2", "t_next_btn", "t_prev_btn", "selectMC", "shop_btn", "saikutsu_btn"}) {
        SCOPED_TRACE(control);
        game.tap("selectMC");
        // The camera has arrived by now, and the fade has not ended.
        game.frames(15);
        // Empties the log, so that whatever the tap sets off would stand alone in it.
        game.log();
        game.tap(control);
        EXPECT_THAT(game.log(), testing::IsEmpty());
        game.awaitScene("UpgradeScene");
        EXPECT_EQ(game.main().readPlanetNo, 1);
        game.comeBack();
        EXPECT_EQ(game.text("detailBox.name_txt"), "수성");
    }
    // Outside a dive the same button works, so the silence above was due to the dive.
    game.tap("saikutsu_btn");
    game.awaitScene("ArtifactScene");
}

TEST(MainScreen, AReturnShowsTheViewThatWasAskedFor)
{
    MainScreen game{twoGalaxies()};
    adManager().interAdMC->setAllTriggersOn(false);
    const auto returnTo = [&](BackScale view, int galaxy = 0, int planet = 0) {
        game.tap("shop_btn");
        game.awaitScene("ShopScene");
        game.main().readGroupNo = galaxy;
        game.main().readPlanetNo = planet;
        // One more star shows that the counter is refreshed on the return. The plain to_string
        // matches the counter only below 1,000, where no comma is needed.
        savedata().setMoney(savedata().money() + 1);
        game.comeBack(view);
        // The request is used up by the return. Otherwise it would also decide the next one.
        EXPECT_EQ(game.main().back_scaleNo, BackScale::None);
        EXPECT_EQ(game.text("mystars.star_txt"), std::to_string(static_cast<int>(savedata().money())));
        game.settle();
    };

    returnTo(BackScale::Planet, 2, 1);
    EXPECT_EQ(game.text("detailBox.name_txt"), "오리온자리");
    EXPECT_TRUE(game.shown("group2") && game.shown("selectMC") && game.shown("fukan_btn"));
    // With None the view stays as it was left, even though the numbers have been set to 0
    // meanwhile.
    returnTo(BackScale::None);
    EXPECT_TRUE(game.shown("group2") && game.shown("detailBox"));
    returnTo(BackScale::Galaxy, 1);
    EXPECT_EQ(game.text("listMC_2.midashi_txt"), "은하수 은하");
    EXPECT_TRUE(game.shown("solar_system"));
    EXPECT_FALSE(game.shown("detailBox") || game.shown("selectMC"));
    returnTo(BackScale::Overview);
    EXPECT_TRUE(game.shown("MiniLayerObserver"));
    EXPECT_FALSE(game.shown("FukanLayer") || game.shown("fukan_btn") || game.shown("listMC_2"));
}

TEST(MainScreen, ThePlanetReturnedToKeepsItsCrumbWhileItStaysSelected)
{
    MainScreen game{Save{}.early().planet(1, 2, 1)};
    game.step(2);
    game.tap("selectMC");
    game.awaitScene("UpgradeScene");
    game.comeBack(BackScale::Planet);
    // A second wait catches a crumb that shows at first and is then taken away by a later update.
    game.settle();
    game.settle();
    EXPECT_EQ(game.text("listMC_3.midashi_txt"), "수성");

    game.step();
    EXPECT_FALSE(game.shown("listMC_3"));
    EXPECT_EQ(game.text("listMC_2.midashi_txt"), "은하수 은하");
}

TEST(MainScreen, TheExplorationButtonWearsABadgeOnceTheCountdownHasEnded)
{
    MainScreen game{Save{}.early().exploringFor(1, 2, 0)};
    EXPECT_FALSE(game.shown("newMC"));
    game.moveClock(3'600'000);
    // The badge is not expected at once, so some frames pass before it is checked, here and after
    // the completion.
    game.frames(25);
    EXPECT_TRUE(game.shown("shop_btn.newMC"));
    savedata().setConstructComplete(1, 2);
    game.frames(25);
    EXPECT_FALSE(game.shown("newMC"));
}

}  // namespace
}  // namespace velmora::test
