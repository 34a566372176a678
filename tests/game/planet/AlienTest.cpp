/*
 * Checks what lives on and around the planets: aliens that are announced, talk and walk, the
 * rings, auras and flares, and the dialog that steps through a planet's levels. A `PlanetGame`
 * opens the planet screen of a save at a galaxy and planet number, and the tests step to
 * neighbours and look objects up by name or dotted path. Two decoration tests leave the screen out
 * and run a single clip by itself. Texts and names are compared with the game's own tables, while
 * the numbers of walkers and the shapes of their paths are written out here.
 */
#include "PlanetGame.h"

#include "engine/Bitmap.h"
#include "engine/Library.h"
#include "game/planet/AuraMC.h"

#include <glm/geometric.hpp>

namespace velmora::test {
namespace {

using engine::Point;
using testing::HasSubstr;

// Tells which picture a holder shows by the name of its bitmap, which is how the tests recognise a
// mood or a level.
std::string pictureIn(PlanetGame& game, const std::string& holder)
{
    return game.object<engine::Bitmap>(holder + ".Bitmap").picture->name;
}

// Reading the log empties it, so a second call sees what was logged after the first. Without a
// share the result is empty, and the `HasSubstr` checks on it fail.
std::string lastShare(PlanetGame& game)
{
    const auto log = game.log();
    const auto found = std::ranges::find_if(log, [](const auto& line) { return line.starts_with("extension tweet"); });
    return found == log.end() ? "" : *found;
}

TEST(Aliens, MoveInAtLevelThreeAndAreAnnouncedUntilThePlayerHasGreetedThem)
{
    // The first planet is one level short of the aliens' level 3 and the second is on it, so one
    // save covers both sides of the limit.
    PlanetGame game{Save{}.planet(1, 1, 2).planet(1, 2, 3), 1, 1};
    EXPECT_FALSE(game.shown("Living_pop"));
    EXPECT_FALSE(game.shown("alienContainer"));

    // Waits just three frames, so that the next tap meets a dialog that is still opening.
    game.tapAndWait("next_btn", 3);
    game.tap("Living_pop.ok_btn");
    EXPECT_EQ(game.text("hitokoto_txt"), pro().getPlanetMasta(1, 2).getLivingFirstTalk());
    EXPECT_EQ(pictureIn(game, "alienMC"), "P_1_2_C");
    // Nobody walks before the greeting, though the level is high enough.
    EXPECT_TRUE(game.walkers().empty());

    game.restart();
    game.openPlanet(1, 2);
    ASSERT_TRUE(game.shown("Living_pop")) << "a tap during the opening is no greeting";
    game.answer("Living_pop");
    // Two walkers a level: 3 × 2 = 6.
    EXPECT_EQ(game.walkers().size(), 6);

    game.restart();
    game.openPlanet(1, 2);
    EXPECT_FALSE(game.shown("Living_pop"));
    EXPECT_TRUE(game.shown("alienContainer"));
    EXPECT_EQ(game.walkers().size(), 6);
    game.tap("prev_btn");
    // Back on the planet at level 2, the neighbour's walkers must not stay behind.
    EXPECT_TRUE(game.walkers().empty());
}

TEST(Aliens, TalkForTenSecondsAndKeepTheirLineForFive)
{
    PlanetGame game{Save{}.planet(1, 2, 10).alienMet(1, 2), 1, 2, {.device = drive::DeviceKind::Android}};
    game.tapAndWait("alienContainer");
    const auto line = game.text("talk_txt");
    EXPECT_TRUE(game.logged("sound CharTap2Sound"));
    EXPECT_TRUE(game.shown("Emotion"));
    EXPECT_EQ(pictureIn(game, "Alien_Model"), "P_1_2_E");

    // Taps in quick succession must not change the line that is being spoken.
    for (int i = 0; i < 5; ++i) {
        game.tapAndWait("Alien_Model");
        EXPECT_EQ(game.text("talk_txt"), line);
    }
    game.tap("talkyBox.tw_btn");
    EXPECT_THAT(lastShare(game), HasSubstr(pro().getPlanetMasta(1, 2).getAlienName() + ":" + line));

    // Brackets the end of the talk: after 180 frames the mood has passed but the box is still
    // there, and 10 frames later the box has gone too.
    game.frames(180);
    EXPECT_TRUE(game.shown("talkyBox"));
    EXPECT_FALSE(game.shown("Emotion"));
    EXPECT_EQ(pictureIn(game, "Alien_Model"), "P_1_2_C");
    game.frames(10);
    EXPECT_FALSE(game.shown("talkyBox"));
}

// The neighbours' walkers are made ahead while the player looks at a planet, and must be theirs when the player steps.
TEST(Aliens, StepsToANeighbourShowItsOwnWalkersWhetherOrNotTheyWereMadeAhead)
{
    // Sorted, since the order of the walkers does not matter here. Each must also be playing, as
    // one made ahead could arrive standing still.
    const auto symbols = [](PlanetGame& game) {
        std::vector<std::string> all;
        for (auto* walker : game.walkers()) {
            const auto& clip = dynamic_cast<engine::Clip&>(*walker);
            EXPECT_TRUE(clip.isPlaying()) << clip.symbol();
            all.push_back(clip.symbol());
        }
        std::ranges::sort(all);
        return all;
    };
    // Level 10 gives 20 walkers and level 4 gives 8; the third planet is at level 2, too low for
    // aliens.
    const auto save = Save{}.planet(1, 1, 10).alienMet(1, 1).planet(1, 2, 4).alienMet(1, 2).planet(1, 3, 2);
    // Covers a step taken at once, one taken a frame later and one that comes long after, so
    // walkers may be missing, partly made or ready.
    for (const int framesBetween : {0, 1, 60}) {
        SCOPED_TRACE(framesBetween);
        PlanetGame game{save, 1, 1};
        EXPECT_EQ(symbols(game), std::vector<std::string>(20, "Walk_1_1"));
        game.frames(framesBetween);
        game.tap("next_btn");
        EXPECT_EQ(symbols(game), std::vector<std::string>(8, "Walk_1_2"));
        game.frames(framesBetween);
        game.tap("prev_btn");
        EXPECT_EQ(symbols(game), std::vector<std::string>(20, "Walk_1_1"));
    }
}

TEST(Aliens, WalkersFollowTheOutlineOfTheirPlanet)
{
    // Makes a test for a circle. The centre and radius are captured by copy, so the returned
    // function outlives this call.
    const auto isOn = [](Point centre, double radius) {
        return [=](Point place) { return std::abs(glm::distance(place, centre) - radius) < 0.01; };
    };
    // Turns the point so that the tilted ring lies along the axes, then scales by its half-axes:
    // (229.9, 0) and (0, 70.3) both give 1, the value on the outline.
    const auto isOnRing = [](Point place) {
        const Point turned = engine::Matrix::rotation(45) * place;
        return std::abs(std::hypot(turned.x / 229.9, turned.y / 70.3) - 1) < 0.01;
    };
    // An outline can consist of several paths: planet 2 of galaxy 2 has two circles, and the
    // special planets have one path each.
    const struct {
        PlanetId id;
        std::vector<std::function<bool(Point)>> paths;
    } cases[] = {
        {{2, 2}, {isOn({45.6, -44.1}, 102.525), isOn({-56.6, 57.1}, 88.375)}},
        {{2, kSpecialPlanetNo}, {isOn({0, 0}, 140)}},
        {{4, kSpecialPlanetNo}, {isOnRing}},
    };
    auto save = Save{}.planet(2, 2, 5).alienMet(2, 2).specialLevel(2, 5).specialLevel(4, 5);
    // For special planets the greeting is kept in this array, one entry a galaxy, and not by
    // `alienMet`.
    save.set("livingAlienSpNotifyFlg", 2, 1).set("livingAlienSpNotifyFlg", 4, 1);

    for (const auto& [id, paths] : cases) {
        PlanetGame game{save, id.groupNo, id.planetNo};
        const auto places = [&] {
            std::vector<Point> all;
            std::ranges::transform(game.walkers(), std::back_inserter(all), &engine::DisplayObject::position);
            return all;
        };
        const auto start = places();
        game.frames(30);
        // Walkers frozen on the outline would pass the checks below, so they have to have moved
        // first.
        EXPECT_NE(places(), start);
        long onPaths = 0;
        for (const auto& path : paths) {
            EXPECT_TRUE(std::ranges::any_of(places(), path));
            onPaths += std::ranges::count_if(places(), path);
        }
        // Level 5 gives ten walkers. The sum over the paths shows that none has strayed, and the
        // check in the loop that no path is empty.
        EXPECT_EQ(onPaths, 10) << "galaxy " << id.groupNo;
    }
}

TEST(Decorations, RingsAndAccessoriesComeAndGoWithThePlanet)
{
    auto save = Save{}.specialLevel(1, 1).specialLevel(2, 5).set("livingAlienSpNotifyFlg", 2, 1);
    for (int planet = 1; planet <= 5; ++planet)
        save.planet(2, planet, 10).alienMet(2, planet);
    PlanetGame game{save, 2, 1};
    // In the order of the steps: one for each of the five planets, then one for the special
    // planet. Each has to be gone again after the next step.
    for (const auto* decoration : {"AC_2_1_1", "GeminiAura", "ringInFront", "AC_2_4_1", "ringBehind", "SP_AC_2_1"}) {
        EXPECT_TRUE(game.shown(decoration)) << decoration;
        game.tapAndWait("next_btn", 2);
        EXPECT_FALSE(game.shown(decoration)) << decoration;
    }
}

TEST(Decorations, TheSunsFlaresTakeTurns)
{
    Game game;
    const auto flares = game.runtime().library().create("SP_AC_1_1");
    // Frame, first flare, second flare. The first shows from 2, the second joins at 27, the first
    // has gone by 51 and both by 76. The final 2 is reached by looping, so the turn has to begin
    // afresh.
    const std::tuple<int, bool, bool> moments[] = {{1, false, false}, {2, true, false},  {26, true, false},
                                                   {27, true, true},  {51, false, true}, {76, false, false},
                                                   {2, true, false}};
    for (const auto& [frame, first, second] : moments) {
        while (flares->currentFrame() != frame)
            game.frames(1);
        EXPECT_EQ(flares->child("_flare1").visible, first) << frame;
        EXPECT_EQ(flares->child("_flare2").visible, second) << frame;
    }
}

TEST(Decorations, AnAuraThatStepsItselfLoopsUntilToldAndThenReports)
{
    struct Owner final : AuraMC::Owner {
        void auraFinish(AuraMC& /*aura*/) override { ++reports; }
        int reports = 0;
    } owner;
    drive::Driver driver;
    driver.launchEmpty();
    const auto aura = engine::make<AuraMC>("BlackAura");
    // The aura is on no screen here, so its steps come from this connection, one a frame.
    const auto stepping = driver.runtime().onFrame.connect([&] { aura->play_loop(); });
    aura->_init(owner);
    aura->loopMode = true;
    driver.frames(120);
    EXPECT_EQ(owner.reports, 0);
    // Lets the aura run out: it has to hide itself and report a single time.
    aura->loopMode = false;
    driver.awaitThat([&] { return !aura->visible; });
    EXPECT_EQ(owner.reports, 1);
}

TEST(Details, StepThroughTheLevelsReachedAndShowWhoLivesThere)
{
    PlanetGame game{
        Save{}.planet(1, 1, 3).alienMet(1, 1).specialLevel(1, 2), 1, 1, {.device = drive::DeviceKind::Android}};
    const auto& table = pro().getPlanetMasta(1, 1);
    game.tapAndWait("history_btn");
    // The planet has reached level 3, so the step after 3 must come round to 1 and not show a
    // level still ahead.
    for (const int level : {1, 2, 3, 1}) {
        EXPECT_EQ(pictureIn(game, "planetMC"), "P_1_1_" + std::to_string(level));
        EXPECT_EQ(game.text("Shousai_pop.product_txt"), std::to_string(toInt(table.getCreatePerSec(level))) + "/초");
        game.tap("step_btn");
    }
    EXPECT_THAT(game.text("prof_txt"),
                testing::AllOf(HasSubstr(table.getAlienAttribute()), HasSubstr(table.getAlienLikes())));
    EXPECT_FALSE(game.shown("noDataMask"));

    const auto& walker = game.object<engine::Clip>("Shousai_pop.Walk_1_1");
    game.tap("Shousai_pop.alienContainer");
    EXPECT_TRUE(walker.isPlaying());
    // One full round after the tap, the walker must rest on its last frame and not loop.
    game.frames(walker.totalFrames());
    EXPECT_TRUE(walker.isOnLastFrame() && !walker.isPlaying());
    game.tap("Shousai_pop.tw_btn");
    EXPECT_THAT(lastShare(game), HasSubstr(table.getZukanPlanetDetail()));

    // The crumb lies outside the open dialog and must do nothing: the dialog is still there to be
    // closed.
    game.tap("listMC_1");
    game.tapAndWait("Shousai_pop.close_btn");
    // With a single planet in the save, the next stop is the galaxy's special planet.
    game.tap("next_btn");
    game.tapAndWait("history_btn");
    // The dialog opens on level 1, so one step reaches level 2, the present one, whose bonus the
    // save can tell.
    game.tap("step_btn");
    EXPECT_EQ(game.text("Shousai_pop.product_txt"),
              "×" + std::to_string(savedata().getSpecialPlanetData(1).bonusPercent()) + "％");
    // No alien lives there at level 2, so the mask covers the details.
    EXPECT_TRUE(game.shown("noDataMask"));
    EXPECT_FALSE(game.shown("aliens_detail"));
    EXPECT_FALSE(game.shown("_timeMC"));
}

}  // namespace
}  // namespace velmora::test
