/*
 * Drives a scrolling list and a panning clip with simulated finger input and checks where they
 * come to rest. Input moves a dragged list at once, while flings, springing back and the thumb's
 * following advance only when play_loop is called, so tests count frames explicitly. MoveMC works
 * differently: it gathers finger movement and applies it in moveLoop.
 */
#include "common/scroll/MoveMC.h"
#include "common/scroll/MyScroll.h"
#include "support/BareRuntime.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using engine::Point;

// A band from y 100 to 500 over rows of 100. With ten rows the list rests between y −500 and 100, and the thumb's
// centre travels from 140 to 460.
struct Scroll : testing::Test, test::BareRuntime {
    void build(int rows = 10, bool withHandle = false)
    {
        std::string content;
        for (int row = 0; row < rows; ++row)
            content += "<rect anchor='top-left' width='400' height='100' fill='#FFFFFF' y='" +
                       std::to_string(row * 100) + "'/>";
        // The old scroll holds on to clips of the old page, so it has to go before they are
        // removed.
        scroll.reset();
        runtime.stage().removeChildren();
        page = &show("<clip name='list' y='100'>" + content + R"(</clip>
            <rect name='band' anchor='top-left' y='100' width='400' height='400' fill='#FFFFFF'/>
            <rect name='area' anchor='top-left' x='500' width='60' height='600' fill='#FFFFFF'/>
            <rect name='track' anchor='top' x='530' y='100' width='10' height='400' fill='#FFFFFF'/>
            <rect name='thumb' x='530' y='300' width='20' height='40' fill='#FFFFFF'/>
            <rect name='handle' anchor='top-left' y='600' width='400' height='300' fill='#FFFFFF'/>)");
        list().setMask(&page->child("band"));
        scroll.emplace(list(), withHandle ? &page->child("handle") : nullptr,
                       DepthManager::Parts{page->child("track"), page->child("thumb"), page->child("area")});
        scroll->run();
    }
    engine::Clip& list() { return page->child<engine::Clip>("list"); }
    double thumbY() { return page->child("thumb").y; }
    // Steps are relative and add up: {-6, -5} from y 300 visits 294 and 289. The last step matters
    // most, since it sets the speed of the fling after the release.
    void drag(Point from, const std::vector<double>& steps)
    {
        runtime.input().press(from);
        for (const double step : steps)
            runtime.input().move(from += Point{0, step});
        runtime.input().release();
    }
    void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            scroll->play_loop();
    }

    static constexpr Point kInList{200, 300};
    engine::Clip* page = nullptr;
    // Optional so that build() can replace it within a test. As a member of the derived class it
    // is destroyed before the runtime whose stage holds the page.
    std::optional<MyScroll> scroll;
};

TEST_F(Scroll, ADragBeginsAtElevenUnitsAndCatchesUpAtOnce)
{
    build();
    drag(kInList, {-10.9});
    steps(3);
    EXPECT_EQ(list().y, 100);
    // The first two steps reach 11 and start the drag. The list then makes up the whole distance,
    // 13 units from 100 to 87, instead of losing the first 11.
    drag(kInList, {-6, -5, -2});
    EXPECT_EQ(list().y, 87);
}

TEST_F(Scroll, AFlingDecaysUntilItIsTooSlowOrCaught)
{
    build();
    drag(kInList, {-20});
    steps(2);
    // The speed is reduced before it is applied, so the first frame moves 18.4 units and not 20.
    EXPECT_DOUBLE_EQ(list().y, 80 - 20 * 0.92 - 20 * 0.92 * 0.92);

    const double caught = list().y;
    tap(kInList);
    steps(5);
    EXPECT_EQ(list().y, caught);

    // The release speed comes from the last step alone. At 0.21 it is too slow for a fling, so the
    // list stays exactly where the finger left it.
    drag(kInList, {-20, -0.21});
    steps(5);
    EXPECT_NEAR(list().y, caught - 20.21, 1e-9);
}

TEST_F(Scroll, SpringsBackFromEitherEnd)
{
    // fraction places the list before the drag, 1 at its top rest and 0 at its bottom one. snaps
    // tells whether it ends exactly on the limit or merely within 1.74 of it.
    struct Case {
        const char* what;
        double fraction;
        std::vector<double> steps;
        double limit;
        bool snaps;
    };
    for (const auto& [what, fraction, moves, limit, snaps] : std::vector<Case>{
             {"pulled down", 1, {60, 5}, 100, true},
             {"pushed up", 0, {-60, -5}, -500, true},
             {"flung over the end", 0.2, {-60}, -500, true},
             {"let go at rest", 1, {60, 0.5}, 100, false},
             {"barely over", 1, {12, -8}, 100, false},
         }) {
        SCOPED_TRACE(what);
        build();
        scroll->OrderDepth(fraction);
        drag(kInList, moves);
        steps(100);
        EXPECT_NEAR(list().y, limit, 1.74);
        EXPECT_EQ(list().y == limit, snaps);
    }
}

TEST_F(Scroll, LeavingTheListLetsGoOfIt)
{
    build();
    runtime.input().press(kInList);
    // The second point is beside the list, which is 400 wide, and ends the drag. The third is
    // inside again but must not move the list, which would otherwise reach 0. The fling then
    // starts without any release.
    for (const Point point : {Point{200, 280}, {450, 280}, {200, 200}})
        runtime.input().move(point);
    EXPECT_EQ(list().y, 80);
    steps(1);
    EXPECT_LT(list().y, 80);
}

TEST_F(Scroll, HidesRowsOutsideTheBand)
{
    build();
    scroll->OrderDepth(0.6);
    steps(1);
    std::string shown;
    for (const auto& row : list().children())
        shown += row->visible ? '#' : '.';
    // A band of 400 can touch at most five rows of 100, so the six left visible include one just
    // outside it.
    EXPECT_EQ(shown, "..######..");
}

TEST_F(Scroll, TheBarFollowsTheListAndLeadsIt)
{
    build();
    steps(1);
    EXPECT_EQ(thumbY(), 140);
    // The closing step of 0 prevents a fling. The list has covered 150 of its 600 units, so the
    // thumb moves a quarter of its 320, from 140 to 220.
    drag(kInList, {-150, 0});
    steps(1);
    EXPECT_EQ(thumbY(), 220);

    // In reverse, 80 units of thumb travel move the list by 150. The next drag would take the
    // thumb to 580 and is held at 460.
    drag({530, 220}, {80});
    EXPECT_EQ(list().y, -200);
    drag({530, 300}, {280});
    EXPECT_EQ(thumbY(), 460);
    EXPECT_EQ(list().y, -500);
}

TEST_F(Scroll, ShortContentDriftsToTheOriginWithTheThumbAtTheTop)
{
    build(3);
    steps(100);
    // Three rows are shorter than the band, and such a list settles at y 0, not at the 100 where
    // it was placed.
    EXPECT_NEAR(list().y, 0, 1.74);
    EXPECT_EQ(thumbY(), 140);
}

TEST_F(Scroll, StoppedItOnlyDragsAndRemovedItDoesNothing)
{
    build(10, true);
    scroll->stop();
    drag(kInList, {-50});
    drag({200, 700}, {-30});
    // After stop() these frames neither continue a fling nor place the thumb, which stays at the
    // 300 it was built with.
    steps(5);
    EXPECT_EQ(list().y, 70) << "only the handle takes the finger";
    EXPECT_EQ(thumbY(), 300);

    scroll->_remove();
    drag({200, 700}, {-30});
    drag({530, 220}, {80});
    EXPECT_EQ(list().y, 70);
}

TEST_F(Scroll, MoveMCPansOnceAFrameWhileItListens)
{
    auto& table = show("<rect name='card' x='50' y='60' width='9' height='9' fill='#FFFFFF' scale='2' rotation='30'/>"
                       "<rect name='pad' x='200' y='300' width='200' height='200' fill='#FFFFFF'/>");
    auto& card = table.child("card");
    MoveMC mover{card, table.child("pad")};
    auto& finger = runtime.input();

    mover.moveStart();
    finger.press({200, 300});
    // A second start during a press must not interrupt the pan in progress.
    mover.moveStart();
    EXPECT_TRUE(mover.isMove());
    EXPECT_FALSE(mover.moveLoop());
    finger.move({205, 300});
    finger.move({210, 280});
    // Both moves are applied in one call: 10 right and 20 up, from (50, 60) to (60, 40). The pan
    // also sets the rotation to 0 but keeps the scale.
    EXPECT_TRUE(mover.moveLoop());
    EXPECT_FALSE(mover.moveLoop());
    EXPECT_EQ(card.rotation, 0);
    EXPECT_EQ(card.scaleX, 2);

    finger.move({220, 280});
    finger.move({500, 280});
    // Leaving the pad discards the 10 units still waiting as well, as the final position shows.
    EXPECT_FALSE(mover.moveLoop()) << "the finger has left the pad";

    mover.moveStop();
    finger.press({200, 300});
    finger.move({210, 300});
    EXPECT_FALSE(mover.isStart() || mover.moveLoop());
    EXPECT_EQ(card.position(), (Point{60, 40}));
}

}  // namespace
}  // namespace velmora
