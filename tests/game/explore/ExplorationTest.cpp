/*
 * Plays the exploration screen from paying for a search, through boosting, to the end of the time.
 * Cockpit enters by way of the main screen and clears the log, so each test sees its own sounds.
 * Time is measured from a stored start: a boost moves that start into the past, and the tests
 * compare it before and after. The last two tests call the search and the starfield directly, one
 * step at a time.
 */
#include "Cockpit.h"
#include "common/Utility.h"
#include "engine/Plane.h"
#include "engine/Viewport.h"
#include "game/explore/DrivingStarEffect.h"
#include "game/explore/Search.h"

namespace velmora::test {
namespace {

using engine::Clip;
using testing::ElementsAre;

constexpr auto kStartKey = "planetConstructStartTime";

// Scans one row of pixels through the middle of the clip's area and stops at the first that is
// strongly red with little green. White text has both channels high and does not match.
bool showsRed(Game& game, std::string_view path)
{
    const auto area = game.bounds(path);
    const auto screen = game.screen();
    for (int x = toInt(area.x); x < area.x + area.width; ++x) {
        const auto* pixel = screen.at(x, toInt(area.centre().y));
        if (pixel[0] > 200 && pixel[1] < 50)
            return true;
    }
    return false;
}

TEST(Exploration, APriceBeyondTheStarsIsRedAndRefused)
{
    // One star short of the price of 200.
    Cockpit game{Save{}.stars(199)};
    game.awaitStill("standby_window_animation");
    EXPECT_EQ(game.text("cost_txt"), "200");
    EXPECT_EQ(game.text("standby_window.time_txt"), "00:00:15");
    EXPECT_TRUE(showsRed(game, "cost_txt"));

    game.tap("done_btn");
    EXPECT_THAT(game.log(), ElementsAre("sound ClickNGSound"));
    EXPECT_FALSE(game.shown("search_interface"));
    EXPECT_EQ(savedata().money(), 199);
}

TEST(Exploration, TheLastStarsPayForASearchThatOutlastsAKill)
{
    Cockpit game{Save{}.stars(200)};
    game.awaitStill("standby_window_animation");
    EXPECT_FALSE(showsRed(game, "cost_txt"));

    game.tap("done_btn");
    EXPECT_EQ(game.text("star_txt"), "0");
    EXPECT_FALSE(game.shown("_fukidashi"));
    game.awaitGone("standby_window");

    // The restart reads the save again, so both the payment and the running search must have been
    // stored by then.
    EXPECT_EQ(game.restart().stars(), 0);
    game.enter();
    EXPECT_TRUE(game.shown("buttonMC"));
    EXPECT_FALSE(game.shown("standby_window"));
}

TEST(Exploration, ADoubleTapPaysOnce)
{
    Cockpit game{Save{}.stars(500)};
    game.awaitStill("standby_window_animation");
    game.tap("done_btn");
    // The first tap has already paid, and the window may still be on its way out. 500 - 200 = 300
    // shows that the second cost nothing.
    game.tap("done_btn");
    EXPECT_EQ(game.stars(), 300);
}

TEST(Exploration, TheProfessorSaysWhatIsLeftToFind)
{
    // With three galaxies found the message depends on group 4's special planet: without a level
    // the galaxies are done, with one everything is.
    const std::vector<std::pair<Save, std::string_view>> cases{
        {Save{}.galaxiesFound(1).specialLevel(2, 1), "normalTxtMC"},
        {Save{}.galaxiesFound(3), "galaxyEndMC"},
        {Save{}.galaxiesFound(3).specialLevel(4, 1), "allCompleteMC"},
    };
    for (const auto& [save, expected] : cases) {
        // Not through the main screen, which would open the next galaxy.
        Game game{Save{save}.tutorialDone()};
        game.skipTitle(SceneId::ShopScene);
        // Checks the other messages too, since they share one place and only one may show.
        for (const auto* message : {"normalTxtMC", "galaxyEndMC", "allCompleteMC", "searchEndMC"})
            EXPECT_EQ(game.shown(message), message == expected) << message << " instead of " << expected;
        EXPECT_EQ(game.shown("done_btn"), expected == "normalTxtMC");

        game.tap("back_btn._in");
        game.awaitScene("GameScene");
    }
}

TEST(Exploration, OnlyAReleaseOnTheButtonAddsFuel)
{
    Cockpit game{longFlight()};
    game.awaitStill("search_interface");
    const double start = savedata().getConstructStartTime(1, 9);

    game.press(game.bounds("buttonMC").centre());
    game.frames(1);
    EXPECT_EQ(game.object<Clip>("buttonMC").currentLabel(), "onFrame");
    // The finger leaves the button before the release, so no fuel may be added.
    game.move({320, 400});
    game.release();
    game.frames(2);
    EXPECT_FALSE(game.shown("suimenMC"));

    game.boost(1);
    EXPECT_THAT(game.log(), ElementsAre("sound ClickSound"));
    EXPECT_EQ(game.object<Clip>("buttonMC").currentLabel(), "offFrame");
    // One tap leaves the tank in its lowest range, which doubles the speed of the stars.
    EXPECT_EQ(game.object<DrivingStarEffect>("drivingEffect").speed_bairitsu, 2);
    EXPECT_TRUE(game.shown("suimenMC"));

    game.frames(50);
    // In that range a frame burns one unit and wins 10 milliseconds, so 400 means 40 units burnt.
    // They are gone within the 50 frames, and the speed is back to 1.
    EXPECT_EQ(savedata().getConstructStartTime(1, 9), start - 400);
    EXPECT_EQ(game.object<DrivingStarEffect>("drivingEffect").speed_bairitsu, 1);
    EXPECT_FALSE(game.shown("suimenMC"));
}

TEST(Exploration, BoostedTimeIsSavedOnEveryWayOut)
{
    // Each way out gets its own game, and the check reads the stored value: a start moved only in
    // memory would be lost.
    const std::map<std::string, std::function<void(Game&)>> ways{
        {"back", [](Game& game) { game.tap("back_btn._in"); }},
        {"mine", [](Game& game) { game.tap("saikutsu_btn"); }},
        {"suspend", [](Game& game) { game.suspend(); }},
        {"quit", [](Game& game) { game.quit(); }},
    };
    for (const auto& [name, leave] : ways) {
        Cockpit game{longFlight()};
        game.awaitStill("search_interface");
        const double start = game.storedNumber(kStartKey, 1, 9);
        game.boost(1);
        game.frames(50);
        leave(game);
        EXPECT_EQ(game.storedNumber(kStartKey, 1, 9), start - 400) << name;
    }
}

TEST(Exploration, TheMineTakesThePlaceOfBothScreens)
{
    Cockpit game;
    game.tap("saikutsu_btn");
    game.awaitScene("ArtifactScene");
    // No scene is left waiting underneath, so the main screen went as well.
    EXPECT_FALSE(sceneController().getTaikiClass());
}

TEST(Exploration, ThePlanetGrowsAndBrightensWithinBounds)
{
    Cockpit game{longFlight()};
    const auto start = static_cast<std::int64_t>(savedata().getConstructStartTime(1, 9));
    const int length = toInt(savedata().getPlanetData(1, 9)->getConstructTime(0));
    const auto& picture = game.object<Clip>("search_interface").child("searchBmpContainer");

    struct Case {
        int secondsLeft;
        double scale, brightness;
        bool isOver;
    };
    // The first has the clock set back. What is left is always nine tenths of a second more than the timer shows.
    for (const auto [secondsLeft, scale, brightness, isOver] :
         {Case{length * 3, 0.01, 0, false}, Case{length / 2, 0.355, 0.75, false}, Case{0, 0.7, 1, true}}) {
        SCOPED_TRACE(secondsLeft);
        // The LL suffix has the product worked out in 64 bits, as milliseconds over a long search
        // can exceed an int.
        game.setClock(start + (length - secondsLeft) * 1000LL - 900);
        game.frames(1);
        EXPECT_EQ(game.text("nokoriBox.time_txt"), Utility::getTimeString(secondsLeft));
        EXPECT_NEAR(picture.scaleX, scale, 1e-3);
        EXPECT_NEAR(picture.color.multiplier.g, brightness, 1e-3);
        EXPECT_EQ(game.shown("finishEffect"), isOver);
    }
}

TEST(Exploration, OneThatTakesNoTimeEndsAtOnceWithThePlanetInFullView)
{
    Cockpit game{Save{}.exploringFor(1, 1, 0)};
    // Its search takes no time at all, so the share left cannot be had by dividing by the length;
    // it has to come out as 0.
    const PlanetTableData instant{"", 1, 1, {}, {}};
    const PlanetData planet{savedata(), instant};
    Search search{savedata(), planet};
    search.search_loop();
    EXPECT_TRUE(search.isOver());
    EXPECT_EQ(search.shareLeft(), 0);
}

TEST(Starfield, ReusesItsStarsOnceTheyHavePassed)
{
    Cockpit game;
    auto& effect = game.object<DrivingStarEffect>("drivingEffect");
    const auto& stars = game.object<engine::Viewport>("drivingEffect.Viewport").scene().children();
    effect._start();
    ASSERT_EQ(stars.size(), 40U);

    auto& star = dynamic_cast<engine::Plane&>(*stars.front());
    const auto size = star.size;
    // At speed 40 one step covers 200 units, from -700 to -900. The next step puts the star back
    // in front, somewhere from 300 to 1500, with its size unchanged.
    star.z = -700;
    effect.speed_bairitsu = 40;
    effect.play_loop();
    EXPECT_EQ(star.z, -900);
    effect.play_loop();
    EXPECT_THAT(star.z, testing::AllOf(testing::Ge(300), testing::Le(1500)));
    EXPECT_EQ(star.size, size);
}

}  // namespace
}  // namespace velmora::test
