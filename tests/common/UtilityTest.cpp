/*
 * Tests general helpers for sorting display children, shuffling, formatting numbers, turning grids
 * and slicing pictures, and the filling of text templates. Ordering is tested exhaustively or by
 * counting outcomes; the rest compares small worked examples.
 */
#include "common/Utility.h"

#include "common/TextColor.h"
#include "common/TextReplace.h"
#include "engine/Bitmap.h"
#include "engine/TextField.h"
#include "support/BareRuntime.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using namespace Utility;

TEST(Utility, SortYOrdersEveryListWithinTheIndexesThatItHeld)
{
    // Marks children that are not in the list. They sit at indexes 0, 3 and 6 and must stay there
    // while the four listed ones are sorted among the remaining places.
    constexpr double kUnlisted = 99;
    BareRuntime world;
    // Has to start in ascending order: next_permutation then visits all 24 orders before it
    // reports that none is left.
    std::vector<double> ys{1, 2, 3, 4};
    do {
        const auto container = engine::make<engine::Container>();
        std::vector<engine::Bitmap*> listed;
        for (const double y : {kUnlisted, ys[0], ys[1], kUnlisted, ys[2], ys[3], kUnlisted}) {
            auto& child = container->add<engine::Bitmap>();
            child.y = y;
            if (y != kUnlisted)
                listed.push_back(&child);
        }
        sortY(listed, *container);

        std::vector<double> sorted;
        for (const auto& child : container->children())
            sorted.push_back(child->y);
        EXPECT_THAT(sorted, testing::ElementsAre(kUnlisted, 1, 2, kUnlisted, 3, 4, kUnlisted))
            << testing::PrintToString(ys);
    } while (std::ranges::next_permutation(ys).found);
}

TEST(Utility, ShuffleGivesEveryOrderAboutEquallyOften)
{
    BareRuntime world;
    const std::vector list{1, 2, 3};
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 1200; ++i)
        ++counts[shuffle(list)];
    EXPECT_EQ(counts.size(), 6U);
    for (const auto& [order, count] : counts) {
        EXPECT_THAT(order, testing::UnorderedElementsAreArray(list));
        // Each of the six orders is expected 200 times with a standard deviation of about 13, so a
        // margin of 50 rarely fails by chance.
        EXPECT_NEAR(count, 200, 50);
    }
    EXPECT_TRUE(shuffle(std::vector<int>{}).empty());
}

TEST(Utility, NumbersAndGrids)
{
    EXPECT_EQ(getTimeString(3723), "01:02:03");
    EXPECT_EQ(numberFormat_precise(1234.5678), "1,234.5678");
    EXPECT_EQ(numberFormat_precise(-0.5), "-0.5");
    EXPECT_EQ(_absXY({1, 1}, {4, 5}), 5);
    // The minus sign does not count as a digit, and zero has one.
    for (const auto& [number, digits] : std::map<double, int>{{0, 1}, {9, 1}, {-10, 2}, {999, 3}, {1000, 4}})
        EXPECT_EQ(getDigit(number), digits) << number;

    const Grid grid{{1, 2, 3}, {4, 5, 6}};
    // The first helper turns the grid a quarter clockwise, the second anticlockwise.
    EXPECT_EQ(around2dArray(grid), (Grid{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(around2dArrayReverse(grid), (Grid{{3, 6}, {2, 5}, {1, 4}}));
}

TEST(Utility, SlicesAPictureRowByRow)
{
    engine::Pixels pixels{12, 8};
    *pixels.at(5, 6) = 77;
    // At two pixels per unit the picture measures 6 by 4 units, so each tile is 2 by 2 units, or 4
    // by 4 pixels. Tile 4 is the middle of the second row and starts at pixel (4, 4), so pixel (5,
    // 6) becomes its (1, 2).
    const auto tiles = bitmapSlicer(engine::makePicture(pixels, 2), 3, 2);
    ASSERT_EQ(tiles.size(), 6U);
    EXPECT_EQ(tiles[4]->boundsInParent(), (engine::Rect{2, 2, 2, 2}));
    EXPECT_EQ(*tiles[4]->picture->pixels().at(1, 2), 77);
}

TEST(TextReplace, FillsTheFirstOfEachKeyAndStartsFromTheTemplateEveryTime)
{
    BareRuntime world;
    auto& field = world.show("<text name='t' width='900' height='40'>AA:BB AA</text>").child<engine::TextField>("t");
    const TextReplace replacer{field};

    // Only the first AA is filled, and a key that does not occur, such as CC, is ignored.
    replacer.replace({{"AA", "01"}, {"BB", "02"}, {"CC", "03"}});
    EXPECT_EQ(field.text(), "01:02 AA");
    // Working on the current text would give 01:02 04. The expected 04:05 AA shows that the
    // template was kept.
    replacer.replace({{"AA", "04"}, {"BB", TextColor::colored("05", TextColor::RED)}});
    EXPECT_EQ(field.text(), "04:05 AA");
    EXPECT_THAT(field.html(), testing::HasSubstr("#FF0000"));

    TextReplace{field, "Lv.XX"}.replace({{"XX", "3"}});
    EXPECT_EQ(field.text(), "Lv.3");
}

}  // namespace
}  // namespace velmora::test
