/*
 * Checks that glyphs ordered ahead with prefetch() equal those made on demand, and that orders
 * left uncollected do no harm. One FontFiles gets orders and a second gets none; glyph() is then
 * asked of both, and offsets and pixels are compared.
 */
#include "host/FontFiles.h"

#include "host/AssetFolder.h"

#include <gtest/gtest.h>

namespace host {
namespace {

const std::u32string kText = U"별을 모아요! 0123456789,× 안드로메다자리 Lv.10";

TEST(FontFiles, GlyphsMadeAheadOnOtherThreadsAreThoseThatWouldBeMadeAtOnce)
{
    const AssetFolder assets{VELMORA_ASSETS_DIR};
    FontFiles ahead{assets};
    FontFiles atOnce{assets};
    const std::vector<engine::GlyphStyle> styles{{false, 24, 0}, {true, 40, 3}, {true, 13, 1}};
    for (const auto& style : styles)
        ahead.prefetch(kText, style);

    // The first are asked for before a thread can have taken them, the last once it has long made them.
    for (const auto& style : styles) {
        for (const char32_t character : kText) {
            const auto made = ahead.glyph(character, style);
            const auto expected = atOnce.glyph(character, style);
            // A blank has no picture, so both must agree on that before the pixels are touched.
            ASSERT_EQ(made.picture == nullptr, expected.picture == nullptr) << static_cast<int>(character);
            if (!made.picture)
                continue;
            EXPECT_EQ(made.offset, expected.offset);
            EXPECT_EQ(made.picture->pixels().rgba, expected.picture->pixels().rgba) << static_cast<int>(character);
            EXPECT_EQ(ahead.glyph(character, style).picture, made.picture) << "each glyph is made once";
        }
    }
}

TEST(FontFiles, OrdersThatNobodyCollectsAreKeptWithinBoundsAndDieWithTheFonts)
{
    const AssetFolder assets{VELMORA_ASSETS_DIR};
    {
        FontFiles fonts{assets};
        // Orders 50 sizes and destroys the fonts straight after, when work may still be waiting.
        for (int size = 10; size < 60; ++size)
            fonts.prefetch(kText, {false, size, 0});
    }
    FontFiles fonts{assets};
    for (int size = 10; size < 60; ++size)
        fonts.prefetch(kText, {true, size, 2});
    // Size 59 is the last one ordered; its glyph must come whether or not its order was kept.
    EXPECT_NE(fonts.glyph(U'별', {true, 59, 2}).picture, nullptr);
    EXPECT_EQ(fonts.glyph(U' ', {true, 59, 2}).picture, nullptr);
}

}  // namespace
}  // namespace host
