/*
 * Draws small scenes into pixels and judges them by colour, number of draw calls, texture memory
 * and how often pictures are decoded. The fixture launches a driver with the symbols below; a test
 * then fills the stage and takes a screen, or hands a draw list straight to the renderer.
 * Textures, atlas pages and pictures of shapes last from frame to frame, so the order of screens
 * and frames within a test is part of what it checks. Several shortcuts are checked by drawing the
 * same scene the plain way too and comparing the pixels.
 */
#include "host/Renderer.h"

#include "drive/Driver.h"
#include "drive/OffscreenGraphics.h"
#include "drive/TemporaryFolder.h"
#include "engine/Bitmap.h"
#include "engine/Library.h"
#include "engine/Plane.h"
#include "engine/Shape.h"
#include "engine/Tween.h"
#include "engine/Viewport.h"
#include "host/Files.h"
#include "host/PictureFile.h"
#include "host/Raster.h"

#include <gmock/gmock.h>

#include <future>

namespace host {
namespace {

using engine::Pixels;
using engine::Rect;

// The stage is 640 by 960 units and rectangles lie centred on their x and y, so a ground of 840 by
// 1160 at 320, 480 runs from -100 to 740 and from -100 to 1060, a hundred units past each edge.
// The tests look at fixed pixels, so moving a shape here means moving what they look at.
constexpr const char* kSymbols = R"(<library>
  <symbol name="Proof" frames="25">
    <stop frame="25"/>
    <rect width="840" height="1160" x="320" y="480" fill="#102040"/>
    <clip name="porthole" x="320" y="200" mask="hole">
      <clip name="tide" frames="25">
        <stop frame="25"/>
        <rect width="400" height="400" fill="#FF8000">
          <key frame="1" x="-400"/>
          <key frame="25" x="-200"/>
        </rect>
      </clip>
      <ellipse name="hole" width="240" height="240" fill="#FFFFFF"/>
    </clip>
    <text name="word" x="320" y="400" width="600" height="80" size="48" outline="3" outline-color="#FF0000">별을 모아요</text>
    <rect name="slider" x="100" y="520" width="60" height="60" fill="#00FF00"/>
  </symbol>
  <symbol name="Blends">
    <rect width="840" height="1160" x="320" y="480" fill="#404040"/>
    <rect x="50" y="50" width="80" height="80" fill="#FF0000" alpha="0.5"/>
    <rect x="150" y="50" width="80" height="80" fill="#800000" blend="add"/>
    <rect x="250" y="50" width="80" height="80" fill="#FF8080" tint="#00FF80"/>
    <rect x="350" y="50" width="80" height="80" fill="#0000FF" light="0.5" alpha="0.5"/>
    <clip x="100" y="300" mask="wide">
      <clip mask="tall">
        <rect width="200" height="200" fill="#FFFFFF"/>
        <rect name="tall" width="40" height="200" fill="#FFFFFF"/>
      </clip>
      <rect name="wide" width="200" height="40" fill="#FFFFFF"/>
    </clip>
    <rect x="100" y="380" width="20" height="20" fill="#00FFFF"/>
  </symbol>
  <symbol name="Glass"><rect width="20" height="10" fill="#FF000080"/></symbol>
  <symbol name="LampBody">
    <rect width="76" height="30" radius="15" fill="#12174A" stroke="#4648A4" stroke-width="2"/>
    <ellipse x="60" width="24" height="24" fill="radial #FFFFFF #FFD96600"/>
  </symbol>
  <symbol name="Lamp">
    <rect width="840" height="1160" x="320" y="480" fill="#102040"/>
    <clip name="lamp" symbol="LampBody" x="120" y="300"/>
  </symbol>
  <symbol name="Lamps">
    <rect width="840" height="1160" x="320" y="480" fill="#102040"/>
    <clip symbol="LampBody" x="120" y="300"/>
    <clip symbol="LampBody" x="220" y="300"/>
    <clip symbol="LampBody" x="120" y="400"/>
    <clip symbol="LampBody" x="220" y="400"/>
    <clip symbol="LampBody" x="319.6" y="300"/>
  </symbol>
</library>)";

// Drops alpha and packs the rest as 0xRRGGBB, so that a result compares with the literals in the
// tests.
std::uint32_t colorAt(const Pixels& pixels, int x, int y)
{
    const auto* pixel = pixels.at(x, y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

// Lets each channel stray by two steps of 255, since blending rounds: 0xFF and 0x40 mixed half and
// half make 159.5, which may come out as 0x9F or 0xA0.
MATCHER_P(IsColor, hex, "")
{
    *result_listener << std::hex << arg;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - (hex >> shift & 0xFF)) <= 2;
    });
}

// Counts exact matches, with no tolerance. The right and bottom edges are excluded: {10, 0, 10,
// 10} covers columns 10 to 19 and gives 100 at most.
int countOf(const Pixels& pixels, const Rect& area, std::uint32_t color)
{
    int count = 0;
    for (auto y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (auto x = static_cast<int>(area.x); x < area.right(); ++x)
            count += colorAt(pixels, x, y) == color;
    }
    return count;
}

// A picture of one colour that counts how often it is decoded.
engine::Picture flatPicture(int side, std::uint32_t color, int* decodings = nullptr)
{
    // Captures by value, so the picture can be decoded after this function has returned. The
    // counter stays the caller's and has to outlive the decoding.
    const auto decode = [=] {
        if (decodings)
            ++*decodings;
        Pixels dot{1, 1};
        dot.rgba = {std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color), 255};
        return extended(dot, 0, side, side);
    };
    // The picture is 10 by 10 units on the stage whatever its side in texels, so side changes
    // texture memory and reduction but not the area that a test looks at.
    return std::make_shared<engine::Image>(engine::Image{"", 10, 10, side, side, decode});
}

class RendererTest : public testing::Test {
protected:
    // Launches first, as the library and the stage are reached through the runtime. Without a
    // symbol the stage is left for the test to fill.
    void launch(const char* symbol = nullptr)
    {
        driver.launchEmpty();
        driver.runtime().library().addSymbols(kSymbols, "test");
        if (symbol)
            stage().addChild(driver.runtime().library().create(symbol));
    }
    engine::Container& stage() { return driver.runtime().stage(); }
    Renderer& renderer() { return driver.graphics().renderer(); }

    drive::Driver driver;
};

TEST_F(RendererTest, DrawsAMaskedTimelineKoreanTextATweenAndATappedPlane)
{
    launch("Proof");
    engine::Tween slide;
    // Half way from 100 to 540 is 320, and the slider is 60 wide, so the pixel looked at below is
    // green while x lies between 290 and 350. A frame more or less does not matter.
    slide.start(engine::Motion{driver.object("slider"), 2}.to(engine::Property::X, 540));

    auto& viewport = stage().add<engine::Viewport>();
    const auto paint = std::make_shared<engine::BitmapMaterial>(nullptr, engine::Color::rgb(0x0000FF));
    auto& plane = viewport.scene().add<engine::Plane>(paint, engine::Point{400, 400});
    plane.name = "card";
    plane.setPosition({250, -700, 0});
    plane.rotationY = 40;
    plane.takesTaps = true;
    const auto tapped = plane.onTap.connect([&] { paint->color = engine::Color::rgb(0xFFFF00); });
    // Renders the scene anew in each frame, so that the colour a tap gives the paint is picked up.
    const auto rendering = driver.runtime().onFrame.connect([&] { viewport.render(); });

    driver.frames(1);
    const auto before = driver.screen();
    driver.tap("card");
    driver.frames(21);
    const auto after = driver.screen();
    driver.shot(VELMORA_ASSETS_DIR "/../test-scene.png");

    EXPECT_THAT(colorAt(before, 280, 200), IsColor(0x102040));
    // The tide's right edge starts at 320 - 400 + 200 = 120, left of the hole that begins at 200,
    // and ends at 320. So 280 turns orange, while 360 keeps the ground although the white mask
    // shape covers it.
    EXPECT_THAT(colorAt(after, 280, 200), IsColor(0xFF8000)) << "the tide has come in";
    EXPECT_THAT(colorAt(after, 360, 200), IsColor(0x102040)) << "the mask is not drawn";
    EXPECT_THAT(colorAt(after, 220, 100), IsColor(0x102040)) << "outside the round mask";
    EXPECT_THAT(colorAt(after, 320, 520), IsColor(0x00FF00)) << "half way through the tween";
    EXPECT_THAT(colorAt(before, 420, 760), IsColor(0x0000FF));
    EXPECT_THAT(colorAt(after, 420, 760), IsColor(0xFFFF00));

    const Rect line{190, 370, 260, 60};
    EXPECT_GT(countOf(after, line, 0xFFFFFF), 1500);
    EXPECT_GT(countOf(after, line, 0xFF0000), 1500);
    // The wider area reaches 190 units further to either side and 30 further up and down. Equal
    // counts mean that no white of the text lies outside the line.
    EXPECT_EQ(countOf(after, {0, 340, 640, 120}, 0xFFFFFF), countOf(after, line, 0xFFFFFF));
}

TEST_F(RendererTest, BlendsTintsAndNestsMasks)
{
    launch("Blends");
    const auto screen = driver.screen();
    // The ground is 0x40 in each channel. Half alpha gives (0xFF + 0x40) / 2 = 0xA0 for red and
    // 0x20 for the rest; adding gives 0x80 + 0x40 = 0xC0; the tint multiplies, so blue is 0x80 *
    // 0x80 / 0xFF = 0x40; light 0.5 turns blue into 0x8080FF, which half alpha mixes to 0x6060A0.
    const std::vector<std::tuple<int, int, int, const char*>> cases{
        {50, 50, 0xA02020, "half alpha"},
        {150, 50, 0xC04040, "additive"},
        {250, 50, 0x008040, "tint"},
        {350, 50, 0x6060A0, "offset with alpha"},
        {100, 300, 0xFFFFFF, "inside both masks"},
        {150, 300, 0x404040, "only in the outer mask"},
        {100, 250, 0x404040, "only in the inner"},
        {100, 380, 0x00FFFF, "after the masks"},
    };
    // The outer mask spans y 280 to 320 and the inner one x 80 to 120. The cyan square at y 380
    // lies outside the outer mask, so it would be missing if that mask stayed in force after its
    // clip.
    for (const auto& [x, y, color, what] : cases)
        EXPECT_THAT(colorAt(screen, x, y), IsColor(color)) << what;
}

TEST_F(RendererTest, TheMarginShowsOutToItsLimitAndNoFurther)
{
    // At 1000 by 480 a unit is half a pixel: the stage is 320 wide from 340, and 100 units of
    // margin add 50 pixels on either side, 290 to 710. At 320 by 801 the stage starts at 160.5 and
    // the margin at 110.5, which is rounded to row 111.
    for (const auto& [width, height, shown] :
         {std::tuple{1000, 480, Rect{290, 0, 420, 480}}, std::tuple{320, 801, Rect{0, 111, 320, 580}}}) {
        driver.options = {.width = width, .height = height};
        launch();
        auto& flood = stage().add<engine::Bitmap>(flatPicture(1, 0x808080), engine::Box::kCentre);
        flood.setScale(1000);
        const auto screen = driver.screen();
        EXPECT_EQ(countOf(screen, shown, 0x808080), shown.width * shown.height);
        // The two counts together make up the whole screen, so no pixel at the limit may be a
        // blend.
        EXPECT_EQ(countOf(screen, {0, 0, 1.0 * width, 1.0 * height}, 0), width * height - shown.width * shown.height);
        driver.kill();
    }
}

TEST_F(RendererTest, SmallPicturesShareOneDrawCallAndNeverBleedIntoEachOther)
{
    launch();
    // Sides run from 1 to 178 texels, all shown at 10 pixels, so the largest is reduced almost
    // eighteenfold. Red beside cyan differs fully in every channel: a neighbour's texel mixed into
    // a sample would spoil the exact count of 100.
    constexpr int kCount = 60;
    const auto colorOf = [](int index) { return index % 2 == 0 ? 0xFF0000 : 0x00FFFF; };
    for (int index = 0; index < kCount; ++index)
        stage().add<engine::Bitmap>(flatPicture(1 + index * 3, colorOf(index))).x = index * 10;

    const auto screen = driver.screen();
    EXPECT_EQ(renderer().drawCalls(), 1);
    for (int index = 0; index < kCount; ++index)
        EXPECT_EQ(countOf(screen, {index * 10.0, 0, 10, 10}, colorOf(index)), 100) << index;
}

// Pairs of an opaque square and a translucent one over it: each pair overlaps only itself, though the third lies
// within the bounds of the first two.
TEST_F(RendererTest, RunsOfOneKindJoinPastWhatTheyDoNotOverlap)
{
    launch();
    // One in a texture of its own, so that the two kinds are drawn apart.
    const auto red = engine::makePicture(flatPicture(8, 0xFF0000)->pixels(), 1, true);
    const auto blue = flatPicture(8, 0x0000FF);
    engine::DrawList list;
    // The pairs cover 0 to 90, 200 to 290 and 100 to 190 along both axes. Judged by the joined
    // bounds, 0 to 290, the third would seem to overlap and break the runs; compared one by one,
    // the reds join and the blues join, two calls instead of six.
    for (const double corner : {0.0, 200.0, 100.0}) {
        list.addQuad(red, {corner, corner, 60, 60}, {});
        list.addQuad(blue, {corner + 30, corner + 30, 60, 60}, {{}, {}, 0.5});
    }
    const auto screen = renderer().capture(list, {640, 960});
    EXPECT_EQ(renderer().drawCalls(), 2);
    for (const int corner : {0, 200, 100}) {
        EXPECT_THAT(colorAt(screen, corner + 10, corner + 10), IsColor(0xFF0000)) << corner;
        // Half blue over red is 0x800080, so within a pair the blue still comes after its red. At
        // 80 the blue alone covers black.
        EXPECT_THAT(colorAt(screen, corner + 45, corner + 45), IsColor(0x800080)) << corner;
        EXPECT_THAT(colorAt(screen, corner + 80, corner + 80), IsColor(0x000080)) << corner;
    }
}

// An opaque rectangle of one colour under all the rest, as a cover over the stage and its margins, becomes a clear of
// the target: it costs no call, and leaves the same pixels. What is translucent, or leaves room, is painted.
TEST_F(RendererTest, AnOpaqueGroundOfOneColourIsClearedInsteadOfPainted)
{
    launch();
    // A quad without a picture is plain white, so the multiplier alone gives the colour, here
    // 0x204080.
    const auto blue = engine::ColorTransform{{32 / 255.0F, 64 / 255.0F, 128 / 255.0F}};
    const auto red = flatPicture(8, 0xFF0000);
    const auto draw = [&](const Rect& ground, float alpha, bool overGreen, glm::ivec2 size) {
        engine::DrawList list;
        if (overGreen)
            list.addQuad(flatPicture(8, 0x00FF00), {0, 0, 640, 960}, {});
        list.addQuad(nullptr, ground, {{}, blue, alpha});
        list.addQuad(red, {100, 100, 100, 100}, {{}, {}, 0.5});
        return renderer().capture(list, {size.x, size.y});
    };
    struct Case {
        Rect ground;
        float alpha;
        bool overGreen;
        int calls;
        int middle;
        int underRed;
        int lastRow;
        const char* what;
    };
    // In the first case the green vanishes under the clear and only the red costs a call. A ground
    // one row short leaves row 959 black, so it has to be painted. At half alpha the green shows
    // through: (0x40 + 0xFF) / 2 = 0xA0, and red under the square is (0xFF + 0x10) / 2 = 0x88.
    for (const auto& [ground, alpha, overGreen, calls, middle, underRed, lastRow, what] :
         {Case{{-200, -200, 1040, 1360}, 1, true, 1, 0x204080, 0x902040, 0x204080, "over the stage and beyond"},
          Case{{0, 0, 640, 959}, 1, false, 2, 0x204080, 0x902040, 0, "a row short"},
          Case{{-200, -200, 1040, 1360}, 0.5F, true, 2, 0x10A040, 0x885020, 0x10A040, "translucent, a veil"}}) {
        const auto screen = draw(ground, alpha, overGreen, {640, 960});
        EXPECT_EQ(renderer().drawCalls(), calls) << what;
        EXPECT_THAT(colorAt(screen, 300, 500), IsColor(middle)) << what;
        EXPECT_THAT(colorAt(screen, 150, 150), IsColor(underRed)) << what;
        EXPECT_THAT(colorAt(screen, 300, 959), IsColor(lastRow)) << what;
    }

    // The margins show what lies over them, and beyond them black stays.
    const auto wide = draw({-200, -200, 1040, 1360}, 1, true, {1000, 480});
    EXPECT_EQ(renderer().drawCalls(), 1);
    // The clear has to keep to the band of 420 pixels that is shown. The red square of 100 units
    // is 50 pixels at this scale and is missing from the count.
    EXPECT_EQ(countOf(wide, {290, 0, 420, 480}, 0x204080), 420 * 480 - 50 * 50);
    EXPECT_EQ(countOf(wide, {0, 0, 1000, 480}, 0), 1000 * 480 - 420 * 480);
}

// A veil of one colour over the whole screen is not painted: what lies beneath it takes its colour instead, and the
// pixels come out as they would under it, over pictures, plain colour and tints alike, and over the screen's own
// black. Where a colour beneath would be clamped, as light added beyond white is, the veil is painted.
TEST_F(RendererTest, AVeilOverTheWholeScreenIsFoldedIntoWhatLiesBeneathIt)
{
    launch();
    // Colour is stored multiplied by alpha, so zeros with alpha 128 are half-clear black. The
    // first row of eight texels is then made opaque white, which puts both kinds into one picture.
    Pixels glassPixels{8, 8};
    for (std::size_t i = 0; i < glassPixels.rgba.size(); i += Pixels::kChannels)
        glassPixels.rgba[i + 3] = 128;
    std::ranges::fill(std::span{glassPixels.rgba}.first(8 * Pixels::kChannels), 255);
    const auto glass = engine::makePicture(std::move(glassPixels));
    const auto navy = engine::ColorTransform{{0, 5 / 255.0F, 18 / 255.0F}};
    // Two veils lie over five quads of differing kinds, and a red square lies over the veils and
    // must not take their colour. The green sheet ends at row 480, so below it the veils fall on
    // the screen's own black.
    const auto list = [&](const engine::ColorTransform& lightBeneath, bool lightAdded, const Rect& veil) {
        engine::DrawList list;
        list.addQuad(flatPicture(8, 0x30A050), {0, 0, 640, 480}, {});
        list.addQuad(glass, {100, 100, 200, 200}, {{}, {}, 0.7F});
        list.addQuad(flatPicture(8, 0xFF8000), {350, 100, 200, 200}, {{}, {}, 1, lightAdded});
        list.addQuad(nullptr, {100, 600, 200, 200}, {{}, {{0.9F, 0.3F, 0.6F}}, 0.6F});
        list.addQuad(flatPicture(8, 0x808080), {350, 600, 200, 200}, {{}, lightBeneath, 1});
        list.addQuad(nullptr, veil, {{}, navy, 0.8F});
        list.addQuad(nullptr, veil, {{}, {{0, 0, 0}}, 0.3F});
        list.addQuad(flatPicture(8, 0xFF0000), {250, 400, 100, 100}, {{}, {}, 0.5F});
        return list;
    };
    // Skips alpha, since a capture lies on an opaque black screen and a plain render on nothing.
    // With colour stored multiplied by alpha, the other channels agree all the same.
    const auto rgbAlike = [](const Pixels& a, const Pixels& b) {
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            if (i % Pixels::kChannels != 3 && std::abs(a.rgba[i] - b.rgba[i]) > 2)
                return false;
        }
        return a.rgba.size() == b.rgba.size();
    };
    const auto whole = Rect{-200, -200, 1040, 1360};
    // The brightest texel gives 0.5 + 0.2, 0.8 + 0.1 and 1 + 0, none above one, so nothing is
    // clamped. With a multiplier of one and an offset of 0.2 a texel may reach 1.2, and the veil
    // has to be painted.
    const auto light = engine::ColorTransform{{0.5F, 0.8F, 1}, {0.2F, 0.1F, 0}};
    struct Case {
        engine::ColorTransform lightBeneath;
        bool lightAdded;
        Rect veil;
        int calls;
        const char* what;
    };
    // Folding would change a clamped sum: red 255 + 48 stops at 255, and a veil of alpha 0.8
    // leaves 51 of it, while veiling the two parts first would leave 0.2 * 303, about 61. Folding
    // the veils saves two calls, 5 down to 3.
    for (const auto& [lightBeneath, lightAdded, veil, calls, what] :
         {Case{light, false, whole, 3, "folded"},
          Case{{{1, 1, 1}, {0.2F, 0, 0}}, false, whole, 5, "over a colour that the shader clamps"},
          Case{light, true, whole, 5, "over light added beyond white"},
          Case{light, false, {0, 0, 640, 959}, 5, "a row short"}}) {
        const auto drawn = list(lightBeneath, lightAdded, veil);
        const auto screen = renderer().capture(drawn, {640, 960});
        EXPECT_EQ(renderer().drawCalls(), calls) << what;
        // Without a screen's black beneath, nothing is folded.
        EXPECT_TRUE(rgbAlike(screen, renderer().render(drawn, {0, 0, 640, 960}, 640, 960))) << what;
    }
}

TEST_F(RendererTest, TexturesStayWithinABudgetAndWhatIsInUseIsDecodedOnce)
{
    launch();
    int decodings = 0;
    stage().add<engine::Bitmap>(flatPicture(1000, 0x123456, &decodings));
    auto& passing = stage().add<engine::Container>();
    passing.x = 10;
    // Keeps the pictures of past rounds alive, so that their textures go because of the budget and
    // not because the pictures died.
    std::vector<engine::Picture> pictures;
    for (int round = 1; round <= 16; ++round) {
        passing.removeChildren();
        // A round needs about 9.5 million bytes of texels: one picture of 1000 by 1000 and
        // nineteen of 270 by 270, at four bytes each. Sixteen rounds come to about 152 million,
        // above the limit of 115 << 20, about 120 million, so older textures have to be given up.
        for (int count = 0; count < 20; ++count)
            passing.add<engine::Bitmap>(pictures.emplace_back(flatPicture(count == 0 ? 1000 : 270, round * 10)));
        const auto screen = driver.screen();
        ASSERT_EQ(colorAt(screen, 5, 5), 0x123456);
        ASSERT_EQ(colorAt(screen, 15, 5), round * 10);
        ASSERT_LT(renderer().textureBytes(), 115 << 20);
    }
    EXPECT_EQ(decodings, 1);

    const auto before = renderer().textureBytes();
    // Lets go of all pictures but those that the stage still shows. The others' textures, more
    // than 20 << 20 bytes, have to be gone after the next screen.
    pictures.clear();
    driver.frames(1);
    driver.screen();
    EXPECT_LT(renderer().textureBytes(), before - (20 << 20)) << "dead pictures give up their textures";
}

// Squares of two colours within a clear border, which a smaller level blends.
engine::Picture checkeredPicture(int side, int* decodings)
{
    const auto decode = [=] {
        ++*decodings;
        Pixels pixels{side, side};
        const int border = side / 16;
        for (int y = border; y < side - border; ++y) {
            for (int x = border; x < side - border; ++x) {
                // Squares of 40 texels alternate between 0xFF8000 and 0x2880D7. With a side of 640
                // the border is 40 texels too, or 4 units.
                const std::uint8_t level = (x / 40 + y / 40) % 2 == 0 ? 255 : 40;
                std::ranges::copy(std::array<std::uint8_t, 4>{level, 128, std::uint8_t(255 - level), 255},
                                  pixels.at(x, y));
            }
        }
        return pixels;
    };
    return std::make_shared<engine::Image>(engine::Image{"", side / 10.0, side / 10.0, side, side, decode});
}

TEST_F(RendererTest, ALargePictureDrawnSmallJoinsTheCallOfSmallOnesWithTheSameTexels)
{
    launch();
    int decodings = 0;
    stage().add<engine::Bitmap>(flatPicture(8, 0xFF0000));
    auto& large = stage().add<engine::Bitmap>(checkeredPicture(640, &decodings));
    large.x = 100;
    stage().add<engine::Bitmap>(flatPicture(8, 0x00FF00)).x = 200;
    const Rect shown{100, 0, 64, 64};
    const auto areaOf = [&](const Pixels& screen) {
        std::vector<std::uint32_t> colors;
        for (int y = 0; y < shown.bottom(); ++y) {
            for (auto x = static_cast<int>(shown.x); x < shown.right(); ++x)
                colors.push_back(colorAt(screen, x, y));
        }
        return colors;
    };

    // The first screen draws the large picture from its own texture, while the two small ones,
    // which it does not overlap, share a call. By the second a smaller level is in the atlas, and
    // the pixels must match exactly.
    const auto fromItsTexture = areaOf(driver.screen());
    EXPECT_EQ(renderer().drawCalls(), 2);
    EXPECT_EQ(areaOf(driver.screen()), fromItsTexture);
    EXPECT_EQ(renderer().drawCalls(), 1);

    // At eight times its size the picture is 512 pixels wide, so the level that served for 64 is
    // too small and its own texture is used again. Point 50, 50 within it is texel 62, 62, in
    // square 1, 1, whose even sum makes it 0xFF8000.
    large.setScale(8);
    const auto grown = driver.screen();
    EXPECT_EQ(renderer().drawCalls(), 2);
    EXPECT_THAT(colorAt(grown, 100 + 50, 50), IsColor(0xFF8000)) << "the largest level, at once";
    EXPECT_EQ(decodings, 1);
}

// Forty-two such pictures fill a page of the atlas.
TEST_F(RendererTest, AnAtlasThatHasGrownMovesWhatIsShownToOnePageWithoutDecodingItAgain)
{
    launch();
    int decodings = 0;
    // Gives each index a colour of its own: 17 is 0x100000 * 3 + 0x40 * 2 = 0x300080. A picture
    // that ended up in another's place would show as a wrong count.
    const auto colorOf = [](int index) { return 0x100000 * (index % 15 + 1) + 0x40 * (index / 15 + 1); };
    std::vector<engine::DisplayObject*> shown;
    const auto add = [&](int index) {
        auto& bitmap = stage().add<engine::Bitmap>(flatPicture(250, colorOf(index), &decodings));
        bitmap.x = index % 60 * 10;
        bitmap.y = index / 60 * 10;
        shown.push_back(&bitmap);
    };
    for (int index = 0; index < 30; ++index)
        add(index);
    driver.screen();
    for (int index = 30; index < 50; ++index)
        add(index);
    driver.screen();
    EXPECT_GT(renderer().drawCalls(), 1) << "the second page";

    // Thirty-five stay visible, few enough for one page, and the next screen brings them together.
    // Fifty decodings in the end, one for each picture, show that the move uses texels already
    // held.
    for (int index = 0; index < 15; ++index)
        shown[index]->visible = false;
    const auto screen = driver.screen();
    EXPECT_EQ(renderer().drawCalls(), 1);
    for (int index = 15; index < 50; ++index)
        EXPECT_EQ(countOf(screen, {index % 60 * 10.0, index / 60 * 10.0, 10, 10}, colorOf(index)), 100) << index;
    EXPECT_EQ(decodings, 50);
}

// The atlas grows page by page, and what is shown moves beside the newest, so it never holds a third page.
TEST_F(RendererTest, AnAtlasThatGrowsAgainAndAgainKeepsToTwoPages)
{
    launch();
    int decodings = 0;
    // Four bytes a texel, and a third more for the smaller levels: 22,369,621 bytes.
    constexpr std::size_t kPageBytes = std::size_t{2048} * 2048 * 4 * 4 / 3;
    std::vector<engine::DisplayObject*> shown;
    std::size_t most = 0;
    constexpr int kRounds = 6;
    // Six rounds make 120 pictures, nearly three pages' worth, but no more than 25 are shown at
    // once, which one page can hold. The limit at the end allows two pages and 1 << 20 bytes for
    // whatever else is held.
    for (int round = 0; round < kRounds; ++round) {
        // Each round shows twenty new pictures and the last five of the round before.
        if (round > 0)
            std::for_each(shown.begin(), shown.end() - 5, [](auto* bitmap) { bitmap->visible = false; });
        for (int index = 0; index < 20; ++index) {
            auto& bitmap = stage().add<engine::Bitmap>(flatPicture(250, 0x102030 * (round + 1), &decodings));
            bitmap.x = index * 10;
            bitmap.y = round * 10;
            shown.push_back(&bitmap);
            // Draws after every fifth picture, so that the atlas fills in small steps while
            // earlier pictures are on screen.
            if (index % 5 == 4)
                driver.screen();
            most = std::max(most, renderer().textureBytes());
        }
        driver.screen();
        EXPECT_EQ(renderer().drawCalls(), 1) << round;
    }
    EXPECT_EQ(decodings, 20 * kRounds);
    EXPECT_GT(most, kPageBytes) << "it grew";
    EXPECT_LT(most, 2 * kPageBytes + (1 << 20));
}

// Drawn as one picture, a shape of many triangles costs the driver far less, and it must look the same.
TEST_F(RendererTest, AShapeThatStaysIsDrawnAsOnePictureOfItself)
{
    launch("Lamp");
    auto& lamp = driver.object("lamp");
    const auto alike = [](int a, int b) { return std::abs(a - b) <= 2; };
    // A picture takes two triangles, so the count tells whether a shape went into the list as a
    // picture or as its own many triangles.
    const auto triangles = [&] { return driver.drawList().indices().size() / 3; };

    // Two positions in turn, both a fraction of a pixel off, make the lamp a moving one. The
    // picture made once it stays has to match at that fraction too.
    lamp.x = 120.3;
    const auto movingTriangles = triangles();
    lamp.x = 120.6;
    const auto moving = driver.screen();
    const auto staying = driver.screen();
    const auto stayingTriangles = triangles();
    EXPECT_LT(stayingTriangles, 20U);
    EXPECT_GT(movingTriangles, 10 * stayingTriangles);
    EXPECT_TRUE(std::ranges::equal(moving.rgba, staying.rgba, alike));

    // Its parts would blend with each other first where they overlap.
    lamp.alpha = 0.5;
    EXPECT_EQ(triangles(), movingTriangles) << "see-through";
    lamp.alpha = 1;
    // The picture outlasts the time at half alpha and serves again at once, as the place is
    // unchanged.
    EXPECT_EQ(triangles(), stayingTriangles) << "solid again, where it was";
    lamp.x = 121;
    driver.frames(1);
    // The first look after the move still finds triangles, the second finds the picture.
    EXPECT_EQ(triangles(), movingTriangles) << "moved";
    EXPECT_EQ(triangles(), stayingTriangles) << "stays where it moved to";
}

// Shapes alike that meet the pixels alike but for whole pixels are one picture, made once: four lamps become pictures
// in the frame that makes the first one's two, though a frame makes only two. The fifth, a fraction of a pixel off, has
// its own.
TEST_F(RendererTest, ShapesAlikeShareTheirPicture)
{
    launch("Lamps");
    const auto alike = [](int a, int b) { return std::abs(a - b) <= 2; };
    const auto triangles = [&] { return driver.drawList().indices().size() / 3; };

    const auto asTriangles = driver.screen();
    // Seen through, a shape is never one picture.
    stage().alpha = 0.5;
    const auto allAsTriangles = triangles();
    stage().alpha = 1;
    driver.frames(1);
    // Four of the five lamps are two pictures each by now. The last one's triangles, about a fifth
    // of all, remain until the next frame.
    EXPECT_LT(triangles(), allAsTriangles / 2) << "only the fifth is left";
    driver.frames(1);
    const auto asPictures = driver.screen();
    EXPECT_LT(triangles(), allAsTriangles / 20) << "the fifth too";
    EXPECT_TRUE(std::ranges::equal(asTriangles.rgba, asPictures.rgba, alike));
}

// A shape that stops where one alike stood a moment ago meets that picture again, as the rows of a list that scrolls by
// a row do: three lamps of two shapes each, taken away and put back, are pictures at once, though a frame makes only
// two.
TEST_F(RendererTest, AShapeThatComesBackMeetsItsPictureAgain)
{
    launch();
    const auto triangles = [&] { return driver.drawList().indices().size() / 3; };
    // Creates new lamps each time, which share only shape and place with the old ones. The
    // fractions 0.15, 0.45 and 0.85 differ, so no two lamps of a set can share a picture.
    const auto putLamps = [&] {
        stage().removeChildren();
        for (const double x : {100.15, 200.45, 300.85}) {
            auto lamp = driver.runtime().library().create("LampBody");
            lamp->x = x;
            lamp->y = 300;
            stage().addChild(std::move(lamp));
        }
    };
    const auto nextLook = [&] {
        driver.frames(1);
        return triangles();
    };

    // Six pictures of two triangles each; this stage has no ground that would add to the count.
    constexpr std::size_t kSixPictures = 6 * 2;
    putLamps();
    const auto asTriangles = triangles();
    std::vector<std::size_t> looks{nextLook()};
    // Ends at the goal, or after five looks if it is not reached, so that a failure cannot loop
    // for ever.
    while (looks.size() < 5 && looks.back() > kSixPictures)
        looks.push_back(nextLook());
    ASSERT_EQ(looks.size(), 3U) << "six shapes, two a frame";
    EXPECT_TRUE(std::ranges::is_sorted(looks, std::greater{}) && looks.front() < asTriangles);
    EXPECT_EQ(looks.back(), kSixPictures);

    putLamps();
    EXPECT_EQ(nextLook(), asTriangles) << "new lamps are triangles until they have stayed";
    // Made afresh at two a frame, the pictures would take three looks again, so twelve triangles
    // in one look mean that the old ones were found.
    EXPECT_EQ(nextLook(), kSixPictures) << "all six met their pictures";
}

// A line too thin for a solid core still lays down the ink of its width, wherever it falls between rows of pixels,
// with its peak on the line.
TEST_F(RendererTest, AHairlineCarriesTheInkOfItsWidth)
{
    launch();
    // A pixel row has its centre at a half. A line at 100.5, one unit wide, fills row 100; at
    // 100.25 it spans 99.75 to 100.75 and gives a quarter to row 99 and three quarters to row 100,
    // with the same sum of 255.
    for (const auto& [y, width] : {std::pair{100.5, 1.0}, {100.25, 1.0}, {100.5, 0.5}, {100.75, 2.0}}) {
        auto& line = stage().add<engine::Shape>();
        line.stroke({{20, y}, {300, y}}, false, width, engine::Color::rgb(0xFFFFFF));
        const auto screen = driver.screen();
        int ink = 0;
        int peak = 0;
        // Sums the red of one column, far from both ends of the line. peak starts at row 0, which
        // is black, and moves only to a brighter row, so of equal rows the first wins.
        for (int row = 90; row < 110; ++row) {
            const int value = screen.at(150, row)[0];
            ink += value;
            peak = value > screen.at(150, peak)[0] ? row : peak;
        }
        EXPECT_NEAR(ink, 255 * width, 6) << "at " << y << ", " << width << " wide";
        EXPECT_NEAR(peak + 0.5, y, 0.5) << "at " << y << ", " << width << " wide";
        // The next line has to stand alone, or this one's ink would add to its sum.
        line.removeFromParent();
    }
}

TEST_F(RendererTest, WhatIsLeftOutAsHiddenOrClearLeavesNoTrace)
{
    // A solid white frame round a clear hole, with a clear rim that keeps its edge soft.
    Pixels window{200, 200};
    for (int y = 1; y < window.height - 1; ++y) {
        for (int x = 1; x < window.width - 1; ++x)
            std::fill_n(window.at(x, y), Pixels::kChannels, std::hypot(x - 100, y - 100) < 50 ? 0 : 255);
    }
    const auto frame = engine::makePicture(std::move(window));
    const auto ground = flatPicture(300, 0x204060);
    // With whole unset the frame is a quad with shared corners, where clear parts of it and ground
    // behind its solid parts may be left out. With whole set it is two loose triangles and serves
    // as the reference.
    const auto draw = [&](double degrees, float alpha, bool whole) {
        engine::DrawList list;
        list.addQuad(ground, {0, 0, 640, 960}, {});
        const engine::DrawState state{
            engine::Matrix::translation({301, 455}) * engine::Matrix::rotation(degrees), {}, alpha};
        engine::Mesh mesh{frame, {}, {}};
        mesh.addQuad({-290, -290, 580, 580});
        // Triangles that share no corners are drawn as they are.
        for (auto& index : std::span{mesh.indices}.first(whole ? 3 : 0)) {
            // Points the first triangle's three indices at copies of their vertices: the shape
            // stays the same, but the two triangles no longer share any.
            mesh.vertices.push_back(mesh.vertices[index]);
            index = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
        }
        list.addMesh(mesh, state);
        return renderer().capture(list, {640, 960});
    };
    const auto alike = [](int a, int b) { return std::abs(a - b) <= 4; };
    // At half alpha the frame hides nothing, so ground left out beneath it would show as a
    // difference.
    for (const auto& [degrees, alpha] : {std::pair{0, 1.0F}, {30, 1.0F}, {30, 0.5F}})
        EXPECT_TRUE(std::ranges::equal(draw(degrees, alpha, false).rgba, draw(degrees, alpha, true).rgba, alike))
            << degrees << " degrees at alpha " << alpha;
}

// An upright rectangle is cut out with a scissor box instead of the stencil, and must leave the same pixels, also at
// fractional edges and at edges through the centres of pixels, nested in other masks and holding them.
TEST_F(RendererTest, AnUprightRectangularMaskCutsAsTheStencilDoes)
{
    launch();
    const auto ground = flatPicture(300, 0x204060);
    const auto glass = flatPicture(300, 0xFFC080);
    const auto paint = [&](bool asOneQuad, Screen screen) {
        engine::DrawList list;
        const auto rectangle = [&](const Rect& area) {
            if (asOneQuad)
                return list.addQuad(nullptr, area, {});
            // Halves make one mask that is no single rectangle to look at.
            const double half = area.width / 2;
            list.addQuad(nullptr, {area.x, area.y, half, area.height}, {});
            list.addQuad(nullptr, {area.x + half, area.y, half, area.height}, {});
        };
        const auto tinted = [](float red, float green, float alpha) {
            engine::DrawState state;
            state.color.multiplier = {red, green, 0.3F};
            state.alpha = alpha;
            return state;
        };
        const engine::DrawState tilted{engine::Matrix::translation({320, 480}) * engine::Matrix::rotation(25), {}, 1};
        list.addQuad(ground, {-100, -100, 840, 1160}, {});
        list.addMasked(
            [&] {
                rectangle({100.3, 200.6, 400.45, 500.5});
            },
            [&] {
                list.addQuad(glass, {0, 0, 640, 960}, tinted(1, 1, 0.5F));
                list.addMasked(
                    [&] {
                        // Runs from y 150.25 to 850.25, past the outer mask at both ends, so the
                        // two have to be intersected. Its left edge at 150.5 goes through pixel
                        // centres when a unit is a pixel.
                        rectangle({150.5, 150.25, 100.2, 700});
                    },
                    [&] {
                        list.addQuad(nullptr, {0, 0, 640, 960}, tinted(1, 0.2F, 0.7F));
                    });
                list.addMasked(
                    [&] {
                        // A tilted square is no upright rectangle, so this mask needs the stencil
                        // in both drawings, with a rectangle nested in it.
                        list.addQuad(nullptr, {-150, -150, 300, 300}, tilted);
                    },
                    [&] {
                        list.addMasked(
                            [&] {
                                rectangle({300.5, 400.5, 120, 90});
                            },
                            [&] {
                                list.addQuad(glass, {0, 0, 640, 960}, {});
                            });
                        // Drawn after the nested rectangle has ended: it has to fill the tilted
                        // mask again, still cut by the outermost one.
                        list.addQuad(nullptr, {0, 0, 640, 960}, tinted(0.2F, 1, 0.3F));
                    });
            });
        auto pixels = renderer().capture(list, screen);
        return std::pair{std::move(pixels), renderer().drawCalls()};
    };
    // Scales of 1, 1.6875 and 2.13 pixels a unit put the same edges at other fractions of a pixel.
    for (const auto screen : {Screen{640, 960}, Screen{1080, 2400}, Screen{1536, 2048}}) {
        const auto [boxed, boxedCalls] = paint(true, screen);
        const auto [stencilled, stencilCalls] = paint(false, screen);
        int differing = 0;
        std::string first;
        for (int y = 0; y < boxed.height; ++y) {
            for (int x = 0; x < boxed.width; ++x) {
                if (colorAt(boxed, x, y) == colorAt(stencilled, x, y))
                    continue;
                if (differing++ == 0)
                    first = std::to_string(x) + ", " + std::to_string(y);
            }
        }
        EXPECT_EQ(differing, 0) << "pixels, the first at " << first << " of " << screen.width() << "x"
                                << screen.height();
        // Three rectangles at two stencil calls each make the six.
        EXPECT_EQ(boxedCalls, stencilCalls - 6) << "each rectangle's mask is added and removed in the stencil";
    }
}

TEST_F(RendererTest, PicturesBehindACoverAreDecodedAFewInAFrameAndAtOnceWhenItGoes)
{
    launch();
    int decodings = 0;
    auto& cover = stage().add<engine::Bitmap>(flatPicture(1, 0x808080));
    cover.setScale(100);
    driver.screen();
    for (int index = 0; index < 6; ++index)
        stage().add<engine::Bitmap>(flatPicture(1000, index * 40, &decodings)).x = index * 10;
    cover.bringToFront();

    EXPECT_EQ(colorAt(driver.screen(), 55, 5), 0x808080);
    // Some are decoded ahead but not all, which bounds the work of the frame. None is drawn: the
    // one call is the cover's.
    EXPECT_THAT(decodings, testing::AllOf(testing::Gt(0), testing::Lt(6)));
    EXPECT_EQ(renderer().drawCalls(), 1);
    cover.visible = false;
    // Picture 5 lies at x 50 to 60 and has the colour 5 * 40 = 200. What was still missing is
    // decoded for this screen, and nothing twice.
    EXPECT_EQ(colorAt(driver.screen(), 55, 5), 200);
    EXPECT_EQ(decodings, 6);
}

// A large one would make a long frame alone, so frames go on while a thread decodes it.
TEST_F(RendererTest, ALargePictureBehindACoverIsDecodedWhileTheFramesGoOn)
{
    launch();
    auto& cover = stage().add<engine::Bitmap>(flatPicture(1, 0x808080));
    cover.setScale(100);
    driver.screen();
    std::promise<void> opening;
    const auto gate = opening.get_future().share();
    std::atomic<int> decodings = 0;
    std::atomic<bool> waitedInVain = false;
    const auto decode = [&, gate] {
        // Were the frame to wait for this, nobody would open the gate.
        waitedInVain = gate.wait_for(std::chrono::seconds{20}) != std::future_status::ready;
        ++decodings;
        return flatPicture(1100, 0x3060C0)->pixels();
    };
    stage().add<engine::Bitmap>(std::make_shared<engine::Image>(engine::Image{"", 10, 10, 1100, 1100, decode}));
    cover.bringToFront();

    EXPECT_EQ(colorAt(driver.screen(), 5, 5), 0x808080);
    EXPECT_EQ(colorAt(driver.screen(), 5, 5), 0x808080);
    // The decoding is let on only after both screens have shown the cover. The next screen needs
    // the picture, so it has to wait for it and use the thread's result instead of decoding once
    // more.
    opening.set_value();
    cover.visible = false;
    EXPECT_EQ(colorAt(driver.screen(), 5, 5), 0x3060C0);
    EXPECT_FALSE(waitedInVain);
    EXPECT_EQ(decodings, 1);
}

TEST(PictureFile, ReadsRowByRowWhatTheWholeFileHolds)
{
    // One PNG and one JPEG, read in full and at half size. The half is compared with the whole
    // after reduction, and may differ by 4 steps.
    for (const std::string name : {"P_1_3_10.png", "Sky_universe.jpg"}) {
        const auto path = VELMORA_ASSETS_DIR "/pictures/" + name;
        const auto whole = decodePicture(path);
        const PictureFile file{path, {whole.width, whole.height}};
        const auto alike = [](int a, int b) { return std::abs(a - b) <= 4; };
        EXPECT_TRUE(std::ranges::equal(file().rgba, whole.rgba, alike)) << name;
        const auto half = file.size / 2;
        EXPECT_TRUE(std::ranges::equal(file.read(half).rgba, reduced(whole, half.x, half.y).rgba, alike)) << name;

        const drive::TemporaryFolder folder;
        replaceFile(folder.path() / name, "no picture", Durability::Kill);
        // Text under a picture's name has to end in an exception. The outer parentheses keep the
        // comma within the braces from splitting the macro's argument.
        EXPECT_THROW((PictureFile{folder.path() / name, file.size}()), std::runtime_error);
    }
}

TEST_F(RendererTest, TransparencySurvivesAPngFile)
{
    launch();
    const drive::TemporaryFolder folder;
    const auto glass = driver.symbol("Glass");
    drive::Driver::savePng(glass, folder.path() / "glass.png");
    const auto read = decodePicture(folder.path() / "glass.png");

    ASSERT_EQ(std::pair(read.width, read.height), std::pair(20, 10));
    // Red at alpha 0x80 is held multiplied: 255 * 128 / 255 = 128. The two pointers, to pixels 10
    // and 11, bound the four bytes of one pixel.
    EXPECT_THAT(std::vector(read.at(10, 5), read.at(11, 5)), testing::ElementsAre(128, 0, 0, 128));
    // PNG holds colour that is not multiplied by alpha, so writing and reading have to undo each
    // other to the byte.
    EXPECT_EQ(read.rgba, glass.rgba);
}

TEST_F(RendererTest, ABlurSoftensEdgesAndAGlowLiesBehind)
{
    launch();
    auto& viewport = stage().add<engine::Viewport>();
    viewport.camera.position.z = -400;  // a unit to a pixel
    // Scene y points up and the middle of the stage is row 480, so y 300, 0 and -300 put the
    // squares around rows 180, 480 and 780. Unturned, they span columns 220 to 420.
    const auto addSquare = [&](double y, engine::Filter filter) -> engine::Plane& {
        const auto red = std::make_shared<engine::BitmapMaterial>(nullptr, engine::Color::rgb(0xFF0000));
        auto& square = viewport.scene().add<engine::Plane>(red, engine::Point{200, 200});
        square.y = y;
        square.filters = {filter};
        return square;
    };
    addSquare(300, engine::Filter::blur(12, 3));
    addSquare(0, engine::Filter::glow(engine::Color::rgb(0x00FF00), 24, 4));
    auto& diamond = addSquare(-300, engine::Filter::blur(2, 1));
    diamond.rotationZ = 20;
    diamond.alpha = 0.5;
    viewport.render();
    const auto screen = driver.screen();

    EXPECT_THAT(colorAt(screen, 320, 180), IsColor(0xFF0000));
    // The centres of these pixels, 425.5 and 74.5, lie 5.5 beyond the edges at 420 and 80. A
    // blurred straight edge falls to about 16 percent, 41 of 255, one deviation out; 46 is 18
    // percent, a little nearer the edge.
    for (const auto& [x, y] : {std::pair{425, 180}, {320, 74}})
        EXPECT_NEAR(screen.at(x, y)[0], 46, 6) << "about one deviation beyond the edge";
    EXPECT_THAT(colorAt(screen, 445, 180), IsColor(0x000000));
    EXPECT_THAT(colorAt(screen, 417, 480), IsColor(0xFF0000)) << "a glow leaves the picture sharp";
    // Just outside the square the glow is still full green; some 25 pixels out it has ended.
    EXPECT_THAT(colorAt(screen, 422, 480), IsColor(0x00FF00));
    EXPECT_THAT(colorAt(screen, 445, 480), IsColor(0x000000));
    // Turned by 20 degrees, the square has its top corner right of the middle, so 375, 665 lies
    // inside it and the mirrored point 375, 895 does not. Upside down, the two would change
    // places. Half alpha over black makes red 0x80.
    EXPECT_THAT(colorAt(screen, 375, 665), IsColor(0x800000)) << "the raised corner, the right way up";
    EXPECT_THAT(colorAt(screen, 375, 895), IsColor(0x000000));
}

}  // namespace
}  // namespace host
