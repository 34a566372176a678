#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <numbers>

// Points, rectangles and 2D transforms, in stage units. On the stage y grows downwards and angles run clockwise.
namespace engine {

using Point = glm::dvec2;
using Vector3 = glm::dvec3;

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    Point nearestTo(Point p) const;
    bool operator==(const Rect&) const = default;
};

// Grows to hold every point that it is given.
class Bounds {
public:
    void add(Point p);
    Rect rect() const { return empty_ ? Rect{} : Rect{min_.x, min_.y, max_.x - min_.x, max_.y - min_.y}; }

private:
    bool empty_ = true;
    Point min_{};
    Point max_{};
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty). In a product the right-hand matrix applies first.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix operator*(const Matrix& m) const;
    bool operator==(const Matrix&) const = default;
    double determinant() const { return a * d - b * c; }
    // A matrix that flattens the plane has no inverse; it gives one that maps everything to the origin.
    Matrix inverse() const;
    void addCorners(const Rect& rect, Bounds& bounds) const;
    Rect boundsOf(const Rect& rect) const;
};

constexpr int kStageWidth = 640;
constexpr int kStageHeight = 960;
constexpr Point kStageCentre{kStageWidth / 2, kStageHeight / 2};
// The stage with its margins: the most that any screen shows.
constexpr Rect kStageWithMargins{-100, -100, 840, 1160};

}  // namespace engine
