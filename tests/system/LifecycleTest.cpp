/*
 * Follows the application from its start through suspension, return and exit, and checks what
 * reaches the store, the log and the scenes. Most tests use a Shell, whose scenes only record the
 * calls they get, and one plays the Game with its real scenes. The Lifecycle tests run once for
 * each device, because sound, staying awake and ending in the background differ between them.
 * Reading the recorded calls or the log empties them, so each check sees only what happened since
 * the last reading.
 */
#include "system/Shell.h"

#include "play/support/Game.h"
#include "system/PublisherPages.h"

namespace velmora::test {
namespace {

using drive::DeviceKind;
using testing::Contains;
using testing::ElementsAre;

TEST(StartUp, TheFirstStartWritesTheApplicationsKeysAndLaterOnesKeepThem)
{
    Shell shell;
    EXPECT_EQ(shell.stored("ini").number(), 1);
    for (const auto* key : {"op", "ed", "review"})
        EXPECT_EQ(shell.stored(key).number(), 0) << key;

    // A value other than the default shows that a second start does not write the 0 again.
    Main::getInstance().storeNow("review", 1);
    shell.boot();
    EXPECT_EQ(shell.stored("review").number(), 1);
}

TEST(StartUp, TheRealGameGoesFromTheTitleToTheMainSceneTimeAfterTime)
{
    Game game{Save{}.tutorialDone()};
    // The restart is the loop's step, so it also runs after the second round, and the kill below
    // meets a game that has just begun again.
    for (int run = 0; run < 2; ++run, game.restart()) {
        game.awaitScene("TitleScene");
        game.awaitScene("GameScene");
    }
    game.kill();
    EXPECT_THROW(Main::getInstance(), std::logic_error);
}

TEST(StartUp, ASecondMainStartsNothing)
{
    Shell shell;
    const auto* first = &Main::getInstance();
    // While the first Main lives, a second one must neither build its children nor take over as
    // the instance.
    EXPECT_EQ(engine::make<Main>(Settings{}, Screens{})->numChildren(), 0);
    EXPECT_EQ(&Main::getInstance(), first);
}

TEST(StartUp, TheNotificationChoiceIsClampedAndSurvivesARestart)
{
    Shell shell;
    for (const auto& [given, kept] : {std::pair{5, 1}, {-3, 0}}) {
        Main::getInstance().setPushNg(given);
        // The clamped value must be in the store at once, before the restart reads it back.
        EXPECT_EQ(shell.stored("pushNg").number(), kept);
        shell.boot();
        EXPECT_EQ(Main::getInstance().pushNg(), kept);
    }
}

TEST(StartUp, TheDisplayFollowsTheScreensShape)
{
    struct Case {
        drive::Options screen;
        int width;
        int height;
    };
    Shell shell;
    // On phones the side that limits the scale sets it. 1080 by 1920 is scaled by 640/1080, which
    // gives 1137 after cutting the fraction. 1440 by 3200 would give 1422 and is held at 1160.
    // 1536 by 2048 is scaled by 960/2048 and becomes 720 wide. The Windows case stays at 640 by
    // 960 although its screen is as tall as the first phone's.
    for (const auto& [screen, width, height] : std::vector<Case>{
             {{DeviceKind::Linux, 640, 960}, 640, 960},
             {{DeviceKind::Android, 1080, 1920}, 640, 1137},
             {{DeviceKind::Android, 1440, 3200}, 640, 1160},
             {{DeviceKind::Ios, 1536, 2048}, 720, 960},
             {{DeviceKind::Windows, 1080, 1920}, 640, 960},
         }) {
        shell.options = screen;
        shell.boot();
        EXPECT_EQ(Main::getInstance().displayWidth, width) << screen.width;
        EXPECT_EQ(Main::getInstance().displaynHeight, height) << screen.height;
    }
}

TEST(PublisherPages, OpenInTheBrowserWithTheirTextsEscaped)
{
    Shell shell;
    MyUtil::_review();
    MyUtil::_fb("a&b");
    MyUtil::_line("a b");
    // The message has to be escaped, or the & in "a&b" would end the parameter and begin another.
    EXPECT_THAT(shell.log(), ElementsAre("browser http://pub.test/api_v1/review.php?app_id=6",
                                         "browser http://pub.test/api_v1/fb.php?app_id=6&fb_ins=1&in_msg=a%26b",
                                         "browser http://pub.test/api_v1/line_ver2.php?in_msg=Velmora%0Aa%20b%0A"
                                         "%E3%82%A2%E3%83%97%E3%83%AA%E2%86%92http%3A%2F%2Fpub.test%2Ftb-vesk"));
}

class Lifecycle : public testing::TestWithParam<DeviceKind> {
protected:
    // Brings every test to a running GameScene with its music playing, then empties the records,
    // so that the tests see only what they cause. The start-up log is kept because one sound in it
    // depends on the device.
    Lifecycle()
    {
        // Far beyond 2038, where seconds outgrow 32 bits.
        shell.setClock(5'000'000'000'000);
        sceneController().toScene(SceneId::GameScene);
        shell.settle();
        soundMaster().playBGM(SoundMaster::BGM_STAGE1);
        shell.calls();
        startUpLog = shell.log();
    }

    Shell shell{{}, {.device = GetParam()}};
    Lines startUpLog;
};

TEST_P(Lifecycle, AShortAbsenceGoesOnWhereItLeftOff)
{
    const bool isIos = GetParam() == DeviceKind::Ios;
    EXPECT_EQ(std::ranges::count(startUpLog, "sound DummyBGM"), GetParam() == DeviceKind::Android ? 1 : 0);
    EXPECT_EQ(shell.record.keptAwake, isIos);

    // A return without an absence and a second suspension must do nothing. Otherwise the scene
    // would get more than the one _chudan and one _active expected below.
    shell.resume();
    shell.suspend();
    shell.suspend();
    EXPECT_EQ(shell.runtime().frameRate, 0);
    EXPECT_EQ(shell.stored("lastAppData").number(), shell.now() / 1000);
    EXPECT_FALSE(shell.record.keptAwake);

    // One second less than the 15 minutes after which the game goes back to the title.
    shell.skip(899'000);
    shell.resume();
    EXPECT_THAT(shell.calls(), ElementsAre("GameScene _chudan", "GameScene _active"));
    EXPECT_THAT(shell.log(), Contains("sound Stage1Sound"));
    EXPECT_EQ(shell.runtime().frameRate, 24);
    EXPECT_EQ(shell.record.keptAwake, isIos);
}

TEST_P(Lifecycle, FifteenMinutesAwayLeadBackToAQuietTitle)
{
    // Leaves a count, a running footer ad and an open settings dialog behind, all of which the way
    // back to the title has to clear.
    adManager().zengamenCnt = 1;
    ad_fotter()._start();
    Main::getInstance()._setting_btn();
    ASSERT_TRUE(Main::getInstance().isSettingOpen());

    shell.leaveFor(900);
    shell.settle();
    // The scene is suspended as usual but never made active again. It is removed and deleted
    // before the title starts.
    EXPECT_THAT(shell.calls(),
                ElementsAre("GameScene _chudan", "GameScene _remove", "GameScene _delete", "TitleScene _start"));
    EXPECT_THAT(shell.log(), testing::Not(Contains("sound Stage1Sound")));
    EXPECT_EQ(adManager().zengamenCnt, 0);
    EXPECT_FALSE(Main::getInstance().isSettingOpen());
    // This would bring back ads that were merely paused, so the footer must really have been
    // stopped.
    adManager()._adActiveAll();
    EXPECT_FALSE(ad_fotter().is_start());
}

TEST_P(Lifecycle, OnlyAndroidEndsItselfInTheBackground)
{
    // After a return the countdown to the end must be off: more than half an hour in the
    // foreground changes nothing.
    shell.leaveFor(10);
    shell.skip(2'000'000);
    shell.frames(1);
    ASSERT_TRUE(shell.isRunning());

    shell.suspend();
    // After 895 seconds in the background every device still runs. At 910 seconds Android has
    // ended.
    shell.skip(895'000);
    shell.frames(1);
    ASSERT_TRUE(shell.isRunning());
    shell.skip(15'000);
    shell.frames(1);
    EXPECT_EQ(shell.isRunning(), GetParam() != DeviceKind::Android);
}

TEST_P(Lifecycle, ExitingStoresTheTime)
{
    shell.runtime().onExiting.emit();
    EXPECT_EQ(shell.runtime().exitCode(), 0);
    EXPECT_EQ(shell.stored("lastAppData").number(), shell.now() / 1000);
}

INSTANTIATE_TEST_SUITE_P(Devices, Lifecycle,
                         testing::Values(DeviceKind::Linux, DeviceKind::Android, DeviceKind::Ios, DeviceKind::Windows));

TEST(Suspend, GoesOnPastASceneThatFailsAndSkipsOneThatHasNotStarted)
{
    Shell shell;
    // Every call to a scene now throws, yet the suspension has to get as far as stopping the
    // frames.
    shell.onCall = [](std::string_view) { throw std::runtime_error{"broken"}; };
    shell.suspend();
    EXPECT_EQ(shell.runtime().frameRate, 0);
    shell.resume();
    shell.onCall = nullptr;

    sceneController().toScene(SceneId::GameScene);
    // Twelve frames into the change GameScene has not started, so the absence must reach it
    // neither as _chudan nor as _active. It only gets its _start afterwards.
    shell.frames(12);
    shell.calls();
    shell.leaveFor(5);
    shell.settle();
    EXPECT_THAT(shell.calls(), ElementsAre("GameScene _start"));
}

}  // namespace
}  // namespace velmora::test
