/*
 * Checks the calls that the ad slots make to the native extension, and their order, when ads
 * start, pause, stop or give way to the interstitial. On Android and iOS the recorded calls are
 * compared, on the Windows host the placeholders drawn in their place, and on the default device
 * there is neither. Reading adCalls empties it, so each expectation covers only the step before
 * it.
 */
#include "system/Shell.h"

#include "system/ads/AdXANE.h"

namespace velmora::test {
namespace {

using drive::DeviceKind;
using testing::ElementsAre;
using Arguments = std::vector<engine::Extension::Argument>;

TEST(NativeAds, TheExtensionGetsItsExactCallsFromStartUpThroughASuspension)
{
    Shell shell{{}, {DeviceKind::Android, 1080, 1920}};
    const auto& calls = shell.record.extensionCalls;
    EXPECT_EQ(calls.front().function, "init");
    // The list ends with the screen's size and then the 640 by 960 of the layout, not the taller
    // display this screen gets.
    EXPECT_EQ(calls.front().arguments,
              (Arguments{"/1/banner", "/1/rectangle", "", true, true, false, "bottom", false, 1080, 1920, 640, 960}));
    shell.adCalls();

    // Nothing was suspended, so this must add no call before the two starts.
    shell.resume();
    shell.startNativeAds();
    EXPECT_THAT(shell.adCalls(), ElementsAre("startBanner dummy", "startRectan 95 300 450"));
    // The text form hides the type: the position and width have to arrive as floating-point
    // numbers, not as integers.
    EXPECT_EQ(calls.back().arguments, (Arguments{95.0, 300.0, 450.0}));
    shell.suspend();
    EXPECT_THAT(shell.adCalls(), ElementsAre("stopBanner", "stopRectan", "onStop dummy"));
    shell.resume();
    EXPECT_THAT(shell.adCalls(), ElementsAre("startBanner dummy", "startRectan 95 300 450", "onStart dummy"));
}

TEST(NativeAds, TheInterstitialBorrowsTheRectangleAndGivesItBack)
{
    Shell shell{{}, {DeviceKind::Ios}};
    shell.startNativeAds();
    shell.adCalls();

    adManager()._start_interAdMC();
    // The one rectangle moves from 300 down to 352. It has to be stopped before it can start at
    // the new place, and again on the way back.
    EXPECT_THAT(shell.adCalls(), ElementsAre("stopBanner", "stopRectan", "startRectan 95 352 450"));
    shell.tap("InterAdMC.close_btn");
    EXPECT_THAT(shell.adCalls(), ElementsAre("stopRectan", "startBanner dummy", "startRectan 95 300 450"));

    // Without a dialog there is nothing to give it back to, not even after a suspension.
    ad_rectan_600()._stop();
    adManager()._start_interAdMC();
    // The return restarts paused ads. The rectangle then belongs to the interstitial and must not
    // outlive it.
    shell.leaveFor(5);
    shell.tap("InterAdMC.close_btn");
    EXPECT_FALSE(ad_rectan_450().is_start());
    EXPECT_TRUE(ad_fotter().is_start());
}

TEST(NativeAds, StoppingAllEndsAPause)
{
    Shell shell{{}, {DeviceKind::Android}};
    shell.startNativeAds();
    adManager()._adChudanAll();
    // Stopping has to forget the pause as well, or the call below would start ads that nobody
    // wants any more.
    adManager()._adStopAll();
    shell.adCalls();
    adManager()._adActiveAll();
    EXPECT_THAT(shell.adCalls(), ElementsAre());
}

TEST(NativeAds, TheWindowsHostKeepsPlaceholdersOnTopInstead)
{
    Shell shell{{}, {DeviceKind::Windows}};
    shell.startNativeAds();
    // The new scene would cover the placeholders if they were not moved to the end of the children
    // again.
    sceneController().addScene(SceneId::GameScene);
    shell.settle();
    // The banner ends at the foot of the layout, 860 + 100 = 960. The rectangle is centred, with
    // 95 left on both sides of its 450.
    EXPECT_EQ(shell.bounds("bottomBannerPlaceholder"), (engine::Rect{0, 860, 640, 100}));
    EXPECT_EQ(shell.bounds("rectanglePlaceholder"), (engine::Rect{95, 300, 450, 375}));
    EXPECT_EQ(Main::getInstance().children().back()->name, "rectanglePlaceholder");

    adManager()._adChudanAll();
    EXPECT_FALSE(shell.shown("bottomBannerPlaceholder"));
    EXPECT_FALSE(shell.shown("rectanglePlaceholder"));
    EXPECT_THAT(shell.adCalls(), ElementsAre());
}

TEST(NativeAds, WithoutTheExtensionCallsAnswerAnErrorAndNothingShows)
{
    Shell shell;
    // The missing extension is reported as a text the caller may ignore, not as an exception.
    EXPECT_EQ(AdXANE{}.startBanner(), "This device has no ad extension");
    shell.startNativeAds();
    EXPECT_FALSE(shell.shown("bottomBannerPlaceholder"));
}

}  // namespace
}  // namespace velmora::test
