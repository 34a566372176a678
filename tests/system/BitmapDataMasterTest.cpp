/*
 * Asks the picture master for planets, rings, aliens, orbit lines and effects by number, mostly
 * outside the range that has pictures, and compares the names of what comes back. Too high a
 * number ends at the last picture, 0 at the first.
 */
#include "system/Shell.h"

namespace velmora::test {
namespace {

TEST(BitmapDataMaster, NumbersBeyondWhatIsDrawnGiveTheNearestPicture)
{
    Shell shell;
    const auto& bitmaps = bitmapDataMaster();
    const std::vector<std::pair<engine::Picture, std::string>> cases{
        {bitmaps.getPlanet(1, 12, 0), "P_1_9_1"},
        {bitmaps.getPlanet(2, 7, 10), "P_2_5_10"},
        {bitmaps.getMiniPlanet(4, 7, 2), "M_P_1_7_2"},
        {bitmaps.getSpPlanet(1, 15), "SP_1_10"},
        {bitmaps.getSpPlanet(3, 7), "SP_3_5"},
        {bitmaps.getMiniSpPlanet(6, 0), "M_SP_4_1"},
        {bitmaps.getRing(1, 7, 1), "P_1_7_1_RING"},
        {bitmaps.getMiniRing(1, 7, 1), "M_P_1_7_1_RING"},
        {bitmaps.getRing(1, 1, 1), "none"},
        {bitmaps.getOrbitLineTop(9), "OB_T_8"},
        {bitmaps.getOrbitLineBottom(1), "OB_B_1"},
        {bitmaps.getAlien(1, 12), "P_1_9_C"},
        {bitmaps.getAlien(3, 0), "P_3_1_C"},
        {bitmaps.getAlien(4, 1), "none"},
        {bitmaps.getAlienEmotion(4, 3), "P_1_1_E"},
        {bitmaps.getSpAlien(0), "SP_1_C"},
        {bitmaps.getSpAlienEmotion(5), "SP_4_E"},
        {bitmaps.getStardust(0), "StarDust_1"},
        {bitmaps.getStardust(9), "StarDust_8"},
        {bitmaps.getShootingStarImg(6), "ShootingStar_5"},
    };
    // An empty picture counts as "none", so the combinations without a picture fit in the same
    // table.
    for (const auto& [picture, name] : cases)
        EXPECT_EQ(picture ? picture->name : "none", name);
    EXPECT_EQ(bitmaps.getStardust(9), bitmaps.getStardust(8));
    // A first number of 4 is not clamped: getPlanet throws, while getAlien above answers 4 with an
    // empty picture.
    EXPECT_ANY_THROW(bitmaps.getPlanet(4, 10, 1));
}

}  // namespace
}  // namespace velmora::test
