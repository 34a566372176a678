/*
 * Checks how fuel burns: the tank's level picks how much goes per frame, how much time that wins
 * and how fast the stars fly.
 */
#include "game/explore/FuelTank.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(FuelTank, TheFullerItIsTheFasterItBurnsAndTheMoreItBoosts)
{
    struct Case {
        int fuel, left, milliseconds, starSpeed;
    };
    // The cases sit on both sides of the limits at 800, 500 and 300, where the limit itself
    // belongs to the lower range.
    for (const auto [fuel, left, milliseconds, starSpeed] :
         {Case{1000, 997, 200, 40}, Case{801, 798, 200, 40}, Case{800, 798, 100, 20}, Case{501, 499, 100, 20},
          Case{500, 499, 50, 10}, Case{301, 300, 50, 10}, Case{300, 299, 10, 2}, Case{1, 0, 10, 2}, Case{0, 0, 0, 1}}) {
        SCOPED_TRACE(fuel);
        FuelTank tank{fuel};
        const auto boost = tank.boost_loop();
        EXPECT_EQ(tank.fuel(), left);
        EXPECT_EQ(boost.milliseconds(), milliseconds);
        EXPECT_EQ(boost.starSpeed(), starSpeed);
    }
}

TEST(FuelTank, NeverOverflowsAndBurnsOutInHalfAMinute)
{
    FuelTank tank{980};
    tank.pump();
    ASSERT_EQ(tank.fuel(), 1000);

    int frames = 0;
    int won = 0;
    for (; tank.fuel() > 0; ++frames)
        won += tank.boost_loop().milliseconds();
    // From 1000 it takes 67 frames at 3 units, 150 at 2 and 199 + 300 at 1, which makes 716. The
    // time won is 13400 + 15000 + 9950 + 3000.
    EXPECT_EQ(frames, 716);
    EXPECT_EQ(won, 41'350);
}

}  // namespace
}  // namespace velmora
