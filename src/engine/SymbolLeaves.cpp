/*
 * Turns a picture, panel, text or shape element into a display object. `readLeaf` picks a reader
 * by the tag, which takes the attributes it knows and fails on a value it cannot use. Name,
 * position and the like stay unread for the caller, which must take them before it checks for
 * leftovers. Some attributes are read only where they have a meaning, so the same check also
 * reports one that is out of place.
 */
#include "engine/SymbolLeaves.h"

#include "engine/Bitmap.h"
#include "engine/Library.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "engine/SymbolElement.h"
#include "engine/TextField.h"

#include <algorithm>

namespace engine {
namespace {

// The result is a fraction of the object's own size, with 0 at the left or top and 1 at the right
// or bottom. "0.25 1" is as good as a name; fractions are not limited to the range from 0 to 1.
Point readAnchor(SymbolElement& element, Point fallback = Box::kCentre)
{
    static const std::map<std::string_view, Point> kNamed{
        {"top-left", {0, 0}},    {"top", {0.5, 0}},      {"top-right", {1, 0}},
        {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
        {"bottom-left", {0, 1}}, {"bottom", {0.5, 1}},   {"bottom-right", {1, 1}},
    };
    const auto value = element.text("anchor");
    if (!value)
        return fallback;
    if (const auto named = kNamed.find(*value); named != kNamed.end())
        return named->second;
    const auto fractions = element.parseNumbers(*value);
    if (fractions.size() != 2)
        element.fail("an anchor is a name or two fractions");
    return {fractions[0], fractions[1]};
}

std::optional<Align> readAlign(SymbolElement& element, std::string_view attribute)
{
    // One table serves both axes, as left and top both mean the start of theirs.
    static const std::map<std::string_view, Align> kNamed{
        {"left", Align::Start}, {"center", Align::Centre}, {"right", Align::End},
        {"top", Align::Start},  {"middle", Align::Centre}, {"bottom", Align::End},
    };
    const auto value = element.text(attribute);
    if (value && !kNamed.contains(*value))
        element.fail(*value + " is not an alignment");
    return value ? std::optional{kNamed.at(*value)} : std::nullopt;
}

Point readSize(SymbolElement& element)
{
    return {element.requiredNumber("width"), element.requiredNumber("height")};
}

Picture readSource(SymbolElement& element)
{
    const auto name = element.requiredText("src");
    auto picture = runtime().library().findPicture(name);
    if (!picture)
        element.fail("the library has no picture " + name);
    return picture;
}

std::shared_ptr<DisplayObject> readPicture(SymbolElement& element)
{
    const auto bitmap = make<Bitmap>(readSource(element), readAnchor(element));
    const auto width = element.number("width");
    const auto height = element.number("height");
    // A single given side sets the other by this ratio: a 200 by 100 picture has 2, so a width of
    // 50 gives a height of 25, and a height of 50 a width of 100. With both sides given the
    // picture is stretched to them, and with neither the bitmap keeps the size it was made with.
    const double aspect = bitmap->picture->width / bitmap->picture->height;
    if (width)
        bitmap->size = {*width, height.value_or(*width / aspect)};
    else if (height)
        bitmap->size = {*height * aspect, *height};
    return bitmap;
}

std::shared_ptr<DisplayObject> readPanel(SymbolElement& element)
{
    const auto panel = make<Panel>(readSource(element), readSize(element), element.requiredNumber("slice"));
    panel->anchor = readAnchor(element);
    return panel;
}

TextStyle readTextStyle(SymbolElement& element)
{
    // Each attribute falls back to the value that a fresh `TextStyle` has, so the defaults are
    // kept in that type alone.
    TextStyle style;
    style.size = element.number("size").value_or(style.size);
    style.color = element.color("color").value_or(style.color);
    style.bold = element.flag("bold").value_or(style.bold);
    style.align = readAlign(element, "align").value_or(style.align);
    style.verticalAlign = readAlign(element, "valign").value_or(style.verticalAlign);
    style.leading = element.number("leading").value_or(style.leading);
    style.wrap = element.flag("wrap").value_or(style.wrap);
    style.shrink = element.flag("shrink").value_or(style.shrink);
    style.outline = element.number("outline").value_or(style.outline);
    style.outlineColor = element.color("outline-color").value_or(style.outlineColor);
    return style;
}

std::shared_ptr<DisplayObject> readText(SymbolElement& element)
{
    const TextStyle style = readTextStyle(element);
    const std::string markup = element.markup();
    const auto lines = static_cast<double>(std::ranges::count(markup, '\n') + 1);
    const auto width = element.number("width");
    // Room for the lines that the markup itself breaks: two lines of size 20 with a leading of 1.2
    // get 48. A leading below 1 counts as 1 here, or the box would be lower than a single line of
    // letters.
    const double height = element.number("height").value_or(lines * style.size * std::max(style.leading, 1.0));

    const auto field = make<TextField>(Point{width.value_or(0), height}, style);
    const auto fixedEdge = readAlign(element, "autosize");
    const Align edge = fixedEdge.value_or(style.align);
    // Without a width the box starts at 0 and grows with its text. Anchoring it at the edge that
    // stays fixed means that this growth does not move x.
    field->anchor = readAnchor(element, width ? Box::kCentre : Point{fractionOf(edge), 0.5});
    // Anchor and auto-size have to be set before the markup, because laying out the text uses both
    // to work out how far the field moves.
    if (fixedEdge || !width)
        field->setAutoSize(edge);
    field->setHtml(markup);
    return field;
}

void fillShape(Shape& shape, const Outline& outline, std::string_view paint, const SymbolElement& element)
{
    const auto words = splitWords(paint);
    // One or two words are taken whole as a plain colour; a gradient needs a direction and at
    // least two colours.
    if (words.size() < 3) {
        shape.fill(outline, element.parseColor(paint));
        return;
    }
    const auto direction = words.front();
    if (direction != "down" && direction != "across" && direction != "radial")
        element.fail("a gradient runs down, across or radial");

    std::vector<Gradient::Stop> stops;
    // Stops are spread evenly from 0 to 1: "down" with three colours makes four words, so the
    // stops lie at 0/2, 1/2 and 2/2.
    for (std::size_t i = 1; i < words.size(); ++i)
        stops.push_back(
            {static_cast<double>(i - 1) / static_cast<double>(words.size() - 2), element.parseColor(words[i])});
    // The gradient is fitted to the outline's own bounds, wherever the anchor has put them.
    Bounds bounds;
    for (const Point point : outline)
        bounds.add(point);
    shape.fill(outline, Gradient{direction == "radial" ? Gradient::Kind::Radial : Gradient::Kind::Linear, stops},
               Gradient::boxMatrix(bounds.rect(), direction == "down" ? 90 : 0));
}

Outline readOutline(SymbolElement& element)
{
    // A polygon's points are used as they stand. Its size and anchor are not read, so giving
    // either is reported as an unknown attribute.
    if (element.tag() == "polygon") {
        const auto numbers = element.parseNumbers(element.requiredText("points"));
        Outline outline;
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
            outline.emplace_back(numbers[i], numbers[i + 1]);
        return outline;
    }
    const Point size = readSize(element);
    // The outline is laid around the origin: with a width of 100 and an anchor of 0.5 it runs from
    // -50 to 50.
    const Point corner = -readAnchor(element) * size;
    const Rect rect{corner.x, corner.y, size.x, size.y};
    return element.tag() == "rect" ? rectOutline(rect, element.number("radius").value_or(0)) : ellipseOutline(rect);
}

std::shared_ptr<DisplayObject> readShape(SymbolElement& element)
{
    const auto shape = make<Shape>();
    const Outline outline = readOutline(element);
    // Read before the fill, whose default depends on it: a stroke alone leaves the shape unfilled.
    const auto stroke = element.color("stroke");
    // A bare shape is white, which is all that a mask or a tap area needs.
    if (const auto paint = element.text("fill").value_or(stroke ? "none" : "#FFFFFF"); paint != "none")
        fillShape(*shape, outline, paint, element);
    // The width is read only together with a stroke, so a stroke-width on its own ends as an
    // unknown attribute.
    if (stroke)
        shape->stroke(outline, true, element.number("stroke-width").value_or(1), *stroke);
    return shape;
}

}  // namespace

std::shared_ptr<DisplayObject> readLeaf(SymbolElement& element)
{
    const auto tag = element.tag();
    if (tag == "picture")
        return readPicture(element);
    if (tag == "panel")
        return readPanel(element);
    if (tag == "text")
        return readText(element);
    if (tag == "rect" || tag == "ellipse" || tag == "polygon")
        return readShape(element);
    // No attribute has been read at this point; the caller decides whether an unknown tag is an
    // error.
    return nullptr;
}

}  // namespace engine
