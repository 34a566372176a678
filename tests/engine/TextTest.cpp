/*
 * Checks line breaking, markup, auto-sizing and shrinking with the bare runtime's font, in which a
 * glyph comes out as wide as the text size. The fixture's field() builds a one-field layout from
 * XML and hands back that field, so a case needs only attributes and content.
 */
#include "engine/TextField.h"
#include "support/BareRuntime.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Texts : testing::Test, velmora::test::BareRuntime {
    TextField& field(const std::string& attributes, const std::string& content = "")
    {
        return show("<text name='t' size='10' " + attributes + ">" + content + "</text>").child<TextField>("t");
    }
};

TEST_F(Texts, BreakAtLineEndsThenSpacesThenSyllables)
{
    const std::vector<std::pair<std::string, std::vector<double>>> cases{
        {"가\r나\n다\r\n라", {1, 1, 1, 1}},
        {"별을 모아 주세요", {5, 3}},
        {"안드로메다자리", {5, 2}},
        {"별 안드로메다자리", {1, 5, 2}},
        {"", {0}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<double> widths;
        // Size 1 turns a width into a count of glyphs. In the fourth case the seven-syllable word
        // moves to a fresh line before it is split, giving 1, 5, 2, and the space at the break
        // counts for nothing.
        for (const auto& line : breakLines({{text, {}}}, bare, 1, true, 5))
            widths.push_back(line.width);
        EXPECT_EQ(widths, expected) << text;
    }
    // A sequence cut short becomes one replacement character, and the z that cut it survives.
    EXPECT_EQ(decodeUtf8("a\xEA\xB0\x80\xEA\xB0z\x80"), U"a가\uFFFDz\uFFFD");
}

TEST_F(Texts, MarkupColoursRunsAndSurvivesAsATemplate)
{
    TextField& price = field("", "값 <font color='#FFAA00'>AA</font> &lt;별&gt;");
    EXPECT_EQ(price.text(), "값 AA <별>");
    EXPECT_EQ(price.html(), "값 <font color='#ffaa00'>AA</font> &lt;별&gt;");
    EXPECT_EQ(parseMarkup(price.html())[1].color, Color::rgb(0xFFAA00));

    price.setHtml("1 < 2");
    EXPECT_EQ(price.text(), "1 < 2");
    price.setHtml("7");
    EXPECT_EQ(price.text(), "7");
}

TEST_F(Texts, AutoSizeKeepsTheChosenEdge)
{
    // x is the field's middle, so the box spans 50 to 150 and 30 units of text start at 50, 85 or
    // 120.
    for (const auto& [edge, left] : {std::pair{"left", 50}, {"center", 85}, {"right", 120}}) {
        TextField& counter = field(std::string{"x='100' width='100' autosize='"} + edge + "'", "0");
        counter.setText("500");
        EXPECT_EQ(counter.boundsInParent().x, left) << edge;
        EXPECT_EQ(counter.width(), 30);
    }
}

TEST_F(Texts, ShrinkUntilTheyFit)
{
    EXPECT_TRUE(field("width='50'", "1234567").overflows());
    // Seven glyphs take 70 units at size 10, so a width of 50 allows a size of about 50 / 7 = 7.1.
    const TextField& shrunk = field("width='50' shrink='true'", "1234567");
    EXPECT_FALSE(shrunk.overflows());
    EXPECT_NEAR(shrunk.fittedSize(), 7, 0.3);
}

}  // namespace
}  // namespace engine
