/*
 * Draws litehtml's boxes, pictures, borders and text with Cairo straight into memory that the
 * caller owns. Coordinates are the page's pixels, and the scale set at the start maps them to the
 * canvas. The methods share one Cairo context and so its current path: shapes are added to it by
 * `trace` and used up by a fill or a clip, and each method must leave it empty for the next. Clips
 * nest as saved states, so each `pushClip` needs its `popClip`.
 */
#include "host/web/PageCanvas.h"

#include "host/Raster.h"

#include <glm/common.hpp>

#include <array>
#include <bit>

namespace host {

using engine::Point;

namespace {

// Cairo's pixels are then blue, green, red and alpha bytes. It treats the colours alike, so handing it red for blue
// makes it read and write the engine's order.
static_assert(std::endian::native == std::endian::little);

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

// The surface borrows the bytes and copies nothing, so they must outlive each use of it.
Surface surfaceOver(std::uint8_t* rgba, int width, int height)
{
    return Surface{cairo_image_surface_create_for_data(rgba, CAIRO_FORMAT_ARGB32, width, height,
                                                       width * engine::Pixels::kChannels)};
}

// Clockwise from the top left.
std::array<Point, 4> cornersOf(const litehtml::position& box)
{
    return {
        {{box.left(), box.top()}, {box.right(), box.top()}, {box.right(), box.bottom()}, {box.left(), box.bottom()}}};
}

}  // namespace

engine::Rect rectOf(const litehtml::position& box)
{
    const Point corner{box.x, box.y};
    const Point size{box.width, box.height};
    return {corner.x, corner.y, size.x, size.y};
}

// The context keeps its own reference to the surface, so the temporary one may go. The memory
// behind `rgba` is not kept alive by it and must outlast the canvas.
PageCanvas::PageCanvas(std::span<std::uint8_t> rgba, int pixelWidth, int pixelHeight, double scale)
    : cairo_(cairo_create(surfaceOver(rgba.data(), pixelWidth, pixelHeight).get()))
{
    cairo_scale(cairo_.get(), scale, scale);
    // Makes two nested outlines on one path fill as the ring between them, which `drawBorders`
    // relies on.
    cairo_set_fill_rule(cairo_.get(), CAIRO_FILL_RULE_EVEN_ODD);
    fillAll({UINT8_MAX, UINT8_MAX, UINT8_MAX});
}

void PageCanvas::setColor(litehtml::web_color color)
{
    constexpr double kFull = UINT8_MAX;
    cairo_set_source_rgba(cairo_.get(), color.blue / kFull, color.green / kFull, color.red / kFull,
                          color.alpha / kFull);
}

// Adds a closed outline to the path without clearing what is there. Corners are circular, from the
// horizontal radii, and each radius is cut to half the shorter side: 30 on a box of 100 by 20
// becomes 10. A radius of zero leaves a square corner.
void PageCanvas::trace(const litehtml::position& box, const litehtml::border_radiuses& radii)
{
    constexpr std::array<Point, 4> kInwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const std::array wanted{radii.top_left_x, radii.top_right_x, radii.bottom_right_x, radii.bottom_left_x};
    const auto corners = cornersOf(box);
    // Without this, Cairo would join the first arc to the current point with a line.
    cairo_new_sub_path(cairo_.get());
    for (int corner = 0; corner < std::ssize(corners); ++corner) {
        const double radius = std::max(0.0, std::min<double>(wanted[corner], std::min(box.width, box.height) / 2.0));
        const Point centre = corners[corner] + kInwards[corner] * radius;
        // Angles grow clockwise as y points down. At the top left corner (0, 0) with radius 10,
        // the centre is (10, 10) and the arc runs from 180 to 270 degrees, from (0, 10) to (10,
        // 0).
        const double from = engine::radians(180 + 90 * corner);
        cairo_arc(cairo_.get(), centre.x, centre.y, radius, from, from + engine::radians(90));
    }
    cairo_close_path(cairo_.get());
}

void PageCanvas::fillAll(litehtml::web_color color)
{
    setColor(color);
    cairo_paint(cairo_.get());
}

void PageCanvas::fill(const litehtml::position& box, const litehtml::border_radiuses& radii, litehtml::web_color color)
{
    setColor(color);
    trace(box, radii);
    cairo_fill(cairo_.get());
}

void PageCanvas::drawPicture(const engine::Pixels& picture, const litehtml::background_paint& background)
{
    const litehtml::position tile{background.position_x, background.position_y, background.image_size.width,
                                  background.image_size.height};
    if (tile.width <= 0 || tile.height <= 0)
        return;
    const auto repeat = background.repeat;
    // An axis that does not repeat is narrowed to the one tile; an axis that repeats keeps the
    // whole clip box.
    auto covered = background.clip_box;
    if (repeat == litehtml::background_repeat_no_repeat || repeat == litehtml::background_repeat_repeat_y)
        covered = {tile.x, covered.y, tile.width, covered.height};
    if (repeat == litehtml::background_repeat_no_repeat || repeat == litehtml::background_repeat_repeat_x)
        covered = {covered.x, tile.y, covered.width, tile.height};

    auto* cairo = cairo_.get();
    // Cairo's own way of shrinking smoothly is many times slower.
    Point onCanvas{tile.width, tile.height};
    cairo_user_to_device_distance(cairo, &onCanvas.x, &onCanvas.y);
    // Shrinks to the size on the canvas but never enlarges. A picture of 800 by 600 on a tile of
    // 100 by 75 at scale 2 becomes 200 by 150. Rounding up keeps a tile smaller than a pixel from
    // asking for zero.
    const glm::ivec2 size = glm::min(glm::ceil(onCanvas), Point{picture.width, picture.height});
    auto pixels = reduced(picture, size.x, size.y);

    pushClip(background.border_box, background.border_radius);
    // Successive clips intersect, and each clears the path, so the outlines do not combine. They
    // are set before the transformation below because they are in the page's units.
    for (const auto& box : {background.clip_box, covered}) {
        trace(box, {});
        cairo_clip(cairo);
    }
    cairo_translate(cairo, tile.x, tile.y);
    // From here on one unit is one pixel of the reduced picture, with its origin at the tile's
    // corner.
    cairo_scale(cairo, rectOf(tile).width / pixels.width, rectOf(tile).height / pixels.height);
    cairo_set_source_surface(cairo, surfaceOver(pixels.rgba.data(), pixels.width, pixels.height).get(), 0, 0);
    // Padding keeps the edges of a single picture from blending with transparency; the clip to
    // `covered` stops the padding from showing beyond the tile.
    cairo_pattern_set_extend(cairo_get_source(cairo),
                             repeat == litehtml::background_repeat_no_repeat ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint(cairo);
    // Undoes the transformation too, and drops the source pattern before `pixels`, whose memory it
    // reads, is destroyed.
    popClip();
}

// Every style of line is drawn solid.
void PageCanvas::drawBorders(const litehtml::position& box, const litehtml::borders& borders)
{
    // In the order of `cornersOf`, so that each side runs from the corner of its own index to the
    // next.
    const std::array sides{borders.top, borders.right, borders.bottom, borders.left};
    litehtml::margins widths;
    widths.top = borders.top.width;
    widths.right = borders.right.width;
    widths.bottom = borders.bottom.width;
    widths.left = borders.left.width;
    auto inside = box;
    inside -= widths;
    auto insideRadii = borders.radius;
    insideRadii -= widths;

    const auto outer = cornersOf(box);
    const auto inner = cornersOf(inside);
    const double depth = std::min(box.width, box.height) / 2.0;
    // Two sides meet on the line from the outer corner through the inner one, which runs on across a rounded corner.
    const auto mitreEnd = [&](std::size_t corner) {
        const Point way = inner[corner] - outer[corner];
        // Stretches the line until its longer component reaches half the box's shorter side. For a
        // box of 100 by 40 with borders of 2, the way (2, 2) grows tenfold and ends at (20, 20).
        // The 1.0 in the divisor covers a corner whose two sides have no width.
        return outer[corner] + way * std::max(1.0, depth / std::max({std::abs(way.x), std::abs(way.y), 1.0}));
    };
    auto* cairo = cairo_.get();
    for (std::size_t side = 0; side < sides.size(); ++side) {
        if (sides[side].width <= 0 || sides[side].style <= litehtml::border_style_hidden)
            continue;
        const auto next = (side + 1) % sides.size();
        cairo_save(cairo);
        // Neighbouring sides share a slanted edge. Smoothed clips would both be partly transparent
        // along it and let the background show through as a seam.
        cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
        for (const Point point : {outer[side], outer[next], mitreEnd(next), mitreEnd(side)})
            cairo_line_to(cairo, point.x, point.y);
        cairo_clip(cairo);
        cairo_set_antialias(cairo, CAIRO_ANTIALIAS_DEFAULT);
        // Leaves the inner outline on the path; `fill` adds the outer one, and the even-odd rule
        // paints just the border between them.
        trace(inside, insideRadii);
        fill(box, borders.radius, sides[side].color);
        cairo_restore(cairo);
    }
}

void PageCanvas::drawText(const char* text, const PageFont& font, Point pen, litehtml::web_color color)
{
    auto* cairo = cairo_.get();
    setColor(color);
    cairo_set_scaled_font(cairo, font.get());
    cairo_move_to(cairo, pen.x, pen.y);
    cairo_show_text(cairo, text);
    // Showing text leaves a current point behind it, from which the next `cairo_line_to` would
    // draw.
    cairo_new_path(cairo);
}

void PageCanvas::pushClip(const litehtml::position& box, const litehtml::border_radiuses& radii)
{
    // Saving the state does not save the path, which must be empty here or it would become part of
    // the clip.
    cairo_save(cairo_.get());
    trace(box, radii);
    cairo_clip(cairo_.get());
}

void PageCanvas::popClip()
{
    cairo_restore(cairo_.get());
}

}  // namespace host
