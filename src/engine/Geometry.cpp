/*
 * Holds the longer parts of the 2D geometry: matrices are composed and inverted here, and boxes
 * are carried through them corner by corner into a Bounds.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Point Rect::nearestTo(Point p) const
{
    return {std::clamp(p.x, x, right()), std::clamp(p.y, y, bottom())};
}

void Bounds::add(Point p)
{
    // The first point sets both corners; otherwise the box would take in the origin too.
    min_ = empty_ ? p : Point{std::min(min_.x, p.x), std::min(min_.y, p.y)};
    max_ = empty_ ? p : Point{std::max(max_.x, p.x), std::max(max_.y, p.y)};
    empty_ = false;
}

Matrix Matrix::rotation(double degrees)
{
    const double cos = std::cos(radians(degrees));
    const double sin = std::sin(radians(degrees));
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::operator*(const Matrix& m) const
{
    // As m applies first, its offset passes through this whole matrix.
    const Point origin = *this * Point{m.tx, m.ty};
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, origin.x, origin.y};
}

Matrix Matrix::inverse() const
{
    const double det = determinant();
    if (det == 0)
        return scaling(0, 0);
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

void Matrix::addCorners(const Rect& rect, Bounds& bounds) const
{
    // Rotation or mirroring can make any corner the outermost, so all four count.
    for (const double x : {rect.x, rect.right()}) {
        for (const double y : {rect.y, rect.bottom()})
            bounds.add(*this * Point{x, y});
    }
}

Rect Matrix::boundsOf(const Rect& rect) const
{
    Bounds bounds;
    addCorners(rect, bounds);
    return bounds.rect();
}

}  // namespace engine
