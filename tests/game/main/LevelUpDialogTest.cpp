/*
 * Opens the level-up dialog directly through _start and checks what it shows for special and
 * ordinary planets. One dialog object serves all of them, so the tests look above all at what must
 * not survive from one _start to the next: fields, the intro, the closing callback. The last test
 * leaves the game while the dialog is still opening.
 */
#include "MainScreen.h"
#include "common/MyUtil.h"
#include "data/Moves.h"
#include "game/hud/Rankup_pop.h"

namespace velmora::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

Rankup_pop& dialogOf(MainScreen& game)
{
    return game.object<IFScene>("GameScene").child<Rankup_pop>("rankup_pop");
}

TEST(LevelUpDialog, ShowsASpecialPlanetsBonusAfterItsIntroAndThenAPlanetsFiguresAgain)
{
    MainScreen game{Save{}.early().planet(1, 1, 4).specialLevel(1, 5)};
    auto& mercury = *savedata().getPlanetData(1, 1);
    int closings = 0;
    // The callback of the first dialog starts the second one, so _start is called again while the
    // first is closing. The count rises only when the second closes.
    dialogOf(game)._start(savedata().getSpecialPlanetData(1),
                          [&] { dialogOf(game)._start(mercury, [&] { ++closings; }); });
    game.frames(30);
    // The intro names the special planet while the dialog itself is still hidden.
    EXPECT_THAT(game.text("sp_notice_txt"), HasSubstr("태양"));
    EXPECT_FALSE(game.shown("rankup_pop._dialog"));
    game.awaitOpen("rankup_pop");
    EXPECT_EQ(game.text("rankup_pop.lv_txt"), "Lv.5");
    EXPECT_EQ(game.text("rankup_pop.product_txt"), "×150%");
    EXPECT_FALSE(game.shown("timeMC") || game.shown("spRankupMC"));

    game.tap("rankup_pop.ok_btn");
    game.await("timeMC");
    // This tap comes while the dialog is opening and must not close it, which the count of 0 below
    // confirms.
    game.frames(4);
    game.tap("rankup_pop.ok_btn");
    game.awaitOpen("rankup_pop");
    // The dialog shows amounts with the bonus of galaxy 1 applied, so the expected figures go
    // through the same step.
    const auto figure = [](double amount) { return MyUtil::numberFormat(moves::withBonus(savedata(), 1, amount)); };
    EXPECT_EQ(game.text("rankup_pop.product_txt"), figure(mercury.getMyDataBase().getCreatePerSec(4)) + "/초");
    EXPECT_EQ(game.text("rankup_pop.time_txt"), figure(mercury.getProductLimit()));
    EXPECT_EQ(closings, 0);
    game.answer("rankup_pop");
    game.settle();
    EXPECT_EQ(closings, 1);
}

TEST(LevelUpDialog, OpenedAgainItForgetsTheEarlierPlanetAndSharesTheNewOne)
{
    MainScreen game{Save{}.early().planet(1, 1, 4), {.device = drive::DeviceKind::Android}};
    // The second _start has to drop this callback along with the intro. If it is ever called, the
    // test fails.
    dialogOf(game)._start(savedata().getSpecialPlanetData(1), [] { ADD_FAILURE(); });
    game.frames(5);
    dialogOf(game)._start(*savedata().getPlanetData(1, 1));
    game.awaitOpen("rankup_pop");
    EXPECT_FALSE(game.shown("spRankupMC"));
    game.tap("tw_btn");
    EXPECT_THAT(game.log(), Contains(HasSubstr("수성의 발전 레벨이 4가 되었습니다.")));
    game.answer("rankup_pop");
    // Leaves time for a leftover of the dropped intro to bring the dialog back.
    game.frames(60);
    EXPECT_FALSE(game.shown("rankup_pop"));
}

TEST(LevelUpDialog, OnlyVirgosRingLiesBehindItsPlanet)
{
    MainScreen game{galaxiesFound(2, 10).specialLevel(2, 5)};
    for (const auto& [galaxy, planet, ringInFront] : {std::tuple{2, 5, false}, {1, 7, true}}) {
        auto& data = *savedata().getPlanetData(galaxy, planet);
        dialogOf(game)._start(data);
        game.awaitOpen("rankup_pop");
        // Children are drawn in list order, so a ring at the front lies behind the planet and a
        // ring at the back covers it. The second planet is started on the dialog that still shows
        // the first.
        const auto& pictures = game.object<engine::Container>("rankup_pop.planetContainer").children();
        const auto& ring = dynamic_cast<engine::Bitmap&>(ringInFront ? *pictures.back() : *pictures.front());
        EXPECT_EQ(ring.picture, bitmapDataMaster().getRing(galaxy, planet, data.getRingLv()));
    }
}

TEST(LevelUpDialog, ALongAbsenceAsItOpensLeavesNoAdOnTheTitle)
{
    MainScreen game{Save{}.early(), {.device = drive::DeviceKind::Android}};
    dialogOf(game)._start(*savedata().getPlanetData(1, 1));
    // Six frames in, the dialog is still opening. The hour away leads to the title, where the rest
    // of the opening must not start the ad.
    game.frames(6);
    game.suspend();
    game.moveClock(3'600'000);
    game.resume();
    game.awaitScene("TitleScene");
    EXPECT_THAT(game.log(), testing::Not(testing::Contains(testing::HasSubstr("startRectan"))));
}

}  // namespace
}  // namespace velmora::test
