/*
 * Checks how planets rise: ordinary ones by a purchase, a construction time and an optional skip
 * for crystals, special ones by the summed levels of other planets. The tests set the moment by
 * moving the clock against the time left, then let a tick of frames pass for the screen to notice.
 * Much of the checking is about what must not happen: a second charge, a tap taken during the
 * effect, or an ad left on the title.
 */
#include "PlanetGame.h"

#include "common/MyUtil.h"
#include "engine/TextField.h"

namespace velmora::test {
namespace {

using MyUtil::numberFormat;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads the text with its markup, because the colour of a price says whether the player can afford
// it.
std::string markup(PlanetGame& game, std::string_view path)
{
    return game.object<engine::TextField>(path).html();
}

// Moves the clock so that the construction has that long to go.
void leaveSeconds(PlanetGame& game, int planetNo, int seconds)
{
    // With 300 seconds left and 20 wanted, the clock moves by 280 seconds; a negative `seconds`
    // lands past the end, so −3600 moves it by 3900.
    game.moveClock((savedata().rankupSecondsLeft(1, planetNo) - seconds) * 1000LL);
}

TEST(LevelUp, TheMenuComparesTheLevelsAndSellsOnlyForStarsInHand)
{
    PlanetGame game{Save{}.planet(1, 1, 2).fullStorage(1, 1), 1, 1};
    const auto& table = pro().getPlanetMasta(1, 1);
    const double price = table.getUpgradeCost(2);
    // The full bottle alone would cover the price, so the refusal below shows that stars not yet
    // collected do not count.
    ASSERT_GT(table.getMaxProduct(2), price);
    savedata().setMoney(price - 1);

    game.tapAndWait("LevelUpButton");
    EXPECT_EQ(game.text("before_time_txt"), numberFormat(table.getMaxProduct(2)));
    EXPECT_EQ(game.text("after_time_txt"), numberFormat(table.getMaxProduct(3)));
    EXPECT_EQ(game.text("after_cap_txt"), numberFormat(std::floor(table.getCreatePerSec(3))) + "/초");
    EXPECT_EQ(markup(game, "cost_txt"), "<font color='#FF0000'>" + numberFormat(price) + "</font>");
    game.log();
    game.tap("menu_box.upgrade_btn");
    EXPECT_THAT(game.log(), testing::ElementsAre(kRefusal));
    EXPECT_EQ(savedata().money(), price - 1);

    game.tapAndWait("menu_box.close_btn");
    EXPECT_FALSE(game.shown("menu_box"));
    // Exactly the price is enough. It is spent whole, which leaves the content of the bottle as
    // the sum.
    savedata().setMoney(price);
    game.buy();
    EXPECT_EQ(game.stars(), table.getMaxProduct(2)) << "the purchase collects the bottle";
    EXPECT_TRUE(game.shown("constMC"));
    EXPECT_TRUE(game.shown("skip_box"));
    for (const auto* path : {"menu_box", "LevelUpButton", "collect_box", "drop_normalMC"})
        EXPECT_FALSE(game.shown(path)) << path;
}

TEST(LevelUp, ASkipCostsTheCrystalsShownOnce)
{
    PlanetGame game{Save{}.crystals(2).planet(1, 9, 9).buildingFor(1, 9, 0), 1, 9};
    const int perCrystal = savedata().getDiamondEffective(1);
    // Twenty seconds over two crystals' worth, so a third is begun: at 60 seconds a crystal, 140
    // seconds cost 3. The margin keeps the price at 3 while the tick passes.
    leaveSeconds(game, 9, 2 * perCrystal + 20);
    game.frames(PlanetGame::kTick);
    EXPECT_EQ(markup(game, "cost_txt"), "<font color='#FF0000'>×3개</font>");
    game.tap("skip_done_btn");
    EXPECT_TRUE(game.logged(kRefusal));

    leaveSeconds(game, 9, 2 * perCrystal);
    game.frames(PlanetGame::kTick);
    EXPECT_EQ(markup(game, "cost_txt"), "<font color='#FFFFFF'>×2개</font>");
    // Enough for two skips, so a double charge would show: one leaves 3, two would leave 1.
    savedata().setCrystal(5);
    // Taken before the first tap, as the skip may remove the button; the second tap then lands on
    // the same place.
    const auto button = game.bounds("skip_done_btn").centre();
    game.tap(button);
    game.tap(button);
    EXPECT_EQ(game.crystals(), 3);
    EXPECT_EQ(game.text("crystal_txt"), "×3");
    EXPECT_EQ(game.level(1, 9), 10);
}

TEST(LevelUp, SkippingAConstructionThatHasEndedTakesNoCrystals)
{
    PlanetGame game{Save{}.crystals(500).planet(1, 9, 9).buildingFor(1, 9, 0), 1, 9};
    const auto before = game.text("skip_box.time_txt");
    // Waits for the countdown to change, so that a good part of a tick is left in which the screen
    // has not yet noticed the end and the button is still there.
    game.awaitThat([&] { return game.text("skip_box.time_txt") != before; });
    // The end is now an hour past, and the time left must be treated as nothing and not as a
    // negative number.
    leaveSeconds(game, 9, -3600);
    game.tap("skip_done_btn");
    game.await("upgradeEffect");
    EXPECT_EQ(game.crystals(), 500);
    EXPECT_EQ(game.text("skip_box.time_txt"), "00:00:00");
}

TEST(LevelUp, TheScreenKeepsQuietFromTheEffectUntilTheDialogHasClosed)
{
    // The construction was begun 9999 seconds ago and is over when the screen opens, so the effect
    // starts at once.
    PlanetGame game{Save{}.planet(1, 2, 1).planet(1, 1, 1).fullStorage(1, 1).buildingFor(1, 1, 9999), 1, 1};
    EXPECT_TRUE(game.logged(kFanfare));
    EXPECT_EQ(game.level(1, 1), 2);
    // The level is already raised in the save, but the text changes later, during the effect.
    EXPECT_EQ(game.text("lv_txt"), "Lv.1") << "the flash has not come yet";
    game.await("collect_box");
    EXPECT_EQ(game.text("lv_txt"), "Lv.2");
    EXPECT_LT(savedata().getPlanetData(1, 1)->getNowProduct(), 50) << "the bottle starts empty";

    game.frames(1);
    game.log();
    for (const auto* button : {"back_btn", "prev_btn", "next_btn", "saikutsu_btn", "setting_btn", "jisha_btn",
                               "listMC_1", "listMC_2", "history_btn", "LevelUpButton"}) {
        game.tap(button);
        // An empty log means that not even a click or a refusal sounded.
        EXPECT_THAT(game.log(), IsEmpty()) << button;
    }
    game.answer("Rankup_pop");
    game.tap("next_btn");
    EXPECT_EQ(game.text("name_txt"), "금성");
    // Stepping away after the dialog must not raise the planet a second time.
    EXPECT_EQ(game.level(1, 1), 2);
}

TEST(LevelUp, WaitsForTheSettingsDialogToClose)
{
    PlanetGame game{Save{}.planet(1, 1, 5).buildingFor(1, 1, 0).alienMet(1, 1), 1, 1};
    game.tap("setting_btn");
    leaveSeconds(game, 1, 0);
    // Two ticks pass after the end, so the rise is held back by the open dialog and not by a check
    // still to come.
    game.frames(2 * PlanetGame::kTick);
    EXPECT_EQ(game.level(1, 1), 5);
    game.tapAndWait("Setting_pop.close_btn", PlanetGame::kTick);
    EXPECT_EQ(game.level(1, 1), 6);
}

TEST(LevelUp, ALongAbsenceAsTheDialogOpensLeavesNoAdOnTheTitle)
{
    PlanetGame game{Save{}.planet(1, 1, 1).buildingFor(1, 1, 9999), 1, 1, {.device = drive::DeviceKind::Android}};
    game.await("Rankup_pop");
    // Six frames into the dialog, before its ad is due; an opening that ran on after the absence
    // would start it over the title.
    game.frames(6);
    game.suspend();
    game.moveClock(3'600'000);
    game.resume();
    game.awaitScene("TitleScene");
    EXPECT_THAT(game.log(), testing::Not(testing::Contains(HasSubstr("startRectan"))));
}

TEST(SpecialPlanet, ItsBoxSaysWhatTheNextLevelNeeds)
{
    // The levels of the planets are added up: 4 in galaxy 2 with 1 to go makes 5, and 4 + 5 + 6 =
    // 15 over all galaxies with 85 to go makes 100. The last case has no next level.
    const struct {
        Save save;
        int galaxy;
        const char* reach;
        const char* next;
    } cases[] = {
        {Save{}.specialLevel(2, 1).planet(2, 1, 4), 2, "겨울과 봄의 은하", "이 은하의 행성 레벨을 1 더"},
        {Save{}.specialLevel(4, 1).planet(1, 1, 4).planet(2, 1, 5).planet(3, 1, 6), 4, "모든 은하",
         "모든 은하의 행성 레벨을 85 더"},
        {Save{}.specialLevel(1, 10).set("livingAlienSpNotifyFlg", 1, 1), 1, "은하수 은하", "최대 레벨입니다."},
    };
    for (const auto& [save, galaxy, reach, next] : cases) {
        PlanetGame game{save, galaxy, kSpecialPlanetNo};
        const double bonus = pro().getSpecialPlanetMasta(galaxy).getBonus(game.specialLevel(galaxy));
        EXPECT_EQ(game.text("scale_txt"), reach);
        EXPECT_THAT(game.text("exp_txt"), HasSubstr(next));
        // Rounded and not cut, since 1.15 × 100 comes out just under 115 as a double.
        EXPECT_EQ(game.text("now_txt"), std::to_string(std::lround(bonus * 100)) + "%");
        // These belong to ordinary planets, or to a rise or an alien that none of the cases
        // brings.
        for (const auto* path : {"upgradeEffect", "LevelUpButton", "collect_box", "alienContainer"})
            EXPECT_FALSE(game.shown(path)) << path;
    }
}

TEST(SpecialPlanet, RisesPastSeveralThresholdsInOneEffectAndThenItsAlienMovesIn)
{
    // The planets add up to 10 + 5 = 15, enough for two rises, so the special planet goes from 1
    // to 3 as its screen opens.
    PlanetGame game{Save{}.specialLevel(2, 1).planet(2, 1, 10).planet(2, 2, 5), 2, kSpecialPlanetNo};
    EXPECT_EQ(game.specialLevel(2), 3);
    game.await("Rankup_pop.ok_btn");
    // The alien's dialog has to wait its turn until the rise has been answered.
    EXPECT_FALSE(game.shown("Living_pop"));
    game.answer("Rankup_pop");
    EXPECT_EQ(game.text("Living_pop.name_txt"), pro().getSpecialPlanetMasta(2).getAlienName());
    game.answer("Living_pop");
    EXPECT_EQ(game.storedNumber("livingAlienSpNotifyFlg", 2), 1);
    EXPECT_EQ(game.walkers().size(), 6);
    // Two levels gained, but one effect and so one fanfare.
    EXPECT_EQ(std::ranges::count(game.log(), kFanfare), 1);
}

// The Sun goes by its galaxy's number, which is also Mercury's.
TEST(SpecialPlanet, TheBoxesThatFadeAfterAStepToItDoNothing)
{
    const auto mercury =
        Save{}.stars(7).crystals(99).specialLevel(1, 2).planet(1, 1, 9).fullStorage(1, 1).alienMet(1, 1);
    // One case for each box: collecting from a full bottle, and skipping a construction that has
    // just begun. The second adds to a copy, so the first keeps its save.
    const std::pair<Save, const char*> cases[] = {{mercury, "collect_btn"},
                                                  {Save{mercury}.buildingFor(1, 1, 0), "skip_done_btn"}};
    for (const auto& [save, button] : cases) {
        PlanetGame game{save, 1, 1};
        // Both belong to Mercury. A tap booked under the shared number would start its production
        // or its construction over and change one of them.
        const auto stamps = [] {
            return std::pair{savedata().getProductLastTimeStamp(1, 1), savedata().getRankupTimeStamp(1, 1)};
        };
        const auto before = stamps();
        // The special box covers most of both buttons, which the rule must not rely on.
        game.object<engine::Container>("UpgradeScene").child("sp_menu_box").touchable = false;
        game.tap("next_btn");
        // Drops what the step itself logged. The tap follows without waiting, while the old box is
        // still fading.
        game.log();
        game.tap(button);
        EXPECT_THAT(game.log(), IsEmpty()) << button;
        EXPECT_EQ(stamps(), before);
        EXPECT_EQ(savedata().money(), 7);
        EXPECT_EQ(savedata().crystal(), 99);
    }
}

}  // namespace
}  // namespace velmora::test
