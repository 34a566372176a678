/*
 * Plays the mine's help and level-up dialogs through a `Mine` driver: a test starts from a save,
 * lets frames or clock time pass, taps objects by name, and reads texts, the log and stored
 * numbers back. Timing is the heart of it, since a dialog takes taps after its opening has run and
 * the ad starts no earlier. The live `savedata()` and `ad_rectan_450()` are read beside the
 * driver, so the order of digs, frames and checks matters.
 */
#include "common/Utility.h"
#include "drive/TemporaryFolder.h"
#include "game/mine/Mine.h"
#include "host/FileStore.h"
#include "host/Files.h"

#include <nlohmann/json.hpp>

namespace velmora::test {
namespace {

// Long enough for a dialog to finish opening and take a tap; half of it leaves a dialog in the
// middle of its opening.
constexpr int kOpeningFrames = 12;

TEST(MineHelp, OpensByItselfUntilItHasBeenClosedOnce)
{
    Mine mine{Save{}.tutorialDone()};
    EXPECT_TRUE(mine.logged("sound ZukanSound"));
    mine.frames(kOpeningFrames);
    mine.dig();
    EXPECT_EQ(savedata().getDiggPt(), 0) << "the dialog covers the digging area";
    // Showing the dialog does not set the flag. The restart at the end checks that closing it is
    // remembered.
    EXPECT_FALSE(savedata().getSaikutsuTutorialFlg());

    mine.tap("Diamond_pop.ok_btn");
    mine.awaitGone("Diamond_pop");
    mine.restart();
    mine.enter();
    EXPECT_FALSE(mine.shown("Diamond_pop"));
}

TEST(MineHelp, TheButtonOpensItAgainAndAgainAndOkWaitsUntilItIsOpen)
{
    Mine mine{miner()};
    for (int showing = 0; showing < 2; ++showing) {
        mine.tap("help_btn");
        mine.frames(4);
        // Comes 4 frames into the opening and must be lost; the tap after the full opening is the
        // one that closes.
        mine.tap("Diamond_pop.ok_btn");
        mine.frames(kOpeningFrames);
        mine.tap("Diamond_pop.ok_btn");
        mine.awaitGone("Diamond_pop");
    }
    mine.dig();
    EXPECT_EQ(savedata().getDiggPt(), 1);
}

TEST(MineLevelUp, TheLastJewelOfALevelShowsTheNewTimeWithAnAd)
{
    Mine mine{miner(59), {.device = drive::DeviceKind::Android}};
    // One point short of level 2, and a jewel dug is worth one point, so the next dig raises the
    // level.
    savedata().setDiamondExp(savedata().getMustDiamondExp(1) - 1);
    const auto time = Utility::getTimeString(savedata().getDiamondEffective(2));
    mine.dig();
    EXPECT_TRUE(mine.logged("sound EffectLvUpSound"));
    EXPECT_EQ(mine.storedNumber("crystalLv"), 2);
    EXPECT_THAT(mine.text("effect_txt"), testing::HasSubstr(time));

    mine.frames(42);
    EXPECT_TRUE(mine.shown("lvupMC"));
    mine.frames(6);
    mine.tap("lvup_pop.ok_btn");
    // The tap came before the dialog was open, so it neither closes the dialog nor brings the ad
    // forward.
    EXPECT_FALSE(ad_rectan_450().is_start());
    mine.frames(kOpeningFrames);
    EXPECT_TRUE(ad_rectan_450().is_start());
    EXPECT_EQ(mine.text("time_txt"), time);

    mine.tap("lvup_pop.ok_btn");
    // Checked before the dialog has gone: the ad has to stop with the tap, not with the end of the
    // closing.
    EXPECT_FALSE(ad_rectan_450().is_start());
    mine.awaitGone("lvup_pop");
    mine.swipeTopJewel();
    EXPECT_EQ(mine.crystals(), 1);
}

TEST(MineLevelUp, ALongAbsenceAsItOpensLeavesNoAdOnTheTitle)
{
    Mine mine{miner(59), {.device = drive::DeviceKind::Android}};
    savedata().setDiamondExp(savedata().getMustDiamondExp(1) - 1);
    mine.dig();
    mine.awaitGone("lvupMC");
    // Halfway, 6 of 12 frames, the ad is still to come. An opening that ran on after the hour away
    // would start it over the title.
    mine.frames(kOpeningFrames / 2);
    mine.suspend();
    mine.moveClock(3'600'000);
    mine.resume();
    mine.awaitScene("TitleScene");
    EXPECT_THAT(mine.log(), testing::Not(testing::Contains(testing::HasSubstr("startRectan"))));
}

// The level of such a save cannot be told from its experience, which counts towards the next level: it starts at 1.
TEST(MineLevelUp, AnUnusableLevelThatTheMineRaisesStaysRaisedAfterAKill)
{
    // None of these is a JSON number; the last is a string that holds a digit and must count as
    // unusable too.
    for (const auto* unusable : {"null", "{}", R"("2")"}) {
        SCOPED_TRACE(unusable);
        const drive::TemporaryFolder folder;
        miner().set("crystalExp", 3).writeTo(folder.path());
        const auto file = folder.path() / host::FileStore::kFileName;
        auto save = nlohmann::json::parse(host::readFile(file).value());
        save["crystalLv"] = nlohmann::json::parse(unusable);
        host::replaceFile(file, save.dump(), host::Durability::Kill);

        Mine mine{Save{}, {.store = folder.path()}};
        EXPECT_TRUE(mine.logged("sound EffectLvUpSound"));
        EXPECT_EQ(mine.storedNumber("crystalLv"), 2);
        // Drops the sound already logged, which the check after the restart would otherwise find.
        mine.log();
        mine.restart();
        mine.enter();
        EXPECT_FALSE(mine.logged("sound EffectLvUpSound"));
        // Four openings' worth of frames gives a dialog that comes late the time to appear.
        mine.frames(kOpeningFrames * 4);
        EXPECT_FALSE(mine.shown("lvup_pop"));
        EXPECT_EQ(savedata().getDiamondLv(), 2);
    }
}

TEST(MineLevelUp, TheLastLevelOnlyGathersExperience)
{
    Mine mine{miner(59).set("crystalLv", 10).set("crystalExp", 500)};
    mine.dig();
    EXPECT_FALSE(mine.shown("lvup_pop"));
    EXPECT_EQ(mine.text("next_txt"), "최대 레벨입니다.");
    // The point still counts, 500 to 501, though no level is left to reach.
    EXPECT_EQ(mine.storedNumber("crystalExp"), 501);
}

}  // namespace
}  // namespace velmora::test
