/*
 * Drives the flat view of a galaxy through a layer of its own: orbits, navigation, lock-on, the
 * UFO, the satellite and the pictures. The layer fills in for the usual scene by holding the
 * bodies and answering as the view's observer. It lies over the running main screen, which
 * supplies the host, the popups and the scene changes. Frames of the game and steps of the layer
 * are separate, and most cases advance the layer by hand with step(). Levels and exploration
 * states come from the save, and several cases change it midway to see the view follow.
 */
#include "game/galaxy/flat/FlatView.h"

#include "GalaxyGame.h"
#include "engine/Bitmap.h"
#include "game/galaxy/GalaxyHost.h"
#include "game/galaxy/WorldLayout.h"
#include "game/galaxy/flat/CreatedBox.h"
#include "game/galaxy/flat/DetailBox.h"

#include <set>

namespace velmora::test {
namespace {

constexpr int kSun = kSpecialPlanetNo;

// A layer that uses its flat view: the Sun and the first five planets of the solar system.
class FlatLayer : public PlanetLayer, public WorldObserver {
public:
    // Empties the layer that the base class built, so that only the bodies added here are in it.
    // The observer is set before the first body goes in.
    explicit FlatLayer(GalaxyHost& host) : PlanetLayer("FukanLayer", host, 1)
    {
        removeChildren();
        hitArea.reset();
        name = "flat";
        setPosition(engine::kStageCentre);
        flatView().selection.myObserver = this;
        for (const auto& body : WorldLayout::of(1).bodies) {
            if (body.planetNo <= 5 || body.planetNo == kSun)
                addBody(BasePlanetMC::create(1, body));
        }
    }

    std::map<int, std::shared_ptr<BasePlanetMC>> bodies;
    std::optional<bool> detailsShown;

    void visibleDetails(bool shown) override { detailsShown = shown; }
    BasePlanetMC* viewingPlanet() const override { return viewed_; }
    void setViewingPlanet(BasePlanetMC* planet) override { viewed_ = planet; }
    void cameraMoveEnd(const GalaxyWorldBase& /*world*/, engine::Point /*fromCentre*/) override {}
    void toDiveFadeout() override {}
    GalaxyHost& host() const override { return parentMC(); }

private:
    // The Sun has to come first: a planet's orbit takes it as its centre, and at() throws if it is
    // not there yet.
    void addBody(const std::shared_ptr<BasePlanetMC>& planet)
    {
        const int planetNo = planet->_id();
        bodies[planetNo] = planet;
        std::optional<OrbitData> orbit;
        if (planetNo != kSun) {
            planet->setScale(0.6);
            planet->x = 60 + 45 * planetNo;
            // Planet 1 gets radii of 105 and 52.5, planet 5 radii of 285 and 142.5. The start
            // angles lie 140 degrees apart, which spreads the planets round the Sun.
            orbit.emplace(*planet, *bodies.at(kSun), planet->x, -planet->x / 2, 10, 45 + 140 * (planetNo - 1));
        }
        flatView().planets.addPlanet(planet, orbit, FlatView::createPlanetData(1, planetNo));
        flatView().planets.traceOrbit(*planet);
    }

    BasePlanetMC* viewed_ = nullptr;
};

// The main screen with such a layer over it, which the test steps itself.
class FlatGame : public GalaxyGame {
public:
    // One step at once, so that bodies, lines and markers have their places before a test looks at
    // them.
    explicit FlatGame(const Save& save) : GalaxyGame(save) { flat.play_loop(); }

    // The main screen is the host and must exist already; the base class constructor has run by
    // now. The view below refers into this layer, so the order of the two members matters.
    FlatLayer& flat = runtime().stage().add<FlatLayer>(dynamic_cast<GalaxyHost&>(object("GameScene")));
    FlatView& view = flat.flatView();

    BasePlanetMC& body(int planetNo) { return *flat.bodies.at(planetNo); }
    void step(int count)
    {
        for (int i = 0; i < count; ++i)
            flat.play_loop();
    }
};

TEST(FlatView, PlanetsCircleTheCentreWithTheirMarkersAndLines)
{
    FlatGame game{Save{}.early().fullStorage(1, 1).planet(1, 2, 1).exploringFor(1, 3, 0)};
    auto& planets = game.view.planets;
    auto& mercury = game.body(1);
    const auto aboveSun = [&] { return game.flat.childIndex(mercury) > game.flat.childIndex(game.body(kSun)); };

    // A planet that is already listed is turned away, and the counts below stay at six.
    EXPECT_FALSE(planets.addPlanet(game.flat.bodies.at(2)));
    EXPECT_EQ(planets.centerMC(), &game.body(kSun));
    EXPECT_EQ(planets.getPlanetList().size(), 6U);
    EXPECT_EQ(planets.getExistPlanetNum(), 6);
    // Full width and height of the widest orbit, twice planet 5's radii of 285 and 142.5.
    EXPECT_NEAR(planets.maxOrbitalSize().x, 570, 1e-6);
    EXPECT_NEAR(planets.maxOrbitalSize().y, 285, 1e-6);
    EXPECT_TRUE(aboveSun());

    // The orbits are worked out afresh from the centre each step, so planets and lines must follow
    // the Sun to 30.
    game.body(kSun).x = 30;
    game.step(18);
    EXPECT_FALSE(aboveSun());
    // The step in the constructor placed Mercury at 45 degrees. Eighteen more at 10 degrees bring
    // it to 225, where the cosine is -sqrt(0.5), and it now lies behind the Sun.
    EXPECT_NEAR(mercury.x, 30 - 105 * std::sqrt(0.5), 1e-6);
    EXPECT_EQ(mercury.getCompMC().position(), mercury.position() + engine::Point(30, -30));
    const auto& lines = planets.orbitalLineContainer().children();
    for (int planetNo = 1; planetNo <= 5; ++planetNo) {
        // Planets 1 and 2 have been found. Planet 3 is still being explored and stays hidden along
        // with its line. The marker shows on Mercury alone, whose storage is full.
        EXPECT_EQ(game.body(planetNo).visible, planetNo <= 2) << planetNo;
        EXPECT_EQ(game.body(planetNo).getCompMC().visible, planetNo == 1) << planetNo;
        EXPECT_EQ(lines.at(planetNo - 1)->visible, planetNo <= 2) << planetNo;
        EXPECT_EQ(lines.at(planetNo - 1)->x, 30);
    }

    planets.disposeOrbit();
    game.step(1);
    EXPECT_TRUE(lines.empty());

    // Removal takes the markers and the line container away and halts the orbits, so a further
    // step moves nothing.
    game.flat._remove();
    EXPECT_EQ(mercury.getCompMC().parent(), nullptr);
    EXPECT_EQ(game.flat.find("orbitalLineContainer"), nullptr);
    const auto resting = mercury.position();
    game.step(1);
    EXPECT_EQ(mercury.position(), resting);
}

TEST(FlatView, NavigationSkipsPlanetsWithoutALevel)
{
    FlatGame game{Save{}.early().planet(1, 2, 1).planet(1, 4, 1)};
    auto& selection = game.view.selection;
    // With no planet in view there is no neighbour to go to.
    EXPECT_EQ(selection.getNextPlanet(), nullptr);
    EXPECT_EQ(selection.getPrevPlanet(), nullptr);

    struct Case {
        int mercuryLevel, from, next, previous;
    };
    // The order is by planet number with the Sun last, and it wraps at both ends. With planets 2
    // and 4 at a level, 4 is followed by the Sun and the Sun by 2; giving Mercury a level puts it
    // between the Sun and 2.
    for (const auto& [mercuryLevel, from, next, previous] :
         {Case{0, 2, 4, kSun}, {0, 4, kSun, 2}, {0, kSun, 2, 4}, {1, 2, 4, 1}, {1, 1, 2, kSun}, {1, kSun, 1, 4}}) {
        savedata().setPlanetLv(1, 1, mercuryLevel);
        game.flat.setViewingPlanet(&game.body(from));
        EXPECT_EQ(selection.getNextPlanet(), &game.body(next)) << from;
        EXPECT_EQ(selection.getPrevPlanet(), &game.body(previous)) << from;
    }

    for (const int planetNo : {1, 2, 4})
        savedata().setPlanetLv(1, planetNo, 0);
    // With every planet's level gone, the Sun is both the first and the last.
    EXPECT_EQ(selection.getMaxNoPlanet(), &game.body(kSun));
    EXPECT_EQ(selection.getMinNoPlanet(), &game.body(kSun));
}

TEST(FlatView, ATapLocksOnAndDecidingOpensThePlanet)
{
    FlatGame game{Save{}.early()};
    auto& selection = game.view.selection;
    const auto& mark = selection.lockonMC();
    EXPECT_FALSE(mark.visible);

    selection.toUpgrade(&game.body(1));
    EXPECT_TRUE(game.logged("sound ClickSound"));
    // The mark moves to the end of the children, which puts it in front of the planets.
    EXPECT_EQ(game.flat.children().back().get(), &mark);
    game.step(3);
    EXPECT_TRUE(mark.visible);
    EXPECT_EQ(mark.position(), game.body(1).position());
    EXPECT_NEAR(mark.child("target").stageBounds().width, 60, 1e-6);

    // A body of another galaxy is not in this view, so the mark stays where it was. Null, by
    // contrast, hides it.
    const auto stranger = BasePlanetMC::create(2, WorldLayout::of(2).bodies.front());
    selection.setMarker(stranger.get());
    EXPECT_EQ(mark.position(), game.body(1).position());
    selection.setMarker(nullptr);
    EXPECT_FALSE(mark.visible);

    // Two taps on the Sun select it and confirm it, and the decision then opens the upgrade scene.
    // The main screen must have been told the group and that the body is the special one.
    selection.toUpgrade(&game.body(kSun));
    selection.toUpgrade(&game.body(kSun));
    selection._tap_decide();
    game.awaitScene("UpgradeScene");
    EXPECT_EQ(game.main().readGroupNo, 1);
    EXPECT_TRUE(game.main().readSpecialFlg);
}

TEST(FlatView, ASecondTapEndsOnlyAnExplorationWhoseTimeIsUp)
{
    // Planet 2 has been explored for a million seconds and its time is up, planet 3 has only just
    // begun, and planet 4 has not begun at all.
    FlatGame game{Save{}.early().exploringFor(1, 2, 1e6).exploringFor(1, 3, 0)};
    const auto stateAfterTap = [&](int planetNo) {
        game.view.selection.toUpgrade(&game.body(planetNo));
        return savedata().getConstructedFlg(1, planetNo);
    };
    // The first tap only selects, even where the time is up. The second ends planet 2's search and
    // leaves the other two as they were.
    for (const auto& [planetNo, first, second] : {std::tuple{2, ExploreState::Exploring, ExploreState::Found},
                                                  {3, ExploreState::Exploring, ExploreState::Exploring},
                                                  {4, ExploreState::NotBegun, ExploreState::NotBegun}}) {
        EXPECT_EQ(stateAfterTap(planetNo), first) << planetNo;
        EXPECT_EQ(stateAfterTap(planetNo), second) << planetNo;
    }
    // The result is in the stored save as well as in memory, and production counts from this
    // moment.
    EXPECT_EQ(game.storedNumber("planetConstructedFlg", 1, 2), 2);
    EXPECT_EQ(savedata().getProductLastTimeStamp(1, 2), game.now());
    game.step(1);
    EXPECT_TRUE(game.body(2).visible);
}

TEST(FlatView, TheUfoCrossesFromEitherSideAndBringsAPresent)
{
    FlatGame game{Save{}.early()};
    auto& ufo = game.view.ufo;
    const auto& clip = ufo.myUFO();

    // Collects the side each flight starts from. Both have to turn up within the eight flights.
    std::set<double> sides;
    for (int flight = 0; flight < 8; ++flight) {
        ufo.toAppearUFO();
        const auto start = clip.position();
        sides.insert(start.x);
        EXPECT_EQ(game.flat.childIndex(clip), 0);
        game.step(150);
        // A call in mid-flight must change nothing: the UFO is at the centre and not back at the
        // edge.
        ufo.toAppearUFO();
        EXPECT_EQ(clip.x, 0);
        EXPECT_NE(clip.y, start.y);
        // Flying alone does not show the clip; view_loop does that, and it has not been called
        // yet.
        EXPECT_FALSE(clip.visible);
        // 450 units took 150 steps, so the whole 900 needs about 300: still flying after 290, done
        // by 360.
        game.step(140);
        EXPECT_TRUE(ufo.isFlying());
        game.step(70);
        EXPECT_FALSE(ufo.isFlying());
    }
    EXPECT_EQ(sides, (std::set{-450.0, 450.0}));

    ufo.toAppearUFO();
    game.step(70);
    ufo.view_loop();
    // Leaving the view hides the UFO without ending its flight, so the next view_loop shows it
    // again and it can be tapped.
    game.flat.end_of_view();
    EXPECT_FALSE(clip.visible);
    ufo.view_loop();
    ufo.buttonEnabled(true);
    game.tap(clip.toStage());
    EXPECT_FALSE(ufo.isFlying());
    // The tap ended the flight, and the loop must not bring the clip back.
    ufo.view_loop();
    EXPECT_FALSE(clip.visible);
    game.await("Ufo_pop");

    ufo.toAppearUFO();
    ufo.stop_ufo();
    EXPECT_FALSE(ufo.isFlying());
    game.flat._remove();
    // Removal also signs the clip off from the click manager, which would otherwise go on testing
    // a clip that has gone.
    EXPECT_FALSE(myClickManager().hitCheck(clip));
}

TEST(FlatView, AReturnShowsTheSatelliteAndReadsTheSaveAgain)
{
    FlatGame game{Save{}.early()};
    auto& voyager = game.view.voyager;
    auto& mercury = game.body(1);
    voyager.setVoyager(game.body(2));
    // Measured before the satellite becomes Mercury's child, as the width could then include it.
    const double halfWidth = mercury.width() / 2;
    // Moving on from planet 2 must give the satellite its place and its orbit round Mercury.
    voyager.setVoyager(mercury);
    auto& satellite = *voyager.satellite();
    EXPECT_EQ(satellite.position(), engine::Point(halfWidth + satellite.width(), 0));
    EXPECT_EQ(&voyager.orbit()->getCenter(), &mercury);
    EXPECT_FALSE(satellite.visible);

    // These change only the save. The view learns of them in _fukki, which reads it again and has
    // the details shown once more.
    savedata().setConstructComplete(1, 2);
    savedata().setPlanetLv(1, 2, 1);
    game.view.visibleMemento = true;
    game.flat._fukki();
    voyager.setVoyager(mercury);
    EXPECT_TRUE(satellite.visible);
    EXPECT_EQ(game.flat.detailsShown, true);
    EXPECT_EQ(game.view.planets.getKaihouNum(), 3);

    // A y below zero is the far side of the orbit, so the satellite goes behind Mercury's own
    // picture; from zero on it is in front.
    for (const auto& [y, index] : {std::pair{-1, 0}, {0, 1}}) {
        satellite.y = y;
        game.step(1);
        EXPECT_EQ(mercury.childIndex(satellite), index);
    }
    EXPECT_TRUE(game.body(2).visible);
}

TEST(FlatView, AFadedAuraPaysThePlanetsStorageCap)
{
    FlatGame game{Save{}.early().planet(1, 1, 3).stars(100)};
    auto& aura = game.body(1).add<AuraMC>("NormalAura");
    aura._init(game.view);
    // The last frame is where the aura has faded out. The step after it pays the storage limit of
    // Mercury's level 3 on top of the 100 stars.
    aura.gotoAndStop(aura.totalFrames());
    aura.play_loop();
    EXPECT_EQ(game.stars(), 100 + savedata().getPlanetData(1, 1)->getProductLimit(3));
}

TEST(FlatView, PicturesFollowTheLevelAndAreDimWithoutOne)
{
    FlatGame game{Save{}.early().planet(1, 1, 3)};
    auto& bitmap = game.flat.add<engine::Bitmap>();
    // Without a level the planet shows its level 1 picture at half brightness. The Sun's picture
    // name has no level in it, and it is shown at full brightness.
    for (const auto& [planetNo, picture, brightness] :
         {std::tuple{2, "M_P_1_2_1", 0.5F}, {1, "M_P_1_1_3", 1.0F}, {kSun, "M_SP_1_1", 1.0F}}) {
        game.view._loadBmp(game.body(planetNo), bitmap, planetNo == kSun);
        EXPECT_EQ(bitmap.picture->name, picture);
        EXPECT_EQ(bitmap.color.multiplier.g, brightness);
        // The bitmap is centred on its body whatever the picture's size, so it turns and scales
        // about the middle.
        EXPECT_EQ(bitmap.boundsInParent().centre(), engine::Point(0, 0));
    }
}

TEST(FlatView, TheLayerRemembersItsPlaceAndSwaysWithoutEnd)
{
    FlatGame game{Save{}.early()};
    EXPECT_EQ(game.view.getSmallViewScale(), 0.2);
    // Giving only the three coordinates sets the scale to 1 and does not keep the earlier 0.2.
    game.view.setSmallViewProperty(1, 2, 3);
    EXPECT_EQ(game.view.getSmallViewPoint(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(game.view.getSmallViewScale(), 1);
    game.view._z = 5;
    game.step(1);
    // Each step records where the layer stands: the stage centre it was given, with _z as the
    // third value.
    EXPECT_EQ(game.view.last(), engine::Vector3(320, 480, 5));

    // The tween comes stopped and has to be played by the caller.
    const auto sway = yurayuraTween(game.flat, 10);
    EXPECT_FALSE(sway->isPlaying());
    sway->play();
    // Looks in every four seconds, a quarter of a full swing. The fifth look finds -10 again, so
    // the sway has begun a second round.
    for (const double rotation : {-10, 0, 10, 0, -10}) {
        game.skip(4000);
        game.frames(1);
        EXPECT_NEAR(game.flat.rotation, rotation, 0.5);
    }
}

TEST(FlatView, TheInfoBoxesShowTheirTexts)
{
    drive::Driver driver;
    driver.launchEmpty();
    auto& box = driver.runtime().stage().add<CreatedBox>();
    box.toFull();
    driver.frames(3);
    EXPECT_EQ(driver.text("time_txt"), "가득 찼습니다.");
    EXPECT_EQ(box.currentFrame(), 2);
    // Negative seconds are shown as 00, and writing a time takes the box from its full look on
    // frame 2 back to frame 1.
    box.writeTimeText(0, 5, -1);
    driver.frames(3);
    EXPECT_EQ(driver.text("time_txt"), "00시간 5분 00초 남음");
    EXPECT_EQ(box.currentFrame(), 1);

    driver.runtime().stage().add<DetailBox>().level_txt.setText("Lv.7");
    EXPECT_EQ(driver.text("DetailBox.level_txt"), "Lv.7");
}

}  // namespace
}  // namespace velmora::test
