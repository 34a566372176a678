#pragma once

#include "engine/DisplayObject.h"
#include "engine/Picture.h"
#include "engine/Ports.h"
#include "engine/TextLayout.h"

namespace engine {

enum class Align { Start, Centre, End };

// 0 for the start, 1 for the end.
double fractionOf(Align align);

struct TextStyle {
    double size = 24;
    Color color;
    bool bold = true;
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    double leading = 1.3;  // the distance between lines, times the size
    bool wrap = false;
    bool shrink = false;  // gets smaller until it fits the box
    double outline = 0;
    Color outlineColor = Color::rgb(0x00172F);
};

// A box of plain or coloured text. Its size is right as soon as the text is set, and setting the same text again costs
// one comparison, so screens do it every frame.
class TextField : public Box {
public:
    TextField(Point size, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // The text with its <font color="#…"> markup.
    const std::string& html() const { return html_; }
    void setHtml(std::string_view html);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    // From now on the box is as wide as the text, and the given edge, or the centre, stays where it is.
    void setAutoSize(Align fixedEdge);

    double textWidth() const { return textSize_.x; }
    double textHeight() const { return textSize_.y; }
    // The size at which the text is drawn: the style's, unless it had to shrink.
    double fittedSize() const { return fittedSize_; }
    bool overflows() const;

protected:
    Point boxSize() const override { return size_; }
    void paint(DrawList& list, const DrawState& state) const override;

private:
    struct Sprite {
        Picture picture;
        Point pen;     // in the box's units
        Point offset;  // from the pen, in pixels
        Color color;
    };

    void layOut();
    void breakAt(double size);
    void addSprites(double density, double outline) const;
    void prefetchGlyphs() const;
    GlyphStyle glyphStyleAt(double density, double outline) const;

    Point size_;
    TextStyle style_;
    std::optional<Align> autoSize_;
    std::string text_;
    std::string html_;
    bool isPlain_ = true;
    std::vector<TextRun> runs_;
    std::vector<TextLine> lines_;
    Point textSize_{};
    double fittedSize_ = 0;
    mutable std::vector<Sprite> sprites_;
    mutable double spriteDensity_ = 0;
};

}  // namespace engine
