/*
 * Lays out text in a box and paints it as glyph pictures. A change of text, style or auto-size
 * runs `layOut`, which breaks the lines, shrinks or resizes as the settings ask, marks the sprites
 * as stale and requests the glyphs ahead of time. `paint` rebuilds the sprites when that mark or
 * another density calls for it and reuses them otherwise, so a change to the layout has to go
 * through `layOut`.
 */
#include "engine/TextField.h"

#include "engine/DrawList.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Where the baseline lies below the top of the em for Hangul to look centred in it.
constexpr double kBaseline = 0.86;
constexpr double kShrinkStep = 0.96;
constexpr double kSmallestShrink = 0.5;

}  // namespace

double fractionOf(Align align)
{
    switch (align) {
    case Align::Start: return 0;
    case Align::Centre: return 0.5;
    case Align::End: return 1;
    }
    return 0;
}

TextField::TextField(Point size, const TextStyle& style) : size_(size), style_(style)
{
    layOut();
}

void TextField::setText(std::string_view text)
{
    // Equal letters are not enough: after `setHtml` the same text may still carry coloured runs,
    // which plain text must drop.
    if (isPlain_ && text == text_)
        return;
    isPlain_ = true;
    text_ = text;
    html_ = escapeMarkup(text_);
    runs_ = {{text_, std::nullopt}};
    layOut();
}

void TextField::setHtml(std::string_view html)
{
    if (html == html_)
        return;
    isPlain_ = false;
    html_ = html;
    runs_ = parseMarkup(html_);
    text_.clear();
    for (const auto& run : runs_)
        text_ += run.text;
    layOut();
}

void TextField::setStyle(const TextStyle& style)
{
    style_ = style;
    layOut();
}

void TextField::setAutoSize(Align fixedEdge)
{
    autoSize_ = fixedEdge;
    layOut();
}

bool TextField::overflows() const
{
    constexpr double kSlack = 0.5;
    // An auto-sized field takes on its text's width, so it can overflow in height alone.
    return (!autoSize_ && textSize_.x > size_.x + kSlack) || textSize_.y > size_.y + kSlack;
}

void TextField::layOut()
{
    // Starts again from the style's full size, so a text that was shrunk grows back when a shorter
    // one replaces it. Shrinking stops once the size is at or below half: from 20 that takes at
    // most 17 steps and ends near 9.99.
    breakAt(style_.size);
    while (style_.shrink && overflows() && fittedSize_ > style_.size * kSmallestShrink)
        breakAt(fittedSize_ * kShrinkStep);

    if (autoSize_) {
        // Keeps the fixed edge in place while the width changes, so it must run before `size_.x`
        // does. A box of 100 around a text of 60, anchored at 0.5 with its left edge fixed, moves
        // by 40 * (0 - 0.5) = -20.
        x += (size_.x - textSize_.x) * (fractionOf(*autoSize_) - anchor.x) * scaleX;
        size_.x = textSize_.x;
    }
    // Makes the next `paint` at a real density rebuild the sprites.
    spriteDensity_ = 0;
    prefetchGlyphs();
}

// Fields are laid out when a scene is built and when their text changes, mostly some time before they are drawn.
void TextField::prefetchGlyphs() const
{
    const double density = runtime().density;
    std::u32string characters;
    for (const auto& line : lines_) {
        for (const auto& character : line.characters)
            characters += character.code;
    }
    if (characters.empty() || density <= 0)
        return;
    auto& fonts = runtime().ports.fonts;
    // The styles come from the same method that `addSprites` uses, so the glyphs requested are the
    // ones drawn if the density stays the same.
    if (style_.outline > 0)
        fonts.prefetch(characters, glyphStyleAt(density, style_.outline));
    fonts.prefetch(characters, glyphStyleAt(density, 0));
}

GlyphStyle TextField::glyphStyleAt(double density, double outline) const
{
    // Sizes are in whole pixels, at least 1, and the outline is rounded up: at a density of 1.5,
    // size 20 becomes 30 and an outline of 1 becomes 2.
    return {style_.bold, std::max(1, static_cast<int>(std::lround(fittedSize_ * density))),
            static_cast<int>(std::ceil(outline * density))};
}

void TextField::breakAt(double size)
{
    const double maxWidth = style_.wrap && !autoSize_ ? size_.x : std::numeric_limits<double>::infinity();
    fittedSize_ = size;
    lines_ = breakLines(runs_, runtime().ports.fonts, size, style_.bold, maxWidth);
    // Needs at least one line, even for empty text: the maximum of an empty range is undefined.
    textSize_.x = std::ranges::max(lines_, {}, &TextLine::width).width;
    // The leading counts between lines only: three lines of size 20 with a leading of 1.2 are 20 +
    // 2 * 24 = 68 high.
    textSize_.y = size + static_cast<double>(lines_.size() - 1) * style_.leading * size;
}

void TextField::addSprites(double density, double outline) const
{
    const GlyphStyle glyphStyle = glyphStyleAt(density, outline);
    // The alignment shares out the spare height first: a single line of size 20 centred in a box
    // of 100 has its baseline at 40 + 17.2.
    double baseline = (size_.y - textSize_.y) * fractionOf(style_.verticalAlign) + fittedSize_ * kBaseline;
    for (const auto& line : lines_) {
        const double left = (size_.x - line.width) * fractionOf(style_.align);
        for (const auto& character : line.characters) {
            const Glyph glyph = runtime().ports.fonts.glyph(character.code, glyphStyle);
            const Color ink = outline > 0 ? style_.outlineColor : character.color.value_or(style_.color);
            if (glyph.picture)
                sprites_.push_back({glyph.picture, {left + character.x, baseline}, glyph.offset, ink});
        }
        baseline += fittedSize_ * style_.leading;
    }
}

void TextField::paint(DrawList& list, const DrawState& state) const
{
    const double density = list.density;
    // Text that overflows may show although its box lies outside the visible area, so it is not
    // skipped.
    if (list.visibleArea && !overflows() && !list.visibleArea->intersects(state.matrix.boundsOf(box())))
        return;
    if (std::exchange(spriteDensity_, density) != density) {
        sprites_.clear();
        // The outline's sprites are listed first, so that the letters are drawn over them.
        if (style_.outline > 0)
            addSprites(density, style_.outline);
        addSprites(density, 0);
    }

    // Upright text at its own size lies on whole pixels, which keeps it sharp.
    const Matrix& m = state.matrix;
    const bool snaps = m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0;
    // Rounds the final position and not the local one: at a density of 2, a local 3.3 shifted by
    // 10.1 becomes 3.4 and lands at 13.5, which is pixel 27.
    const auto snap = [density](double local, double shift) {
        return std::round((local + shift) * density) / density - shift;
    };
    const Point corner = -anchor * size_;
    DrawState inked = state;
    for (const auto& sprite : sprites_) {
        Point pen = corner + sprite.pen;
        if (snaps)
            pen = {snap(pen.x, m.tx), snap(pen.y, m.ty)};
        // Offsets and picture sizes are in pixels, hence the division by the density.
        pen += sprite.offset / density;
        inked.color = state.color * ColorTransform::tint(sprite.color);
        inked.alpha = state.alpha * sprite.color.a;
        list.addQuad(sprite.picture, {pen.x, pen.y, sprite.picture->width / density, sprite.picture->height / density},
                     inked);
    }
}

}  // namespace engine
