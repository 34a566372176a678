/*
 * Puts one speck at chosen x positions and runs single loops to check its drift, its wrap and its
 * visibility, then removes the dust and counts what is left.
 */
#include "game/hud/Stardust.h"
#include "play/support/Game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::test {
namespace {

TEST(Stardust, ASpeckDriftsWrapsByTheSpreadAtTheRightBoundAndShowsOnlyWithinReach)
{
    Game game;
    const auto dust = engine::make<Stardust>();
    std::vector<engine::Bitmap*> specks;
    for (const auto& child : dust->children()) {
        if (auto* speck = dynamic_cast<engine::Bitmap*>(child.get()))
            specks.push_back(speck);
    }
    ASSERT_FALSE(specks.empty());
    const auto [leftmost, rightmost] = std::ranges::minmax(specks, {}, &engine::Bitmap::x);
    const double spread = rightmost->x - leftmost->x;
    // The spread has to exceed the stage, so that a speck jumping back by it lands out of view.
    EXPECT_GT(spread, engine::kStageWithMargins.width);

    auto& speck = *specks.front();
    const double bound = 840 - speck.picture->width / 2;
    // At speed 2, -843 becomes -841 and stays hidden, while -842 reaches -840 and shows. From
    // bound - 2 the speck reaches the bound, so the spread is taken off and it is hidden for that
    // loop.
    const struct {
        double from;
        double to;
        bool shown;
    } steps[] = {
        {-843, -841, false}, {-842, -840, true}, {bound - 3, bound - 1, true}, {bound - 2, bound - spread, false}};
    dust->setSpeed(2);
    for (const auto& [from, to, shown] : steps) {
        speck.x = from;
        dust->play_loop();
        EXPECT_DOUBLE_EQ(speck.x, to);
        EXPECT_EQ(speck.visible, shown) << from;
    }
    dust->play_loop();
    EXPECT_TRUE(speck.visible);

    const auto childrenBefore = dust->children().size();
    dust->_remove();
    dust->play_loop();
    EXPECT_EQ(dust->children().size(), childrenBefore - specks.size());
}

}  // namespace
}  // namespace velmora::test
