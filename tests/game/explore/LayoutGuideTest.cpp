/*
 * Creates the layout guides from the library and checks that none stays in the player's way,
 * whether by being transparent, untouchable, hidden or removed.
 */
#include "engine/Library.h"
#include "play/support/Game.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(LayoutGuides, GetOutOfThePlayersWay)
{
    Game game;
    const auto layout = engine::make<engine::Clip>();
    const auto place = [&](std::string_view symbol) {
        auto guide = game.runtime().library().create(symbol);
        layout->addChild(guide);
        return guide;
    };
    EXPECT_EQ(place("Alpha_48")->alpha, 0);
    EXPECT_FALSE(place("アイコン合わせ_141")->touchable);
    for (const auto* symbol : {"_450x375位置合わせ用_158", "シンボル6_142", "背景合わせ完成_143"})
        EXPECT_FALSE(place(symbol)->visible) << symbol;
    game.frames(1);
    // Five guides were placed; one takes itself out during the frame, which leaves four.
    EXPECT_EQ(layout->children().size(), 4) << "the backdrop's guide has left";
}

}  // namespace
}  // namespace velmora::test
