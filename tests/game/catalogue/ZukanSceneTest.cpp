/*
 * Plays the planet catalogue through the real game: what a row shows, which taps open details, how
 * the list scrolls and where the back button leads. The fixture writes a save with three found
 * planets, waits out the title and then switches scenes itself. Rows and items are looked up by
 * group and planet number, and scrolling is done with real drags, so the tests depend on the
 * clips' names and on their order in the container.
 */
#include "game/catalogue/ZukanScene.h"

#include "engine/Bitmap.h"
#include "play/support/Game.h"
#include "system/Services.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using engine::Clip;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

// No screen leads to the catalogue, so the test asks the scene controller.
struct Catalogue : Game {
    explicit Catalogue(drive::Options initial = {})
        : Game(Save{}.tutorialDone().stars(1234567).crystals(42).planet(1, 1, 3).planet(1, 3, 7).planet(2, 2, 1),
               std::move(initial))
    {
        awaitScene("TitleScene");
        sceneController().toScene(SceneId::ZukanScene);
        awaitScene("ZukanScene");
    }
    // Children are picked by position, with groups counted from 1. A wrong number or a child of
    // another type throws instead of giving a false result.
    Clip& row(int groupNo) { return dynamic_cast<Clip&>(*object<Clip>("_container").children().at(groupNo)); }
    Clip& item(int groupNo, int planetNo) { return row(groupNo).child<Clip>("item" + std::to_string(planetNo)); }
    // Moves in 40 small steps, as a finger would; the last step lands exactly on the target before
    // the release.
    void drag(Point from, Point to)
    {
        press(from);
        constexpr int kSteps = 40;
        for (int step = 1; step <= kSteps; ++step)
            move(from + (to - from) * (double(step) / kSteps));
        release();
    }
    // Stops one unit above the lower edge so that the finger is still inside the touch area.
    void scrollToEnd() { drag(bounds("_bar").centre(), {bounds("_bar").centre().x, bounds("touchArea").bottom() - 1}); }
};

TEST(Catalogue, ShowsFoundPlanetsAtTheirLevelAndTheOthersDimmed)
{
    Catalogue game;
    EXPECT_TRUE(game.logged("sound ZukanSound"));
    EXPECT_EQ(game.text("star_txt"), "1,234,567");
    EXPECT_EQ(game.text("crystal_txt"), "×42");

    struct Case {
        int groupNo;
        int planetNo;
        const char* picture;
        bool found;
        bool locked;
    };
    // A found planet shows its saved level, so planet 3 of group 1 at level 7 is P_1_3_7. One not
    // yet found shows level 1 at 0.3 brightness. In locked groups 4 and 5 the item is black and
    // borrows its picture from group 1.
    for (const auto& [groupNo, planetNo, picture, found, locked] : {Case{1, 3, "P_1_3_7", true, false},
                                                                    {2, 2, "P_2_2_1", true, false},
                                                                    {3, 4, "P_3_4_1", false, false},
                                                                    {4, 1, "P_1_1_1", false, true},
                                                                    {5, 4, "P_1_4_1", false, true}}) {
        SCOPED_TRACE(picture);
        const auto& item = game.item(groupNo, planetNo);
        const auto& bitmap = dynamic_cast<engine::Bitmap&>(*item.children().at(0));
        EXPECT_EQ(bitmap.picture->name, picture);
        EXPECT_FLOAT_EQ(bitmap.color.multiplier.g, found ? 1 : 0.3F);
        EXPECT_EQ(game.row(groupNo).child("hatena" + std::to_string(planetNo)).visible, !found);
        EXPECT_EQ(item.color.multiplier.g, locked ? 0 : 1);
        EXPECT_EQ(game.row(groupNo).child("notfoundMC").visible, locked);
    }
}

TEST(Catalogue, OnlyATapOnAFoundPlanetOpensItsDetails)
{
    Catalogue game;
    // Reading the log also empties it, which drops the sounds of the opening.
    game.log();
    game.tap(game.item(1, 2).toStage());
    EXPECT_THAT(game.log(), ElementsAre("sound ClickNGSound"));

    const Point earth = game.item(1, 3).toStage();
    // Starts on a found planet but moves 30 units, so it must scroll the list and not open the
    // details.
    game.drag(earth, earth - Point{0, 30});
    EXPECT_LT(game.item(1, 3).toStage().y, earth.y);
    game.scrollToEnd();
    game.frames(1);
    game.tap(game.item(5, 1).toStage());
    // Covers everything since the last reading: the drag, the scroll to the end and the tap on a
    // locked planet are all silent.
    EXPECT_THAT(game.log(), IsEmpty());
    EXPECT_FALSE(game.shown("shousai_pop"));

    // Brings the list back up, since the planet tapped next is out of reach at the end of the
    // list.
    game.drag(game.bounds("_bar").centre(), game.bounds("_bar").centre() - Point{0, 500});
    game.frames(1);
    game.tap(game.item(2, 2).toStage());
    game.frames(8);
    EXPECT_EQ(game.text("planet_name_txt"), Pro::getPlanetName(2, 2));
}

TEST(Catalogue, TheListFillsEveryDisplayAndEndsWithItsLastRow)
{
    // The displays differ in shape, so the visible band differs in height. The end of the scroll
    // has to be worked out from the band for the last row to meet its lower edge on each.
    for (const auto& [width, height] : {std::pair{640, 960}, {1080, 2400}, {1536, 2048}}) {
        Catalogue game{{.width = width, .height = height}};
        const auto band = game.object<Clip>("ZukanScene").child("_masker").stageBounds();
        EXPECT_NEAR(band.y, game.bounds("_header").bottom(), 16);
        EXPECT_LE(game.bounds("back_btn").bottom(), 860 + game.main().verticalMargin());
        game.scrollToEnd();
        game.frames(1);
        EXPECT_NEAR(game.row(5).stageBounds().bottom(), band.bottom(), 0.01);
    }
}

TEST(Catalogue, BackEntersTheMainSceneOrReturnsToTheSceneThatWaits)
{
    Catalogue game;
    game.tap("back_btn");
    game.awaitScene("GameScene");

    // A weak reference: had the waiting scene been destroyed and built anew, lock() would give
    // null and the comparison would fail.
    const auto waiting = sceneController().getStartScene()->watch();
    // addScene lays the catalogue over the scene that waits, whereas the fixture's toScene left
    // none to return to.
    sceneController().addScene(SceneId::ZukanScene);
    game.awaitScene("ZukanScene");
    game.tap("back_btn");
    game.awaitScene("GameScene");
    EXPECT_EQ(sceneController().getStartScene(), waiting.lock().get());
}

}  // namespace
}  // namespace velmora::test
