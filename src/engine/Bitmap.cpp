/*
 * Turns pictures into quads on the draw list: one for a bitmap, up to nine for a panel. Both paint
 * into `box()`, which places `boxSize()` by the anchor.
 */
#include "engine/Bitmap.h"

#include "engine/DrawList.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Where the three slices of a length begin and end.
std::array<double, 4> cuts(double start, double length, double corner)
{
    // A corner takes at most half the length, so the cuts stay in order: start 0, length 10 and
    // corner 8 give 0, 5, 5, 10, with an empty middle.
    corner = std::min(corner, length / 2);
    return {start, start + corner, start + length - corner, start + length};
}

}  // namespace

Bitmap::Bitmap(Picture picture, Point anchor) : picture(std::move(picture))
{
    this->anchor = anchor;
}

Point Bitmap::boxSize() const
{
    return size.value_or(picture ? Point{picture->width, picture->height} : Point{});
}

void Bitmap::measure(const Matrix& matrix, Bounds& bounds) const
{
    // With neither picture nor size there is no box to add to the bounds.
    if (picture || size)
        Box::measure(matrix, bounds);
}

void Bitmap::paint(DrawList& list, const DrawState& state) const
{
    if (picture)
        list.addQuad(picture, box(), state);
}

Panel::Panel(Picture picture, Point size, double slice) : picture(std::move(picture)), size(size), slice(slice) {}

void Panel::paint(DrawList& list, const DrawState& state) const
{
    const Rect area = box();
    const auto xs = cuts(area.x, area.width, slice);
    const auto ys = cuts(area.y, area.height, slice);
    // The same cuts as fractions of the picture: a slice of 20 on a width of 100 gives 0, 0.2,
    // 0.8, 1.
    const auto us = cuts(0, 1, slice / picture->width);
    const auto vs = cuts(0, 1, slice / picture->height);
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const Rect uv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            if (cell.width > 0 && cell.height > 0)
                list.addQuad(picture, cell, state, uv);
        }
    }
}

}  // namespace engine
