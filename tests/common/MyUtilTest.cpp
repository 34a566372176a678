/*
 * Checks the helpers for formatting, random numbers, opening pages and making bitmaps. The text
 * helpers are compared with a table of expected strings, while the picture helpers are judged by
 * single pixels. Opened pages are observed through the driver's log, so those tests launch an
 * empty game first.
 */
#include "common/MyUtil.h"

#include "drive/Driver.h"
#include "engine/Shape.h"
#include "support/BareRuntime.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <span>

namespace velmora::test {
namespace {

using namespace MyUtil;
using testing::ElementsAre;

TEST(MyUtil, WritesNumbersAndTexts)
{
    // Some rows pin down less obvious rules. numberFormatJP groups by four digits, so 123456789
    // splits into 1, 2345 and 6789. formatZero pads the whole part and keeps the last digits of a
    // longer number. trim leaves the tab in place, Han2Zen widens digits but not letters, and
    // escapeUrl encodes each UTF-8 byte.
    const std::vector<std::pair<std::string, std::string>> cases{
        {numberFormat(0), "0"},
        {numberFormat(-0.0), "0"},
        {numberFormat(999), "999"},
        {numberFormat(1000), "1,000"},
        {numberFormat(-300), "-300"},
        {numberFormat(-3000), "-3,000"},
        {numberFormat(1e11), "100,000,000,000"},
        {numberFormat(999'999'999'999), "999,999,999,999"},
        {numberFormat(NAN), "NaN"},
        {numberFormat(-HUGE_VAL), "-Infinity"},
        {numberFormatJP(9999), "9999"},
        {numberFormatJP(123'456'789), "1億2345万6789"},
        {numberFormatJP(1e16), "9999兆9999億9999万9999"},
        {numberFormatJP(1e20), "1垓0000京0000兆0000億0000万0000"},
        {formatZero(7, 3), "007"},
        {formatZero(12345, 3), "345"},
        {formatZero(-7.25, 2), "-07.25"},
        {trim(" \r\n a b\t \n"), "a b\t"},
        {trim(" \n"), ""},
        {Han2Zen("레벨 10a9"), "레벨 １０a９"},
        {escapeUrl("Az09-._~ &=/\n별→"), "Az09-._~%20%26%3D%2F%0A%EB%B3%84%E2%86%92"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(MyUtil, SplitsSecondsIntoAClock)
{
    EXPECT_THAT(secToArray(-5), ElementsAre("00", "00", "00"));
    EXPECT_THAT(secToArray(59), ElementsAre("00", "00", "59"));
    EXPECT_THAT(secToArray(3661), ElementsAre("01", "01", "01"));
    // Hours do not wrap into days and may take three digits.
    EXPECT_THAT(secToArray(100 * 3600 + 600), ElementsAre("100", "10", "00"));
}

TEST(MyUtil, RandomNumbersIncludeBothEndsAndNothingElse)
{
    BareRuntime world;
    std::set<int> drawn;
    // With six equally likely values, the chance that 200 draws miss one of them is about 1 in
    // 10^15.
    for (int i = 0; i < 200; ++i)
        drawn.insert(xGetRandom(-2, 3));
    EXPECT_THAT(drawn, ElementsAre(-2, -1, 0, 1, 2, 3));
    EXPECT_EQ(xGetRandom(3, 3), 3);
}

TEST(MyUtil, OpensOnlyWebAndStorePages)
{
    drive::Driver driver;
    driver.launchEmpty();
    for (const std::string url :
         {"http://a.test/?q=$(x);y", "HTTPS://a.test", "market://details?id=a", "itms-apps://a"}) {
        // The address must arrive unchanged, shell characters included. Each pass expects a single
        // entry, so log() has to return just what was added since the last read.
        webOpen(url);
        EXPECT_THAT(driver.log(), ElementsAre("browser " + url));
    }
    // The scheme must stand at the very start, and a line break rejects even an address that
    // begins well.
    for (const auto* url : {"", "file:///etc/passwd", "javascript:alert(1)//http://", "--help", " http://a.test",
                            "httpx://a.test", "/bin/sh", "http://a.test/\nrm"}) {
        webOpen(url);
        EXPECT_THAT(driver.log(), testing::IsEmpty()) << url;
    }
}

TEST(MyUtil, ABrowserThatFailsIsIgnored)
{
    BareRuntime world;
    EXPECT_NO_THROW(webOpen("http://a.test"));
}

TEST(MyUtil, ResizesToWholePixelsWithoutSmoothing)
{
    // Half of 101 by 51 is 50.5 by 25.5, which is cut to 50 by 25. The lone bright pixel must
    // reach (49, 24) at its full 200; smoothing would mix it with its dark neighbours.
    engine::Pixels source{101, 51};
    *source.at(99, 49) = 200;
    const auto half = createReSizeBitmapData(engine::makePicture(source), 0.5)->pixels();
    EXPECT_EQ(half.width, 50);
    EXPECT_EQ(half.height, 25);
    EXPECT_EQ(*half.at(49, 24), 200);
}

TEST(MyUtil, PaintsARegionOfAClipOntoBlack)
{
    drive::Driver driver;
    driver.launchEmpty();
    const auto shape = engine::make<engine::Shape>();
    shape->fill(engine::rectOutline({20, 10, 10, 10}), engine::Color::rgb(0xFF0000));

    // The region starts at x 10 and is drawn at twice its size, so the square from x 20 to 30
    // covers pixel columns 20 to 39. Column 10 is therefore opaque black and column 30 red.
    const auto pixels = movieClipToBitmapData(*shape, 10, 10, 20, 10, 2)->pixels();
    ASSERT_EQ(pixels.width, 40);
    EXPECT_THAT(std::span(pixels.at(10, 10), 4), ElementsAre(0, 0, 0, 255));
    EXPECT_THAT(std::span(pixels.at(30, 10), 4), ElementsAre(255, 0, 0, 255));
}

}  // namespace
}  // namespace velmora::test
