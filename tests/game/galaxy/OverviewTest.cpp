/*
 * Plays the galaxy overview through taps, drags and buttons, and reads the outcome from the
 * selection number, the marker and what is on show. A first tap or the arrow buttons set the
 * selection, and a second tap or the select button enters that galaxy. Most cases share one save
 * with an open, an undiscovered and a locked galaxy, so that the different replies to a tap can be
 * compared. The last test builds a miniature directly and reloads it after changing the saved
 * levels.
 */
#include "GalaxyGame.h"

#include "engine/Bitmap.h"
#include "game/galaxy/MiniLayer.h"

#include <glm/geometric.hpp>

namespace velmora::test {
namespace {

// Galaxy 2 is open and found, galaxy 3 open but not found, galaxy 4 locked.
Save threeGalaxies()
{
    return Save{}.early().specialLevel(2, 1).specialLevel(3, 1).set("findGalaxyFlgs", 3, 0);
}

engine::Point placeOf(GalaxyGame& game, std::string_view path)
{
    return game.object(path).toStage();
}

TEST(Overview, ATapSelectsAGalaxyAndASecondOneEntersIt)
{
    GalaxyGame game{threeGalaxies()};
    EXPECT_FALSE(game.shown("SelectMarker"));
    game.tap("MiniLayer1.Sun");
    // Galaxy 1 is already selected here, so a tap on a different galaxy has to move the selection
    // and not enter anything.
    game.tap("MiniLayer2.Polaris");
    EXPECT_EQ(game.overview().getSelectLayerNo(), 2);
    EXPECT_TRUE(game.logged("sound MoveSound"));
    EXPECT_TRUE(game.shown("selectMC"));
    // Galaxy 2 is projected by 1500 / 2700: 400 becomes 222 to the right of the stage centre and
    // 200 becomes 111 above it.
    EXPECT_LT(glm::distance(placeOf(game, "SelectMarker"), {542, 369}), 1);

    game.tap("MiniLayer2.Polaris");
    game.await("group2.Polaris");
    EXPECT_FALSE(game.shown("MiniLayerObserver"));

    game.rest();
    game.tap("fukan_btn");
    game.await("MiniLayerObserver");
    // Read as soon as the overview is back, while it is still fading in. After the rest it is
    // opaque and the earlier selection is gone.
    EXPECT_LT(game.overview().alpha, 0.2);
    game.rest();
    EXPECT_EQ(game.overview().alpha, 1);
    EXPECT_EQ(game.overview().getSelectLayerNo(), 0);
    EXPECT_FALSE(game.shown("FukanLayer"));
}

TEST(Overview, ALockedGalaxyAndALongPressSelectNothing)
{
    GalaxyGame game{threeGalaxies()};
    EXPECT_FALSE(game.shown("MiniLayer4.Blackhole"));
    game.tap("MiniLayer4");
    game.press(game.bounds("MiniLayer1.Sun").centre());
    // Seven frames of holding are enough for the release not to count as a tap.
    game.frames(7);
    game.release();
    EXPECT_EQ(game.overview().getSelectLayerNo(), 0);
    EXPECT_FALSE(game.shown("galaxy_pop"));
}

TEST(Overview, AGalaxyNotYetFoundHasOneBadgeInPlaceOfItsTitleAndOpensItsDialog)
{
    GalaxyGame game{threeGalaxies()};
    game.overview().setNewGalaxyMC(3);
    EXPECT_LT(glm::distance(placeOf(game, "NewGalaxyMC"), {106, 351}), 1);
    EXPECT_EQ(game.text("title_txt"), Pro::getCategolyName(2));

    game.tap("MiniLayer3.Andromeda");
    game.await("galaxy_pop");
    EXPECT_FALSE(game.shown("NewGalaxyMC"));
    EXPECT_EQ(game.overview().getSelectLayerNo(), 0);
}

TEST(Overview, NextAndPreviousGoRoundTheUnlockedGalaxies)
{
    GalaxyGame game{threeGalaxies()};
    // With nothing selected, going back starts at the last unlocked galaxy. Galaxy 3 takes part
    // although it is not yet found, and locked galaxy 4 is skipped, so 3 is followed by 1.
    const std::pair<const char*, int> steps[] = {
        {"t_prev_btn", 3}, {"t_next_btn", 1}, {"t_next_btn", 2}, {"t_prev_btn", 1}, {"t_prev_btn", 3}};
    for (const auto& [button, groupNo] : steps) {
        game.tap(button);
        EXPECT_EQ(game.overview().getSelectLayerNo(), groupNo);
    }
    game.tap("selectMC");
    // Has to come between the tap and the arrival: once entering has begun the button is refused,
    // and galaxy 3 is still the one that opens.
    EXPECT_FALSE(game.overview().pushNextBtn());
    game.await("group3.Andromeda");
}

TEST(Overview, ADragPansTheCameraUpToItsBoundAndTheMarkerGoesAlong)
{
    GalaxyGame game{threeGalaxies()};
    game.tap("MiniLayer2.Polaris");
    // Four drags ask for 1600 each way, but the pan stops at 1000. That makes x 400 + 1000 = 1400
    // and, as stage y runs downwards, y 1000 - 200 = 800.
    for (int i = 0; i < 4; ++i)
        game.drag({400, 400});
    // Galaxy 2 stands at (400, 200), 2700 from the camera.
    const engine::Point expected = engine::kStageCentre + engine::Point{1400, 800} * (1500.0 / 2700);
    EXPECT_LT(glm::distance(game.overview().child("_marker").position(), expected), 0.01);
}

TEST(Miniature, TheSolarSystemHasOrbitsOutToItsFarthestPlanet)
{
    GalaxyGame game{Save{}.early()};
    const auto miniature = engine::make<MiniLayer>(1);
    const auto& planes = miniature->myContainer()->children();
    const auto& nearHalves = **std::ranges::find(planes, "_bottom", [](const auto& plane) { return plane->name; });

    savedata().setPlanetLv(1, 1, 0);
    miniature->_reload();
    EXPECT_EQ(nearHalves.alpha, 0);

    // Levels pile up from round to round, so the picture has to follow the farthest planet that
    // has one. The bitmap is looked up afresh after each reload, while the plane's reference is
    // kept throughout.
    for (const auto& [planetNo, picture] : {std::pair{1, "OB_B_1"}, {4, "OB_B_3"}, {5, "OB_B_4"}, {9, "OB_B_8"}}) {
        savedata().setPlanetLv(1, planetNo, 1);
        miniature->_reload();
        const auto& shown = *miniature->child<engine::Container>("_bottom").children().at(0);
        EXPECT_EQ(dynamic_cast<const engine::Bitmap&>(shown).picture->name, picture);
        EXPECT_EQ(nearHalves.alpha, 1);
    }
}

}  // namespace
}  // namespace velmora::test
