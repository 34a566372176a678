#pragma once

#include "engine/DisplayObject.h"
#include "engine/DrawList.h"

#include <array>

namespace engine {

// The corners of a closed outline, which may be concave but does not cross itself.
using Outline = std::vector<Point>;

Outline rectOutline(const Rect& rect, double cornerRadius = 0);
Outline ellipseOutline(const Rect& rect);

// A run of colours across the unit square: linear from its left edge to its right, or radial from its centre to its
// inscribed circle. Beyond them the end colours go on.
class Gradient {
public:
    enum class Kind { Linear, Radial };
    struct Stop {
        double position;  // 0 to 1, ascending
        Color color;
    };
    Gradient(Kind kind, const std::vector<Stop>& stops);

    // Places the unit square on `box`, turned about its centre.
    static Matrix boxMatrix(const Rect& box, double degrees = 0);
    const Picture& picture() const { return picture_; }

private:
    static Picture paint(Kind kind, const std::vector<Stop>& stops);

    Picture picture_;
};

// Adds a smooth-edged line to a mesh. `pixel` is the size of a screen pixel in the points' space.
void addStroke(Mesh& mesh, std::span<const Point> points, bool closed, double width, Color color, double pixel);

// Vector drawing: fills and lines, painted in the order in which they were added, with smooth edges at any scale.
class Shape : public DisplayObject {
public:
    void clear();
    void fill(Outline outline, Color fillColor);
    void fill(Outline outline, const Gradient& gradient, const Matrix& placement);
    void stroke(std::vector<Point> points, bool closed, double width, Color lineColor);

protected:
    void measure(const Matrix& matrix, Bounds& bounds) const override;
    void paint(DrawList& list, const DrawState& state) const override;
    bool covers(Point local) const override;

private:
    struct Part {
        std::vector<Point> points;
        Color color;
        double lineWidth = 0;  // 0 for a fill
        bool closed = true;
        Picture gradient = nullptr;
        Matrix toGradient = {};
        std::vector<std::uint32_t> triangles = {};
        // The mesh depends on the scale at which it is drawn, so it is kept with the pixel size that it was made for.
        mutable Mesh mesh = {};
        mutable double meshPixel = 0;
    };
    // What decides a picture's pixels: shapes alike, turned and scaled alike, that meet the pixel grid alike but for
    // whole pixels, draw the same picture.
    struct Likeness {
        std::vector<Part> parts;  // without their meshes
        std::array<double, 4> linear;
        double density;
        std::array<long, 2> phase;
        std::array<int, 2> size;

        bool isOf(const Likeness& other) const;
    };
    static void buildMesh(const Part& part, double pixel);
    void addVisibleParts(DrawList& list, const DrawState& state) const;
    const Picture* stillPicture(const DrawList& list, const DrawState& state) const;
    // Null where that is not worth it, or not yet.
    Picture makeStill(double density, const Matrix& matrix) const;
    void forgetStill() const;
    // The pictures of shapes that are shown somewhere or were lately, each with what decided its pixels.
    using StillsOnShow = std::vector<std::pair<Likeness, std::weak_ptr<const Image>>>;
    static StillsOnShow& stillsOnShow();

    std::vector<Part> parts_;
    // Where it was drawn last, and, once it has stayed there, a picture of it if that is worth making.
    struct Still {
        Matrix drawnAt{0, 0, 0, 0, 0, 0};
        double density = 0;
        Picture picture;
        Rect area;
        bool declined = false;
    };
    mutable Still still_;
};

}  // namespace engine
