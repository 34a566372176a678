/*
 * Reads the two detail boxes of the main screen, one for ordinary planets and one for special
 * planets. The tests bring the camera to a planet, move the clock where time matters, and compare
 * the texts with fixed strings or with figures worked out from the save data.
 */
#include "MainScreen.h"
#include "common/MyUtil.h"

#include <cmath>

namespace velmora::test {
namespace {

using testing::MatchesRegex;

TEST(DetailBoxes, FollowAPlanetsStorageAsItFills)
{
    MainScreen game{Save{}.early().planet(1, 1, 3).specialLevel(1, 5)};
    // The first step stops at the special planet and the second at planet 1, so the special box
    // must have gone again.
    game.step(2);
    EXPECT_FALSE(game.shown("sp_detail_box"));
    EXPECT_EQ(game.text("detailBox.name_txt"), "수성");
    EXPECT_EQ(game.text("detailBox.lv_txt"), "Lv.3");
    EXPECT_THAT(game.text("detailBox.time_txt"), MatchesRegex("00시간 29분 [0-5][0-9]초 남음"));

    // An hour is more than the 29 minutes left, so the storage is full afterwards.
    game.moveClock(3'600'000);
    game.settle();
    const double storage = savedata().getPlanetData(1, 1)->getProductLimit();
    // With a bonus of 1 the expected figure would equal the bare storage, and the check would not
    // show that the bonus is applied.
    ASSERT_GT(savedata().getBonus(1), 1);
    EXPECT_EQ(game.text("detailBox.star_txt"), MyUtil::numberFormat(std::floor(storage * savedata().getBonus(1))));
    EXPECT_EQ(game.text("detailBox.time_txt"), "가득 찼습니다.");
    EXPECT_TRUE(game.shown("detailBox.starSymbol"));
}

TEST(DetailBoxes, FollowAConstructionToItsEnd)
{
    MainScreen game{Save{}.early().planet(1, 1, 9).specialLevel(1, 2).buildingFor(1, 1, 0)};
    game.step(2);
    EXPECT_EQ(game.text("detailBox.star_txt"), "공사 중");
    EXPECT_NE(game.text("detailBox.time_txt"), "00시간 00분 00초 남음");
    EXPECT_FALSE(game.shown("detailBox.starSymbol"));

    // Thirty days are 2,592,000,000 ms, which overflows a 32-bit int, hence the LL.
    game.moveClock(30 * 86'400'000LL);
    game.settle();
    EXPECT_EQ(game.text("detailBox.star_txt"), "공사완료");
    EXPECT_EQ(game.text("detailBox.time_txt"), "00시간 00분 00초 남음");
}

TEST(DetailBoxes, TellWhatASpecialPlanetsBonusReaches)
{
    struct Case {
        int galaxy;
        const char* name;
        const char* reach;
    };
    MainScreen game{galaxiesFound(3).specialLevel(2, 2).specialLevel(3, 2).specialLevel(4, 2)};
    for (const auto [galaxy, name, reach] :
         {Case{2, "북극성", "이 은하의 전체 생산속도"}, Case{4, "블랙홀", "모든 은하의 전체 생산속도"}}) {
        game.warpInto(galaxy);
        game.step();
        EXPECT_FALSE(game.shown("detailBox"));
        EXPECT_EQ(game.text("sp_detail_box.name_txt"), name);
        EXPECT_EQ(game.text("sp_detail_box.lv_txt"), "Lv.2");
        // This is the full-width percent sign, while the level-up dialog uses the ordinary one.
        EXPECT_EQ(game.text("sp_detail_box.per_txt"), "×125％");
        EXPECT_EQ(game.text("sp_detail_box.eikyo_txt"), reach);
        // warpInto counts its taps from the overview, so the loop has to return there before the
        // next galaxy.
        game.tap("fukan_btn");
        game.awaitGone("warpMC");
        game.settle();
    }
}

}  // namespace
}  // namespace velmora::test
