/*
 * Runs the asset baker on small source trees in a temporary directory and judges it by its report,
 * its index and the pixels it made. A test writes sources, bakes them into the output directory
 * and looks up each result through index.json. Later bakes in one test meet the output of earlier
 * ones, which is how repeated and repaired bakes are tested. Most drawings are rows of three 10 by
 * 10 squares, so one colour per square is enough to check a picture.
 */
#include "bake/Baker.h"
#include "bake/Files.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <future>

namespace fs = std::filesystem;
using nlohmann::json;

namespace bake {
namespace {

using Names = std::vector<std::string>;

// Packed as RGBA with red in the top byte and alpha in the lowest, the order in which colours()
// assembles a pixel. A cell where nothing was drawn reads as 0.
constexpr std::uint32_t kClear = 0, kRed = 0xFF0000FF, kLime = 0x00FF00FF, kBlue = 0x0000FFFF;

std::string svg(const std::string& attributes, const std::string& content)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='10' " + attributes + ">" + content + "</svg>";
}

// A square that fills one of the three cells of such a drawing.
std::string cell(int index, const std::string& attributes)
{
    return "<rect x='" + std::to_string(index * 10) + "' width='10' height='10' " + attributes + "/>";
}

// A gradient with a single stop paints its whole area in that colour, so a cell filled with it can
// be compared like a plain one.
std::string gradient(const std::string& id, const std::string& colour)
{
    return "<linearGradient id='" + id + "'><stop stop-color='" + colour + "'/></linearGradient>";
}

// GoogleTest builds a new fixture for each test, so each starts in a new directory. Assigning
// another path to output redirects run(), index() and colours() from then on.
class Baker : public testing::Test {
protected:
    Baker()
    {
        std::string pattern = testing::TempDir() + "velmora-bake-XXXXXX";
        root = mkdtemp(pattern.data());
        output = root / "baked";
    }
    ~Baker() override { fs::remove_all(root); }

    void write(const std::string& file, const std::string& content) { writeFile(root / "sources" / file, content); }
    Report run() { return bakeAssets(root / "sources", output); }
    json index() { return json::parse(readFile(output / "index.json")); }

    // Bakes sources that have no fault, and tells what was made beside the fonts.
    Names bake()
    {
        Report report = run();
        EXPECT_EQ(report.errors, Names{});
        std::erase_if(report.made, [](const std::string& file) { return file.starts_with("fonts/"); });
        return report.made;
    }

    // The RGBA colours at the middles of a row of equal cells.
    std::vector<std::uint32_t> colours(const std::string& name, int cells = 3)
    {
        // The path is taken from the index, so a name that was not baked makes at() throw.
        const json entry = index()["pictures"].at(name);
        const fs::path file = output / entry["file"].get<std::string>();
        const std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> image{
            gdk_pixbuf_new_from_file(file.c_str(), nullptr), g_object_unref};
        const int width = gdk_pixbuf_get_width(image.get());
        const int height = gdk_pixbuf_get_height(image.get());
        const int channels = gdk_pixbuf_get_n_channels(image.get());
        EXPECT_EQ(entry["pixelWidth"], width);
        EXPECT_EQ(entry["pixelHeight"], height);

        // Rows may be padded, so the middle one is found by rowstride, not by width times
        // channels.
        const guint8* row =
            gdk_pixbuf_read_pixels(image.get()) + std::ptrdiff_t{height / 2} * gdk_pixbuf_get_rowstride(image.get());
        std::vector<std::uint32_t> found;
        for (int i = 0; i < cells; ++i) {
            // The middle of cell i lies at (2i+1)/(2·cells) of the width: for 60 pixels and three
            // cells, at columns 10, 30 and 50, away from the edges where colours may blend.
            const guint8* pixel = row + std::ptrdiff_t{(2 * i + 1) * width / (2 * cells)} * channels;
            // A JPEG has no alpha channel, so its pixels count as fully opaque.
            found.push_back(pixel[0] << 24 | pixel[1] << 16 | pixel[2] << 8 | (channels == 4 ? pixel[3] : 0xFF));
        }
        return found;
    }

    fs::path root;
    fs::path output;
};

TEST_F(Baker, LevelsAndTagsChooseWhatShows)
{
    // Both bounds are inclusive: red still shows at level 2, and lime, which has from-2 and
    // until-2, shows at level 2 alone.
    write("art/planet.svg", svg("data-levels='3' data-pictures='P_{level} M_{level}:15*2'",
                                cell(0, "fill='red' class='until-2'") + cell(1, "fill='lime' class='from-2 until-2'") +
                                    cell(2, "style='fill:blue' class='from-3'")));
    // The word after @ is the picture's tag. One matching only- class is enough, so blue shows in
    // both C and E, while the untagged Plain keeps just the unmarked lime cell.
    write("art/alien.svg", svg("data-pictures='C@calm E:60@moved Plain'",
                               cell(0, "fill='red' class='only-calm'") + cell(1, "fill='lime'") +
                                   cell(2, "fill='blue' class='only-moved only-calm'")));
    // Three levels of P and of M make six; C, E and Plain bring them to nine.
    EXPECT_EQ(bake().size(), 9U);

    const std::pair<const char*, std::vector<std::uint32_t>> cases[] = {
        {"P_1", {kRed, kClear, kClear}},    {"P_2", {kRed, kLime, kClear}}, {"P_3", {kClear, kClear, kBlue}},
        {"M_2", {kRed, kLime, kClear}},     {"C", {kRed, kLime, kBlue}},    {"E", {kClear, kLime, kBlue}},
        {"Plain", {kClear, kLime, kClear}},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(colours(name), expected) << name;
    EXPECT_EQ(
        index()["pictures"]["M_2"],
        (json{{"file", "pictures/M_2.png"}, {"width", 15}, {"height", 5}, {"pixelWidth", 60}, {"pixelHeight", 20}}));
}

TEST_F(Baker, ASheetsPicturesAreCutOutAloneButMayUseEachOther)
{
    // Right's box starts at x 10, and the borrowed dot lands at x 20 to 30, the second of its two
    // cells. That spot also lies in Wide's box, where it must stay clear because Right's content
    // does not belong to Wide.
    write("art/sheet.svg",
          svg("", "<g data-picture='Wide' data-box='0 0 30 10'>" + cell(0, "id='dot' fill='red'") +
                      "</g><g data-picture='Right' data-box='10 0 20 10'><use href='#dot' x='20'/></g>"));
    EXPECT_EQ(bake(), (Names{"pictures/Right.png", "pictures/Wide.png"}));
    EXPECT_EQ(colours("Wide"), (std::vector{kRed, kClear, kClear}));
    EXPECT_EQ(colours("Right", 2), (std::vector{kClear, kRed}));
}

TEST_F(Baker, AnOpaquePictureIsAJpegAtItsOwnDensity)
{
    write("art/Sky.svg", svg("data-opaque='true' data-density='1'", "<rect width='30' height='10' fill='#F08010'/>"));
    EXPECT_EQ(bake(), Names{"pictures/Sky.jpg"});
    EXPECT_EQ(index()["pictures"]["Sky"]["pixelWidth"], 30);
    const std::uint32_t colour = colours("Sky", 1).front();
    // JPEG is lossy, hence the tolerance of 4. Red is the top byte, and blue, 0x10 here, sits just
    // above alpha.
    EXPECT_NEAR(colour >> 24, 0xF0, 4);
    EXPECT_NEAR(colour >> 8 & 0xFF, 0x10, 4);
}

TEST_F(Baker, APartKeepsItsOwnGradientsAndBorrowsThoseItLacks)
{
    // This file and Town.svg both define a gradient named paint. The part must stay red and Town's
    // own cell blue, so the two may not collide. The part lacks skin, which has to come from the
    // drawing that uses it.
    write("art/_parts.svg", svg("", gradient("paint", "red") + cell(0, "id='own' fill='url(#paint)'") +
                                        cell(1, "id='borrowing' fill='url(#skin)'")));
    write("art/_skins.svg", svg("", gradient("skin", "lime")));
    write("art/Town.svg",
          svg("xmlns:xi='http://www.w3.org/2001/XInclude'",
              "<xi:include href='_skins.svg'/>" + gradient("paint", "blue") +
                  "<use href='_parts.svg#own'/><use href='_parts.svg#borrowing'/>" + cell(2, "fill='url(#paint)'")));
    EXPECT_EQ(bake(), Names{"pictures/Town.png"});
    EXPECT_EQ(colours("Town"), (std::vector{kRed, kLime, kBlue}));
}

TEST_F(Baker, MakesAgainOnlyWhatChangedInContent)
{
    write("art/_parts.svg", svg("", cell(0, "id='dome' fill='red'")));
    write("art/Town.svg", svg("", "<use href='_parts.svg#dome'/>"));
    write("art/Moon.svg", svg("", ""));
    write("sound/Tune.sound", "score tune.abc\nsilence 100\nlength 0.5");
    write("sound/tune.abc", "X:1\nM:4/4\nL:1/4\nK:D\nDFAd|\n");
    write("symbols/menus/kit.xml", "<library/>");
    write("master/names.txt", "지구");
    EXPECT_EQ(bake().size(), 5U);
    const json first = index();
    EXPECT_EQ(first["symbols"], json::array({"symbols/kit.xml"}));
    // The half second of length and the 100 milliseconds of silence add up to 600.
    EXPECT_EQ(first["sounds"]["Tune"], (json{{"file", "sounds/Tune.wav"}, {"milliseconds", 600}}));
    EXPECT_EQ(readFile(output / "master/names.txt"), "지구");

    // Copying the output and rewriting Moon with equal text changes paths and file times but no
    // content, so the next bake must make nothing.
    fs::copy(output, root / "copy", fs::copy_options::recursive);
    output = root / "copy";
    write("art/Moon.svg", svg("", ""));
    EXPECT_EQ(bake(), Names{});
    EXPECT_EQ(index(), first);

    // Town.svg and Tune.sound stay untouched; a change in a file they refer to must be enough to
    // make them again. Moon refers to none and is left alone.
    write("art/_parts.svg", svg("", cell(0, "id='dome' fill='blue'")));
    write("sound/tune.abc", "X:1\nM:4/4\nL:1/4\nK:D\ndAFD|\n");
    EXPECT_EQ(bake(), (Names{"pictures/Town.png", "sounds/Tune.wav"}));
    EXPECT_EQ(colours("Town").front(), kBlue);
}

TEST_F(Baker, MendsDamagedOutputsAndRemovesStaleOnes)
{
    for (const std::string name : {"Cut", "Gone", "Lost", "Unstamped"})
        write("art/" + name + ".svg", svg("", ""));
    bake();
    fs::resize_file(output / "pictures/Cut.png", 10);
    fs::remove(output / "pictures/Lost.png");
    // This picture itself is intact. A damaged stamp alone has to cause a new bake.
    fs::resize_file(output / ".bake/stamps/pictures/Unstamped.png", 10);
    fs::remove(root / "sources/art/Gone.svg");

    EXPECT_EQ(bake(), (Names{"pictures/Cut.png", "pictures/Lost.png", "pictures/Unstamped.png"}));
    EXPECT_FALSE(fs::exists(output / "pictures/Gone.png"));
    EXPECT_FALSE(index()["pictures"].contains("Gone"));
}

TEST_F(Baker, TwoRunsAtOnceMakeEachOutputOnce)
{
    write("art/planet.svg", svg("data-levels='40' data-pictures='P_{level}'", cell(0, "fill='red'")));
    auto other = std::async(std::launch::async, [this] { return bake(); });
    const Names own = bake();
    // If both runs made everything, the lists would hold 80 names. get() also waits for the other
    // run, so the index is read after both have ended.
    EXPECT_EQ(own.size() + other.get().size(), 40U);
    EXPECT_EQ(index()["pictures"].size(), 40U);
}

TEST_F(Baker, ABrokenSourceIsNamedAtEveryRunAndHoldsUpNoOther)
{
    const struct {
        std::string file, content, reason;
    } cases[] = {
        {"art/Unclosed.svg", "<svg>\n<g>\n</svg>", "line 3"},
        {"art/Sizeless.svg", "<svg/>", "width"},
        {"art/Dangling.svg", svg("", cell(0, "fill='url(#missing)'")), "#missing"},
        {"art/Partless.svg", svg("", "<use href='_none.svg#dome'/>"), "_none.svg"},
        {"art/Circular.svg", svg("", "<xi:include href='Circular.svg'/>"), "includes itself"},
        {"art/Levelless.svg", svg("data-pictures='P_{level}'", ""), "data-levels"},
        {"art/Escaping.svg", svg("data-pictures='../Out'", ""), "../Out"},
        {"art/twin/Good.svg", svg("data-opaque='true'", ""), "art/Good.svg"},
        {"symbols/menu.xml", "<library><symbol></library>", "line 1"},
        {"sound/Unknown.sound", "length 1\nwhistle 3", "line 2"},
        {"sound/Endless.sound", "synth sine 440\nlength 1", "line 1"},
        {"sound/Effect.sound", "synth 1 sine 440 then sparkle\nlength 1", "sox failed"},
        {"sound/Loud.sound", "synth 1 sine 440 then gain 20\nlength 1", "clipped"},
        {"sound/Short.sound", "score short.abc\nlength 1", "Bar"},
    };
    write("art/Good.svg", svg("", ""));
    // The third bar holds three quarter notes where 4/4 asks for four, which is what the Short
    // case expects to see reported.
    write("sound/short.abc", "X:1\nM:4/4\nL:1/4\nK:D\nDFAd|DFAd|DFA|DFAd|\n");
    for (const auto& [file, content, reason] : cases) {
        SCOPED_TRACE(file);
        write(file, content);
        const Names errors = run().errors;
        // Stops the test here when the list is empty, because front() below needs an element.
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_TRUE(errors.front().starts_with((root / "sources" / file).string())) << errors.front();
        EXPECT_NE(errors.front().find(reason), std::string::npos) << errors.front();
        // The second run must report the error again, so a failed source may not be recorded as
        // done.
        EXPECT_EQ(run().errors.size(), 1U);
        EXPECT_TRUE(index()["pictures"].contains("Good"));
        // Left in place, this source would add its error to the count of the next case.
        fs::remove(root / "sources" / file);
    }
}

}  // namespace
}  // namespace bake
