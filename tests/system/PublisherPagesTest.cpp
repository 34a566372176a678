/*
 * Runs the publisher's web pages against a Publisher that answers in the test's own process and
 * counts what it is asked. The title of a page decides whether it may show, so most tests first
 * set an answer, then open an overlay or the feed, let frames pass and look at the WebView.
 * Overlays and feed share the screen: an open overlay hides the feed and the banner, and a newer
 * overlay replaces an older one. The publisher keeps its counts and answers when the shell boots
 * again.
 */
#include "play/support/Publisher.h"
#include "system/Shell.h"
#include "system/ads/PageRules.h"

namespace velmora::test {
namespace {

using drive::DeviceKind;
using engine::Rect;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Frames in a second, for the waits that are counted in frames.
constexpr int kSecond = engine::Runtime::kNominalFrameRate;
// Matches a number from 1 to 1000 without leading zeros.
const std::string kCacheBuster = "&xram=([1-9][0-9]{0,2}|1000)";

TEST(PageRules, AnErrorWordFailsATitleAndOnlyOverlaysForgiveOneThatMerelyBeginsAlike)
{
    // A slot refuses "Notice" because it begins with "Not", which an overlay forgives. The pardon
    // covers only the beginning: "A Notice" has the word further in, and "Notice 404" holds a
    // second error word. "not found" passes both, since capitals matter, and an empty title fails
    // both.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"새 소식", true, true},
        {"not found", true, true},
        {"Notice", false, true},
        {"", false, false},
        {"404", false, false},
        {"Error 404", false, false},
        {"Not", false, false},
        {"Not Found", false, false},
        {"Page Not Found", false, false},
        {"ページがありません", false, false},
        {"Notice 404", false, false},
        {"A Notice", false, false},
    };
    for (const auto& [title, asSlot, asOverlay] : cases) {
        EXPECT_EQ(passesAsSlotPage(title), asSlot) << title;
        EXPECT_EQ(passesAsOverlayPage(title), asOverlay) << title;
    }
}

TEST(PageRules, TheRuntimeVersionIsTheNumberThatEndsTheNamespace)
{
    // Only what follows the last slash counts, and all of it has to be a number. 32.7 is cut to
    // 32, while "7b", "nan" and the far too large 1e99 give 0.
    const std::pair<const char*, int> cases[] = {{"a/3/32.7", 32}, {"7", 7},     {"a/7b", 0}, {"a/", 0},
                                                 {"", 0},          {"a/nan", 0}, {"1e99", 0}};
    for (const auto& [text, version] : cases)
        EXPECT_EQ(runtimeVersion(text), version) << text;
}

class Pages : public testing::Test {
protected:
    void restartOn(const drive::Options& options)
    {
        // The publisher has to add its own settings to the device's, and boot reads the options
        // only when it is called.
        shell.options = publisher.options(options);
        shell.boot();
    }
    bool pageShows() { return shell.shown("WebView"); }
    std::size_t loadsOf(const char* path) const { return publisher.queries(path).size(); }
    void openPromotion()
    {
        adManager()._start_jishaZengamen();
        shell.frames(1);
    }
    void openWall()
    {
        Main::getInstance()._jisha_btn();
        shell.frames(1);
    }
    Lines browserCalls()
    {
        // Takes the whole log, so the lines that are not for the browser are lost to later checks.
        auto lines = shell.log();
        std::erase_if(lines, [](const auto& line) { return !line.starts_with("browser "); });
        return lines;
    }

    // Comes before the shell, which takes its options from it and must be gone before it.
    Publisher publisher;
    Shell shell{{}, publisher.options()};
};

TEST_F(Pages, TheOverlaysAskForTheDisplayTheyHave)
{
    struct Case {
        drive::Options device;
        const char* promotion;
        const char* wallHeight;
        Rect wall;
    };
    // The promotion is told the height the screen's shape gives, 2400 * 640 / 1080 = 1422,
    // although the display stops at 1160. The wall takes the display's height less 120, so 1040 or
    // 840. A display 720 wide reaches 40 beyond the 640 of the layout on each side, so with a
    // margin of 10 the wall runs from -30 to 670. The request still says 620.
    const Case cases[] = {
        {{DeviceKind::Windows, 1080, 2400}, "d_h=960&d_w=640", "840", {10, 110, 620, 840}},
        {{DeviceKind::Android, 1080, 2400}, "d_h=1422&d_w=640", "1040", {10, 10, 620, 1040}},
        {{DeviceKind::Ios, 1536, 2048}, "d_h=960&d_w=720", "840", {-30, 110, 700, 840}},
    };
    for (const auto& [device, promotion, wallHeight, wall] : cases) {
        restartOn(device);
        openPromotion();
        EXPECT_THAT(publisher.queries(Publisher::kPromotion).back(),
                    MatchesRegex(std::string{"app_id=6&"} + promotion + "&v_no=1.0.0&airVer=12" + kCacheBuster));
        EXPECT_EQ(shell.bounds("WebView"), (Rect{80, 283, 480, 400}));
        openWall();
        EXPECT_THAT(publisher.queries(Publisher::kOtherApps).back(),
                    MatchesRegex(std::string{"app_id=6&v_no=1.0.0&width=620&height="} + wallHeight + "&airVer=12" +
                                 kCacheBuster));
        EXPECT_EQ(shell.bounds("WebView"), wall);
    }
}

TEST_F(Pages, OnlyOneOverlayShowsAndTheAdsComeBackWhenTheLastHasClosed)
{
    // On this host the banner is a placeholder, so it can be looked up by name like the overlays.
    restartOn({DeviceKind::Windows});
    shell.startNativeAds();
    const auto shown = [&] {
        Lines names;
        for (const auto* name : {"Zengamen", "Appjisha", "InterAdMC", "WebView", "bottomBannerPlaceholder"}) {
            if (shell.shown(name))
                names.push_back(name);
        }
        return names;
    };

    openPromotion();
    EXPECT_THAT(shown(), ElementsAre("Zengamen", "WebView"));
    openWall();
    EXPECT_THAT(shown(), ElementsAre("Appjisha", "WebView"));
    adManager()._start_interAdMC();
    EXPECT_THAT(shown(), ElementsAre("InterAdMC"));
    openPromotion();
    EXPECT_THAT(shown(), ElementsAre("Zengamen", "WebView"));
    shell.tap("Zengamen.close_btn");
    // The overlays that were replaced do not come back, only the banner does.
    EXPECT_THAT(shown(), ElementsAre("bottomBannerPlaceholder"));
}

TEST_F(Pages, ThePromotionStaysOnceShownAndIsNotLoadedAgainByASecondStart)
{
    openPromotion();
    openPromotion();
    // Longer than the three seconds a slow page is given, so the page's arrival must have ended
    // that limit.
    shell.frames(4 * kSecond);
    EXPECT_TRUE(pageShows());
    EXPECT_FALSE(shell.shown("Zengamen.loading"));
    EXPECT_EQ(loadsOf(Publisher::kPromotion), 1);
}

TEST_F(Pages, AFailedPromotionClosesAndIsNotTriedAgainInThatRun)
{
    // An error title, a good title with an error status, an error without a body, and bytes that
    // are no text.
    const Publisher::Answer failures[] = {
        Publisher::titled("Not Found"), {"<title>소식</title>", 404}, {.status = 500}, {"\x89\xFF garbage"}};
    for (const auto& answer : failures) {
        restartOn({});
        publisher.answer(Publisher::kPromotion, answer);
        // Taken after the restart, because the count goes on across runs and a restart must not
        // load the page by itself.
        const auto before = loadsOf(Publisher::kPromotion);
        for (int start = 0; start < 2; ++start) {
            openPromotion();
            EXPECT_FALSE(adManager()._is_disp_jishaZengamen() || shell.shown("Zengamen") || pageShows()) << answer.body;
        }
        EXPECT_EQ(loadsOf(Publisher::kPromotion), before + 1);
    }
}

TEST_F(Pages, ASlowPromotionClosesAfterThreeSecondsAndGetsAnotherChanceUnlessItWasClosedMeanwhile)
{
    publisher.answer(Publisher::kPromotion, {.hangs = true});
    openPromotion();
    // Opening has already used one frame. These 70 make 71, and the next one completes the 72
    // frames of three seconds.
    shell.frames(3 * kSecond - 2);
    EXPECT_TRUE(shell.shown("Zengamen.loading"));
    EXPECT_FALSE(shell.shown("Zengamen.close_btn"));
    shell.frames(1);
    EXPECT_FALSE(adManager()._is_disp_jishaZengamen());

    publisher.answer(Publisher::kPromotion, Publisher::titled("Notice"));
    // A better answer alone opens nothing. It takes a new start.
    shell.frames(kSecond);
    EXPECT_FALSE(pageShows());
    openPromotion();
    EXPECT_TRUE(pageShows());

    adManager()._stop_jishaZengamen();
    adManager()._start_jishaZengamen();
    // Closed before its three seconds were up, the promotion counts as dismissed, so the later
    // start has to stay without effect.
    adManager()._stop_jishaZengamen();
    shell.frames(3 * kSecond);
    openPromotion();
    EXPECT_FALSE(adManager()._is_disp_jishaZengamen());
}

TEST_F(Pages, TheWallWaitsOutAFailureAndKeepsAPageThatCameWhileItWasClosed)
{
    publisher.answer(Publisher::kOtherApps, Publisher::titled("404"));
    openWall();
    // Past the limit that closes the promotion, the wall is still open and shows that it is
    // loading.
    shell.frames(4 * kSecond);
    EXPECT_TRUE(shell.shown("Appjisha.loading"));
    EXPECT_FALSE(pageShows());
    shell.tap("Appjisha.close_btn");
    EXPECT_FALSE(adManager()._is_disp_jishaWall());

    publisher.answer(Publisher::kOtherApps, Publisher::titled("다른 게임"));
    adManager()._start_jishaWall();
    // The page arrives in the two frames after this, while the wall is closed, and must be kept
    // without being shown.
    adManager()._stop_jishaWall();
    shell.frames(2);
    EXPECT_FALSE(pageShows() || shell.shown("Appjisha"));

    adManager()._start_jishaWall();
    // No frame has passed since the start, so the page cannot have been loaded anew. The count of
    // 2 below confirms it: one failure and one success.
    EXPECT_TRUE(pageShows());
    EXPECT_FALSE(shell.shown("Appjisha.loading"));
    shell.frames(1);
    EXPECT_EQ(loadsOf(Publisher::kOtherApps), 2);
}

TEST_F(Pages, LinksOpenInTheBrowserIfTheirSchemeIsSafeButTheClickHostStaysInTheView)
{
    publisher.answer("/click.ads.invalid/earth",
                     Publisher::titled("광고", "<a href='/onward' style='display: block; height: 800px'></a>"));
    publisher.answer("/onward", Publisher::titled("광고"));
    // The rows are 200 apart, so their taps land at 220, 420 and 620.
    const auto tapRow = [&](int row) { shell.tap({320, 220 + 200 * row}); };
    openWall();

    // The link of this row must open nothing: the only browser line below belongs to the next row.
    tapRow(0);
    tapRow(1);
    EXPECT_THAT(browserCalls(), ElementsAre("browser market://details?id=example.mercury"));

    // The first tap loads the click host's page inside the view, and the second follows that
    // page's link to /onward.
    tapRow(2);
    tapRow(2);
    EXPECT_THAT(browserCalls(), IsEmpty()) << "once the view has left the page, it follows every link itself";
    EXPECT_EQ(loadsOf("/onward"), 1);
}

class Feed : public Pages {
protected:
    Feed()
    {
        placeholder.setWidth(555);
        placeholder.setHeight(105);
    }
    // The slot counts the ticks of its timer, so every second needs a frame.
    void wait(int seconds)
    {
        for (; seconds > 0; --seconds) {
            // The frame itself lasts 1000 / 24 ms, so the skip leaves out that much and each round
            // is exactly one second.
            shell.skip(1000 - 1000.0 / kSecond);
            shell.frames(1);
        }
        // One more frame lets a load that the last tick began come to its end.
        shell.frames(1);
    }
    void start()
    {
        // Makes the renewal due, so that a stopped slot loads a page as it starts.
        ad_feed1()._reload_sec_over();
        ad_feed1()._start(placeholder);
        shell.frames(1);
    }
    std::size_t loads() const { return loadsOf(Publisher::kFeed); }

    // The fraction is there to be cut: the page is expected at 40. Width and height reappear in
    // the request as all_width and icon_width.
    engine::Container& placeholder = shell.addBox({40.6, 600});
    Lines events;
    // Writes to events and is therefore declared after it.
    engine::Connection listening = ad_feed1().onEvent.connect([this](auto event) { events.emplace_back(event); });
};

TEST_F(Feed, ShowsItsPageOverThePlaceholderAndOpensItsLinks)
{
    start();
    EXPECT_THAT(
        publisher.queries(Publisher::kFeed),
        ElementsAre(MatchesRegex("app_id=6&icon_width=105&all_width=555&bgcolor=00172F&textcolor=AED7FF&v_no=1.0.0" +
                                 kCacheBuster)));
    EXPECT_EQ(shell.bounds("WebView"), (Rect{40, 600, 555, 105}));

    shell.tap("WebView");
    EXPECT_THAT(browserCalls(), ElementsAre("browser " + publisher.url("/go/feed")));
    // Following a link must not end the slot.
    EXPECT_TRUE(ad_feed1().is_start());

    ad_feed1()._stop();
    EXPECT_FALSE(pageShows());
    EXPECT_THAT(events, ElementsAre("DISPLAY_OK", "CLICK", "DISPLAY_NG"));
}

TEST_F(Feed, RefusesToStartWithoutAPlaceOnTheStage)
{
    // Neither a start without a place nor one with the placeholder beyond the left edge may load
    // anything.
    ad_feed1()._start();
    placeholder.x = -250;
    ad_feed1()._start(placeholder);
    wait(1);
    EXPECT_EQ(loads(), 0);

    // Gives the slot a place of its own at the foot of the layout, so it can start without a
    // placeholder.
    ad_feed1()._setDisplayFotter();
    ad_feed1()._start();
    wait(1);
    EXPECT_EQ(shell.bounds("WebView"), (Rect{0, 860, 640, 100}));
    // An address that already carries a query is refused when the slot is made.
    EXPECT_THROW((Ad2{Main::getInstance(), adManager(), "http://pub.test/?a", 29, 1, 1}), std::invalid_argument);
}

TEST_F(Feed, IsRenewedEveryMinuteWhileStartedAndOtherwiseOnlyWhenADialogAsks)
{
    start();
    // The 60th second brings the renewal, not the 59th.
    wait(59);
    EXPECT_EQ(loads(), 1);
    wait(1);
    EXPECT_EQ(loads(), 2);

    // Started this way the slot lets 70 seconds go by without a renewal, and a plain start that is
    // stopped at once loads nothing either.
    ad_feed1()._start_no_reload(placeholder);
    wait(70);
    ad_feed1()._start();
    ad_feed1()._stop();
    wait(2);
    EXPECT_EQ(loads(), 2);

    start();
    EXPECT_EQ(loads(), 3);
    wait(30);
    // The slot is already running with a page, so asking again neither loads another nor hides the
    // present one.
    start();
    EXPECT_EQ(loads(), 3);
    EXPECT_TRUE(pageShows());
}

TEST_F(Feed, AFailedPageHidesAndIsTriedAgainAfterTenSeconds)
{
    publisher.answer(Publisher::kFeed, Publisher::titled("Notice"));
    start();
    // A failed page is tried again after 10 seconds instead of 60, so nine must bring nothing and
    // the tenth the good page.
    wait(9);
    EXPECT_EQ(loads(), 1);
    EXPECT_FALSE(pageShows());

    publisher.answer(Publisher::kFeed, Publisher::titled("광고"));
    wait(1);
    EXPECT_TRUE(pageShows());

    publisher.answer(Publisher::kFeed, {.status = 500});
    // The regular renewal fails here, and the page shown until then has to go as well.
    wait(60);
    EXPECT_FALSE(pageShows());
}

TEST_F(Feed, StandsBackForAnOverlayAndRestsWhileTheGameIsSuspended)
{
    adManager()._start_interAdMC();
    // The page loads behind the overlay and appears only once that has closed.
    start();
    EXPECT_FALSE(pageShows());
    shell.tap("InterAdMC.close_btn");
    EXPECT_TRUE(pageShows());

    shell.suspend();
    EXPECT_FALSE(pageShows());
    // Time in the background does not count. Had it, these 100 seconds would have brought a second
    // load, which now comes 60 seconds after the return.
    wait(100);
    shell.resume();
    EXPECT_TRUE(pageShows());
    EXPECT_EQ(loads(), 1);
    wait(60);
    EXPECT_EQ(loads(), 2);
}

TEST(InstallReport, IsSentAtEveryStartUntilOneGetsThrough)
{
    Publisher publisher;
    publisher.answer(Publisher::kInstall, {.status = 500});
    Shell shell{{}, publisher.options({DeviceKind::Ios})};
    // A failed report leaves the key unset, and that is what makes the next start send it again.
    EXPECT_EQ(shell.stored("install").number(), std::nullopt);

    // The text of the answer does not matter, only that the request succeeded.
    publisher.answer(Publisher::kInstall, {"whatever"});
    shell.options.device = DeviceKind::Android;
    shell.boot();
    EXPECT_EQ(shell.stored("install").number(), 1);

    shell.boot();
    // Three starts, two reports: the third finds the stored 1 and sends none. The device shows in
    // os, 1 for iOS and 2 for Android.
    EXPECT_THAT(publisher.queries(Publisher::kInstall),
                ElementsAre(MatchesRegex("ram=[1-9][0-9]{0,4}&os=1"), MatchesRegex("ram=[1-9][0-9]{0,4}&os=2")));
}

}  // namespace
}  // namespace velmora::test
