/*
 * Exercises the close-up view of a galaxy: the orbit maths, the pictures and companions of its
 * planets, and the camera that centres, follows and dives. Saves prepare the state, input or
 * direct layer calls change it, and frames must then run before the result is read. A save with
 * just the first galaxy starts inside it, whereas the whole-universe save starts on the overview
 * and needs enterGalaxy() first. Many cases act in the middle of a transition, so where they rest
 * and where they don't is part of the test.
 */
#include "GalaxyGame.h"

#include "engine/Bitmap.h"

#include <glm/geometric.hpp>

namespace velmora::test {
namespace {

using engine::Point;
using engine::Vector3;

constexpr int kSpecial = kSpecialPlanetNo;

// Expects the picture to be the container's first child. An empty container or a child of another
// type throws, which fails the test at once.
std::string pictureIn(const engine::Container& container)
{
    return dynamic_cast<engine::Bitmap&>(*container.children().at(0)).picture->name;
}

// Searches the direct children of the planet's plane. A missing name throws, so callers can use
// the reference without a check.
const engine::Object3D& companion(const WorldPlanet& planet, std::string_view name)
{
    for (const auto& child : planet.plane().children()) {
        if (child->name == name)
            return *child;
    }
    throw std::runtime_error{"no such companion"};
}

TEST(Orbit, PassesThroughItsPositionAndCentringBringsAPointToTheAxis)
{
    const Vector3 position{-300, 300, 500};
    auto orbit = Orbit::through(position);
    EXPECT_LT(glm::distance(orbit.pointAt(std::acos(position.z / orbit.radius)), position), 1e-9);

    // The angle is counted in hundredths of a radian: 620 + 20 = 640 is 6.4. That is past a full
    // turn, and a wrap at 628 would give 0.12 where 6.4 - 2π is about 0.1168, far outside the
    // tolerance.
    orbit.myRad = 620;
    orbit.advance(20);
    EXPECT_LT(glm::distance(orbit.position(), orbit.pointAt(6.4)), 1e-9);

    // The tilted version adds depth times tangent, y = -(100 + 1000 * tan 20°) = -463.97. The flat
    // one uses the sine, y = -1000 * sin 15° = -258.82.
    EXPECT_LT(glm::distance(centringPosition({100, 100, 1000}, {-20, 0, 0}), {-100, -463.97, -1000}), 0.01);
    EXPECT_LT(glm::distance(flatCentringPosition({100, 0, 1000}, -15), {-100, -258.82, -1000}), 0.01);
}

TEST(World, ShowsOnlyWhatHasALevelWithThePicturesOfThatLevel)
{
    GalaxyGame game{Save{}.early().planet(1, 7, 3)};
    EXPECT_TRUE(game.shown("solar_system.Sun"));
    EXPECT_TRUE(game.shown("solar_system.Mercury"));
    EXPECT_FALSE(game.shown("solar_system.Venus"));

    const auto& saturn = game.world().getPlanetByNo(7)->clip();
    EXPECT_EQ(pictureIn(saturn.getMyBmpContainer()), "M_P_1_7_3");
    EXPECT_EQ(pictureIn(*saturn.myRingContainer()), "M_P_1_7_3_RING");

    const auto& children = game.world().myWorld().children();
    // Mercury and Saturn are the two planets with a level here. Saturn may be culled at this
    // moment, and its orbit is then hidden with it.
    EXPECT_EQ(std::ranges::count_if(children, [](const auto& o) { return o->name == "orbit" && o->visible; }),
              game.world().getPlanetByNo(7)->plane().isCulled() ? 1 : 2);
}

TEST(World, ASpecialPlanetThatLevelsUpInViewTakesItsNewPicture)
{
    GalaxyGame game{Save{}.early().planet(1, 1, 10)};
    // Without a level above 1 the picture check below would also pass for a Sun that had kept its
    // first picture.
    ASSERT_GT(game.specialLevel(1), 1);
    EXPECT_EQ(pictureIn(game.world().getPlanetByNo(kSpecial)->clip().getMyBmpContainer()),
              "M_SP_1_" + std::to_string(game.specialLevel(1)));
}

TEST(World, MarkerAndOverlayFollowStorageAndConstruction)
{
    const struct {
        const char* what;
        Save save;
        std::string_view label;
        bool constructing;
        bool constructed;
    } cases[] = {
        {"producing", Save{}.early(), "", false, false},
        {"full", Save{}.early().fullStorage(1, 1), "compFrame", false, false},
        {"building", Save{}.early().buildingFor(1, 1, -600), "stopFrame", true, false},
        {"built", Save{}.early().buildingFor(1, 1, 1e6), "constFrame", false, true},
    };
    // Each case needs a game of its own because the state comes from the save. A negative building
    // time means the end is still ahead, a positive one that it has passed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GalaxyGame game{c.save};
        const auto label = game.world().getPlanetByNo(1)->clip().getCompMC().currentLabel();
        // The clip has a label even while the marker is hidden, so a hidden marker is compared as
        // an empty string.
        EXPECT_EQ(game.shown("Mercury.marker") ? label : "", c.label);
        EXPECT_EQ(game.shown("Mercury.constructing"), c.constructing);
        EXPECT_EQ(game.shown("Mercury.constructed"), c.constructed);
        EXPECT_FALSE(game.shown("Sun.marker"));
    }
}

TEST(World, AConstructionThatEndsInViewChangesItsOverlay)
{
    GalaxyGame game{Save{}.early().buildingFor(1, 1, -600)};
    game.moveClock(3'600'000);
    // The overlay changes while frames run, not when the clock is moved.
    game.frames(26);
    EXPECT_FALSE(game.shown("Mercury.constructing"));
    EXPECT_TRUE(game.shown("Mercury.constructed"));
}

TEST(World, NearerPlanetsCoverFartherOnesWithAllTheirCompanions)
{
    GalaxyGame game{Save{}.wholeUniverse(5)};
    game.enterGalaxy(2);
    const auto planet = [&](int planetNo) -> WorldPlanet& { return *game.world().getPlanetByNo(planetNo); };
    for (const int near : {1, 2, 3, 4, 5, kSpecial}) {
        for (const int far : {1, 2, 3, 4, 5, kSpecial}) {
            // The margin of 10 leaves out pairs at nearly the same depth, and a planet paired with
            // itself. For the rest, a companion from behind the nearer planet must still lie above
            // the marker in front of the farther one.
            if (*planet(near).plane().depth() + 10 < *planet(far).plane().depth()) {
                EXPECT_GT(companion(planet(near), "seizaBmpContainer").layerIndex,
                          companion(planet(far), "marker").layerIndex);
            }
        }
    }
    // Gives the layer relative to the planet's own plane, negative for behind. Planet 3 has its
    // ring in front, which puts the marker at 2; planet 5 has its ring behind, which pushes the
    // backmost companion to -2.
    const auto above = [&](int planetNo, std::string_view name) {
        return companion(planet(planetNo), name).layerIndex - planet(planetNo).plane().layerIndex;
    };
    EXPECT_EQ(above(3, "seizaBmpContainer"), -1);
    EXPECT_EQ(above(3, "ringContainer"), 1);
    EXPECT_EQ(above(3, "marker"), 2);
    EXPECT_EQ(above(5, "seizaBmpContainer"), -2);
    EXPECT_EQ(above(5, "ringContainer"), -1);
    EXPECT_EQ(above(1, "kanketsusenMC"), 2);
}

TEST(World, AccessoriesComeWithTheirLevel)
{
    for (const int level : {1, 2}) {
        // specialLevel() follows wholeUniverse() to replace the level that call gave galaxy 3. The
        // two rounds thus compare special levels 1 and 5, and planet levels 1 and 2.
        GalaxyGame game{Save{}.wholeUniverse(level).specialLevel(3, level == 1 ? 1 : 5).set("findGalaxyFlgs", 3, 0)};
        game.enterGalaxy(2);
        EXPECT_EQ(game.shown("Orion.kanketsusenMC"), level == 2);
        game.layer().setView(3);
        EXPECT_EQ(game.shown("Andromeda.chainMC"), level == 2);
    }
}

TEST(World, TheSunFlaresMoreOftenAsItGrows)
{
    for (const auto& [level, period] : {std::pair{1, 200}, {4, 100}, {8, 75}}) {
        GalaxyGame game{Save{}.early().specialLevel(1, level)};
        // The game may start in the middle of a flare. Waiting for one to go, the next to come and
        // that one to go puts the count at the exact end of a flare.
        game.awaitGone("Sun._flare1");
        game.await("Sun._flare1");
        game.awaitGone("Sun._flare1");
        // Leaves a few frames of tolerance: with a period of 200 the flare must be absent after
        // 197 frames and present after 201.
        game.frames(period - 3);
        EXPECT_FALSE(game.shown("Sun._flare1")) << level;
        game.frames(4);
        EXPECT_TRUE(game.shown("Sun._flare1")) << level;
    }
}

TEST(World, ATapCentresAndFollowsAPlanetAndASecondTapOpensIt)
{
    GalaxyGame game{Save{}.early()};
    game.tapMercury();
    EXPECT_TRUE(game.logged("sound MoveSound"));
    // Comes while the camera is still on its way to Mercury, so it must not count as the second
    // tap that starts the dive.
    game.tap("solar_system.Mercury");
    EXPECT_FALSE(game.layer().isDiving());
    game.rest();
    EXPECT_EQ(game.text("detailBox.name_txt"), "수성");

    const Vector3 before = game.worldPosition();
    game.frames(100);
    // The planet keeps moving along its orbit, so the world has to shift all the time to hold it
    // at the stage centre.
    EXPECT_NE(game.worldPosition(), before);
    EXPECT_LT(glm::distance(game.bounds("solar_system.Mercury").centre(), engine::kStageCentre), 3);

    game.tap("solar_system.Mercury");
    game.awaitScene("UpgradeScene");
    EXPECT_EQ(game.main().readPlanetNo, 1);

    game.leavePlanetScreen(BackScale::Planet);
    EXPECT_EQ(game.viewedPlanet(), 1);
    EXPECT_TRUE(game.shown("detailBox"));
    EXPECT_FALSE(game.shown("FukanLayer.blackoutMC"));
}

TEST(World, APlanetSeenThroughTheSunsEmptyCornerTakesItsTap)
{
    GalaxyGame game{Save{}.early()};
    const auto& mercury = game.world().getPlanetByNo(1)->plane();
    // Picks a moment when Mercury is behind the Sun but near the edge of its plane.
    game.awaitThat([&] { return mercury.x > 115 && mercury.x < 120 && mercury.z > 0; });
    // Makes sure the Sun's rectangle really lies over Mercury; otherwise the tap would prove
    // nothing about empty corners.
    ASSERT_TRUE(game.world().getPlanetByNo(kSpecial)->plane().coversScreenPoint(mercury.screenPosition()));
    game.tap("solar_system.Mercury");
    EXPECT_EQ(game.viewedPlanet(), 1);
}

TEST(World, NextAndPreviousGoRoundThePlanetsThatHaveALevel)
{
    GalaxyGame game{Save{}.early().planet(1, 3, 1).planet(1, 4, 1)};
    // With nothing viewed, going back leads to the special planet, which closes the round after 4
    // and is followed by 1. Planet 2 has no level and is skipped.
    const std::pair<const char*, int> steps[] = {{"t_prev_btn", kSpecial}, {"t_next_btn", 1},        {"t_next_btn", 3},
                                                 {"t_next_btn", 4},        {"t_next_btn", kSpecial}, {"t_prev_btn", 4}};
    for (const auto& [button, planetNo] : steps) {
        game.tapAndRest(button);
        EXPECT_EQ(game.viewedPlanet(), planetNo);
    }
    EXPECT_LT(glm::distance(game.bounds("Earth.Moon").centre(), engine::kStageCentre), 5);
}

TEST(World, NothingInterruptsADiveAndItOpensThePlanetWithWhichItBegan)
{
    // Planet 2 gets a level so that the refused next and previous calls would have somewhere to
    // go.
    GalaxyGame game{Save{}.early().planet(1, 2, 1)};
    game.tapMercury();
    game.rest();
    game.tap("selectMC");
    auto& layer = game.layer();
    // Waits for the gap in which the camera has arrived but the scene has not yet changed. The
    // check after it confirms that the dive is still on, since calls made later would test
    // something else.
    game.awaitThat([&] { return !game.world().isMovingCamera(); });
    ASSERT_EQ(layer.myLoopFlg(), FukanLayer::Transition::Dive);

    layer.toNextPlanet();
    layer.toPrevPlanet();
    layer.toCameraDefaultPosition();
    layer.toMiniLayer();
    EXPECT_FALSE(layer.gotoPlanet());
    game.drag({30, 0});
    EXPECT_EQ(game.viewedPlanet(), 1);

    game.awaitScene("UpgradeScene");
    EXPECT_EQ(game.main().readPlanetNo, 1);
    game.leavePlanetScreen(BackScale::None);
    EXPECT_FALSE(layer.isDiving());
    EXPECT_TRUE(game.shown("detailBox"));
    // Coming back undoes the dive: the planet is at its centred distance again, about 1500 from
    // the camera.
    EXPECT_NEAR(*game.world().getPlanetByNo(1)->plane().depth(), 1500, 20);
}

TEST(World, AGalaxyShownAgainStandsAtItsDefaultViewAndTurns)
{
    GalaxyGame game{Save{}.wholeUniverse(1)};
    game.enterGalaxy(3);
    // Moves the view off its default and then leaves through the planet screen, so that there is
    // something to reset on the second entry.
    game.tapAndRest("t_next_btn");
    game.tapAndRest("t_next_btn");
    game.tap("selectMC");
    game.awaitScene("UpgradeScene");
    game.leavePlanetScreen(BackScale::Overview);
    game.enterGalaxy(3);

    const Point before = game.bounds("group3.Eagle").centre();
    game.frames(10);
    EXPECT_NE(game.bounds("group3.Eagle").centre(), before);
    EXPECT_FALSE(game.layer().isAwayFromDefault());
    EXPECT_EQ(game.viewedPlanet(), 0);
}

TEST(World, LeavingInTheMiddleOfACentringShowsNoDetailBox)
{
    GalaxyGame game{Save{}.early()};
    game.tapMercury();
    game.tap("fukan_btn");
    // The expectation sits inside the condition so that it is checked on each poll until the
    // overview appears, not just at the end.
    game.awaitThat([&] {
        EXPECT_FALSE(game.shown("detailBox"));
        return game.shown("MiniLayerObserver");
    });
}

TEST(World, TheBlackHoleRecedesOnLeavingEvenWhenCentred)
{
    GalaxyGame game{Save{}.wholeUniverse(1)};
    game.enterGalaxy(4);
    // Centres the black hole first, as leaving has to move the world away even from that position.
    game.tapAndRest("t_next_btn");
    game.layer().toMiniLayer();
    game.frames(10);
    EXPECT_EQ(game.worldPosition(), Vector3(0, 0, 200));
}

TEST(World, DragAndPinchMoveTheWorldWithinItsBounds)
{
    const struct {
        int groupNo;
        Vector3 start;
        double dragBound;
        double pinchedZ;
    } cases[] = {
        {1, {0, -50, 1500}, 6161.169, 1420},
        {2, {0, 0, 3000}, 1989.975, 1492.481},
        {3, {0, 0, 2000}, 2416.609, 1812.457},
        {4, {0, 0, 1000}, 0, 0},
    };
    GalaxyGame game{Save{}.wholeUniverse(1)};
    game.enterGalaxy(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.groupNo);
        game.layer().setView(c.groupNo);
        game.rest();
        EXPECT_EQ(game.worldPosition(), c.start);

        // Twenty drags add up to 8000, more than the largest bound of 6161.169. World y runs
        // against stage y, so a drag downwards ends at the negative bound.
        for (int i = 0; i < 20; ++i)
            game.drag({400, 400});
        game.pinch(1.1);
        game.frames(1);
        EXPECT_LT(glm::distance(game.worldPosition(), {c.dragBound, -c.dragBound, c.pinchedZ}), 0.01);

        game.tapAndRest("listMC_2");
        EXPECT_FALSE(game.layer().isAwayFromDefault());
    }
}

TEST(World, ADragLetsGoOfThePlanetAndAPinchReplacesTheDragOfItsFrame)
{
    GalaxyGame game{Save{}.early()};
    game.tapAndRest("t_next_btn");
    ASSERT_TRUE(game.shown("sp_detail_box"));
    game.drag({30, -20});
    EXPECT_FALSE(game.shown("sp_detail_box"));
    EXPECT_FALSE(game.shown("selectMC"));
    EXPECT_EQ(game.worldPosition(), Vector3(30, 20, 0));

    // No frame runs between the pinch and the drag, so both fall into the same one. The pinch adds
    // 80 to z and the drag's (50, 50) is dropped.
    game.pinch(0.9);
    game.drag({50, 50});
    EXPECT_EQ(game.worldPosition(), Vector3(30, 20, 80));
}

TEST(World, TheUfoCrossesOnlyFiveMinutesAfterLaunchAndAfterItsLastPresent)
{
    GalaxyGame game{Save{}.early()};
    const auto& ufo = game.world().ufo();
    // Asked for right after launch, the crossing is refused and no plane has been made yet.
    game.world().toAppearUFO();
    EXPECT_EQ(ufo.plane(), nullptr);

    game.skip(300'000);
    game.await("solar_system.ufo");
    const double x = ufo.plane()->x;
    game.frames(10);
    // It flies to the left by 10 a frame.
    EXPECT_EQ(ufo.plane()->x, x - 100);

    game.tap("solar_system.ufo");
    game.await("ufo_pop");
    // Five minutes count again from the present. At 290 seconds the request is refused and the
    // plane, which now exists, stays hidden; 10 seconds more complete the 300.
    game.skip(290'000);
    game.world().toAppearUFO();
    EXPECT_FALSE(ufo.plane()->visible);
    game.skip(10'000);
    game.world().toAppearUFO();
    EXPECT_TRUE(ufo.plane()->visible);
}

}  // namespace
}  // namespace velmora::test
