/*
 * Loads pages from a local publisher and checks what the web view paints, reports and follows,
 * then what the page loader makes of pages that are broken or endless. The first fixture drives a
 * whole stage: its listeners write each event down as text, and a test reads them off after
 * loading, dragging or tapping. The second fixture calls the loader directly, without a view, so
 * that a test can set its limits and look at the error, title and strips of the result.
 */
#include "engine/WebView.h"

#include "host/AssetFolder.h"
#include "host/CurlNetwork.h"
#include "host/ForkGuard.h"
#include "host/Raster.h"
#include "host/web/HtmlPages.h"
#include "play/support/Publisher.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace host {
namespace {

using namespace std::chrono_literals;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using velmora::test::Publisher;

std::string repeated(const std::string& text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

std::string greenPng()
{
    engine::Pixels pixels{4, 4};
    // Sets the second and fourth byte of each pixel, green and alpha, which makes an opaque green.
    for (std::size_t at = 1; at < pixels.rgba.size(); at += 2)
        pixels.rgba[at] = 0xFF;
    const auto png = encodePng(pixels);
    return {png.begin(), png.end()};
}

// A view of 400 by 300 at (100, 100), on an otherwise empty stage.
class WebViewTest : public testing::Test {
protected:
    WebViewTest()
    {
        driver.launchEmpty();
        view = engine::make<engine::WebView>();
        view->attach({100, 100, 400, 300});
        listening.push_back(view->onComplete.connect([this] { events.push_back("complete " + view->title()); }));
        listening.push_back(view->onError.connect([this] { events.emplace_back("error"); }));
        listening.push_back(view->onLocationChanging.connect([this](auto& change) {
            // The event comes before the page is left, so the answer written into the change
            // decides whether the link is followed. Tests start with cancelling on and stay on
            // their page.
            events.push_back("link " + change.url);
            change.cancelled = cancelling;
        }));
    }

    // Empties the list as well, so each check sees only what happened since the one before.
    std::vector<std::string> heard() { return std::exchange(events, {}); }
    std::vector<std::string> open(const Publisher::Answer& answer)
    {
        publisher.answer("/dir/page", answer);
        view->load(publisher.url("/dir/page"));
        driver.frames(1);
        return heard();
    }
    unsigned colorAt(int x, int y)
    {
        const auto screen = driver.screen();
        return screen.at(x, y)[0] << 16 | screen.at(x, y)[1] << 8 | screen.at(x, y)[2];
    }
    void drag(Point from, Point to)
    {
        driver.press(from);
        driver.move(to);
        driver.release();
    }

    Publisher publisher;
    // Takes its options from the publisher, which therefore has to be declared first.
    drive::Driver driver{publisher.options()};
    std::shared_ptr<engine::WebView> view;
    std::vector<engine::Connection> listening;
    std::vector<std::string> events;
    bool cancelling = true;
};

TEST_F(WebViewTest, PaintsARedirectedPageWithItsSheetsAndPicturesInsideItsAreaAndRunsNoScript)
{
    // The addresses in the page are relative to where the redirect led, so css/main.css is sought
    // under /new and not under /dir. The title loses its surrounding blanks.
    publisher.answer("/new/page", Publisher::titled(" 소식\n", R"(
        <link rel="stylesheet" href="css/main.css"><script>document.title = "ran"</script>
        <div class="red"></div><div class="tiled"></div><img src="missing.png"><img src="file:///etc/passwd">)"));
    publisher.answer("/new/css/main.css", {"@import url(more.css); div { height: 100px } .red { background: #F00 }"});
    // The two sheets import each other, and loading must end all the same. The picture's address
    // is relative to this sheet: ../green.png from /new/css is /new/green.png.
    publisher.answer("/new/css/more.css", {"@import url(main.css); .tiled { background: url(../green.png) }"});
    publisher.answer("/new/green.png", {greenPng()});
    const auto outside = colorAt(99, 150);

    EXPECT_THAT(open({.redirect = "/new/page"}), ElementsAre("complete 소식"));

    EXPECT_EQ(view->location(), publisher.url("/new/page"));
    // Two bars of 100 pixels, red from row 100 and green to row 299, then white to row 399. The
    // points lie on the first and last pixels of the area, so a shift by one would show.
    EXPECT_EQ(colorAt(100, 100), 0xFF0000);
    EXPECT_EQ(colorAt(499, 299), 0x00FF00);
    EXPECT_EQ(colorAt(300, 399), 0xFFFFFF);
    EXPECT_EQ(colorAt(99, 150), outside);
    EXPECT_EQ(colorAt(300, 400), outside);
    EXPECT_EQ(publisher.queries("/new/green.png").size(), 1);
}

TEST_F(WebViewTest, ADragScrollsWithinThePageAndATapReportsTheLinkBeneathIt)
{
    // Two links of 400 pixels make a page of 800. In a view of 300 it can scroll by 500 at most.
    open(Publisher::titled("long", R"(<style>a { display: block; height: 400px }</style>
        <a href="first?a=1&amp;b" style="background: #F00"></a><a href="/second" style="background: #00F"></a>)"));

    drag({300, 350}, {300, 250});
    // Row 398 is 298 below the view's top, so after scrolling by 100 it shows page row 398, just
    // above the blue that begins at 400.
    EXPECT_EQ(colorAt(300, 398), 0xFF0000);
    drag({300, 350}, {300, -900});
    EXPECT_EQ(colorAt(300, 398), 0x0000FF) << "it stops at the page's end";
    EXPECT_THAT(heard(), IsEmpty());

    // A slip of three pixels still counts as a tap. The next drag begins outside the view and must
    // not scroll it, so the tap after it finds the second link again. Only the drag that begins
    // inside brings the page back to its top and the first link.
    drag({300, 101}, {303, 104});
    drag({50, 200}, {300, 900});
    driver.tap({300, 101});
    drag({300, 101}, {300, 900});
    driver.tap({300, 101});
    const auto second = "link " + publisher.url("/second");
    EXPECT_THAT(heard(), ElementsAre(second, second, "link " + publisher.url("/dir/first?a=1&b")));
}

TEST_F(WebViewTest, FollowsOnlyWebLinksThatNobodyCancelled)
{
    publisher.answer("/next", Publisher::titled("next"));
    open(Publisher::titled("links", R"(<div style="font-size: 80px">
        <a href="/next"><b>가나</b></a><br><a href="file:///etc/passwd">다라</a>)"));
    cancelling = false;

    // Right of the two letters, where the line has no link, so nothing is reported. The file link
    // is tapped next and leaves the page in place for the last tap.
    driver.tap({450, 150});
    driver.tap({150, 250});
    driver.tap({150, 150});

    EXPECT_THAT(heard(), ElementsAre("link file:///etc/passwd", "link " + publisher.url("/next"), "complete next"));
    EXPECT_EQ(view->location(), publisher.url("/next"));
    EXPECT_THROW(view->load("file:///etc/passwd"), std::invalid_argument);
}

TEST_F(WebViewTest, ReportsWhatCannotBeFetchedAndSaysNothingOfALoadThatWasStopped)
{
    // Error statuses fail even with a readable title. The first redirect leads back to the page
    // itself, the next to a file, the third to a port that refuses, and the last body is one byte
    // over the limit.
    const Publisher::Answer failures[] = {
        {"<title>Oops</title>", 404},        {"<title>Oops</title>", 500},
        {.redirect = "/dir/page"},           {.redirect = "file:///etc/passwd"},
        {.redirect = "http://127.0.0.1:1/"}, {std::string(PageLimits{}.pageBytes + 1, ' ')}};
    for (const auto& answer : failures)
        EXPECT_THAT(open(answer), ElementsAre("error")) << answer.status << answer.redirect;

    // Stopped before a frame has run, so neither completion nor error may arrive in the frames
    // that follow.
    view->load(publisher.url(Publisher::kFeed));
    view->stop();
    driver.frames(2);
    EXPECT_THAT(heard(), IsEmpty());
}

class HostilePages : public testing::Test {
protected:
    engine::WebPage load(const Publisher::Answer& answer)
    {
        publisher.answer("/page", answer);
        HtmlPages pages{network, assets, limits};
        const auto loading = pages.load({publisher.url("/page"), 600, 400, 2});
        // Pages may ask for more once something has arrived, a sheet naming a picture for
        // instance, so network and pages take turns until the pages have nothing left. The result
        // is read only after that.
        do
            network.settle(60s);
        while (pages.settle());
        return loading->poll().value();
    }

    Publisher publisher;
    AssetFolder assets{AssetFolder::locate()};
    CurlNetwork network;
    PageLimits limits{.resources = 5};
};

TEST_F(HostilePages, OneThatHangsOrCrashesTheLayoutIsOnlyAFailedLoad)
{
    const std::pair<const char*, std::string> cases[] = {
        {"is nested too deeply", repeated("<span>", 150'000)},
        {"takes for ever", repeated("<table><tr><td>word ", 60)},
    };
    // Keeps the endless case short. Each load builds its pages anew from the current limits, so a
    // change here applies from the next one.
    limits.layout.time = 2s;
    for (const auto& [name, html] : cases)
        EXPECT_EQ(load(Publisher::titled("bad", html)).error, "The page cannot be laid out") << name;

    limits = {};
    const auto garbage = load({greenPng() + "<\xFF\xFE&#xD800;"});
    EXPECT_EQ(garbage.title, "");
    EXPECT_EQ(load(Publisher::titled("good")).title, "good");
}

// A copy of the game would find the allocator's lock, or any other, as another thread held it.
TEST_F(HostilePages, IsLaidOutWhateverTheGamesOtherThreadsHold)
{
    std::promise<void> holding, loaded;
    std::atomic<bool> gaveUp = false;
    std::jthread holder{[&] {
        const ForkGuard held;
        holding.set_value();
        gaveUp = loaded.get_future().wait_for(30s) == std::future_status::timeout;
    }};
    // The load must not begin before the other thread holds the guard, or the test would prove
    // nothing.
    holding.get_future().wait();

    EXPECT_EQ(load(Publisher::titled("held")).title, "held");
    // If the layout needed the guard, the holder would let go after 30 seconds and the test would
    // fail instead of hanging.
    EXPECT_FALSE(gaveUp) << "the layout waited for another thread";
    loaded.set_value();
}

TEST_F(HostilePages, AnEndlessOneIsCutToSoManyPixelsAndRequests)
{
    std::string html = "<div style='height: 90000000px; font-size: 90000px'>가</div>";
    // The differing queries make a hundred separate addresses, so one answer cannot serve for
    // several. Only as many as the limit, five here, may be requested.
    for (int picture = 0; picture < 100; ++picture)
        html += "<img src='/picture?" + std::to_string(picture) + "'>";
    publisher.answer("/picture", {greenPng().substr(0, 40)});

    const auto page = load(Publisher::titled("endless", html));

    // Too long a page is cut, not refused, so it must come without an error.
    ASSERT_EQ(page.error, "");
    std::size_t pixels = 0;
    for (const auto& strip : page.strips)
        pixels += strip->pixels().rgba.size() / engine::Pixels::kChannels;
    EXPECT_LE(pixels, limits.pixels);
    EXPECT_EQ(publisher.queries("/picture").size(), limits.resources);
}

}  // namespace
}  // namespace host
