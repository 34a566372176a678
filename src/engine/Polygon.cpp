/*
 * Measures outlines, tests points against them, cuts them into triangles and finds the offsets
 * that widen them. Area and triangulation share one cross product, whose sign tells the turning
 * direction with y down, so the order of corners matters to both; the point test works in either
 * order.
 */
#include "engine/Polygon.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Positive when a, b, c turn clockwise on the stage.
double turn(Point a, Point b, Point c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Point leftNormal(Point from, Point to)
{
    const Point along = to - from;
    const double length = std::hypot(along.x, along.y);
    // Repeated points have no direction; a zero normal avoids dividing by zero.
    return length > 0 ? Point{along.y, -along.x} / length : Point{};
}

}  // namespace

double signedArea(std::span<const Point> polygon)
{
    double twice = 0;
    // Fans out from the first corner. On a concave outline the surplus triangles count negative
    // and cancel; fewer than three points give 0.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        twice += turn(polygon[0], polygon[i - 1], polygon[i]);
    return twice / 2;
}

bool polygonContains(std::span<const Point> polygon, Point point)
{
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        // Counts the edges that a ray to the right crosses, an odd number meaning inside. The
        // first test also rules out level edges, so b.y − a.y is not zero in the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

// Ear clipping.
std::vector<std::uint32_t> triangulate(std::span<const Point> polygon)
{
    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;

    for (std::size_t at = 0, misses = 0; left.size() >= 3;) {
        const std::size_t tip = (at + 1) % left.size();
        const std::uint32_t ia = left[at % left.size()];
        const std::uint32_t ib = left[tip];
        const std::uint32_t ic = left[(at + 2) % left.size()];
        const Point a = polygon[ia];
        const Point b = polygon[ib];
        const Point c = polygon[ic];
        const auto liesInside = [&](std::uint32_t i) {
            const Point p = polygon[i];
            // Corners are skipped by position rather than index, so a doubled point does not block
            // the cut; another point on the triangle's edge does.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // A degenerate outline has no ear; cutting anyway makes sure that the loop ends.
        if ((turn(a, b, c) > 0 && std::ranges::none_of(left, liesInside)) || misses > left.size()) {
            triangles.insert(triangles.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++misses;
        }
        // After a cut this index names the old c, wrapping if need be, so the cuts move on around
        // the outline.
        at = tip;
    }
    return triangles;
}

std::vector<Point> mitreOffsets(std::span<const Point> points, bool closed)
{
    constexpr double kSharpestMitre = 0.25;  // keeps the tip of a sharp corner within two units
    const std::size_t count = points.size();
    std::vector<Point> offsets(count);
    for (std::size_t i = 0; i < count; ++i) {
        Point before = leftNormal(points[(i + count - 1) % count], points[i]);
        Point after = leftNormal(points[i], points[(i + 1) % count]);
        if (!closed && i == 0)
            before = after;
        if (!closed && i + 1 == count)
            after = before;
        const Point mean = (before + after) / 2.0;
        // At a right angle with normals (0, −1) and (1, 0) the mean is (0.5, −0.5) and its squared
        // length 0.5, giving (1, −1), one unit from both edges.
        offsets[i] = mean / std::max(mean.x * mean.x + mean.y * mean.y, kSharpestMitre);
    }
    return offsets;
}

}  // namespace engine
