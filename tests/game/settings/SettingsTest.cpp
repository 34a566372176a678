/*
 * Opens the settings dialog over the main scene and checks what its switches store, what its
 * buttons play or open, and what closes it. Tests begin with openSettings(), which leaves the
 * dialog open and the log read, then tap and look at the clip labels, the stored numbers and the
 * log. The stored switches are negative: 1 goes with offFrame and 0 with onFrame.
 */
#include "data/Savedata.h"
#include "engine/TextField.h"
#include "play/support/Game.h"
#include "system/Main.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Shared by the tests, so those that need more in the save add it to a copy, Save{kPlayer}.
const Save kPlayer = Save{}.tutorialDone().planet(1, 1, 1);

void openSettings(Game& game)
{
    game.awaitScene("GameScene");
    game.tap("setting_btn");
    game.frames(10);
    // Reads away what the way here has logged, because the tests compare the whole log with exact
    // lists.
    game.log();
}

std::string_view stateOf(Game& game, std::string_view toggle)
{
    return game.object<engine::Clip>(toggle).currentLabel();
}

TEST(Settings, TheSoundSwitchIsStoredAndClicksOnlyWhenItComesOn)
{
    Game game{kPlayer};
    openSettings(game);
    EXPECT_EQ(stateOf(game, "sound_btn"), "onFrame");
    game.tap("sound_btn");
    EXPECT_EQ(game.record.lastSoundGain, 0);

    // The restart makes the switch show what was stored, not what the running game remembers.
    openSettings(game.restart());
    EXPECT_EQ(stateOf(game, "sound_btn"), "offFrame");
    game.tap("sound_btn");
    EXPECT_THAT(game.log(), ElementsAre("sound ClickSound"));
    EXPECT_GT(game.record.lastSoundGain, 0);
    EXPECT_EQ(stateOf(game, "sound_btn"), "onFrame");
    EXPECT_EQ(game.storedNumber("soundNg"), 0);
}

TEST(Settings, NotificationsSwitchOnceATapHoweverOftenTheDialogOpened)
{
    Game game{kPlayer};
    openSettings(game);
    game.tap("Setting_pop.close_btn");
    EXPECT_FALSE(game.shown("Setting_pop"));
    EXPECT_FALSE(game.main().isSettingOpen());
    // The second opening matters: if each opening added another handler, one tap would switch
    // twice and end where it began.
    openSettings(game);
    EXPECT_FALSE(game.shown("Setting_pop.dummy"));

    for (const auto& [stored, state] : {std::pair{1, "offFrame"}, std::pair{0, "onFrame"}}) {
        game.tap("push_btn");
        EXPECT_EQ(game.storedNumber("pushNg"), stored);
        EXPECT_EQ(stateOf(game, "push_btn"), state);
    }
}

TEST(Settings, IosHasAPlainRowInPlaceOfTheNotificationSwitch)
{
    Game game{Save{kPlayer}.set("pushFlg", 1), {.device = drive::DeviceKind::Ios}};
    openSettings(game);
    EXPECT_TRUE(game.shown("Setting_pop.dummy"));
    EXPECT_FALSE(game.shown("push_btn"));
}

TEST(Settings, ThanksThePlayerWhoComesBackFromTheReviewPage)
{
    Game game{kPlayer};
    openSettings(game);
    game.tap("review_btn");
    EXPECT_THAT(game.log(), ElementsAre("sound ClickSound", StartsWith("browser http")));
    EXPECT_EQ(game.storedNumber("review"), 1);
    EXPECT_EQ(game.text("review_txt"), "조수분께서 리뷰를 작성해주셨으면 좋겠네요...");

    // The thanks depend on coming back. The tap has already stored the review and changed the
    // text, but the new text and the missing button are expected only after the resume.
    game.suspend();
    game.resume();
    EXPECT_THAT(game.text("review_txt"), StartsWith("리뷰에 협력하여 주셔서 감사합니다."));
    EXPECT_FALSE(game.object<engine::TextField>("review_txt").overflows());
    EXPECT_FALSE(game.shown("review_btn"));
}

TEST(Settings, OpensTheMakersPrivacyPageSilentlyAndBlocksTheScreenBeneath)
{
    Game game{kPlayer, {.adjust = [](Settings& settings, Screens&) { settings.makerHost = "maker.test"; }}};
    openSettings(game);
    game.tap("jisha_btn");
    game.tap("priBtn");
    // A single entry proves two things: priBtn makes no click, and the tap on jisha_btn while the
    // dialog was open did nothing.
    EXPECT_THAT(game.log(), ElementsAre("browser http://maker.test/app_p/privacy.html"));
}

TEST(Settings, TheReplayClosesTheDialogAndPlaysTheOpeningOnce)
{
    Game game{kPlayer};
    openSettings(game);
    game.tap("op_btn");
    EXPECT_FALSE(game.main().isSettingOpen());

    game.awaitScene("GameScene");
    game.tap("TutorialMovie.skip_btn");
    EXPECT_FALSE(game.shown("TutorialMovie"));
    EXPECT_FALSE(game.shown("Setting_pop"));
}

TEST(Settings, TheReturnToTheTitleAfterFifteenMinutesClosesTheDialog)
{
    Game game{kPlayer};
    openSettings(game);
    game.suspend();
    // 900,000 ms is 15 * 60 * 1,000. The clock moves while the game is suspended, so the resume is
    // what finds the time gone.
    game.moveClock(900'000);
    game.resume();
    game.awaitScene("TitleScene");
    EXPECT_FALSE(game.main().isSettingOpen());
}

TEST(Settings, ADialogOpenedDuringADiveDoesNotHoldBackTheLevelUp)
{
    Game game{Save{kPlayer}.buildingFor(1, 1, 86'400)};
    game.awaitScene("GameScene");
    for (int step = 0; step < 2; ++step) {
        game.frames(30);
        game.tap("t_next_btn");
    }
    game.frames(30);
    game.tap("selectMC");
    // No frame passes between these two taps, so the dialog opens while the way to UpgradeScene is
    // still under way.
    game.tap("setting_btn");
    ASSERT_TRUE(game.main().isSettingOpen());

    game.awaitScene("UpgradeScene");
    game.frames(120);
    EXPECT_EQ(game.main().savedata->getPlanetLv(1, 1), 2);
}

}  // namespace
}  // namespace velmora::test
