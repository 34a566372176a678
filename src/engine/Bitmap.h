#pragma once

#include "engine/DisplayObject.h"
#include "engine/Picture.h"

namespace engine {

// Shows a picture at its size in stage units, or nothing. With the anchor `kCentre` it stays centred on its position
// whichever picture it is given.
class Bitmap : public Box {
public:
    explicit Bitmap(Picture picture = nullptr, Point anchor = {0, 0});

    Picture picture;
    // When set, any picture is stretched to this size.
    std::optional<Point> size;

protected:
    Point boxSize() const override;
    void measure(const Matrix& matrix, Bounds& bounds) const override;
    void paint(DrawList& list, const DrawState& state) const override;
};

// A picture stretched to any size with its corners kept: the body of a dialog, a button or a gauge.
class Panel : public Box {
public:
    Panel(Picture picture, Point size, double slice);

    Picture picture;
    Point size;
    double slice;  // the corners' size; it gives way when the panel is smaller than two of them

protected:
    Point boxSize() const override { return size; }
    void paint(DrawList& list, const DrawState& state) const override;
};

}  // namespace engine
