/*
 * Plays long stretches of the game without starting afresh, to catch errors that add up between
 * purchases, waits, skips and restarts. The fixture enters Mercury's screen and keeps `stars` and
 * `crystals` as a ledger beside the game: `buyWithAFullBottle` and `skip` act in the game and book
 * the expected change, and `expectLedger` compares the two. An action that moves stars or crystals
 * without being booked puts the ledger out for the rest of the test.
 */
#include "PlanetGame.h"

#include "common/MyUtil.h"

namespace velmora::test {
namespace {

// Mercury's screen as a player reaches it, and a ledger of what the player should hold, kept from the tables alone.
class Journey : public testing::Test {
protected:
    void SetUp() override { enterMercury(); }

    void enterMercury()
    {
        game.awaitScene("TitleScene");
        game.frames(kRest);
        game.tap("start_btn");
        game.awaitScene("GameScene");
        // After a restart a rise can be announced on the main screen already, and its dialog has
        // to be closed before the buttons are tapped.
        if (game.shown("Rankup_pop"))
            game.answer("Rankup_pop");
        for (int step = 0; step < 2; ++step)
            game.tapAndWait("t_next_btn", kRest);
        game.tap("selectMC");
        game.awaitScene("UpgradeScene");
    }

    void restart()
    {
        game.restart();
        enterMercury();
    }

    void buyWithAFullBottle(int level)
    {
        const auto& table = pro().getPlanetMasta(1, 1);
        // Read before the purchase, at the special planet's present level, which can rise during
        // the journey.
        const double bonus = pro().getSpecialPlanetMasta(1).getBonus(savedata().getSpPlanetLv(1));
        game.moveClock(table.getDuration(level) * 1000LL);
        game.buy();
        // The purchase also collects the bottle. With 50 in store, a bonus of 1.5 and a cost of
        // 60, the ledger gains 75 − 60 = 15.
        stars += std::floor(table.getMaxProduct(level) * bonus) - table.getUpgradeCost(level);
        // The header counts up while the stars fly, so it can be compared once they have gone.
        game.awaitGone("StarMC");
    }

    void skip(int level)
    {
        const double seconds = pro().getPlanetMasta(1, 1).getConstructTime(level);
        game.tap("skip_done_btn");
        // A crystal begun is paid whole: 250 seconds at 100 a crystal cost 3.
        crystals -= toInt(std::ceil(seconds / pro().getJewelMasta().getEffective(1)));
    }

    void waitOut(int level) { game.moveClock(toInt(pro().getPlanetMasta(1, 1).getConstructTime(level)) * 1000LL); }

    // Checks the save and the header separately, as either could be right without the other.
    void expectLedger()
    {
        EXPECT_EQ(game.stars(), stars);
        EXPECT_EQ(game.crystals(), crystals);
        EXPECT_EQ(game.text("star_txt"), MyUtil::numberFormat(stars));
        EXPECT_EQ(game.text("crystal_txt"), "×" + std::to_string(crystals));
    }

    static constexpr int kRest = 30;
    double stars = 10'000'000;
    int crystals = 100;
    // Members are initialised in the order of their declaration, so `stars` and `crystals` have to
    // stay above the game that starts with them.
    PlanetGame game{Save{}.stars(stars).crystals(crystals).planet(1, 1, 1).set("review", 1).mineTutorialDone()};
};

TEST_F(Journey, TakesAPlanetFromItsFirstLevelToItsLast)
{
    for (int level = 1; level < 10; ++level) {
        SCOPED_TRACE("from level " + std::to_string(level));
        buyWithAFullBottle(level);
        expectLedger();

        // Takes the three ways to finish in turn: levels 1, 4 and 7 wait, 2, 5 and 8 skip, and 3,
        // 6 and 9 wait and then restart before the rise is seen.
        if (level % 3 == 1) {
            waitOut(level);
        } else if (level % 3 == 2) {
            skip(level);
        } else {
            waitOut(level);
            restart();
        }
        game.answer("Rankup_pop");
        if (level + 1 == kAlienLevel)
            game.answer("Living_pop");
        EXPECT_EQ(game.level(1, 1), level + 1);
        EXPECT_EQ(game.text("lv_txt"), "Lv." + std::to_string(level + 1));
        EXPECT_EQ(game.walkers().size(), level + 1 >= kAlienLevel ? 2 * (level + 1) : 0);
        expectLedger();
    }
    EXPECT_FALSE(game.shown("LevelUpButton"));
    EXPECT_EQ(game.specialLevel(1), 2) << "so the later bottles paid the bonus of that level";
}

TEST_F(Journey, LeadsToTheMineAndBackAndHomeAgain)
{
    game.tap("saikutsu_btn");
    game.awaitScene("ArtifactScene");
    // Changed behind the screen's back, so a planet screen that kept its old number would show 100
    // on return.
    savedata().setCrystal(7);
    game.log();
    game.tap("back_btn");
    game.awaitScene("UpgradeScene");
    EXPECT_EQ(game.text("crystal_txt"), "×7");
    EXPECT_TRUE(game.shown("NormalAura"));
    EXPECT_TRUE(game.logged(kHum));

    game.tap("collect_btn");
    game.tap("back_btn");
    game.awaitScene("GameScene");
    game.frames(kRest);
    // The bottle collected on the way out is not booked, so the ledger serves here as a lower
    // bound.
    EXPECT_GT(game.stars(), stars);
    EXPECT_EQ(game.text("star_txt"), MyUtil::numberFormat(game.stars()));
    EXPECT_EQ(game.text("GameScene.name_txt"), "수성");
}

}  // namespace
}  // namespace velmora::test
