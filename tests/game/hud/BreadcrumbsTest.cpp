/*
 * Drives the breadcrumb trail by hand, one frame at a time, and checks which rows slide when the
 * galaxy or planet text changes. A slide is read from a clip's frame label, and the outcome from
 * the captions once the movement has had time to end.
 */
#include "game/hud/Breadcrumbs.h"
#include "play/support/Game.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct Crumbs : testing::Test {
    void step(int frames)
    {
        // The trail moves through breadcrumb_loop, so each game frame is paired with one call of
        // it.
        for (int i = 0; i < frames; ++i) {
            game.frames(1);
            crumbs.breadcrumb_loop();
        }
    }
    std::string caption(const std::string& crumb) { return game.shown(crumb) ? game.text(crumb + ".midashi_txt") : ""; }
    bool slides(std::string_view row) const { return crumbs.child<engine::Clip>(row).currentLabel() != "viewFrame"; }

    Game game;
    Breadcrumbs& crumbs = game.runtime().stage().add<Breadcrumbs>();
};

TEST_F(Crumbs, OnlyTheRowWhoseTextHasChangedSlidesIn)
{
    // The rows build on one another: going from 수성 to 달 moves just the planet row, while a new
    // galaxy moves the whole row and leaves the inner one at rest. An empty text counts as a
    // change too.
    const struct {
        const char* galaxy;
        const char* planet;
        bool wholeRowSlides;
        bool planetRowSlides;
    } changes[] = {
        {"은하수", "수성", true, false}, {"은하수", "수성", false, false}, {"은하수", "달", false, true},
        {"은하수", "", false, true},     {"겨울", "사자", true, false},    {"", "", true, false},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        crumbs.show(change.galaxy, change.planet);
        step(4);
        EXPECT_EQ(slides("_in"), change.wholeRowSlides);
        EXPECT_EQ(slides("_in._galaxies"), change.planetRowSlides);
        step(12);
        EXPECT_EQ(caption("listMC_2"), change.galaxy);
        EXPECT_EQ(caption("listMC_3"), change.planet);
    }
}

TEST_F(Crumbs, ChangesThatOvertakeEachOtherEndOnTheLastWithBothRowsInPlace)
{
    for (const auto& [galaxy, planet] :
         {std::pair{"은하수", "수성"}, {"은하수", "금성"}, {"겨울", "금성"}, {"겨울", "사자"}}) {
        crumbs.show(galaxy, planet);
        // Three frames are too few for a slide to end, so the next change arrives in the middle of
        // it.
        step(3);
    }
    step(20);
    EXPECT_EQ(caption("listMC_2"), "겨울");
    EXPECT_EQ(caption("listMC_3"), "사자");
    EXPECT_FALSE(slides("_in") || slides("_in._galaxies"));
}

}  // namespace
}  // namespace velmora::test
